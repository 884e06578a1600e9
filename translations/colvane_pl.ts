<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Menu systemowe</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Rozwiń</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Powiadom po pobraniu</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>Ma %1; plik kolorów może mieć najwyżej %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Pliki kolorów Kevra (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>Lista mieści najwyżej %1 kolorów: otwarto pierwsze %1 wierszy pliku, pozostałych %2 wierszy nie otwarto.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 już istnieje. Czy zastąpić ten plik?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Kontrast z następnym wierszem: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (zarządzanie kolorem)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos; niczego nie zamyka; aby wstawić nawias klamrowy, napisz &apos;}}&apos;</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos; nie jest zamknięty; aby wstawić nawias klamrowy, napisz &apos;{{&apos;</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Brak nazwy znacznika</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Nieznany znacznik &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos; nie przyjmuje miejsc po przecinku</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Miejsca po przecinku zapisuje się jako &apos;:.N&apos;, gdzie N wynosi od 0 do 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>Oczekiwano &apos;}&apos;</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() zawiera trzy liczby od 0 do 255 lub wartości procentowe, potem najwyżej wartość alfa, i zamyka się w tym samym wierszu</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>nie znaleziono koloru: brak #rgb, #rrggbb, #rrggbbaa lub rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>nieznana opcja &quot;%1&quot; (zobacz colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>opcja &quot;%1&quot; wymaga wartości (zobacz colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>nieoczekiwany argument &quot;%1&quot; (zobacz colvane --help)</translation>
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
        <translation>Użycie: %1 [OPCJA]
Próbnik kolorów ekranu: pokazuje kolor pod wskaźnikiem myszy i pobiera go
skrótem klawiszowym (Alt+C, jeśli nie zmieniono) lub przeciągnięciem próbki.

      --pick     pobiera jeden kolor z zamrożonego ekranu: uruchomiona kopia
                 programu jest proszona o pobranie (kod wyjścia 0); jeśli
                 żadna nie działa, kliknij piksel, a tekst jego wartości
                 zostanie wypisany w zapisanym formacie (kod wyjścia 0); Esc
                 lub kliknięcie prawym przyciskiem anuluje (kod wyjścia 1)
      --history  wypisuje zachowaną historię kolorów, od najnowszego, po
                 jednym tekście wartości w wierszu, w zapisanym formacie
      --import PLIK
                 dodaje kolory z pliku kolorów (.kvc) lub palety (.gpl,
                 .ase, .json, dowolny tekst z #rrggbb lub rgb()) na początek
                 historii; uruchomiona kopia programu od razu je pokazuje
      --export PLIK
                 zapisuje zachowaną historię, od górnego wiersza, jako
                 paletę w formacie wskazanym przez rozszerzenie: .gpl, .ase,
                 .css, .scss, .json lub .txt (po jednym tekście wartości
                 w wierszu, w zapisanym formacie)
      --template NAZWA
                 z --export zapisuje dla każdego koloru wiersz według tego
                 szablonu formatu, między nagłówkiem a stopką ostatniego
                 eksportu
      --format NAZWA
                 z --pick lub --history wypisuje wartości w tym formacie
                 zamiast w zapisanym, a z --export zapisuje w nim plik .txt;
                 --format help wyświetla nazwy
      --copy     z --pick umieszcza wartość także w schowku; pozostaje ona tam
                 po zakończeniu polecenia, dopóki inny program nie przejmie
                 schowka
      --notify   z --pick pokazuje wartość i próbkę koloru w powiadomieniu
                 pulpitu
  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla wersję i kończy działanie

Ustawienia są przechowywane w $XDG_CONFIG_HOME/Colvane.ini
(~/.config/Colvane.ini), historia w
$XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
Zobacz colvane(1).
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
        <translation>AA duży tekst</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nie spełnia</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>nie znaleziono przeglądarki internetowej ani programu pocztowego</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>nie można uruchomić xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open został przerwany</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>nie ustawiono programu do otwierania tego odnośnika</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>program ustawiony do otwierania tego odnośnika zakończył się błędem</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open zakończył działanie z kodem wyjścia %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>żaden serwer powiadomień nie odpowiada na magistrali sesji: kolor nie zostanie pokazany w powiadomieniu</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Eksport przy użyciu szablonu</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Nagłówek (przed pierwszym wierszem):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Stopka (po ostatnim wierszu):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Eksport przy użyciu szablonu &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Próbnik kolorów ekranu</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>Pobierz ze &amp;stopklatki</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>zrzut ekranu nie obejmuje żadnego z ekranów</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>zrzut ekranu pulpitu pokazuje %1 w innej skali niż jego własna: wartości w tym miejscu mogą być mieszaniną sąsiednich pikseli</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>zrzut ekranu pulpitu pokazuje w tym miejscu wskaźnik: wartość może być kolorem samego wskaźnika</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>na zamrożonym ekranie nie wskazano żadnego piksela; nic nie pobrano</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>wiersz koloru zawiera cztery liczby od 0 do 255, a po nich nazwę</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>wiersz koloru zawiera trzy liczby od 0 do 255, a po nich nazwę</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>paleta GIMP zaczyna się od wiersza &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>kanały muszą mieć wartość RGB lub RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>historia kolorów nie jest zachowywana (Ustawienia → Zapisuj historię jest wyłączone)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>nie można odczytać historii kolorów %1: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import wymaga nazwy pliku kolorów</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>nie można zapisać historii kolorów %1: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>nieznany szablon &quot;%1&quot; (colvane --format help wyświetla nazwy)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>rozszerzenie &quot;%1&quot; nie wskazuje żadnego formatu palety (%2; lub --template NAZWA)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>historia mieści najwyżej %1 kolorów: dodano pierwsze %1 kolorów z pliku, pozostałych %2 nie</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>pominięto kolory CMYK: %1; bez profilu drukarki nie mają one koloru ekranowego</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>nie można zapisać &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>nie można zmienić nazwy pliku na %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć katalogu %1</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>Nie można odczytać historii kolorów (%1), a %2: tym razem nie będzie ona zachowywana.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>Nie można odczytać historii kolorów (%1): zachowano ją jako %2 i rozpoczęto nową.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Zapisuj historię</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>Nie można usunąć historii kolorów %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>Nie można zapisać historii kolorów (%1); jej plik zachowuje dotychczasową listę.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>pulpit prosi o zatwierdzenie skrótu klawiszowego %1: odpowiedz w jego oknie dialogowym</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Skrót klawiszowy (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Pobierz: przeciągnij</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Pobierz: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>nie można zarejestrować skrótu klawiszowego %1: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Pobierz: %1 niedostępny</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>Ma %1, więcej niż może zawierać plik ustawień (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>Nie można odczytać &quot;%1&quot;. %2. Użyto ustawień domyślnych, a plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Nie można zapisać do %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>paleta jest tablicą obiektów kolorów</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>wpis %1 nie ma koloru &quot;hex&quot; &quot;#rrggbb&quot; ani wartości &quot;r&quot;, &quot;g&quot; i &quot;b&quot; od 0 do 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Śledź &amp;wskaźnik na żywo</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Śledzi wskaźnik i pobiera jego kolor przez udostępnianie ekranu pulpitu</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>ten pulpit nie może śledzić wskaźnika na żywo: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>śledzenie wskaźnika na żywo jest niedostępne: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>śledzenie wskaźnika na żywo zostało zatrzymane: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>śledzenie wskaźnika na żywo zostało zatrzymane: zmieniły się monitory, włącz je ponownie</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Nowa wersja</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Dostępna jest nowa wersja: kliknij, aby ją pobrać</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Zmieszany kolor</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Zmieszany kolor: %1</translation>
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
        <translation>Kontakt: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>nie można wczytać biblioteki pobierania stron libcolvane-fetch.so: komunikaty nie będą wyświetlane</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Próbnik kolorów ekranu: opinie i sugestie użytkowników</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>nie można napisać wiadomości e-mail do %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Szablon &quot;%1&quot; (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>&quot;%1&quot; nie zawiera żadnego koloru dla listy.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>Lista mieści %1 kolorów: zaimportowano pierwsze %2 z pliku, pozostałe %3 pominięto.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>Aby zrobić na nie miejsce, usunięto wiersze z dołu listy: %1.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>Pominięte kolory CMYK: %1. Bez profilu drukarki nie mają one koloru ekranowego.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Pliki palet (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>&quot;%1&quot;, wiersz %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>&quot;%1&quot;, bajt %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>to nie jest plik tekstowy ani plik palety w formacie, który ten program odczytuje</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>ma %1; plik palety może mieć najwyżej %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Niestandardowe właściwości CSS</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Zmienne SCSS</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Zwykły tekst</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Nazwa koloru: %1, wartość koloru: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (zarządzanie kolorem) jest włączone, ale ten monitor nie zgłasza profilu kolorów: podana wartość jest wartością ekranu bez przekształcenia</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (zarządzanie kolorem) jest włączone, ale nie można użyć profilu kolorów tego monitora (%1): podana wartość jest wartością ekranu bez przekształcenia</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ poza sRGB: najbliższa wartość sRGB</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>błąd strumienia udostępniania ekranu: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire rozłączył udostępnianie ekranu</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>nie można połączyć się z PipeWire: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire zamknął udostępnianie ekranu</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire zakończył udostępnianie ekranu: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>udostępniany ekran zniknął</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>udostępnianie ekranu nie obejmuje żadnego ekranu</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>nie można uruchomić PipeWire: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>nie można otworzyć strumienia udostępniania ekranu: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>nie można połączyć się z PipeWire: brak odpowiedzi</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>nie można wczytać biblioteki udostępniania ekranu libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>pulpit udostępnia ekran w przestrzeni barw innej niż sRGB (HDR lub szeroki gamut), której wartości byłyby tu błędne</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Bez tego Wayland nie daje programom globalnych skrótów klawiszowych; przypisz skrót pulpitu do colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>żaden portal pulpitu nie odpowiada na magistrali sesji. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>portal tego pulpitu nie ma GlobalShortcuts (mają je KDE Plasma 5.27 i GNOME 48). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>portal pulpitu nie odpowiedział na żądanie skrótu</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>portal pulpitu odrzucił skrót: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>żądanie skrótu nie powiodło się: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>brak klawisza do przypisania</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>brak sesyjnej magistrali D-Bus: nie można poprosić portalu pulpitu o skrót globalny. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Pobierz kolor spod wskaźnika</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>pulpit odrzucił sesję skrótów globalnych</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>pulpit odrzucił skrót globalny</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>portal pulpitu nie mógł otworzyć sesji skrótów globalnych</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>portal pulpitu nie mógł przypisać skrótu globalnego</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>portal pulpitu nie wskazał żadnej sesji skrótów globalnych</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>pulpit zamknął sesję skrótów globalnych</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>udostępnianie ekranu nie przesłało obrazu w ciągu %1 s</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>nie można zachować deskryptora PipeWire</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>brak sesyjnej magistrali D-Bus: nie można zapytać portalu pulpitu (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>żaden portal pulpitu nie odpowiada na magistrali sesji (zainstaluj %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>portal pulpitu nie obsługuje funkcji: %1 (zainstaluj %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>portal pulpitu nie odpowiedział (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>portal pulpitu odrzucił żądanie (%1): %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal z xdg-desktop-portal-gnome, -kde lub -wlr i -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>pulpit zakończył udostępnianie ekranu</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>udostępnianie ekranu</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>udostępnianie ekranu tego pulpitu nie podaje położenia wskaźnika</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>odmówiono udostępnienia ekranu</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>udostępnianie ekranu nie obejmuje żadnego monitora</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>dostęp do PipeWire</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>pulpit nie udzielił dostępu do PipeWire</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>pulpit nie mógł otworzyć udostępniania ekranu</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>pulpit nie mógł skonfigurować udostępniania ekranu</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>pulpit nie mógł uruchomić udostępniania ekranu</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>oczekiwanie na pulpit: jeśli zapyta, czy Colvane może wykonywać zrzuty ekranu, odpowiedz tam</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>pulpit odmówił wykonania zrzutu ekranu</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>mechanizm portalu pulpitu nie mógł wykonać zrzutu ekranu</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>portal pulpitu nie wskazał lokalnego pliku zrzutu ekranu (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>brak URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>nie można odczytać pliku zrzutu ekranu %1</translation>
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
        <translation>Brak danych profilu</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>Nie można uruchomić biblioteki zarządzania kolorem</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>Dane nie są profilem ICC</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>Profil opisuje kolory %1, nie RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>Nie można przekształcić profilu do sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>nie można odczytać ekranu</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>To jest katalog, nie plik</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>To jest potok nazwany, nie plik</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>To jest urządzenie, nie plik</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>To jest gniazdo, nie plik</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>复制</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Kopiuj jako</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>Do miksera</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Rozmiar próbki</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 piksel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>Średnia 3×3</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>Średnia 5×5</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>Średnia 7×7</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>Średnia 9×9</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>Średnia 15×15</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (zarządzanie kolorem) jest włączone, ale ten monitor nie zgłasza profilu kolorów: wartości są pokazywane tak, jak podaje je ekran</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ poza sRGB: najbliższa wartość sRGB</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (zarządzanie kolorem) jest włączone, ale nie można użyć profilu kolorów tego monitora (%1): wartości są pokazywane tak, jak podaje je ekran</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Pobrano: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Istnieje katalog o tej nazwie</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Nie wskazuje, kto ją trzyma</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Trzyma ją inny komputer (%1)</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>Kopia o identyfikatorze procesu %1 trzyma ją dłużej, niż trwa zapis</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>Ustawienia są zapisywane bez blokady %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>tekst nie dotarł</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nie można zapisać na standardowe wyjście: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>To okno działa przez XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland nie jest zainstalowany: to okno działa przez XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Nie można odczytać ekranu: pobieranie kolorów wymaga sesji X11. W sesji Wayland widać tylko okna programów X; wszystkie pozostałe piksele są czarne.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>nie można wczytać biblioteki pomocniczej libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>nieznany format &quot;%1&quot; (colvane --format help wyświetla nazwy)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>nie znaleziono wyświetlacza: ani DISPLAY, ani WAYLAND_DISPLAY nie wskazuje takiego, który odpowiada</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>nieznany model kolorów &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>kanał koloru nie jest liczbą</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>blok koloru kończy się przed swoim kolorem</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>plik próbek Adobe zaczyna się od &quot;ASEF&quot; i numeru wersji</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>ten program nie odczytuje wersji %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>plik kończy się wewnątrz nagłówka bloku</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>nieznany typ bloku 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>długość bloku w bajtach: %1, ale dalej jest ich tylko %2</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>plik kończy się po bloku %1 z %2</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Próbka %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Próbka %1: podąża za wskaźnikiem</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Próbka %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Próbka %1: pusta</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Paleta standardowa</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Web-safe</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 kolorów</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>Nazwy IE4+</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-Systemowa</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>Paleta:</translation>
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
        <translation>Kevra Próbnik kolorów ekranu</translation>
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
        <translation>Kopia</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Mikser</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Karta</translation>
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
        <translation>Plik</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Metoda pobierania</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Zamknij </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Skrót klawiszowy (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Losowe próbki</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Paleta standardowa</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Prześlij opinię</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Wskazówki</translation>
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
        <translation>Wyłączona</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Przeciąganie próbki</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: okno nie może samo ustawić swojego położenia ani pozostać na wierzchu. Pobieranie: Ustawienia → Śledź wskaźnik na żywo (GNOME/KDE), Pobierz ze stopklatki lub skrót pulpitu dla colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>W Wayland to okno nie może samo ustawić swojego położenia ani pozostać na wierzchu, a położenie wskaźnika poza oknem jest dostępne tylko przez udostępnianie ekranu: w GNOME i KDE Ustawienia → Śledź wskaźnik na żywo jednorazowo prosi o to pulpit (pulpit zapamiętuje wybór), a od tej chwili kolor śledzi wskaźnik na żywo; podczas udostępniania ekranu pulpit wyświetla informację o udostępnianiu. Tam, gdzie pulpit oferuje skróty globalne przez swój portal (KDE Plasma 5.27, GNOME 48), działa skrót klawiszowy: jego przypisaniem zarządza pulpit i tam też można je zmienić; bez śledzenia na żywo skrót klawiszowy zamraża ekran, a następnie pobiera kolor.
Aby pobrać kolor: Ustawienia → Pobierz ze stopklatki, przeciągnij próbkę (metoda Przeciąganie próbki) lub ustaw skrót pulpitu uruchamiający colvane --pick:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Ustawienia → Klawiatura → Skróty klawiszowe → Wyświetl i dostosuj skróty → Własne skróty → +, jako polecenie wpisz colvane --pick, a następnie ustaw skrót.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Panel pobierania</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Pasek próbek</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>Ekran wokół wskaźnika w powiększeniu; krzyżyk wskazuje próbkowany piksel</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Współrzędne wskaźnika</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Wartość koloru pod wskaźnikiem</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Format wartości</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Wybrana wartość</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Pobrane kolory</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>Klawisze strzałek przesuwają wskaźnik o jeden piksel (z klawiszem Shift o dziesięć); Enter lub spacja pobiera kolor</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Witamy w programie Kevra Próbnik kolorów ekranu<byte value="xd"/>
Kolor dowolnego punktu ekranu można pobrać na dwa sposoby:<byte value="xd"/>
<byte value="xd"/>
1. Przesuń mysz na punkt ekranu i naciśnij skrót klawiszowy (domyślnie Alt+C).<byte value="xd"/>
2. Po wybraniu Ustawienia → Metoda pobierania → Przeciąganie próbki przeciągnij dowolną z 9 próbek na punkt ekranu<byte value="xd"/>
i zwolnij przycisk myszy, aby pobrać kolor.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Wpisz skrót klawiszowy
w polu poniżej</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: ustawia pulpit</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>W Wayland tym skrótem zarządza pulpit: wybrany tu klawisz jest mu tylko proponowany, dopóki pulpit nie ma własnego przypisania. Zmień skrót w ustawieniach skrótów pulpitu (KDE: Ustawienia systemowe → Skróty).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Szablony formatów</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Szablon:</translation>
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
{RR} {GG} {BB}, {rr} {gg} {bb}: szesnastkowo
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
Miejsca po przecinku: {r:.2}; nawiasy klamrowe: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Stalowoniebieski: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Szablony formatów...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>pozycja %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>Szablon nie ma nazwy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; to nazwa wbudowanego formatu</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Szablon o nazwie &quot;%1&quot; już istnieje</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>Szablon jest pusty</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>pominięto szablon &quot;%1&quot; z pliku ustawień: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Kopiuj po pobraniu</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>brak klawisza do przechwycenia</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>tego klawisza nie ma na tej klawiaturze</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>inny program już używa tej kombinacji klawiszy</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>serwer X odmówił przechwycenia klawisza (błąd %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>brak połączenia z wyświetlaczem X</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>serwer X nie ma rozszerzenia %1; próbnik sprawdza każdą klatkę obrazu, zamiast czekać na zmiany</translation>
    </message>
</context>
</TS>
