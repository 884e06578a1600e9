<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Системне меню</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Мінімізувати</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Згорнути в заголовок</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Розгорнути із заголовка</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Сповіщати при захопленні</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не є коректним цілим числом</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдалося відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>Розмір: %1, а файл кольорів може бути не більшим за %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Файли кольорів Kevra (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>Список вміщує не більше %1 кольорів: відкрито перші %1 рядків файла, решту %2 рядків не відкрито.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 вже існує. Замінити?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Контраст із наступним рядком: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдалося створити файл «%1». %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (керування кольором)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos; нічого не закриває; для фігурної дужки пишіть &apos;}}&apos;</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos; не закрито; для фігурної дужки пишіть &apos;{{&apos;</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Бракує назви поля</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Невідоме поле &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos; не приймає знаків після коми</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Знаки після коми записують як &apos;:.N&apos;, де N від 0 до 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>Очікувалося &apos;}&apos;</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() містить три числа від 0 до 255 або відсотки, потім щонайбільше значення альфа, і закривається в тому самому рядку</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>колір не знайдено: немає ні #rgb, ні #rrggbb, ні #rrggbbaa, ні rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>невідомий параметр «%1» (див. colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>параметр «%1» потребує значення (див. colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>неочікуваний аргумент «%1» (див. colvane --help)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
Screen colour picker: shows the colour under the mouse pointer and
captures it with a hot key (Alt+C unless changed) or a swatch drag.

      --pick     pick one colour from the frozen screen: a running copy
                 is asked to pick (exit 0); with none, click a pixel
                 and its value text, in the stored format, is printed
                 (exit 0); Escape or a right click cancels (exit 1)
      --history  print the kept colour history, newest first, one
                 value text a line in the stored format
      --import FILE
                 add the colours of a colour file (.kvc) or a palette
                 (.gpl, .ase, .json, any text with #rrggbb or rgb())
                 to the history, on top; a running copy shows them at once
      --export FILE
                 write the kept history, top row first, as the palette
                 its extension names: .gpl, .ase, .css, .scss, .json
                 or .txt (one value text a line, in the stored format)
      --template NAME
                 with --export, write a row of this format template for
                 each colour, between the last export&apos;s header and footer
      --format NAME
                 with --pick or --history, print the values in this
                 format instead, and with --export write .txt in it;
                 --format help lists the names
      --copy     with --pick, put the value on the clipboard as well; it
                 stays there after the command returns, until another
                 program takes the clipboard
      --notify   with --pick, show the value and a swatch of the colour
                 in a desktop notification
  -h, --help     show this help and exit
  -v, --version  show the version and exit

Settings are kept in $XDG_CONFIG_HOME/Colvane.ini (~/.config/Colvane.ini),
the history in $XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
See colvane(1).
</source>
        <translation>Використання: %1 [ПАРАМЕТР]
Піпетка кольору екрана: показує колір під вказівником миші та захоплює його
гарячою клавішею (Alt+C, якщо не змінено) або перетягуванням зразка.

      --pick     захопити один колір із замороженого екрана: уже запущену
                 копію просять виконати захоплення (код виходу 0); якщо копію
                 не запущено, клацніть піксель, і текст його значення буде
                 виведено у збереженому форматі (код виходу 0); Esc або
                 клацання правою кнопкою скасовує захоплення (код виходу 1)
      --history  вивести збережену історію кольорів, починаючи з найновіших,
                 по одному тексту значення в рядку у збереженому форматі
      --import ФАЙЛ
                 додати кольори з файла кольорів (.kvc) або палітри (.gpl,
                 .ase, .json, будь-який текст із #rrggbb або rgb()) на
                 початок історії; уже запущена копія одразу їх покаже
      --export ФАЙЛ
                 записати збережену історію, починаючи з верхнього рядка,
                 як палітру у форматі, визначеному розширенням: .gpl, .ase,
                 .css, .scss, .json або .txt (по одному тексту значення в
                 рядку у збереженому форматі)
      --template НАЗВА
                 разом із --export записати для кожного кольору рядок за
                 цим шаблоном формату, між початковим і кінцевим текстом
                 останнього експорту
      --format НАЗВА
                 разом із --pick або --history вивести значення в цьому
                 форматі замість збереженого, а з --export записати в ньому
                 .txt; --format help виводить список назв
      --copy     разом із --pick також помістити значення в буфер обміну; воно
                 залишається там і після завершення команди, доки буфер обміну
                 не займе інша програма
      --notify   разом із --pick показати значення і зразок кольору у
                 сповіщенні стільниці
  -h, --help     показати цю довідку і вийти
  -v, --version  показати версію і вийти

Налаштування зберігаються в $XDG_CONFIG_HOME/Colvane.ini
(~/.config/Colvane.ini), історія — в
$XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
Див. colvane(1).
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AA large</source>
        <translation>AA великий текст</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Не відповідає</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>не знайдено ні веббраузера, ні поштової програми</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>не вдається запустити xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open було перервано</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>не налаштовано програму для відкриття цього посилання</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>програма, налаштована для відкриття цього посилання, завершилася з помилкою</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open завершився з кодом %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>сервер сповіщень не відповідає на сеансовій шині: колір не буде показано у сповіщенні</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Експорт за шаблоном</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Початковий текст (перед першим рядком):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Початковий текст</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Кінцевий текст (після останнього рядка):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Кінцевий текст</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Експорт за шаблоном «%1»</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Піпетка кольору екрана</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>Захоплення зі &amp;стоп-кадру</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>знімок екрана не охоплює жодного з екранів</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>знімок екрана стільниці показує %1 в масштабі, відмінному від його власного: значення там можуть бути сумішшю сусідніх пікселів</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>знімок екрана стільниці показує тут вказівник: значення може виявитися кольором самого вказівника</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>на замороженому екрані не вказано жодного пікселя; нічого не захоплено</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>рядок кольору містить чотири числа від 0 до 255, а потім назву</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>рядок кольору містить три числа від 0 до 255, а потім назву</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>палітра GIMP починається з рядка «GIMP Palette»</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>канали мають бути RGB або RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>історія кольорів не зберігається (вимкнено параметр Налаштування → Зберігати історію)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>не вдалося прочитати історію кольорів %1: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>для --import потрібна назва файла кольорів</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>не вдалося записати історію кольорів %1: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>невідомий шаблон «%1» (colvane --format help виводить список назв)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>розширення «%1» не відповідає жодному формату палітри (%2; або --template НАЗВА)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>історія вміщує не більше %1 кольорів: додано перші %1 кольорів файла, решту %2 — ні</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>пропущено кольорів CMYK: %1; без профілю принтера вони не мають екранного кольору</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>не вдалося записати «%1»: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>файл не вдається перейменувати на %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>Не вдалося прочитати історію кольорів (%1), і %2: цього разу історія не зберігається.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>Не вдалося прочитати історію кольорів (%1): файл збережено як %2, розпочато нову історію.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Зберігати історію</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>Не вдалося видалити історію кольорів %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>Не вдалося записати історію кольорів (%1); у її файлі залишився попередній список.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>стільниця просить підтвердити гарячу клавішу %1: дайте відповідь у її діалоговому вікні</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Гаряча клавіша (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Захоплення: перетягування</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Захоплення: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>не вдалося зареєструвати гарячу клавішу %1: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Захоплення: %1 недоступна</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдалося записати до %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>Розмір: %1, це більше, ніж може містити файл налаштувань (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>Не вдалося прочитати «%1». %2. Використано типові налаштування, а файл залишено без змін.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не вдалося записати до %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>палітра — це масив об’єктів кольорів</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>запис %1 не має ні кольору «hex» у вигляді «#rrggbb», ні «r», «g» і «b» від 0 до 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторити</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Стежити за вказівником &amp;наживо</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Стежити за вказівником і захоплювати його колір через спільний доступ до екрана стільниці</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>ця стільниця не може стежити за вказівником наживо: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>стеження за вказівником наживо недоступне: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>стеження за вказівником наживо зупинено: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>стеження за вказівником наживо зупинено: змінилися монітори, увімкніть його знову</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Нова версія</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Вийшла нова версія: натисніть, щоб завантажити</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Змішаний колір</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Змішаний колір: %1</translation>
    </message>
</context>
<context>
    <name>NoticeHandlers</name>
    <message>
        <source> Kevra在线出品</source>
        <translation> Kevra Online</translation>
    </message>
    <message>
        <source>联系我们: %1</source>
        <translation>Контакти: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>не вдалося завантажити бібліотеку отримання сторінок libcolvane-fetch.so: повідомлення не показуються</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Піпетка кольору екрана: відгуки та пропозиції користувачів</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>не вдалося написати листа на %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не вдалося відкрити %1: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Експорт...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Імпорт...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Шаблон «%1» (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдалося створити файл «%1». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>У «%1» немає кольорів для списку.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>Список вміщує %1 кольорів: імпортовано перші %2 з файла, решту %3 пропущено.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>Щоб звільнити для них місце, вилучено рядки в кінці списку: %1.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>Пропущено кольорів CMYK: %1. Без профілю принтера вони не мають екранного кольору.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Файли палітр (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>«%1», рядок %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>«%1», байт %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>це не текстовий файл і не файл палітри у форматі, який ця програма вміє читати</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>розмір: %1, а файл палітри може бути не більшим за %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>Палітра GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Користувацькі властивості CSS</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Змінні SCSS</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Звичайний текст</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Назва кольору: %1, значення кольору: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (керування кольором) увімкнено, але цей монітор не повідомляє профілю кольорів: значення подано так, як його видає екран</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (керування кольором) увімкнено, але профіль кольорів цього монітора не можна використати (%1): значення подано так, як його видає екран</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ поза sRGB: найближче значення sRGB</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>збій потоку спільного доступу до екрана: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire від’єднав спільний доступ до екрана</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire недоступний: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire закрив спільний доступ до екрана</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire завершив спільний доступ до екрана: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>спільний екран зник</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>спільний доступ до екрана не містить жодного екрана</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>не вдалося запустити PipeWire: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>не вдалося відкрити потік спільного доступу до екрана: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire недоступний: немає відповіді</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>не вдалося завантажити бібліотеку спільного доступу до екрана libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>стільниця надає спільний доступ до екрана в колірному просторі, відмінному від sRGB (HDR або широке колірне охоплення), значення в якому тут були б неправильними</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Без нього Wayland не дає програмам глобальних гарячих клавіш; призначте скорочення стільниці для colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>жоден портал стільниці не відповідає на сеансовій шині. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>портал цієї стільниці не підтримує GlobalShortcuts (KDE Plasma 5.27 і GNOME 48 підтримують). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>портал стільниці не відповів на запит скорочення</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>портал стільниці відхилив скорочення: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>запит скорочення не вдався: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>немає клавіші для призначення</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>немає сеансової шини D-Bus: не можна попросити в порталу стільниці глобальне скорочення. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Захопити колір під вказівником</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>стільниця відхилила сеанс глобальних скорочень</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>стільниця відхилила глобальне скорочення</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>порталу стільниці не вдалося відкрити сеанс глобальних скорочень</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>порталу стільниці не вдалося призначити глобальне скорочення</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>портал стільниці не вказав сеансу глобальних скорочень</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>стільниця закрила сеанс глобальних скорочень</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>спільний доступ до екрана не надіслав зображення за %1 с</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>не вдалося зберегти дескриптор PipeWire</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>немає сеансової шини D-Bus: не можна звернутися до порталу стільниці (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>жоден портал стільниці не відповідає на сеансовій шині (встановіть %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>портал стільниці не надає функції «%1» (встановіть %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>портал стільниці не відповів (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>портал стільниці відхилив запит «%1»: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal з xdg-desktop-portal-gnome, -kde або -wlr і -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>стільниця завершила спільний доступ до екрана</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>спільний доступ до екрана</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>спільний доступ до екрана цієї стільниці не повідомляє, де вказівник</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>у спільному доступі до екрана відмовлено</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>спільний доступ до екрана не містить жодного монітора</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>доступ до PipeWire</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>стільниця не надала доступу до PipeWire</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>стільниці не вдалося відкрити спільний доступ до екрана</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>стільниці не вдалося налаштувати спільний доступ до екрана</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>стільниці не вдалося запустити спільний доступ до екрана</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>очікування на стільницю: якщо вона запитає, чи може Colvane робити знімки екрана, дайте відповідь там</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>стільниця відмовила у знімку екрана</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>модулю порталу стільниці не вдалося зробити знімок екрана</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>портал стільниці не вказав локального файла знімка екрана (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>немає URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>не вдалося прочитати файл знімка екрана %1</translation>
    </message>
</context>
<context>
    <name>ProfileConversion</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the reason, %2 the colour management library&apos;s own words (English).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No profile data</source>
        <translation>Немає даних профілю</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>Не вдалося запустити бібліотеку керування кольором</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>Дані не є профілем ICC</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>Профіль описує кольори %1, а не RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>Профіль не можна перетворити на sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>не вдалося прочитати екран</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Це тека, а не файл</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Це іменований канал, а не файл</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Це пристрій, а не файл</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Це сокет, а не файл</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>复制</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Копіювати як</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>До міксу</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Розмір вибірки</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 піксель</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>Середнє 3×3</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>Середнє 5×5</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>Середнє 7×7</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>Середнє 9×9</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>Середнє 15×15</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (керування кольором) увімкнено, але цей монітор не повідомляє профілю кольорів: значення показано так, як їх видає екран</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ поза sRGB: найближче значення sRGB</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (керування кольором) увімкнено, але профіль кольорів цього монітора не можна використати (%1): значення показано так, як їх видає екран</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Захоплено колір: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Існує тека з такою назвою</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Не вказано, хто його утримує</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Його утримує інший комп’ютер (%1)</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>Копія з ідентифікатором процесу %1 утримує його довше, ніж триває запис</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>Налаштування записуються без блокування %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>текст не дійшов</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>не вдалося записати до стандартного виводу: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Це вікно працює через XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland не встановлено: це вікно працює через XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Не вдається прочитати екран: для захоплення кольору потрібен сеанс X11. У сеансі Wayland видно лише вікна X-програм; усі інші пікселі показано чорними.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>не вдалося завантажити допоміжну бібліотеку libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>невідомий формат «%1» (список назв: colvane --format help)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>дисплей не знайдено: ні DISPLAY, ні WAYLAND_DISPLAY не вказує на дисплей, що відповідає</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>невідома модель кольорів «%1»</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>канал кольору не є числом</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>блок кольору закінчується раніше за сам колір</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>файл зразків Adobe починається з «ASEF» і номера версії</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>ця програма не вміє читати версію %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>файл обривається всередині заголовка блоку</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>невідомий тип блоку 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>довжина блоку в байтах — %1, але далі їх лише %2</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>файл обривається після блоку %1 з %2</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Зразок %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Зразок %1: стежить за вказівником</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Зразок %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Зразок %1: порожній</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Стандартна палітра</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Веб-безпечні</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 кольорів</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>Назви IE4+</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-Системна</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>Палітра:</translation>
    </message>
    <message>
        <source>Button1</source>
        <translation>Button1</translation>
    </message>
</context>
<context>
    <name>TFormGetcolor</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Піпетка кольору екрана</translation>
    </message>
    <message>
        <source>[X,     Y]</source>
        <translation>[X,     Y]</translation>
    </message>
    <message>
        <source>R,G,B</source>
        <translation>R,G,B</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HSL(Win)</source>
        <translation>HSL(Win)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Delphi</source>
        <translation>Delphi</translation>
    </message>
    <message>
        <source>HSV/HSB</source>
        <translation>HSV/HSB</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копія</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Мікс</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Тони</translation>
    </message>
    <message>
        <source>R: 255</source>
        <translation>R: 255</translation>
    </message>
    <message>
        <source>G: 255</source>
        <translation>G: 255</translation>
    </message>
    <message>
        <source>B: 255</source>
        <translation>B: 255</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Спосіб захоплення</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Закрити </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Завжди згори</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Гаряча клавіша (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Випадкові зразки</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Стандартна палітра</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Зворотний зв’язок</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>3倍</source>
        <translation>3×</translation>
    </message>
    <message>
        <source>9倍</source>
        <translation>9×</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Вимкнена</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Гаряча клавіша</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Перетягування зразка</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: вікно не може саме визначати своє розташування або залишатися згори. Захоплення: Налаштування → Стежити за вказівником наживо (GNOME/KDE), Захоплення зі стоп-кадру або скорочення стільниці для colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>У Wayland це вікно не може саме визначати своє розташування або залишатися згори, а положення вказівника поза вікном доступне лише через спільний доступ до екрана: у GNOME і KDE пункт Налаштування → Стежити за вказівником наживо один раз запитує його в стільниці (стільниця запам’ятовує ваш вибір), і відтоді колір стежить за вказівником наживо; поки триває спільний доступ до екрана, стільниця показує відповідне попередження. Якщо стільниця надає глобальні скорочення через свій портал (KDE Plasma 5.27, GNOME 48), гаряча клавіша працює: її призначенням керує стільниця, і там його також можна змінити; без стеження наживо гаряча клавіша заморожує екран, а потім захоплює колір.
Щоб захопити колір: Налаштування → Захоплення зі стоп-кадру, перетягніть зразок (спосіб «Перетягування зразка») або налаштуйте скорочення стільниці, яке запускає colvane --pick:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Параметри → Клавіатура → Клавіатурні скорочення → Переглянути і налаштувати скорочення → Нетипові скорочення → +, введіть colvane --pick як команду, потім задайте скорочення.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Панель захоплення</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Панель зразків</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>Збільшена ділянка екрана навколо вказівника; перехрестя позначає вимірюваний піксель</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Координати вказівника</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Значення кольору під вказівником</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Формат значення</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Вибране значення</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Захоплені кольори</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>Клавіші зі стрілками пересувають вказівник на один піксель (із Shift — на десять); Enter або Пробіл захоплює колір</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Ласкаво просимо до «Kevra Піпетка кольору екрана»<byte value="xd"/>
Колір будь-якої точки екрана можна захопити двома способами:<byte value="xd"/>
<byte value="xd"/>
1. Наведіть мишу на точку екрана і натисніть гарячу клавішу (типово Alt+C).<byte value="xd"/>
2. Вибравши Налаштування → Спосіб захоплення → Перетягування зразка, перетягніть будь-який із 9 зразків на точку екрана<byte value="xd"/>
і відпустіть кнопку миші, щоб захопити колір.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Гаряча клавіша</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Введіть гарячу клавішу
у поле нижче</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: задає стільниця</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>У Wayland цим скороченням розпоряджається стільниця: вибрану тут клавішу лише пропонують їй, доки вона не має власного призначення. Змініть скорочення в налаштуваннях скорочень стільниці (KDE: Системні параметри → Скорочення).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скас.</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Шаблони форматів</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Назва:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Шаблон:</translation>
    </message>
    <message>
        <source>{R} {G} {B}: 0–255
{RR} {GG} {BB}, {rr} {gg} {bb}: hex
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
Decimals: {r:.2}; braces: {{ }}</source>
        <translation>{R} {G} {B}: 0–255
{RR} {GG} {BB}, {rr} {gg} {bb}: шістнадцяткові
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
Знаки після коми: {r:.2}; фігурні дужки: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Замінити</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Вилучити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скас.</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Сталевий синій: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Шаблони форматів...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>позиція %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>Шаблон не має назви</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>«%1» — назва вбудованого формату</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Шаблон із назвою «%1» вже існує</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>Шаблон порожній</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>шаблон «%1» у файлі налаштувань пропущено: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Копіювати при захопленні</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>немає клавіші для перехоплення</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>цієї клавіші немає на цій клавіатурі</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>інша програма вже зайняла цю комбінацію клавіш</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>X-сервер відмовив у перехопленні клавіші (помилка %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>немає з’єднання з X-дисплеєм</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>X-сервер не має розширення %1; засіб вибірки перевіряє кожен кадр дисплея, замість того щоб чекати на зміни</translation>
    </message>
</context>
</TS>
