<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>システムメニュー</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>巻き上げ</translation>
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
        <translation>取得時に通知</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル &quot;%1&quot; を開けません。%2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>サイズは %1 ですが、カラーファイルの上限は %2 です</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Kevra カラーファイル (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>リストに入る色は最大 %1 色です: ファイルの最初の %1 行を開き、残りの %2 行は開きませんでした。</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 はすでに存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>次の行とのコントラスト: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル &quot;%1&quot; を作成できません。%2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (カラーマネジメント)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos; で閉じるものがありません。波かっこ自体は &apos;}}&apos; と書いてください</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos; が閉じられていません。波かっこ自体は &apos;{{&apos; と書いてください</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>トークン名がありません</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>不明なトークン &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos; には小数桁を指定できません</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>小数桁は &apos;:.N&apos; と書きます (N は 0〜6)</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>&apos;}&apos; が必要です</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() には 0～255 の数値またはパーセント値を 3 つ、続けて最大 1 つのアルファ値を書き、同じ行の中で閉じます</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>色が見つかりません: #rgb、#rrggbb、#rrggbbaa、rgb() のいずれもありません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>不明なオプション &quot;%1&quot; (colvane --help を参照)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>オプション &quot;%1&quot; には値が必要です (colvane --help を参照)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>予期しない引数 &quot;%1&quot; (colvane --help を参照)</translation>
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
        <translation>使い方: %1 [オプション]
画面カラーピッカー: マウスポインターの下の色を表示し、ホットキー
(変更していなければ Alt+C) かスウォッチのドラッグでその色を取得する。

      --pick     静止した画面から色を 1 つ取得する: 実行中のコピーが
                 あればそれに取得させる (終了値 0)。なければピクセルを
                 クリックすると、その値のテキストが保存済みの形式で出力
                 される (終了値 0)。Escape か右クリックで取り消す (終了値 1)
      --history  保存されている色の履歴を新しい順に、1 行に 1 つずつ
                 保存済みの形式の値テキストで出力する
      --import ファイル
                 カラーファイル (.kvc) またはパレット (.gpl、.ase、.json、
                 #rrggbb か rgb() を含む任意のテキスト) の色を履歴の
                 先頭に追加する。実行中のコピーがあれば、すぐにそれらを
                 表示する
      --export ファイル
                 保存されている履歴を一番上の行から、拡張子が示す形式の
                 パレットとして書き出す: .gpl、.ase、.css、.scss、.json、
                 .txt (.txt は保存済みの形式の値テキストを 1 行に 1 つ)
      --template 名前
                 --export と共に使い、色ごとにこの形式テンプレートの行を
                 1 行ずつ、前回のエクスポートのヘッダーとフッターの間に
                 書き出す
      --format 名前
                 --pick または --history と共に使い、代わりにこの形式で
                 値を出力する。--export と共に使うと .txt をこの形式で
                 書き出す。--format help で形式名の一覧を表示する
      --copy     --pick と共に使い、値をクリップボードにも置く。値は
                 コマンドの終了後も、別のプログラムがクリップボードを
                 取得するまで残る
      --notify   --pick と共に使い、値とその色のスウォッチをデスクトップ
                 通知で表示する
  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する

設定は $XDG_CONFIG_HOME/Colvane.ini (~/.config/Colvane.ini) に、履歴は
$XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/) に保存される。
詳しくは colvane(1) を参照。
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
        <translation>AA 大きな文字</translation>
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
        <translation>Web ブラウザーもメールプログラムも見つかりませんでした</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>xdg-open を起動できません</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open が中断されました</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>これを開くよう設定されたプログラムがありません</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>これを開くよう設定されたプログラムが失敗しました</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open がステータス %1 で終了しました</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>セッションバスで応答する通知サーバーがありません: 色は通知に表示されません</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>テンプレートでエクスポート</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>ヘッダー (最初の行の前)(&amp;H):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>フッター (最後の行の後)(&amp;F):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>テンプレート &quot;%1&quot; でエクスポート</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra スクリーンカラーピッカー</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>静止画面から取得(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>スクリーンショットがどの画面も含んでいません</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>デスクトップのスクリーンショットは %1 を本来とは異なる倍率で写しています: そこの値は隣接するピクセルが混ざったものかもしれません</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>デスクトップのスクリーンショットではここにポインターが写っています: 値はポインター自体の色かもしれません</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>静止した画面上でピクセルが指されませんでした。何も取得していません</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>色の行には 0～255 の数値 4 つと、続けて名前が必要です</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>色の行には 0～255 の数値 3 つと、続けて名前が必要です</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>GIMP パレットは &quot;GIMP Palette&quot; という行で始まります</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>チャンネルは RGB または RGBA でなければなりません</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>色の履歴は保存されていません (設定 → 履歴を保存 がオフです)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>色の履歴 %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import にはカラーファイルの名前が必要です</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>色の履歴 %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>不明なテンプレート &quot;%1&quot; です (colvane --format help で名前の一覧を表示します)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>&quot;%1&quot; の拡張子はどのパレット形式も示していません (%2。または --template 名前)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>履歴に入る色は最大 %1 色です: ファイルの最初の %1 色を追加し、残りの %2 色は追加しません</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>CMYK の色 %1 個をスキップします: プリンターのプロファイルがないと画面上の色が決まりません</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>ファイルの名前を %1 に変更できません</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>色の履歴を読み込めません (%1)。また、%2: 今回は履歴を保存しません。</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>色の履歴を読み込めません (%1): ファイルを %2 として残し、新しい履歴を始めます。</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>履歴を保存</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>色の履歴 %1 を削除できません: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>色の履歴に書き込めません (%1)。ファイルには以前のリストが残っています。</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>デスクトップがホットキー %1 の承認を求めています: そのダイアログに応答してください</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>ホットキー (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>取得: ドラッグ</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>取得: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>ホットキー %1 を登録できませんでした: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>取得: %1 使用不可</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>サイズは %1 で、設定ファイルの上限 (%2) を超えています</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>&quot;%1&quot; を読み込めません。%2。既定の設定を使用し、ファイルはそのままにします。</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 に書き込めません。%2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>パレットは色オブジェクトの配列です</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>エントリー %1 には &quot;hex&quot; の色 &quot;#rrggbb&quot; も、0～255 の &quot;r&quot;、&quot;g&quot;、&quot;b&quot; もありません</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直す</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>ポインターにリアルタイム追従(&amp;L)</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>デスクトップの画面共有を通じてポインターに追従し、その位置の色を取得します</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>このデスクトップではポインターにリアルタイム追従できません: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>ポインターへのリアルタイム追従は利用できません: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>ポインターへのリアルタイム追従が停止しました: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>ポインターへのリアルタイム追従が停止しました: モニター構成が変わりました。もう一度オンにしてください</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>新しいバージョンが出ています: クリックしてダウンロード</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>調合した色</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>調合した色: %1</translation>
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
        <translation>連絡先: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>ページ取得ライブラリ libcolvane-fetch.so を読み込めません: お知らせは表示されません</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra スクリーンカラーピッカー: ユーザーからのご意見・ご要望</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>%1 宛てのメールを作成できません: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>テンプレート &quot;%1&quot; (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル &quot;%1&quot; を作成できません。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>&quot;%1&quot; にはリストに入れられる色がありません。</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>リストに入る色は %1 色です: ファイルの最初の %2 色をインポートし、残りの %3 色は除外しました。</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>場所を空けるため、リストの末尾の %1 行を削除しました。</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>CMYK の色 %1 個をスキップしました: プリンターのプロファイルがないと画面上の色が決まりません。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>パレットファイル (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>&quot;%1&quot;、%2 行目: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>&quot;%1&quot;、%2 バイト目: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>テキストファイルでも、このプログラムが読める形式のパレットファイルでもありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>サイズは %1 ですが、パレットファイルの上限は %2 です</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP パレット</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS カスタムプロパティ</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS 変数</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>プレーンテキスト</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>色の名前: %1、色の値: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (カラーマネジメント) がオンですが、このモニターはカラープロファイルを通知していません: 値は画面そのままの値です</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (カラーマネジメント) がオンですが、このモニターのカラープロファイルを使用できません (%1): 値は画面そのままの値です</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ sRGB の範囲外: 最も近い sRGB 値</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>画面共有のストリームが失敗しました: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire が画面共有を切断しました</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire に接続できません: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire が画面共有を閉じました</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire が画面共有を終了しました: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>共有していた画面がなくなりました</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>画面共有に画面が含まれていません</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>PipeWire を起動できません: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>画面共有のストリームを開けません: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire に接続できません: 応答がありません</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>画面共有ライブラリ libcolvane-pipewire.so を読み込めません</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>デスクトップが sRGB 以外の色空間 (HDR または広色域) で画面を共有しています。その値はここでは正しくなりません</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Wayland ではこれがないとプログラムはグローバルホットキーを使えません。colvane --pick にデスクトップのショートカットを割り当ててください</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>セッションバスで応答するデスクトップポータルがありません。%1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>このデスクトップのポータルには GlobalShortcuts がありません (KDE Plasma 5.27 と GNOME 48 にはあります)。%1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>デスクトップポータルがショートカットの要求に応答しませんでした</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>デスクトップポータルがショートカットを拒否しました: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>ショートカットの要求に失敗しました: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>割り当てるキーがありません</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>セッション D-Bus がありません: デスクトップポータルにグローバルショートカットを要求できません。%1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>ポインターの下の色を取得</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>デスクトップがグローバルショートカットのセッションを拒否しました</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>デスクトップがグローバルショートカットを拒否しました</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>デスクトップポータルがグローバルショートカットのセッションを開けませんでした</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>デスクトップポータルがグローバルショートカットを割り当てられませんでした</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>デスクトップポータルがグローバルショートカットのセッション名を返しませんでした</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>デスクトップがグローバルショートカットのセッションを閉じました</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>画面共有から %1 秒以内に画像が届きませんでした</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>PipeWire のディスクリプターを保持できません</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>セッション D-Bus がありません: デスクトップポータルに問い合わせできません (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>セッションバスで応答するデスクトップポータルがありません (%1 をインストールしてください)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>デスクトップポータルに %1 がありません (%2 をインストールしてください)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>デスクトップポータルが応答しませんでした (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>デスクトップポータルが %1 を拒否しました: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal と、xdg-desktop-portal-gnome、-kde、または -wlr と -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>デスクトップが画面共有を終了しました</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>画面共有</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>このデスクトップの画面共有はポインターの位置を知らせません</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>画面共有が拒否されました</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>画面共有にモニターが含まれていません</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>PipeWire へのアクセス</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>デスクトップが PipeWire へのアクセスを許可しませんでした</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>デスクトップが画面共有を開けませんでした</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>デスクトップが画面共有を準備できませんでした</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>デスクトップが画面共有を開始できませんでした</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>デスクトップを待っています: Colvane にスクリーンショットの撮影を許可するか尋ねられたら、そこで応答してください</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>スクリーンショットはデスクトップで拒否されました</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>デスクトップポータルのバックエンドがスクリーンショットを撮影できませんでした</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>デスクトップポータルがローカルのスクリーンショットファイルを示しませんでした (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>URI がありません</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>スクリーンショットファイル %1 を読み込めませんでした</translation>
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
        <translation>プロファイルデータがありません</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>カラーマネジメントライブラリを起動できませんでした</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>データは ICC プロファイルではありません</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>このプロファイルは RGB ではなく %1 の色を記述しています</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>このプロファイルは sRGB に変換できません</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>画面を読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>ファイルではなく名前付きパイプです</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>ファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>ファイルではなくソケットです</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>通常のファイルではありません</translation>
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
        <translation>コピー</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>次の形式でコピー</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>調色へ送る</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>サンプルサイズ</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 ピクセル</translation>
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
        <translation>sRGB (カラーマネジメント) がオンですが、このモニターはカラープロファイルを通知していません: 値は画面の値のまま表示されます</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ sRGB の範囲外: 最も近い sRGB 値</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (カラーマネジメント) がオンですが、このモニターのカラープロファイルを使用できません (%1): 値は画面の値のまま表示されます</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>取得しました: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>保持者の名前がありません</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>別のマシン (%1) が保持しています</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>プロセス ID %1 のコピーが、書き込みにかかる時間より長く保持しています</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>設定はロック %1 なしで書き込まれます。%2。</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>テキストが届きませんでした</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>このウィンドウは XWayland を介して動作しています。%1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland がインストールされていません: このウィンドウは XWayland を介して動作しています。%1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>画面を読み取れません: 色の取得には X11 セッションが必要です。Wayland セッションでは X プログラムのウィンドウしか見えず、それ以外のピクセルはすべて黒く表示されます。</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>付属ライブラリ libKVline.so を読み込めません</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>不明な形式 &quot;%1&quot; (colvane --format help で形式名の一覧を表示)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>ディスプレイが見つかりません: DISPLAY も WAYLAND_DISPLAY も応答するディスプレイを示していません</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>不明なカラーモデル &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>色チャンネルが数値ではありません</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>色ブロックが色の前で終わっています</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>Adobe スウォッチファイルは &quot;ASEF&quot; とそのバージョンで始まります</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>バージョン %1 はこのプログラムでは読めません</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>ブロックのヘッダーの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>不明なブロックタイプ 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>ブロックの長さは %1 バイトですが、後には %2 バイトしかありません</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>ファイルが %2 個のブロックのうち %1 個目の後で終わっています</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>スウォッチ %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>スウォッチ %1: ポインターに追従</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>スウォッチ %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>スウォッチ %1: 空</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>標準パレット</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Web セーフ</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 色</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>IE4+ 名前付き</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-システム</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>パレット:</translation>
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
        <translation>Kevra スクリーンカラーピッカー</translation>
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
        <translation>調色</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>色表</translation>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>取得方法</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>閉じる </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>ホットキー (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>ランダムスウォッチ</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>標準パレット</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>ヒント</translation>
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
        <translation>オフ</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>スウォッチをドラッグ</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: ウィンドウは自分で位置を決めることも、手前に留まることもできません。取得するには: 設定 →「ポインターにリアルタイム追従」(GNOME/KDE)、「静止画面から取得」、または colvane --pick 用のデスクトップのショートカット</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>Wayland では、このウィンドウは自分で位置を決めることも手前に留まることもできず、ウィンドウ外のポインターの位置は画面共有を通じてしか得られません: GNOME と KDE では、設定 →「ポインターにリアルタイム追従」がデスクトップに一度だけ許可を求め (デスクトップはその選択を記憶します)、以後は色がポインターにリアルタイムで追従します。画面の共有中は、デスクトップに共有中である旨の表示が出ます。デスクトップがポータルを通じてグローバルショートカットを提供している場合 (KDE Plasma 5.27、GNOME 48) はホットキーが使えます: 割り当てはデスクトップが管理し、デスクトップ側で変更することもできます。リアルタイム追従がオフのときは、ホットキーで画面を静止させてから取得します。
色を取得するには: 設定 →「静止画面から取得」、スウォッチのドラッグ (取得方法「スウォッチをドラッグ」)、または colvane --pick を実行するデスクトップのショートカットを設定します:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: 設定 → キーボード → キーボードショートカット → ショートカットの表示とカスタマイズ → カスタムショートカット → +、コマンドに colvane --pick を入力し、ショートカットを設定します。</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>取得パネル</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>スウォッチトレイ</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>ポインター周辺の画面を拡大表示します。十字線はサンプリングするピクセルを示します</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>ポインターの座標</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>ポインターの下の色の値</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>値の形式</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>選択した値</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>取得した色</translation>
    </message>
    <message>
        <source>红</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>青</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>矢印キーでポインターを 1 ピクセル (Shift キーを押しながらなら 10 ピクセル) 移動し、Enter キーまたはスペースキーで取得します</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Kevra スクリーンカラーピッカーへようこそ<byte value="xd"/>
画面上の任意の点の色を 2 つの方法で取得できます:<byte value="xd"/>
<byte value="xd"/>
1. マウスを画面上の点に移動し、ホットキー (既定は Alt+C) を押します。<byte value="xd"/>
2. 「設定 → 取得方法 → スウォッチをドラッグ」を選んでから、9 個のスウォッチのいずれかを画面上の点までドラッグし、<byte value="xd"/>
マウスボタンを離すと取得します。</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>下の欄にホットキーを
入力してください</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: 環境側で設定</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>Wayland ではこのショートカットはデスクトップが管理します: ここで選んだキーは、デスクトップ側に割り当てがない場合にのみ提案されます。デスクトップのショートカット設定で変更してください (KDE: システム設定 → ショートカット)。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>形式テンプレート</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>テンプレート(&amp;T):</translation>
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
{RR} {GG} {BB}, {rr} {gg} {bb}: 16 進数
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
小数桁: {r:.2}、波かっこ: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置換(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>スチールブルー: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>形式テンプレート...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>位置 %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>テンプレートに名前がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; は組み込み形式の名前です</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>&quot;%1&quot; という名前のテンプレートはすでに存在します</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>テンプレートが空です</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>設定ファイル内のテンプレート &quot;%1&quot; はスキップされました: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>取得時にコピー</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>グラブするキーがありません</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>このキーはこのキーボードにありません</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>このキーの組み合わせは別のプログラムがすでに使用しています</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>X サーバーがキーのグラブを拒否しました (エラー %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>X ディスプレイに接続していません</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>X サーバーに %1 拡張がありません。サンプラーは変化を待たずに表示フレームを毎回調べます</translation>
    </message>
</context>
</TS>
