<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Системное меню</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Свернуть в заголовок</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Развернуть из заголовка</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Уведомлять при захвате</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не является допустимым целым числом</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удалось открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>Размер: %1, а файл цветов может занимать не более %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Файлы цветов Kevra (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>Список вмещает не более %1 цветов: открыты первые %1 строк файла, остальные %2 строк не открыты.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Контраст со следующей строкой: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл «%1». %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (управление цветом)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos; ничего не закрывает; для фигурной скобки пишите &apos;}}&apos;</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos; не закрыта; для фигурной скобки пишите &apos;{{&apos;</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Отсутствует имя поля</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Неизвестное поле &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos; не допускает знаков после запятой</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Знаки после запятой задаются как &apos;:.N&apos;, где N от 0 до 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>Ожидается &apos;}&apos;</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() содержит три числа от 0 до 255 или проценты, затем не более одного значения альфа и закрывается в той же строке</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>цвет не найден: нет ни #rgb, ни #rrggbb, ни #rrggbbaa, ни rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>неизвестный параметр «%1» (см. colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>параметру «%1» требуется значение (см. colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>неожиданный аргумент «%1» (см. colvane --help)</translation>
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
        <translation>Использование: %1 [ПАРАМЕТР]
Пипетка цвета экрана: показывает цвет под указателем мыши и захватывает его
горячей клавишей (Alt+C, если не изменена) или перетаскиванием образца.

      --pick     захватить один цвет с замороженного экрана: уже запущенную
                 копию просят выполнить захват (код выхода 0); если копия не
                 запущена, щёлкните по пикселю, и текст его значения будет
                 выведен в сохранённом формате (код выхода 0); Esc или щелчок
                 правой кнопкой отменяет захват (код выхода 1)
      --history  вывести сохранённую историю цветов, начиная с новейших,
                 по одному тексту значения в строке в сохранённом формате
      --import ФАЙЛ
                 добавить цвета из файла цветов (.kvc) или палитры (.gpl,
                 .ase, .json, любой текст с #rrggbb или rgb()) в начало
                 истории; уже запущенная копия сразу их покажет
      --export ФАЙЛ
                 записать сохранённую историю, начиная с верхней строки,
                 как палитру в формате, указанном расширением: .gpl, .ase,
                 .css, .scss, .json или .txt (по одному тексту значения в
                 строке в сохранённом формате)
      --template ИМЯ
                 вместе с --export записать для каждого цвета строку по
                 этому шаблону формата, между начальным и конечным текстом
                 последнего экспорта
      --format ИМЯ
                 вместе с --pick или --history вывести значения в этом
                 формате вместо сохранённого, а с --export записать в нём
                 .txt; --format help выводит список имён
      --copy     вместе с --pick также поместить значение в буфер обмена; оно
                 остаётся там и после завершения команды, пока буфер обмена не
                 займёт другая программа
      --notify   вместе с --pick показать значение и образец цвета в
                 уведомлении рабочего стола
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти

Настройки хранятся в $XDG_CONFIG_HOME/Colvane.ini (~/.config/Colvane.ini),
история — в $XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
См. colvane(1).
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
        <translation>AA крупный текст</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Не соответствует</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>не найден ни веб-браузер, ни почтовая программа</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>не удаётся запустить xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open был прерван</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>не настроена программа для открытия этой ссылки</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>программа, настроенная для открытия этой ссылки, завершилась с ошибкой</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open завершился с кодом %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>сервер уведомлений не отвечает на сеансовой шине: цвет не будет показан в уведомлении</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Экспорт по шаблону</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Начальный текст (перед первой строкой):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Начальный текст</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Конечный текст (после последней строки):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Конечный текст</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Экспорт по шаблону «%1»</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Пипетка цвета экрана</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>Захват со &amp;стоп-кадра</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>снимок экрана не охватывает ни одного экрана</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>снимок экрана рабочего стола показывает %1 в масштабе, отличном от его собственного: значения там могут быть смесью соседних пикселей</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>снимок экрана рабочего стола показывает здесь указатель: значение может оказаться цветом самого указателя</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>на замороженном экране не указан ни один пиксель; ничего не захвачено</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>строка цвета содержит четыре числа от 0 до 255, затем имя</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>строка цвета содержит три числа от 0 до 255, затем имя</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>палитра GIMP начинается со строки «GIMP Palette»</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>каналы должны быть RGB или RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>история цветов не сохраняется (выключен параметр Настройки → Сохранять историю)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>не удалось прочитать историю цветов %1: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>для --import нужно имя файла цветов</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>не удалось записать историю цветов %1: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>неизвестный шаблон «%1» (colvane --format help выводит список имён)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>расширение «%1» не соответствует ни одному формату палитры (%2; или --template ИМЯ)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>история вмещает не более %1 цветов: добавлены первые %1 цветов файла, остальные %2 — нет</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>пропущено цветов CMYK: %1; без профиля принтера у них нет экранного цвета</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>не удалось записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>файл не удаётся переименовать в %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>Не удалось прочитать историю цветов (%1), и %2: на этот раз история не сохраняется.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>Не удалось прочитать историю цветов (%1): файл сохранён как %2, начата новая история.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Сохранять историю</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>Не удалось удалить историю цветов %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>Не удалось записать историю цветов (%1); в её файле остался прежний список.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>рабочий стол просит подтвердить горячую клавишу %1: ответьте в его диалоговом окне</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Горячая клавиша (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Захват: перетаскивание</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Захват: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>не удалось зарегистрировать горячую клавишу %1: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Захват: %1 недоступна</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удалось записать в %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>Размер: %1, это больше, чем может занимать файл настроек (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>Не удалось прочитать «%1». %2. Используются настройки по умолчанию, файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не удалось записать в %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>палитра — это массив объектов цветов</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>у записи %1 нет ни цвета «hex» вида «#rrggbb», ни «r», «g» и «b» от 0 до 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Следить за указателем &amp;вживую</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Следить за указателем и захватывать его цвет через демонстрацию экрана рабочего стола</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>этот рабочий стол не может следить за указателем вживую: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>слежение за указателем вживую недоступно: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>слежение за указателем вживую остановлено: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>слежение за указателем вживую остановлено: изменились мониторы, включите его снова</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Вышла новая версия: нажмите, чтобы скачать</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Смешанный цвет</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Смешанный цвет: %1</translation>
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
        <translation>Контакты: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>не удалось загрузить библиотеку получения страниц libcolvane-fetch.so: сообщения не показываются</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Пипетка цвета экрана: отзывы и предложения пользователей</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>не удалось написать письмо на %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удалось открыть %1: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Шаблон «%1» (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл «%1». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>В «%1» нет цветов для списка.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>Список вмещает %1 цветов: импортированы первые %2 из файла, остальные %3 пропущены.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>Чтобы освободить для них место, удалены строки в конце списка: %1.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>Пропущено цветов CMYK: %1. Без профиля принтера у них нет экранного цвета.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Файлы палитр (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>«%1», строка %2: %3</translation>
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
        <translation>это не текстовый файл и не файл палитры в формате, который эта программа умеет читать</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>размер: %1, а файл палитры может занимать не более %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>Палитра GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Пользовательские свойства CSS</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Переменные SCSS</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Обычный текст</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Имя цвета: %1, значение цвета: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (управление цветом) включено, но этот монитор не сообщает цветовой профиль: значение дано так, как его выдаёт экран</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (управление цветом) включено, но цветовой профиль этого монитора нельзя использовать (%1): значение дано так, как его выдаёт экран</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ вне sRGB: ближайшее значение sRGB</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>сбой потока демонстрации экрана: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire отключил демонстрацию экрана</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire недоступен: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire закрыл демонстрацию экрана</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire завершил демонстрацию экрана: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>демонстрируемый экран исчез</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>демонстрация экрана не содержит ни одного экрана</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>не удалось запустить PipeWire: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>не удалось открыть поток демонстрации экрана: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire недоступен: нет ответа</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>не удалось загрузить библиотеку демонстрации экрана libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>рабочий стол демонстрирует экран в цветовом пространстве, отличном от sRGB (HDR или широкий цветовой охват), значения в котором здесь были бы неверны</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Без него Wayland не даёт программам глобальных горячих клавиш; назначьте комбинацию клавиш рабочего стола для colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>портал рабочего стола не отвечает на сеансовой шине. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>портал этого рабочего стола не поддерживает GlobalShortcuts (поддерживают KDE Plasma 5.27 и GNOME 48). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>портал рабочего стола не ответил на запрос комбинации клавиш</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>портал рабочего стола отклонил комбинацию клавиш: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>запрос комбинации клавиш не выполнен: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>нет клавиши для назначения</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>нет сеансовой шины D-Bus: нельзя запросить у портала рабочего стола глобальную комбинацию клавиш. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Захватить цвет под указателем</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>рабочий стол отклонил сеанс глобальных комбинаций клавиш</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>рабочий стол отклонил глобальную комбинацию клавиш</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>портал рабочего стола не смог открыть сеанс глобальных комбинаций клавиш</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>портал рабочего стола не смог назначить глобальную комбинацию клавиш</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>портал рабочего стола не указал сеанс глобальных комбинаций клавиш</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>рабочий стол закрыл сеанс глобальных комбинаций клавиш</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>демонстрация экрана не прислала изображения за %1 с</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>не удалось сохранить дескриптор PipeWire</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>нет сеансовой шины D-Bus: нельзя обратиться к порталу рабочего стола (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>портал рабочего стола не отвечает на сеансовой шине (установите %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>портал рабочего стола не предоставляет функцию «%1» (установите %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>портал рабочего стола не ответил (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>портал рабочего стола отклонил запрос «%1»: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal с xdg-desktop-portal-gnome, -kde или -wlr и -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>рабочий стол завершил демонстрацию экрана</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>демонстрация экрана</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>демонстрация экрана этого рабочего стола не сообщает положение указателя</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>в демонстрации экрана отказано</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>демонстрация экрана не содержит ни одного монитора</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>доступ к PipeWire</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>рабочий стол не предоставил доступ к PipeWire</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>рабочему столу не удалось открыть демонстрацию экрана</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>рабочему столу не удалось настроить демонстрацию экрана</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>рабочему столу не удалось запустить демонстрацию экрана</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>ожидание рабочего стола: если он спросит, может ли Colvane делать снимки экрана, ответьте там</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>рабочий стол отказал в снимке экрана</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>модулю портала рабочего стола не удалось сделать снимок экрана</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>портал рабочего стола не указал локальный файл снимка экрана (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>нет URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>не удалось прочитать файл снимка экрана %1</translation>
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
        <translation>Нет данных профиля</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>Не удалось запустить библиотеку управления цветом</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>Данные не являются профилем ICC</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>Профиль описывает цвета %1, а не RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>Профиль нельзя преобразовать в sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>не удалось прочитать экран</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Это папка, а не файл</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Это устройство, а не файл</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Это сокет, а не файл</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Это не обычный файл</translation>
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
        <translation>Копировать</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Копировать как</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>В смесь</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Размер выборки</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 пиксель</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>Среднее 3×3</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>Среднее 5×5</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>Среднее 7×7</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>Среднее 9×9</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>Среднее 15×15</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (управление цветом) включено, но этот монитор не сообщает цветовой профиль: значения показаны так, как их выдаёт экран</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ вне sRGB: ближайшее значение sRGB</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (управление цветом) включено, но цветовой профиль этого монитора нельзя использовать (%1): значения показаны так, как их выдаёт экран</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Захвачен цвет: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Есть папка с таким именем</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Не указано, кто её удерживает</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Её удерживает другой компьютер (%1)</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>Копия с идентификатором процесса %1 удерживает её дольше, чем длится запись</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>Настройки записываются без блокировки %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>текст не дошёл</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>не удалось записать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Это окно работает через XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland не установлен: это окно работает через XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Не удаётся прочитать экран: для захвата цвета нужен сеанс X11. В сеансе Wayland видны только окна X-программ; все остальные пиксели показываются чёрными.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>не удалось загрузить вспомогательную библиотеку libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>неизвестный формат «%1» (список имён: colvane --format help)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>дисплей не найден: ни DISPLAY, ни WAYLAND_DISPLAY не указывают на отвечающий дисплей</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>неизвестная цветовая модель «%1»</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>цветовой канал не является числом</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>блок цвета заканчивается раньше самого цвета</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>файл образцов Adobe начинается с «ASEF» и номера версии</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>эта программа не умеет читать версию %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>файл обрывается внутри заголовка блока</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>неизвестный тип блока 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>длина блока в байтах — %1, но дальше их только %2</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>файл обрывается после блока %1 из %2</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Образец %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Образец %1: следует за указателем</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Образец %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Образец %1: пусто</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Стандартная палитра</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Веб-цвета</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 цветов</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>Имена IE4+</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-Системная</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>Палитра:</translation>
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
        <translation>Kevra Пипетка цвета экрана</translation>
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
        <translation>Коп.</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Смесь</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Тона</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Способ захвата</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Закрыть </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Горячая клавиша (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Случайные образцы</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Стандартная палитра</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Подсказка</translation>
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
        <translation>Выключена</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Перетаскивание образца</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: окно не может само выбирать своё положение или оставаться поверх других окон. Захват: Настройки → Следить за указателем вживую (GNOME/KDE), Захват со стоп-кадра или комбинация клавиш рабочего стола для colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>В Wayland это окно не может само выбирать своё положение или оставаться поверх других окон, а положение указателя вне окна доступно только через демонстрацию экрана: в GNOME и KDE пункт Настройки → Следить за указателем вживую один раз запрашивает её у рабочего стола (рабочий стол запоминает ваш выбор), и с этого момента цвет следует за указателем вживую; пока идёт демонстрация экрана, рабочий стол показывает, что экран демонстрируется. Если рабочий стол предоставляет глобальные комбинации клавиш через свой портал (KDE Plasma 5.27, GNOME 48), горячая клавиша работает: её назначением управляет рабочий стол, там же его можно и изменить; без слежения вживую горячая клавиша замораживает экран, а затем захватывает цвет.
Чтобы захватить цвет: Настройки → Захват со стоп-кадра, перетащите образец (способ «Перетаскивание образца») или назначьте комбинацию клавиш рабочего стола, запускающую colvane --pick:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Параметры → Клавиатура → Комбинации клавиш → Просмотр и настройка комбинаций клавиш → Пользовательские комбинации клавиш → +, введите colvane --pick в качестве команды, затем задайте комбинацию клавиш.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Панель захвата</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Панель образцов</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>Увеличенная область экрана вокруг указателя; перекрестие отмечает измеряемый пиксель</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Координаты указателя</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Значение цвета под указателем</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Формат значения</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Выбранное значение</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Захваченные цвета</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>Клавиши со стрелками перемещают указатель на один пиксель (с Shift — на десять); Enter или Пробел захватывает цвет</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Добро пожаловать в «Kevra Пипетка цвета экрана»<byte value="xd"/>
Цвет любой точки экрана можно захватить двумя способами:<byte value="xd"/>
<byte value="xd"/>
1. Наведите мышь на точку экрана и нажмите горячую клавишу (по умолчанию Alt+C).<byte value="xd"/>
2. Выбрав Настройки → Способ захвата → Перетаскивание образца, перетащите любой из 9 образцов на точку экрана<byte value="xd"/>
и отпустите кнопку мыши, чтобы захватить цвет.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Введите горячую
клавишу в поле ниже</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: задаёт среда</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>В Wayland этой комбинацией клавиш распоряжается рабочий стол: выбранная здесь клавиша лишь предлагается ему, пока у него нет собственного назначения. Измените её в настройках комбинаций клавиш рабочего стола (KDE: Параметры системы → Комбинации клавиш).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Шаблоны форматов</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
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
{RR} {GG} {BB}, {rr} {gg} {bb}: шестнадцатеричные
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
Знаки после запятой: {r:.2}; фигурные скобки: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Стальной синий: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Шаблоны форматов...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>позиция %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>У шаблона нет имени</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>«%1» — имя встроенного формата</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Шаблон с именем «%1» уже существует</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>Шаблон пуст</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>шаблон «%1» в файле настроек пропущен: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Копировать при захвате</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>нет клавиши для перехвата</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>этой клавиши нет на данной клавиатуре</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>другая программа уже заняла эту комбинацию клавиш</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>X-сервер отказал в перехвате клавиши (ошибка %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>нет соединения с X-дисплеем</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>у X-сервера нет расширения %1; сэмплер проверяет каждый кадр дисплея, а не ждёт изменений</translation>
    </message>
</context>
</TS>
