<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>System menu</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Roll up</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Roll down</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Notify on Capture</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>It is %1; a colour file is at most %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Kevra colour files (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>The list holds at most %1 colours: the first %1 lines of the file were opened, the other %2 lines were not.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Contrast with the next row: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (&amp;Colour-Managed)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>A token name is missing</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Unknown token &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos; takes no decimals</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Decimals are written &apos;:.N&apos; with N from 0 to 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>&apos;}&apos; expected</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>unknown option &quot;%1&quot; (see colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>option &quot;%1&quot; needs a value (see colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>unexpected argument &quot;%1&quot; (see colvane --help)</translation>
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
        <translation>Usage: %1 [OPTION]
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
        <translation>AA large</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>no web browser or mail program was found</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>xdg-open cannot be started</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open was stopped</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>no program is set up to open it</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>the program set up to open it failed</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open ended with status %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>no notification server answers on the session bus: the colour is not shown in a notification</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Export with a Template</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Header (before the first row):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Footer (after the last row):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Export with the Template &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Screen Colour Picker</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>Frozen Screen &amp;Pick</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>the screenshot covers none of the screens</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>no pixel was pointed at on the frozen screen; nothing was picked</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>a colour line holds four numbers from 0 to 255, then a name</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>a colour line holds three numbers from 0 to 255, then a name</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>a GIMP palette begins with a line &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>the channels must be RGB or RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>no colour history is kept (Settings → Keep History is off)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>the colour history %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import needs the name of a colour file</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>the colour history %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>unknown template &quot;%1&quot; (colvane --format help lists the names)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>it cannot be renamed to %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>The colour history cannot be read (%1), and %2: it is not kept this time.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Keep History</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>The colour history %1 cannot be removed: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>The colour history cannot be written (%1); its file keeps the list it had.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>the desktop asks you to approve the hot key %1: answer its dialog</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>&amp;Hot Key (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Pick: Drag</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Pick: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>the hot key %1 could not be registered: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Pick: %1 unavailable</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>It is %1, more than a settings file may hold (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Unable to write to %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>the palette is an array of colour objects</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Follow Pointer &amp;Live</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Follow the pointer and pick its colour through the desktop&apos;s screen sharing</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>this desktop cannot follow the pointer live: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>following the pointer live is not available: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>following the pointer live has stopped: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>following the pointer live has stopped: the monitors changed, turn it on again</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>New Version</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>A new version is out: click to download</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Mixed colour</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Mixed colour: %1</translation>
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
        <translation>Contact: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Screen Colour Picker: user feedback</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>cannot write a mail to %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Template &quot;%1&quot; (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>&quot;%1&quot; holds no colour for the list.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>%1 rows at the bottom of the list made room for them.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>&quot;%1&quot;, line %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>&quot;%1&quot;, byte %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>this is not a text file, nor a palette file of a format this program reads</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>it is %1; a palette file is at most %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP palette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS custom properties</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS variables</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Plain text</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Colour name: %1, colour value: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ outside sRGB: the nearest sRGB value</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>the screen share&apos;s stream failed: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire disconnected the screen share</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire cannot be reached: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire closed the screen share</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire ended the screen share: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>the shared screen is gone</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>the screen share holds no screen</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>PipeWire cannot be started: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>the screen share&apos;s stream cannot be opened: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire cannot be reached: no answer</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>cannot load the screen share library libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>no desktop portal answers on the session bus. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>the desktop portal did not answer the shortcut request</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>the desktop portal refused the shortcut: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>the shortcut request failed: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>no key to bind</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Pick the colour under the pointer</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>the desktop refused the global shortcut session</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>the desktop refused the global shortcut</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>the desktop portal could not open a global shortcut session</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>the desktop portal could not bind the global shortcut</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>the desktop portal named no global shortcut session</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>the desktop closed the global shortcut session</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>the screen share sent no picture within %1 s</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>cannot keep PipeWire&apos;s descriptor</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>no session D-Bus: the desktop portal cannot be asked (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>no desktop portal answers on the session bus (install %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>the desktop portal offers no %1 (install %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>the desktop portal did not answer (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>the desktop portal refused %1: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>the desktop ended the screen share</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>screen sharing</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>this desktop&apos;s screen sharing does not tell where the pointer is</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>the screen share was declined</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>the screen share holds no monitor</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>PipeWire access</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>the desktop gave no PipeWire access</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>the desktop could not open the screen share</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>the desktop could not set up the screen share</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>the desktop could not start the screen share</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>the screenshot was refused at the desktop</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>the desktop portal&apos;s back end could not take the screenshot</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>the desktop portal named no local screenshot file (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>no uri</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>the screenshot file %1 could not be read</translation>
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
        <translation>No profile data</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>The colour management library could not start</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>The data is not an ICC profile</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>The profile describes %1 colours, not RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>The profile cannot be converted to sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>the screen could not be read</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>It is a named pipe, not a file</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>It is a device, not a file</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>It is a socket, not a file</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>It is not a plain file</translation>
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
        <translation>Copy</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Copy As</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>To Mixer</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Sample S&amp;ize</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>&amp;1 Pixel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>&amp;3×3 Average</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>&amp;5×5 Average</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>7×7 Average</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>9×9 Average</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>15×15 Average</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ outside sRGB: the nearest sRGB value</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Captured %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>A folder has its name</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>It does not name its holder</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Another machine (%1) holds it</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>The copy with process ID %1 holds it for longer than a write takes</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>The settings are written without their lock %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>the text did not arrive</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>This window runs through XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland is not installed: this window runs through XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Cannot read the screen: picking needs an X11 session. In a Wayland session only the windows of X programs can be seen; all other pixels show as black.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>cannot load the companion library libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>unknown format &quot;%1&quot; (colvane --format help lists the names)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>unknown colour model &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>a colour channel is not a number</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>a colour block ends before its colour</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>an Adobe swatch file begins with &quot;ASEF&quot; and its version</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>version %1 is not one this program reads</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>the file ends inside a block&apos;s head</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>unknown block type 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>the block is %1 bytes long, but only %2 follow</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>the file ends after %1 of its %2 blocks</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Swatch %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Swatch %1: follows the pointer</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Swatch %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Swatch %1: empty</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Standard Palette</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Web Safe</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 Colours</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>IE4+ Named</translation>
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
        <translation>Kevra Screen Colour Picker</translation>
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
        <translation>Copy</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Chart</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Pic&amp;k Method</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>C&amp;lear All</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>&amp;Close </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Hot Key (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>&amp;Random Swatches</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>&amp;Standard Palette</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>&amp;Feedback</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>3倍</source>
        <translation>&amp;3×</translation>
    </message>
    <message>
        <source>9倍</source>
        <translation>&amp;9×</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>&amp;Off</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>&amp;Hot Key</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Swatch &amp;Drag</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: the window cannot place itself or stay on top. To pick: Settings → Follow Pointer Live (GNOME/KDE), Frozen Screen Pick, or a desktop shortcut for colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>On Wayland this window cannot place itself or stay on top, and the pointer position outside the window is only available through screen sharing: in GNOME and KDE, Settings → Follow Pointer Live asks the desktop once (the desktop remembers your choice), and from then on the colour follows the pointer live; while the screen is shared, the desktop shows a sharing notice. Where the desktop offers global shortcuts through its portal (KDE Plasma 5.27, GNOME 48), the hot key works: the desktop manages its binding, which you can also change there; without live following, the hot key freezes the screen and then picks.
To pick a colour: Settings → Frozen Screen Pick, drag a swatch (Swatch Drag method), or set up a desktop shortcut that runs colvane --pick:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Settings → Keyboard → Keyboard Shortcuts → View and Customise Shortcuts → Custom Shortcuts → +, enter colvane --pick as the command, then set the shortcut.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Picker</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Swatch tray</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>The screen around the pointer, enlarged; the crosshair marks the sampled pixel</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Pointer coordinates</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Colour value under the pointer</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Value format</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Selected value</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Captured colours</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>The arrow keys move the pointer one pixel (ten with Shift); Enter or Space captures</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Welcome to Kevra Screen Colour Picker<byte value="xd"/>
You can pick the colour of any point on the screen in two ways:<byte value="xd"/>
<byte value="xd"/>
1. Move the mouse to a point on the screen and press your hot key (Alt+C by default).<byte value="xd"/>
2. After choosing Settings → Pick Method → Swatch Drag, drag any of the 9 swatches to a point on the screen<byte value="xd"/>
and release the mouse button to pick.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Hot Key</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Enter a hot key
in the box below</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: set by desktop</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Format Templates</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Template:</translation>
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
Decimals: {r:.2}; braces: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Steel blue: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>&amp;Format Templates...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>position %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>The template has no name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; is the name of a built-in format</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>A template named &quot;%1&quot; exists already</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>The template is empty</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>the template &quot;%1&quot; in the settings file is skipped: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Copy on Capture</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>no key to grab</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>the key is not on this keyboard</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>another program already holds this key combination</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>the X server refused the key grab (error %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>no connection to the X display</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</translation>
    </message>
</context>
</TS>
