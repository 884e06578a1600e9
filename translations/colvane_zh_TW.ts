<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>系統選單</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>捲起</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>展開</translation>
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
        <translation>「%1」不是有效的整數值</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>無法開啟檔案「%1」。%2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>大小為 %1；顏色檔案最大為 %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Kevra顏色檔案(*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>清單最多容納 %1 個顏色：已開啟檔案的前 %1 行，其餘 %2 行未開啟。</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>與下一列的對比：%1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>無法建立檔案「%1」。%2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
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
        <translation>「}」沒有可關閉的對象；大括號本身請寫成「}}」</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>「{」未關閉；大括號本身請寫成「{{」</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>缺少標記名稱</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>未知的標記「%1」</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>「%1」不接受小數位數</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>小數位數寫成「:.N」，N 為 0 到 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>應為「}」</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() 包含三個 0 到 255 的數字或百分比，之後最多一個 Alpha 值，並須在同一行內結束</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>找不到顏色：沒有 #rgb、#rrggbb、#rrggbbaa 或 rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>未知的選項「%1」（參見 colvane --help）</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>選項「%1」需要一個值（參見 colvane --help）</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>非預期的引數「%1」（參見 colvane --help）</translation>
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
        <translation>用法：%1 [選項]
螢幕取色工具：顯示滑鼠指標下的顏色，並以熱鍵（未變更時為 Alt+C）
或拖曳調色盤來擷取該顏色。

      --pick     從凍結的螢幕取一個顏色：若已有執行中的 colvane，
                 則交由它取色（結束碼 0）；若無，點選一個像素後，
                 會以儲存的格式輸出其數值文字（結束碼 0）；按 Escape
                 或按右鍵則取消（結束碼 1）
      --history  以儲存的格式輸出保留的取色記錄，最新的在前，
                 每行一個數值文字
      --import 檔案
                 將顏色檔案（.kvc）或色盤（.gpl、.ase、.json，或任何含有
                 #rrggbb 或 rgb() 的文字）中的顏色加到取色記錄的最上方；
                 執行中的 colvane 會立即顯示這些顏色
      --export 檔案
                 將保留的取色記錄從最上面一列開始，依副檔名所指的色盤
                 格式寫出：.gpl、.ase、.css、.scss、.json 或 .txt
                 （.txt 以儲存的格式每行一個數值文字）
      --template 名稱
                 搭配 --export 使用，為每個顏色寫入一行此格式範本的內容，
                 置於上次匯出的開頭文字與結尾文字之間
      --format 名稱
                 搭配 --pick 或 --history 使用，改以此格式輸出數值；
                 搭配 --export 則以此格式寫出 .txt；
                 --format help 會列出各格式名稱
      --copy     搭配 --pick 使用，同時將數值放到剪貼簿；
                 命令結束後數值仍會留在剪貼簿中，
                 直到其他程式取得剪貼簿為止
      --notify   搭配 --pick 使用，在桌面通知中顯示數值
                 與該顏色的色塊
  -h, --help     顯示此說明並結束
  -v, --version  顯示版本並結束

設定儲存於 $XDG_CONFIG_HOME/Colvane.ini（~/.config/Colvane.ini），
取色記錄儲存於 $XDG_DATA_HOME/Colvane/history.kvc（~/.local/share/Colvane/）。
請參閱 colvane(1)。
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
        <translation>AA 大型文字</translation>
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
        <translation>找不到網頁瀏覽器或郵件程式</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>無法啟動 xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open 已被中止</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>沒有設定可開啟它的程式</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>設定用來開啟它的程式執行失敗</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open 已結束，狀態碼為 %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>工作階段匯流排上沒有通知伺服器回應：顏色不會顯示在通知中</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>使用範本匯出</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>開頭文字（第一行之前）(&amp;H)：</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>開頭文字</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>結尾文字（最後一行之後）(&amp;F)：</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>結尾文字</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>使用範本「%1」匯出</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra螢幕取色精靈</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>凍結螢幕取色(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>螢幕擷圖未涵蓋任何螢幕</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>桌面的螢幕擷圖以不同於 %1 本身的比例顯示它：該處的數值可能混合了相鄰的像素</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>桌面的螢幕擷圖在此處顯示了指標：數值可能是指標本身的顏色</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>未在凍結的螢幕上指向任何像素；未取得任何顏色</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>顏色行包含四個 0 到 255 的數字，之後是名稱</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>顏色行包含三個 0 到 255 的數字，之後是名稱</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>GIMP 色盤以「GIMP Palette」這一行開頭</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>色版必須是 RGB 或 RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>未保留取色記錄（設定 → 保留取色記錄 已關閉）</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>無法讀取取色記錄 %1：%2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import 需要顏色檔案的名稱</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>無法寫入取色記錄 %1：%2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>未知的範本「%1」（colvane --format help 會列出各名稱）</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>「%1」的副檔名不對應任何色盤格式（%2；或使用 --template 名稱）</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>取色記錄最多容納 %1 個顏色：已加入檔案的前 %1 個顏色，其餘 %2 個未加入</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>已略過 %1 個 CMYK 顏色：沒有印表機的色彩設定檔，就無法得到它們的螢幕顏色</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>無法將檔案重新命名為 %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>無法讀取取色記錄（%1），且%2：本次不保留取色記錄。</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>無法讀取取色記錄（%1）：已將其保留為 %2，並開始新的記錄。</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>保留取色記錄</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>無法移除取色記錄 %1：%2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>無法寫入取色記錄（%1）；其檔案仍保有原先的清單。</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>桌面要求您核准熱鍵 %1：請回應它的對話框</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>熱鍵設定(%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>調色盤拖曳取色</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>熱鍵 ( %1 ) 取色</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>無法註冊熱鍵 %1：%2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>熱鍵 ( %1 ) 無法使用</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>大小為 %1，超過設定檔可容納的大小（%2）</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>無法讀取「%1」。%2。將使用預設設定，並保留該檔案原狀。</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>無法寫入 %1。%2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>色盤是顏色物件的陣列</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>第 %1 筆項目沒有「hex」顏色「#rrggbb」，也沒有 0 到 255 的「r」、「g」、「b」</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>復原</translation>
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
        <translation>即時跟隨指標(&amp;L)</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>透過桌面的螢幕分享跟隨指標取色</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>此桌面無法即時跟隨指標：%1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>即時跟隨指標無法使用：%1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>即時跟隨指標已停止：%1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>即時跟隨指標已停止：顯示器有變動，請重新開啟</translation>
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
        <translation>發現新版本，點選即可下載</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>調出的顏色</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>調出的顏色：%1</translation>
    </message>
</context>
<context>
    <name>NoticeHandlers</name>
    <message>
        <source> Kevra在线出品</source>
        <translation> Kevra線上出品</translation>
    </message>
    <message>
        <source>联系我们: %1</source>
        <translation>聯絡我們：%1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>無法載入網頁擷取函式庫 libcolvane-fetch.so：將不顯示公告</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra螢幕取色精靈軟體使用者意見或建議</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>無法撰寫寄給 %1 的郵件：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>匯出...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>匯入...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>範本「%1」(*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>無法建立檔案「%1」。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>「%1」中沒有可加入清單的顏色。</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>清單可容納 %1 個顏色：已匯入檔案的前 %2 個，其餘 %3 個已略過。</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>已移除清單底部的 %1 列以騰出空間。</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>已略過 %1 個 CMYK 顏色：沒有印表機的色彩設定檔，就無法得到它們的螢幕顏色。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>色盤檔案(*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案(*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>「%1」，第 %2 行：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>「%1」，第 %2 位元組：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>「%1」：%2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>這既不是文字檔，也不是本程式能讀取之格式的色盤檔案</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>檔案是空的</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>大小為 %1；色盤檔案最大為 %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP 色盤</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS 自訂屬性</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS 變數</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>純文字</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>顏色名稱：%1，顏色值：%2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB（色彩管理）已開啟，但此顯示器未提供色彩設定檔：數值為螢幕本身的值</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB（色彩管理）已開啟，但無法使用此顯示器的色彩設定檔（%1）：數值為螢幕本身的值</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ 超出 sRGB：最接近的 sRGB 值</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>螢幕分享的串流失敗：%1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire 中斷了螢幕分享</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>無法連線到 PipeWire：%1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire 關閉了螢幕分享</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire 結束了螢幕分享：%1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>分享的螢幕已不存在</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>螢幕分享中沒有任何螢幕</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>無法啟動 PipeWire：%1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>無法開啟螢幕分享的串流：%1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>無法連線到 PipeWire：沒有回應</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>無法載入螢幕分享函式庫 libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>桌面以 sRGB 以外的色彩空間（HDR 或廣色域）分享螢幕，其數值在此處會是錯誤的</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>在 Wayland 下，沒有它的話程式就無法使用全域熱鍵；請為 colvane --pick 設定桌面快捷鍵</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>工作階段匯流排上沒有桌面入口回應。%1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>此桌面的入口不提供 GlobalShortcuts（KDE Plasma 5.27 與 GNOME 48 有提供）。%1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>桌面入口未回應快捷鍵請求</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>桌面入口拒絕了快捷鍵：%1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>快捷鍵請求失敗：%1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>沒有要繫結的按鍵</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>沒有工作階段 D-Bus：無法向桌面入口請求全域快捷鍵。%1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>取得指標下的顏色</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>桌面拒絕了全域快捷鍵工作階段</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>桌面拒絕了全域快捷鍵</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>桌面入口無法開啟全域快捷鍵工作階段</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>桌面入口無法繫結全域快捷鍵</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>桌面入口未指名全域快捷鍵工作階段</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>桌面關閉了全域快捷鍵工作階段</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>螢幕分享在 %1 秒內沒有傳來畫面</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>無法保留 PipeWire 的描述子</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>沒有工作階段 D-Bus：無法詢問桌面入口（%1）</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>工作階段匯流排上沒有桌面入口回應（請安裝 %1）</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>桌面入口未提供 %1（請安裝 %2）</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>桌面入口沒有回應（%1）</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>桌面入口拒絕了 %1：%2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal 搭配 xdg-desktop-portal-gnome、-kde，或 -wlr 與 -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>桌面結束了螢幕分享</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>螢幕分享</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>此桌面的螢幕分享不會告知指標位置</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>螢幕分享遭到拒絕</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>螢幕分享中沒有任何顯示器</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>PipeWire 存取權</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>桌面未提供 PipeWire 存取權</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>桌面無法開啟螢幕分享</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>桌面無法設定螢幕分享</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>桌面無法啟動螢幕分享</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>正在等待桌面：若桌面詢問是否允許 Colvane 擷取螢幕畫面，請在該處回應</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>桌面拒絕了螢幕擷圖</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>桌面入口的後端無法擷取螢幕畫面</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>桌面入口未指名本機螢幕擷圖檔案（%1）</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>沒有 URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>無法讀取螢幕擷圖檔案 %1</translation>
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
        <translation>沒有色彩設定檔資料</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>色彩管理函式庫無法啟動</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>資料不是 ICC 色彩設定檔</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>此色彩設定檔描述的是 %1 色彩，而非 RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>此色彩設定檔無法轉換為 sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>無法讀取螢幕</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>這是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>這是具名管道，不是檔案</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>這是裝置，不是檔案</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>這是通訊端，不是檔案</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>這不是一般檔案</translation>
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
        <translation>複製</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>複製為</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>放入調色板</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>取樣大小</translation>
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
        <translation>sRGB（色彩管理）已開啟，但此顯示器未提供色彩設定檔：數值依螢幕原樣顯示</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ 超出 sRGB：最接近的 sRGB 值</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB（色彩管理）已開啟，但無法使用此顯示器的色彩設定檔（%1）：數值依螢幕原樣顯示</translation>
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
        <translation>已有同名的資料夾</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>未註明持有者</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>由另一台機器（%1）持有</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>程序 ID 為 %1 的執行個體持有它的時間，超過一次寫入所需的時間</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>設定在未取得鎖定 %1 的情況下寫入。%2。</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>文字沒有送達</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>無法寫入標準輸出：%1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>此視窗透過 XWayland 執行。%1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>未安裝 qt6-wayland：此視窗透過 XWayland 執行。%1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>無法讀取螢幕：取色需要 X11 工作階段。在 Wayland 工作階段中只能看到 X 程式的視窗，其餘像素將顯示為黑色。</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>無法載入配套函式庫 libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>未知的格式「%1」（colvane --format help 會列出格式名稱）</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>找不到顯示器：DISPLAY 和 WAYLAND_DISPLAY 都沒有指定可回應的顯示器</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>未知的色彩模型「%1」</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>色版值不是數字</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>顏色區塊在其顏色之前就結束了</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>Adobe 色票檔案以「ASEF」及其版本開頭</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>本程式無法讀取版本 %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>檔案在區塊標頭中途結束</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>未知的區塊類型 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>區塊長度為 %1 位元組，但後面只有 %2 位元組</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>檔案在 %2 個區塊中的第 %1 個之後結束</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>調色盤%1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>調色盤%1：跟隨指標</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>調色盤%1：%2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>調色盤%1：空</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>標準色盤</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>安全色色盤</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>十六色色盤</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>IE4+預命名顏色</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-系統色盤</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>選擇色盤類型</translation>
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
        <translation>Kevra螢幕取色精靈</translation>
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
        <translation>複製</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>調色板</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>色盤</translation>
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
        <translation>檔案</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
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
        <translation>說明</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>關閉 </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>總是在最上層</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>熱鍵設定(Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>調色盤取隨機色</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>檢視標準色盤</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>意見或建議</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>造訪官方網站</translation>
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
        <translation>停用</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>熱鍵取色</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>調色盤拖曳取色</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland：視窗無法自行定位或保持在最上層。取色：設定 → 即時跟隨指標（GNOME/KDE）、凍結螢幕取色，或為 colvane --pick 設定桌面快捷鍵</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>在 Wayland 下，本視窗無法自行定位，也無法保持在最上層；視窗之外的指標位置只能透過螢幕分享取得：在 GNOME 和 KDE 中，設定 → 即時跟隨指標 會向桌面請求一次（桌面會記住您的選擇），之後顏色即可即時跟隨指標，分享期間桌面會顯示分享提示。桌面透過其入口提供全域快捷鍵時（KDE Plasma 5.27、GNOME 48）熱鍵可用：繫結由桌面管理，也可在桌面中修改；未開啟即時跟隨時，按下熱鍵會先凍結螢幕再取色。
取色方法：設定 → 凍結螢幕取色、拖曳調色盤（調色盤拖曳取色方式），或設定一個執行 colvane --pick 的桌面快捷鍵：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：設定 → 鍵盤 → 鍵盤快捷鍵 → 檢視與自訂快捷鍵 → 自訂快捷鍵 → +，指令填 colvane --pick，再設定快捷鍵。</translation>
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
        <translation>調色盤底圖</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>放大鏡</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>指標周圍的螢幕放大顯示，十字線標出取樣的像素</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>指標座標</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>指標下的顏色值</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>值格式</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>所選顏色值</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>已取顏色</translation>
    </message>
    <message>
        <source>红</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>方向鍵將指標移動一個像素（按住 Shift 移動十個），Enter 或空白鍵取色</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>說明</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>歡迎使用Kevra螢幕取色精靈<byte value="xd"/>
您可以用兩種方法取得螢幕上任一點的顏色：<byte value="xd"/>
<byte value="xd"/>
1. 將滑鼠移到螢幕上的某一點，按下您的熱鍵（預設為 Alt+C）取色。<byte value="xd"/>
2. 選擇 設定 → 取色方式 → 調色盤拖曳取色 後，將調色盤上 9 個色塊中的任一個拖曳到螢幕上的某一點，<byte value="xd"/>
放開滑鼠按鍵即可取色。</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>熱鍵設定</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>在下面的輸入框中輸入一組
熱鍵組合</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland：熱鍵由桌面管理</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>在 Wayland 下，此快捷鍵由桌面管理：這裡選擇的按鍵，只會在桌面本身尚無繫結時提供給桌面。請在桌面的快捷鍵設定中修改（KDE：系統設定 → 快捷鍵）。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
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
        <translation>格式範本</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>範本(&amp;T)：</translation>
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
{RR} {GG} {BB}, {rr} {gg} {bb}: 十六進位
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
小數位數：{r:.2}；大括號：{{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>取代(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>鋼青色：%1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>格式範本...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>位置 %1：%2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>範本沒有名稱</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>「%1」是內建格式的名稱</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>名為「%1」的範本已存在</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>範本是空的</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>已略過設定檔中的範本「%1」：%2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>取色後複製</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>沒有要攫取的按鍵</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>此鍵盤上沒有這個按鍵</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>另一個程式已占用此組合鍵</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>X 伺服器拒絕了按鍵攫取（錯誤 %1）</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>未連線到 X 顯示伺服器</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>X 伺服器沒有 %1 擴充功能；取樣器會檢查每一個顯示畫格，而不是等待變化</translation>
    </message>
</context>
</TS>
