<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>系统菜单</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>卷起</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>展开</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>取色通知</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>文件大小为 %1，颜色文件最大为 %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Kevra颜色文件(*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>与下一行的对比度：%1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB（色彩管理）</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>“}”没有对应的“{”；花括号本身请写作“}}”</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>“{”未闭合；花括号本身请写作“{{”</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>缺少字段名</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>未知字段“%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>“%1”不能指定小数位数</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>小数位数写作“:.N”，N 为 0 到 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>此处应为“}”</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() 中应有三个 0 到 255 的数或百分比，其后至多一个透明度，并在同一行内闭合</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>未找到颜色：没有 #rgb、#rrggbb、#rrggbbaa 或 rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>未知选项“%1”（参见 colvane --help）</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>选项“%1”需要一个值（参见 colvane --help）</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>多余的参数“%1”（参见 colvane --help）</translation>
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
        <translation>用法：%1 [选项]
屏幕取色工具：显示鼠标指针下的颜色，并通过热键（未修改时为 Alt+C）
或拖动调色盘取色。

      --pick     从冻结的屏幕上取一个颜色：若已有正在运行的实例，
                 则由该实例取色（退出码 0）；否则单击一个像素，
                 按已保存的格式输出其颜色值文本（退出码 0）；
                 按 Escape 键或单击右键取消（退出码 1）
      --history  输出保存的取色历史，最新的在前，每行一个颜色值文本，
                 按已保存的格式
      --import FILE
                 将颜色文件（.kvc）或调色板（.gpl、.ase、.json，
                 或含 #rrggbb、rgb() 颜色的任何文本）中的颜色加入
                 取色历史的顶部；正在运行的实例会立即显示它们
      --export FILE
                 将保存的取色历史（顶行在前）写成扩展名所指的调色板：
                 .gpl、.ase、.css、.scss、.json 或 .txt（每行一个
                 颜色值文本，按已保存的格式）
      --template NAME
                 与 --export 一起使用时，每个颜色写成此格式模板的
                 一行，置于上次导出的开头与结尾之间
      --format NAME
                 与 --pick 或 --history 一起使用时，改用此格式输出
                 颜色值；与 --export 一起使用时，按此格式写 .txt；
                 --format help 列出所有格式名
      --copy     与 --pick 一起使用时，同时把颜色值放到剪贴板；
                 命令返回后颜色值仍留在剪贴板上，直到其他程序
                 占用剪贴板
      --notify   与 --pick 一起使用时，用桌面通知显示颜色值和
                 该颜色的色块
  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出

设置保存在 $XDG_CONFIG_HOME/Colvane.ini（~/.config/Colvane.ini）中，
取色历史保存在 $XDG_DATA_HOME/Colvane/history.kvc（~/.local/share/Colvane/）中。
参见 colvane(1)。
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
        <translation>AA 大字</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>找不到浏览器或邮件程序</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>无法启动 xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open 被中止</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>没有设置打开它的程序</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>设置的程序未能打开它</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open 以状态 %1 结束</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>会话总线上没有通知服务应答：颜色未在通知中显示</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>用模板导出</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>开头(&amp;H)（第一行之前）：</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>开头</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>结尾(&amp;F)（最后一行之后）：</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>结尾</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>用模板“%1”导出</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra屏幕取色精灵</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>冻结屏幕取色(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>截图没有覆盖任何屏幕</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>冻结的屏幕上没有指向任何像素，未取色</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>桌面的截图以与 %1 自身不同的比例显示它：那里的值可能是相邻像素的混合</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>桌面的截图在这里显示着指针：取到的值可能是指针本身的颜色</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>颜色行应为四个 0 到 255 的数，其后是名称</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>颜色行应为三个 0 到 255 的数，其后是名称</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>GIMP 调色板以一行“GIMP Palette”开头</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>通道只能是 RGB 或 RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>未保存取色历史（设置 → 保存取色历史 已关闭）</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>无法读取取色历史 %1：%2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import 需要一个颜色文件名</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>无法写入取色历史 %1：%2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>未知模板“%1”（colvane --format help 可列出所有名称）</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>“%1”的扩展名不对应任何调色板格式（%2；或使用 --template NAME）</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>取色历史最多容纳 %1 个颜色：已加入文件的前 %1 个颜色，其余 %2 个未加入</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>已跳过 %1 个 CMYK 颜色：没有打印机的色彩配置文件，它们没有屏幕颜色</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>无法将其重命名为 %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>无法读取取色历史（%1），且%2：本次不保存取色历史。</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>无法读取取色历史（%1）：原文件已保留为 %2，并开始新的取色历史。</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>保存取色历史</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>无法删除取色历史 %1：%2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>无法写入取色历史（%1）；文件保留原有的列表。</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>桌面请求您批准热键 %1：请在桌面弹出的对话框中作答</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>热键设置(%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>调色盘拖动取色</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>热键 ( %1 ) 取色</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>无法注册热键 %1：%2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>热键 ( %1 ) 不可用</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>文件大小为 %1，超过设置文件的上限（%2）</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>无法读取“%1”。%2。现使用默认设置，文件保持原样。</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>无法写入 %1。%2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>调色板应是由颜色对象组成的数组</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>第 %1 项既没有“hex”颜色“#rrggbb”，也没有 0 到 255 的“r”、“g”和“b”</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>实时跟随指针(&amp;L)</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>通过桌面的屏幕共享跟随指针取色</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>此桌面不能实时跟随指针：%1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>实时跟随指针不可用：%1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>实时跟随指针已停止：%1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>实时跟随指针已停止：显示器有变化，请重新开启</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>版本提醒</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>发现新版本点击下载</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>调出的颜色</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>调出的颜色：%1</translation>
    </message>
</context>
<context>
    <name>NoticeHandlers</name>
    <message>
        <source> Kevra在线出品</source>
        <translation> Kevra在线出品</translation>
    </message>
    <message>
        <source>联系我们: %1</source>
        <translation>联系我们: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>无法加载网页获取库 libcolvane-fetch.so：不显示公告</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra屏幕取色精灵软件用户意见或建议</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>无法给 %1 写邮件：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>模板“%1” (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>“%1”中没有可放入列表的颜色。</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>列表最多容纳 %1 个颜色：已导入文件中的前 %2 个，其余 %3 个未导入。</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>列表底部的 %1 行已移出，为其腾出位置。</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>已跳过 %1 个 CMYK 颜色：没有打印机的色彩配置文件，它们没有屏幕颜色。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>调色板文件 (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>“%1”，第 %2 行：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>“%1”，第 %2 字节：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>这不是文本文件，也不是本程序能读取的调色板文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>文件大小为 %1；调色板文件最大为 %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP 调色板</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe 色板交换文件</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS 自定义属性</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS 变量</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>纯文本</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>颜色名称：%1,颜色值：%2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>已开启 sRGB（色彩管理），但此显示器没有提供色彩配置文件：输出的是屏幕原样的颜色值</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>已开启 sRGB（色彩管理），但此显示器的色彩配置文件无法使用（%1）：输出的是屏幕原样的颜色值</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ 超出 sRGB 范围：取最接近的 sRGB 值</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>屏幕共享的视频流出错：%1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire 断开了屏幕共享</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>无法连接 PipeWire：%1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire 关闭了屏幕共享</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire 结束了屏幕共享：%1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>共享的屏幕已不存在</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>屏幕共享中没有任何屏幕</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>无法启动 PipeWire：%1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>无法打开屏幕共享的视频流：%1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>无法连接 PipeWire：没有响应</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>无法加载屏幕共享库 libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>桌面以 sRGB 以外的色彩空间（HDR 或广色域）共享屏幕，在这里取到的值会是错的</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>没有它，Wayland 不会向程序提供全局热键；请为 colvane --pick 绑定一个桌面快捷键</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>会话总线上没有桌面门户应答。%1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>此桌面的门户不提供 GlobalShortcuts（KDE Plasma 5.27 和 GNOME 48 提供）。%1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>桌面门户没有响应快捷键请求</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>桌面门户拒绝了快捷键：%1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>快捷键请求失败：%1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>没有可绑定的按键</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>没有会话 D-Bus：无法向桌面门户申请全局快捷键。%1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>获取指针下的颜色</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>桌面拒绝了全局快捷键会话</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>桌面拒绝了全局快捷键</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>桌面门户无法打开全局快捷键会话</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>桌面门户无法绑定全局快捷键</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>桌面门户没有给出全局快捷键会话</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>桌面关闭了全局快捷键会话</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>屏幕共享在 %1 秒内没有发来画面</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>无法保留 PipeWire 的文件描述符</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>没有会话 D-Bus：无法向桌面门户发出请求（%1）</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>会话总线上没有桌面门户应答（请安装 %1）</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>桌面门户不提供%1（请安装 %2）</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>桌面门户没有响应（%1）</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>桌面门户拒绝了%1：%2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal，以及 xdg-desktop-portal-gnome、-kde 或 -wlr 加 -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>桌面结束了屏幕共享</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>屏幕共享</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>此桌面的屏幕共享不提供指针位置</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>屏幕共享请求被拒绝</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>屏幕共享中没有任何显示器</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>PipeWire 访问权限</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>桌面未授予 PipeWire 访问权限</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>桌面未能打开屏幕共享</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>桌面未能设置屏幕共享</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>桌面未能开始屏幕共享</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>正在等待桌面：如果桌面询问是否允许 Colvane 截屏，请在桌面的对话框中作答</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>桌面拒绝了截屏</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>桌面门户的后端无法截屏</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>桌面门户没有给出本地截图文件（%1）</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>无 URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>无法读取截图文件 %1</translation>
    </message>
</context>
<context>
    <name>ProfileConversion</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the reason, %2 the colour management library&apos;s own words (English).</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>No profile data</source>
        <translation>没有色彩配置文件数据</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>色彩管理库无法启动</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>这些数据不是 ICC 色彩配置文件</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>该配置文件描述的是 %1 颜色，而不是 RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>该配置文件无法转换到 sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>无法读取屏幕</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>这是命名管道，不是文件</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>这是设备，不是文件</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>这是套接字，不是文件</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>这不是普通文件</translation>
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
        <translation>复制</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>复制为</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>放入调色板</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>取样大小</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 像素</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>3×3 平均</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>5×5 平均</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>7×7 平均</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>9×9 平均</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>15×15 平均</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>已开启 sRGB（色彩管理），但此显示器没有提供色彩配置文件：颜色值按屏幕原样显示</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ 超出 sRGB 范围：取最接近的 sRGB 值</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>已开启 sRGB（色彩管理），但此显示器的色彩配置文件无法使用（%1）：颜色值按屏幕原样显示</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>已取色 %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>存在同名的文件夹</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>锁文件中没有持有者的信息</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>另一台计算机（%1）持有该锁</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>进程号为 %1 的副本持有该锁的时间超过一次写入所需</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>设置在没有锁文件 %1 的情况下写入。%2。</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>文字未能写出</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>本窗口通过 XWayland 运行。%1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>未安装 qt6-wayland：本窗口通过 XWayland 运行。%1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>无法加载配套库 libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>未知格式“%1”（colvane --format help 可列出所有格式名）</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>找不到显示服务：DISPLAY 与 WAYLAND_DISPLAY 都没有指向可连接的显示服务器</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>未知的颜色模型“%1”</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>颜色通道不是数值</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>颜色块在颜色值之前就结束了</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>Adobe 色板文件以“ASEF”及其版本号开头</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>本程序不能读取版本 %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>文件在块头中间结束</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>未知的块类型 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>块长 %1 字节，但其后只有 %2 字节</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>文件在 %2 个块中的第 %1 个之后结束</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>调色盘%1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>调色盘%1：跟随指针</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>调色盘%1：%2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>调色盘%1：空</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>标准色盘</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>安全色色盘</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>十六色色盘</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>IE4+预命名颜色</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-用户系统色盘</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>选择色盘类型</translation>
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
        <translation>Kevra屏幕取色精灵</translation>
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
        <translation>复制</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>色盘</translation>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>取色方式</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>关闭 </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>热键设置(Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>调色盘取随机色</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>查看标准色盘</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>意见或建议</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>访问官方网站</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>取色提示</translation>
    </message>
    <message>
        <source>3倍</source>
        <translation>3倍</translation>
    </message>
    <message>
        <source>9倍</source>
        <translation>9倍</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>禁止</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>热键取色</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>调色盘拖动取色</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>取色面板</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>调色盘底图</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>指针周围的屏幕放大显示，十字线标出取样的像素</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>指针坐标</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>指针下的颜色值</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>值格式</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>所选颜色值</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>已取颜色</translation>
    </message>
    <message>
        <source>红</source>
        <translation>红</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>热键设置</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>在下面的输入框中输入一组
热键组合</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland：热键由桌面管理</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>在 Wayland 下，此快捷键由桌面管理：只有当桌面尚未为它绑定按键时，这里选择的按键才会作为建议提供给桌面。请在桌面的快捷键设置中修改（KDE：系统设置 → 快捷键）。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>格式模板</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>模板(&amp;T)：</translation>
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
        <translation>{R} {G} {B}：0–255
{RR} {GG} {BB}、{rr} {gg} {bb}：十六进制
{r} {g} {b}：0–1
{h} {s} {l}：HSL
{hv} {sv} {v}：HSV
{okl} {okc} {okh}：OKLCH
{labl} {laba} {labb}：Lab
小数位：{r:.2}；花括号本身：{{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>删除(&amp;M)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>钢蓝色：%1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>格式模板...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>第 %1 个字符：%2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>模板没有名称</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>“%1”是内置格式的名称</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>已有名为“%1”的模板</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>模板为空</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>设置文件中的模板“%1”已跳过：%2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>取色后复制</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>没有可抓取的按键</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>此键盘上没有这个键</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>此组合键已被其他程序占用</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>X 服务器拒绝了按键抓取（错误 %1）</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>未连接到 X 显示服务器</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>X 服务器没有 %1 扩展；取色器将逐帧读取屏幕，而不是等待画面变化</translation>
    </message>
</context>
</TS>
