<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Systemmenü</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Aufrollen</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Abrollen</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Bei Aufnahme benachrichtigen</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>»%1« ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei »%1« kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>Die Datei ist %1 groß; eine Farbdatei darf höchstens %2 groß sein</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Kevra-Farbdateien (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>Die Liste fasst höchstens %1 Farben: Die ersten %1 Zeilen der Datei wurden geöffnet, die übrigen %2 Zeilen nicht.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Kontrast zur nächsten Zeile: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei »%1« kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (farbverwaltet)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>»}« schließt nichts; für eine Klammer »}}« schreiben</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>»{« wird nicht geschlossen; für eine Klammer »{{« schreiben</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Ein Platzhaltername fehlt</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Unbekannter Platzhalter »%1«</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>»%1« erlaubt keine Nachkommastellen</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Nachkommastellen werden als »:.N« geschrieben, mit N von 0 bis 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>»}« erwartet</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() enthält drei Zahlen von 0 bis 255 oder Prozentwerte, danach höchstens einen Alphawert, und wird in derselben Zeile geschlossen</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>keine Farbe gefunden: kein #rgb, #rrggbb, #rrggbbaa oder rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>unbekannte Option »%1« (siehe colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>Option »%1« benötigt einen Wert (siehe colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>unerwartetes Argument »%1« (siehe colvane --help)</translation>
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
        <translation>Aufruf: %1 [OPTION]
Bildschirm-Farbpipette: zeigt die Farbe unter dem Mauszeiger und nimmt
sie per Kurzbefehl (Alt+C, falls nicht geändert) oder durch Ziehen eines
Farbfelds auf.

      --pick     eine Farbe vom eingefrorenen Bildschirm aufnehmen: eine
                 laufende Instanz wird damit beauftragt (Rückgabewert 0);
                 läuft keine, ein Pixel anklicken: sein Wert wird im
                 gespeicherten Format ausgegeben (Rückgabewert 0); Esc
                 oder ein Rechtsklick bricht ab (Rückgabewert 1)
      --history  den gespeicherten Aufnahmeverlauf ausgeben, neueste Farbe
                 zuerst, je Zeile ein Werttext im gespeicherten Format
      --import DATEI
                 die Farben einer Farbdatei (.kvc) oder einer Palette (.gpl,
                 .ase, .json, jeder Text mit #rrggbb oder rgb()) oben zum
                 Verlauf hinzufügen; eine laufende Instanz zeigt sie sofort an
      --export DATEI
                 den gespeicherten Verlauf, oberste Zeile zuerst, als Palette
                 in dem Format schreiben, das die Dateiendung angibt: .gpl,
                 .ase, .css, .scss, .json oder .txt (je Zeile ein Werttext
                 im gespeicherten Format)
      --template NAME
                 mit --export für jede Farbe eine Zeile dieser Formatvorlage
                 schreiben, zwischen Kopf- und Fußteil des letzten Exports
      --format NAME
                 mit --pick oder --history die Werte stattdessen in diesem
                 Format ausgeben, mit --export die .txt-Datei in diesem
                 Format schreiben; --format help listet die Namen auf
      --copy     mit --pick den Wert zusätzlich in die Zwischenablage legen;
                 er bleibt dort auch nach dem Ende des Befehls, bis ein
                 anderes Programm die Zwischenablage übernimmt
      --notify   mit --pick den Wert und ein Farbfeld der Farbe in einer
                 Desktop-Benachrichtigung anzeigen
  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden

Einstellungen liegen in $XDG_CONFIG_HOME/Colvane.ini (~/.config/Colvane.ini),
der Verlauf in $XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
Siehe colvane(1).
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
        <translation>AA große Schrift</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Ungenügend</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>es wurde weder ein Webbrowser noch ein E-Mail-Programm gefunden</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>xdg-open kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open wurde abgebrochen</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>es ist kein Programm zum Öffnen eingerichtet</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>das zum Öffnen eingerichtete Programm ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open wurde mit Status %1 beendet</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>kein Benachrichtigungsdienst antwortet auf dem Sitzungsbus: Die Farbe wird nicht in einer Benachrichtigung angezeigt</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Mit einer Vorlage exportieren</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Kopfteil (vor der ersten Zeile):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfteil</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Fußteil (nach der letzten Zeile):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußteil</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Mit der Vorlage »%1« exportieren</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Bildschirm-Farbpipette</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>Aus &amp;Standbild aufnehmen</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>das Bildschirmfoto deckt keinen der Bildschirme ab</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>das Bildschirmfoto des Desktops zeigt %1 in einem anderen Maßstab als dessen eigenem: Die Werte dort können Mischungen benachbarter Pixel sein</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>das Bildschirmfoto des Desktops zeigt hier den Zeiger: Der Wert kann die Farbe des Zeigers selbst sein</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>auf dem eingefrorenen Bildschirm wurde auf kein Pixel gezeigt; es wurde nichts aufgenommen</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>eine Farbzeile enthält vier Zahlen von 0 bis 255, danach einen Namen</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>eine Farbzeile enthält drei Zahlen von 0 bis 255, danach einen Namen</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>eine GIMP-Palette beginnt mit einer Zeile »GIMP Palette«</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>die Kanäle müssen RGB oder RGBA sein</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>es wird kein Aufnahmeverlauf gespeichert (Einstellungen → Verlauf speichern ist ausgeschaltet)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>der Aufnahmeverlauf %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import benötigt den Namen einer Farbdatei</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>der Aufnahmeverlauf %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>unbekannte Vorlage »%1« (colvane --format help listet die Namen auf)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>die Endung von »%1« bezeichnet kein Palettenformat (%2; oder --template NAME)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>der Verlauf fasst höchstens %1 Farben: Die ersten %1 Farben der Datei werden hinzugefügt, die übrigen %2 nicht</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>%1 CMYK-Farben werden übersprungen: Ohne das Profil des Druckers haben sie keine Bildschirmfarbe</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>»%1« kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>die Datei kann nicht in %1 umbenannt werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>Der Aufnahmeverlauf kann nicht gelesen werden (%1), und %2: Er wird diesmal nicht gespeichert.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>Der Aufnahmeverlauf kann nicht gelesen werden (%1): Die Datei wird als %2 aufbewahrt, und ein neuer Verlauf wird begonnen.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Verlauf speichern</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>Der Aufnahmeverlauf %1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>Der Aufnahmeverlauf kann nicht geschrieben werden (%1); seine Datei behält die bisherige Liste.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>der Desktop bittet Sie, den Kurzbefehl %1 zu bestätigen: Beantworten Sie seinen Dialog</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Kurzbefehl (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Aufnahme: Ziehen</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>der Kurzbefehl %1 konnte nicht registriert werden: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Aufnahme: %1 nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>Die Datei ist %1 groß, mehr als eine Einstellungsdatei fassen darf (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>»%1« kann nicht gelesen werden. %2. Es werden die Standardeinstellungen verwendet, die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Schreiben in %1 nicht möglich. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>die Palette ist ein Array aus Farbobjekten</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>Eintrag %1 hat weder eine »hex«-Farbe »#rrggbb« noch »r«, »g« und »b« von 0 bis 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Zeiger &amp;live folgen</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Dem Zeiger folgen und seine Farbe über die Bildschirmfreigabe des Desktops aufnehmen</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>dieser Desktop kann dem Zeiger nicht live folgen: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>»Zeiger live folgen« ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>»Zeiger live folgen« wurde beendet: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>»Zeiger live folgen« wurde beendet: Die Monitore haben sich geändert, bitte erneut einschalten</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Eine neue Version ist verfügbar: zum Herunterladen klicken</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Gemischte Farbe</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Gemischte Farbe: %1</translation>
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
        <translation>die Bibliothek zum Abrufen von Seiten, libcolvane-fetch.so, kann nicht geladen werden: Es werden keine Mitteilungen angezeigt</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Bildschirm-Farbpipette: Benutzer-Feedback</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>an %1 kann keine E-Mail geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Vorlage »%1« (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei »%1« kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>»%1« enthält keine Farbe für die Liste.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>Die Liste fasst %1 Farben: Die ersten %2 der Datei wurden importiert, die übrigen %3 ausgelassen.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>Um Platz dafür zu schaffen, wurden %1 Zeilen am Ende der Liste entfernt.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>%1 CMYK-Farben wurden übersprungen: Ohne das Profil des Druckers haben sie keine Bildschirmfarbe.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Palettendateien (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>»%1«, Zeile %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>»%1«, Byte %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>»%1«: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>dies ist weder eine Textdatei noch eine Palettendatei in einem Format, das dieses Programm liest</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>die Datei ist %1 groß; eine Palettendatei darf höchstens %2 groß sein</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS-Variablen</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Farbname: %1, Farbwert: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (farbverwaltet) ist eingeschaltet, aber dieser Monitor meldet kein Farbprofil: Der Wert ist der des Bildschirms selbst</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (farbverwaltet) ist eingeschaltet, aber das Farbprofil dieses Monitors ist nicht verwendbar (%1): Der Wert ist der des Bildschirms selbst</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ außerhalb von sRGB: der nächstgelegene sRGB-Wert</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>der Datenstrom der Bildschirmfreigabe ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire hat die Bildschirmfreigabe getrennt</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire hat die Bildschirmfreigabe geschlossen</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire hat die Bildschirmfreigabe beendet: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>der freigegebene Bildschirm ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>die Bildschirmfreigabe enthält keinen Bildschirm</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>PipeWire kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>der Datenstrom der Bildschirmfreigabe kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire ist nicht erreichbar: keine Antwort</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>die Bildschirmfreigabe-Bibliothek libcolvane-pipewire.so kann nicht geladen werden</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>der Desktop gibt den Bildschirm in einem anderen Farbraum als sRGB frei (HDR oder ein großer Farbumfang), dessen Werte hier falsch wären</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Ohne dies bietet Wayland Programmen keinen globalen Kurzbefehl; weisen Sie colvane --pick einen Desktop-Kurzbefehl zu</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>kein Desktop-Portal antwortet auf dem Sitzungsbus. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>das Portal dieses Desktops bietet kein GlobalShortcuts (KDE Plasma 5.27 und GNOME 48 bieten es). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>das Desktop-Portal hat auf die Kurzbefehl-Anfrage nicht geantwortet</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>das Desktop-Portal hat den Kurzbefehl abgelehnt: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>die Kurzbefehl-Anfrage ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>keine Taste zum Zuweisen</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>kein Sitzungs-D-Bus: Das Desktop-Portal kann nicht nach einem globalen Kurzbefehl gefragt werden. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Die Farbe unter dem Zeiger aufnehmen</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>der Desktop hat die Sitzung für globale Kurzbefehle abgelehnt</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>der Desktop hat den globalen Kurzbefehl abgelehnt</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>das Desktop-Portal konnte keine Sitzung für globale Kurzbefehle öffnen</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>das Desktop-Portal konnte den globalen Kurzbefehl nicht zuweisen</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>das Desktop-Portal hat keine Sitzung für globale Kurzbefehle genannt</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>der Desktop hat die Sitzung für globale Kurzbefehle geschlossen</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>die Bildschirmfreigabe hat innerhalb von %1 s kein Bild gesendet</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>der Dateideskriptor von PipeWire kann nicht behalten werden</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>kein Sitzungs-D-Bus: Das Desktop-Portal kann nicht gefragt werden (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>kein Desktop-Portal antwortet auf dem Sitzungsbus (installieren Sie %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>das Desktop-Portal bietet »%1« nicht an (installieren Sie %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>das Desktop-Portal hat nicht geantwortet (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>das Desktop-Portal hat »%1« abgelehnt: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal mit xdg-desktop-portal-gnome, -kde oder -wlr und -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>der Desktop hat die Bildschirmfreigabe beendet</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>Bildschirmfreigabe</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>die Bildschirmfreigabe dieses Desktops teilt nicht mit, wo der Zeiger ist</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>die Bildschirmfreigabe wurde abgelehnt</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>die Bildschirmfreigabe enthält keinen Monitor</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>PipeWire-Zugriff</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>der Desktop hat keinen PipeWire-Zugriff gewährt</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>der Desktop konnte die Bildschirmfreigabe nicht öffnen</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>der Desktop konnte die Bildschirmfreigabe nicht einrichten</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>der Desktop konnte die Bildschirmfreigabe nicht starten</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>warte auf den Desktop: Falls er fragt, ob Colvane Bildschirmfotos aufnehmen darf, antworten Sie dort</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>das Bildschirmfoto wurde am Desktop abgelehnt</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>das Backend des Desktop-Portals konnte das Bildschirmfoto nicht aufnehmen</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>das Desktop-Portal hat keine lokale Bildschirmfoto-Datei genannt (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>keine URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>die Bildschirmfoto-Datei %1 konnte nicht gelesen werden</translation>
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
        <translation>Keine Profildaten</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>Die Farbverwaltungsbibliothek konnte nicht starten</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>Die Daten sind kein ICC-Profil</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>Das Profil beschreibt %1-Farben, nicht RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>Das Profil kann nicht in sRGB umgerechnet werden</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>der Bildschirm konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Dies ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Dies ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Dies ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Dies ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Dies ist keine reguläre Datei</translation>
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
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>Zum Mixer</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Aufnahmebereich</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 Pixel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>3×3 gemittelt</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>5×5 gemittelt</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>7×7 gemittelt</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>9×9 gemittelt</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>15×15 gemittelt</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (farbverwaltet) ist eingeschaltet, aber dieser Monitor meldet kein Farbprofil: Die Werte werden so angezeigt, wie der Bildschirm sie liefert</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ außerhalb von sRGB: der nächstgelegene sRGB-Wert</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (farbverwaltet) ist eingeschaltet, aber das Farbprofil dieses Monitors ist nicht verwendbar (%1): Die Werte werden so angezeigt, wie der Bildschirm sie liefert</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Aufgenommen: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Ein Ordner trägt ihren Namen</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Sie nennt nicht ihren Inhaber</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Ein anderer Rechner (%1) hält sie</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>Die Instanz mit der Prozess-ID %1 hält sie länger, als ein Schreibvorgang dauert</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>Die Einstellungen werden ohne ihre Sperrdatei %1 geschrieben. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>der Text ist nicht angekommen</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Schreiben in die Standardausgabe nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Dieses Fenster läuft über XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland ist nicht installiert: Dieses Fenster läuft über XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Der Bildschirm kann nicht gelesen werden: Die Farbaufnahme benötigt eine X11-Sitzung. In einer Wayland-Sitzung sind nur die Fenster von X-Programmen sichtbar; alle anderen Pixel erscheinen schwarz.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>die Begleitbibliothek libKVline.so kann nicht geladen werden</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>unbekanntes Format »%1« (colvane --format help listet die Namen auf)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>kein Display gefunden: Weder DISPLAY noch WAYLAND_DISPLAY nennt eines, das antwortet</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>unbekanntes Farbmodell »%1«</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>ein Farbkanal ist keine Zahl</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>ein Farbblock endet vor seiner Farbe</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>eine Adobe-Farbfelddatei beginnt mit »ASEF« und ihrer Version</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>Version %1 kann dieses Programm nicht lesen</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>die Datei endet mitten im Kopf eines Blocks</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>unbekannter Blocktyp 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>der Block ist %1 Byte lang, es folgen aber nur %2</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>die Datei endet nach %1 ihrer %2 Blöcke</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Farbfeld %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Farbfeld %1: folgt dem Zeiger</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Farbfeld %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Farbfeld %1: leer</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Standardpalette</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Websicher</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 Farben</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>IE4+-Namen</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-System</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>Palette:</translation>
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
        <translation>Kevra Bildschirm-Farbpipette</translation>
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
        <translation>Kopie</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Tafel</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Aufnahmeart</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Schließen </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Kurzbefehl (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Zufallsfarben</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Standardpalette</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Tipp</translation>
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
        <translation>Aus</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Farbfeld ziehen</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: Das Fenster kann sich weder selbst platzieren noch im Vordergrund bleiben. Aufnehmen: Einstellungen → Zeiger live folgen (GNOME/KDE), Aus Standbild aufnehmen oder ein Desktop-Kurzbefehl für colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>Unter Wayland kann sich dieses Fenster weder selbst platzieren noch im Vordergrund bleiben, und die Zeigerposition außerhalb des Fensters ist nur über die Bildschirmfreigabe verfügbar: In GNOME und KDE fragt »Einstellungen → Zeiger live folgen« einmal beim Desktop an (der Desktop merkt sich Ihre Wahl), danach folgt die Farbe dem Zeiger live; solange der Bildschirm freigegeben ist, zeigt der Desktop einen Freigabehinweis. Wo der Desktop über sein Portal globale Kurzbefehle anbietet (KDE Plasma 5.27, GNOME 48), funktioniert der Kurzbefehl: Der Desktop verwaltet seine Belegung, die Sie dort auch ändern können; ohne Live-Verfolgung friert der Kurzbefehl den Bildschirm ein und nimmt dann die Farbe auf.
So nehmen Sie eine Farbe auf: Einstellungen → Aus Standbild aufnehmen, ein Farbfeld ziehen (Aufnahmeart »Farbfeld ziehen«) oder einen Desktop-Kurzbefehl einrichten, der colvane --pick ausführt:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Einstellungen → Tastatur → Tastenkombinationen → Tastenkombinationen anzeigen und anpassen → Eigene Tastenkombinationen → +, als Befehl colvane --pick eingeben, dann die Tastenkombination festlegen.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Farbaufnahme</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Farbfeldleiste</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>Der Bildschirm um den Zeiger, vergrößert; das Fadenkreuz markiert das abgetastete Pixel</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Zeigerkoordinaten</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Farbwert unter dem Zeiger</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Werteformat</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Ausgewählter Wert</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Aufgenommene Farben</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>Die Pfeiltasten bewegen den Zeiger um ein Pixel (mit Umschalt um zehn); Eingabe oder Leertaste nimmt die Farbe auf</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Willkommen bei Kevra Bildschirm-Farbpipette<byte value="xd"/>
Sie können die Farbe jedes Punkts auf dem Bildschirm auf zwei Arten aufnehmen:<byte value="xd"/>
<byte value="xd"/>
1. Bewegen Sie die Maus auf einen Punkt des Bildschirms und drücken Sie Ihren Kurzbefehl (standardmäßig Alt+C).<byte value="xd"/>
2. Wählen Sie Einstellungen → Aufnahmeart → Farbfeld ziehen und ziehen Sie dann eines der 9 Farbfelder auf einen Punkt des Bildschirms<byte value="xd"/>
und lassen Sie die Maustaste los, um die Farbe aufzunehmen.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Kurzbefehl im Feld
unten eingeben</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: vom Desktop</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>Unter Wayland gehört dieser Kurzbefehl dem Desktop: Die hier gewählte Taste wird ihm nur angeboten, solange er selbst keine Belegung dafür hat. Ändern Sie ihn in den Kurzbefehl-Einstellungen des Desktops (KDE: Systemeinstellungen → Kurzbefehle).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Formatvorlagen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Vorlage:</translation>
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
{RR} {GG} {BB}, {rr} {gg} {bb}: hex
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
Nachkommastellen: {r:.2}; Klammern: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Stahlblau: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Formatvorlagen...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>Position %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>Die Vorlage hat keinen Namen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>»%1« ist der Name eines eingebauten Formats</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Eine Vorlage namens »%1« existiert bereits</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>Die Vorlage ist leer</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>die Vorlage »%1« in der Einstellungsdatei wird übersprungen: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Bei Aufnahme kopieren</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>keine Taste zum Belegen</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>diese Taste gibt es auf dieser Tastatur nicht</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>ein anderes Programm belegt diese Tastenkombination bereits</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>der X-Server hat das Belegen der Taste abgelehnt (Fehler %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>keine Verbindung zum X-Display</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>der X-Server hat keine %1-Erweiterung; die Abtastung prüft jedes Bild, statt auf Änderungen zu warten</translation>
    </message>
</context>
</TS>
