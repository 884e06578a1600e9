<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>시스템 메뉴</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>말아 올리기</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>펼치기</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>추출 시 알림</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos;은(는) 올바른 정수 값이 아닙니다</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; 파일을 열 수 없습니다. %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>크기가 %1입니다. 색상 파일은 최대 %2까지입니다</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Kevra 색상 파일 (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>목록에는 최대 %1개의 색상을 담을 수 있습니다. 파일의 처음 %1줄은 열었고, 나머지 %2줄은 열지 않았습니다.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>다음 행과의 대비: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; 파일을 만들 수 없습니다. %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (색상 관리)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos;로 닫을 것이 없습니다. 중괄호 자체는 &apos;}}&apos;로 쓰십시오</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos;가 닫히지 않았습니다. 중괄호 자체는 &apos;{{&apos;로 쓰십시오</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>토큰 이름이 없습니다</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>알 수 없는 토큰 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos;에는 소수 자릿수를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>소수 자릿수는 &apos;:.N&apos; 형식으로 쓰며 N은 0부터 6까지입니다</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>&apos;}&apos;가 필요합니다</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb()에는 0~255의 숫자 또는 백분율 3개와 그 뒤에 최대 1개의 알파 값이 들어가며, 같은 줄에서 닫혀야 합니다</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>색상을 찾을 수 없습니다: #rgb, #rrggbb, #rrggbbaa, rgb()가 없습니다</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>알 수 없는 옵션 &quot;%1&quot; (colvane --help 참조)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>&quot;%1&quot; 옵션에는 값이 필요합니다 (colvane --help 참조)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>예상치 못한 인수 &quot;%1&quot; (colvane --help 참조)</translation>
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
        <translation>사용법: %1 [옵션]
화면 색상 선택기: 마우스 포인터 아래의 색상을 표시하고, 핫키(바꾸지
않았다면 Alt+C)나 견본 끌기로 그 색상을 추출합니다.

      --pick     고정된 화면에서 색상 하나를 추출합니다. 실행 중인
                 사본이 있으면 그 사본이 추출하고(종료 코드 0), 없으면
                 클릭한 픽셀의 값을 저장된 형식의 텍스트로 출력합니다
                 (종료 코드 0). Escape나 오른쪽 클릭으로 취소(종료 코드 1)
      --history  보관된 색상 기록을 최신순으로, 한 줄에 값 텍스트
                 하나씩 저장된 형식으로 출력합니다
      --import 파일
                 색상 파일(.kvc)이나 팔레트(.gpl, .ase, .json, #rrggbb나
                 rgb()가 있는 모든 텍스트)의 색상을 기록의 맨 위에
                 추가합니다. 실행 중인 사본이 있으면 바로 표시합니다
      --export 파일
                 보관된 기록을 맨 위 행부터, 확장자가 나타내는 팔레트
                 형식으로 씁니다: .gpl, .ase, .css, .scss, .json, .txt
                 (.txt는 한 줄에 값 텍스트 하나씩, 저장된 형식으로)
      --template 이름
                 --export와 함께 쓰면 각 색상마다 이 형식 템플릿의 행을
                 하나씩, 마지막 내보내기의 머리글과 바닥글 사이에 씁니다
      --format 이름
                 --pick이나 --history와 함께 쓰면 값을 이 형식으로
                 대신 출력하고, --export와 함께 쓰면 .txt를 이 형식으로
                 씁니다. --format help는 형식 이름 목록을 표시합니다
      --copy     --pick과 함께 쓰면 값을 클립보드에도 넣습니다. 값은
                 명령이 끝난 뒤에도 다른 프로그램이 클립보드를
                 가져갈 때까지 남아 있습니다
      --notify   --pick과 함께 쓰면 값과 색상 견본을 데스크톱 알림으로
                 표시합니다
  -h, --help     이 도움말을 표시하고 종료합니다
  -v, --version  버전을 표시하고 종료합니다

설정은 $XDG_CONFIG_HOME/Colvane.ini(~/.config/Colvane.ini)에, 기록은
$XDG_DATA_HOME/Colvane/history.kvc(~/.local/share/Colvane/)에 저장됩니다.
자세한 내용은 colvane(1)을 참조하십시오.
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
        <translation>AA 큰 글자</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>불합격</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>웹 브라우저나 메일 프로그램을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>xdg-open을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open이 중단되었습니다</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>이를 열도록 설정된 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>이를 열도록 설정된 프로그램이 실패했습니다</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open이 상태 %1(으)로 종료되었습니다</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>세션 버스에서 응답하는 알림 서버가 없습니다: 색상이 알림에 표시되지 않습니다</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>템플릿으로 내보내기</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>머리글 (첫 행 앞)(&amp;H):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>바닥글 (마지막 행 뒤)(&amp;F):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>바닥글</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>템플릿 &quot;%1&quot;(으)로 내보내기</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra 화면 색상 선택기</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>고정 화면에서 추출(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>스크린샷에 포함된 화면이 없습니다</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>데스크톱의 스크린샷이 %1을(를) 원래와 다른 배율로 보여 줍니다: 그곳의 값은 이웃한 픽셀이 섞인 것일 수 있습니다</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>데스크톱의 스크린샷에 이곳의 포인터가 찍혀 있습니다: 값이 포인터 자체의 색상일 수 있습니다</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>고정된 화면에서 가리킨 픽셀이 없습니다. 아무것도 추출하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>색상 줄에는 0~255의 숫자 4개와 그 뒤에 이름이 있어야 합니다</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>색상 줄에는 0~255의 숫자 3개와 그 뒤에 이름이 있어야 합니다</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>GIMP 팔레트는 &quot;GIMP Palette&quot; 줄로 시작합니다</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>채널은 RGB 또는 RGBA여야 합니다</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>색상 기록을 보관하지 않습니다(설정 → 기록 저장이 꺼져 있음)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>색상 기록 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import에는 색상 파일의 이름이 필요합니다</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>색상 기록 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>알 수 없는 템플릿 &quot;%1&quot; (colvane --format help로 이름 목록을 볼 수 있습니다)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>&quot;%1&quot;의 확장자에 해당하는 팔레트 형식이 없습니다 (%2, 또는 --template 이름)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>기록에는 최대 %1개의 색상을 담을 수 있습니다: 파일의 처음 %1개 색상은 추가하고, 나머지 %2개는 추가하지 않습니다</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>CMYK 색상 %1개를 건너뜁니다: 프린터 프로필이 없으면 화면 색상을 알 수 없습니다</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>파일 이름을 %1(으)로 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>색상 기록을 읽을 수 없습니다(%1). 또한 %2: 이번에는 기록을 보관하지 않습니다.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>색상 기록을 읽을 수 없습니다(%1): 파일을 %2(으)로 보관하고 새 기록을 시작합니다.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>기록 저장</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>색상 기록 %1을(를) 제거할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>색상 기록에 쓸 수 없습니다(%1). 파일에는 이전 목록이 그대로 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>데스크톱에서 핫키 %1의 승인을 요청합니다: 대화 상자에 응답하십시오</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>핫키 (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>추출: 끌기</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>추출: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>핫키 %1을(를) 등록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>추출: %1 사용 불가</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>크기가 %1(으)로, 설정 파일에 담을 수 있는 크기(%2)보다 큽니다</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다. %2. 기본 설정을 사용하며, 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1에 쓸 수 없습니다. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>팔레트는 색상 객체의 배열입니다</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>항목 %1에 &quot;hex&quot; 색상 &quot;#rrggbb&quot;도, 0~255의 &quot;r&quot;, &quot;g&quot;, &quot;b&quot;도 없습니다</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>포인터 실시간 추적(&amp;L)</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>데스크톱의 화면 공유를 통해 포인터를 따라가며 그 위치의 색상을 추출합니다</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>이 데스크톱에서는 포인터를 실시간 추적할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>포인터 실시간 추적을 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>포인터 실시간 추적이 중지되었습니다: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>포인터 실시간 추적이 중지되었습니다: 모니터 구성이 바뀌었으니 다시 켜십시오</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>새 버전이 나왔습니다: 클릭하여 다운로드</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>혼합한 색상</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>혼합한 색상: %1</translation>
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
        <translation>문의: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>페이지 가져오기 라이브러리 libcolvane-fetch.so를 불러올 수 없습니다: 공지가 표시되지 않습니다</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra 화면 색상 선택기: 사용자 의견 및 제안</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>%1 주소로 메일을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>가져오기...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>템플릿 &quot;%1&quot; (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; 파일을 만들 수 없습니다. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>&quot;%1&quot;에 목록에 넣을 색상이 없습니다.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>목록에는 %1개의 색상을 담을 수 있습니다. 파일의 처음 %2개는 가져왔고, 나머지 %3개는 제외했습니다.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>공간을 만들기 위해 목록 맨 아래의 %1개 행을 제거했습니다.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>CMYK 색상 %1개를 건너뛰었습니다. 프린터 프로필이 없으면 화면 색상을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>팔레트 파일 (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>&quot;%1&quot;, %2번째 줄: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>&quot;%1&quot;, %2번째 바이트: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>텍스트 파일도 아니고, 이 프로그램이 읽을 수 있는 형식의 팔레트 파일도 아닙니다</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>크기가 %1입니다. 팔레트 파일은 최대 %2까지입니다</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP 팔레트</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS 사용자 지정 속성</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS 변수</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>일반 텍스트</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>색상 이름: %1, 색상 값: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (색상 관리)가 켜져 있지만 이 모니터가 색상 프로필을 알리지 않습니다: 값은 화면 자체의 값입니다</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (색상 관리)가 켜져 있지만 이 모니터의 색상 프로필을 사용할 수 없습니다(%1): 값은 화면 자체의 값입니다</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ sRGB 범위 밖: 가장 가까운 sRGB 값</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>화면 공유 스트림이 실패했습니다: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire가 화면 공유 연결을 끊었습니다</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire에 연결할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire가 화면 공유를 닫았습니다</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire가 화면 공유를 종료했습니다: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>공유된 화면이 사라졌습니다</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>화면 공유에 화면이 없습니다</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>PipeWire를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>화면 공유 스트림을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire에 연결할 수 없습니다: 응답 없음</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>화면 공유 라이브러리 libcolvane-pipewire.so를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>데스크톱이 sRGB가 아닌 색 공간(HDR 또는 넓은 색역)으로 화면을 공유합니다. 이 색 공간의 값은 여기서 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Wayland에서는 이것 없이는 프로그램이 전역 핫키를 쓸 수 없습니다. colvane --pick에 데스크톱 단축키를 지정하십시오</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>세션 버스에서 응답하는 데스크톱 포털이 없습니다. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>이 데스크톱의 포털에는 GlobalShortcuts가 없습니다(KDE Plasma 5.27과 GNOME 48에는 있음). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>데스크톱 포털이 단축키 요청에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>데스크톱 포털이 단축키를 거부했습니다: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>단축키 요청이 실패했습니다: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>지정할 키가 없습니다</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>세션 D-Bus가 없습니다: 데스크톱 포털에 전역 단축키를 요청할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>포인터 아래의 색상 추출</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>데스크톱이 전역 단축키 세션을 거부했습니다</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>데스크톱이 전역 단축키를 거부했습니다</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>데스크톱 포털이 전역 단축키 세션을 열 수 없었습니다</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>데스크톱 포털이 전역 단축키를 지정할 수 없었습니다</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>데스크톱 포털이 전역 단축키 세션의 이름을 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>데스크톱이 전역 단축키 세션을 닫았습니다</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>화면 공유가 %1초 안에 이미지를 보내지 않았습니다</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>PipeWire의 디스크립터를 유지할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>세션 D-Bus가 없습니다: 데스크톱 포털에 요청할 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>세션 버스에서 응답하는 데스크톱 포털이 없습니다(%1 설치 필요)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>데스크톱 포털이 %1을(를) 제공하지 않습니다(%2 설치 필요)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>데스크톱 포털이 응답하지 않았습니다(%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>데스크톱 포털이 %1을(를) 거부했습니다: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal과 xdg-desktop-portal-gnome, -kde 또는 -wlr 및 -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>데스크톱이 화면 공유를 종료했습니다</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>화면 공유</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>이 데스크톱의 화면 공유는 포인터 위치를 알려 주지 않습니다</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>화면 공유가 거절되었습니다</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>화면 공유에 모니터가 없습니다</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>PipeWire 접근</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>데스크톱이 PipeWire 접근을 허용하지 않았습니다</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>데스크톱이 화면 공유를 열 수 없었습니다</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>데스크톱이 화면 공유를 설정할 수 없었습니다</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>데스크톱이 화면 공유를 시작할 수 없었습니다</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>데스크톱을 기다리는 중: Colvane의 스크린샷 촬영을 허용할지 묻는다면 그곳에서 응답하십시오</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>데스크톱에서 스크린샷이 거부되었습니다</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>데스크톱 포털의 백엔드가 스크린샷을 찍을 수 없었습니다</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>데스크톱 포털이 로컬 스크린샷 파일을 알려 주지 않았습니다(%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>URI 없음</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>스크린샷 파일 %1을(를) 읽을 수 없었습니다</translation>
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
        <translation>프로필 데이터가 없습니다</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>색상 관리 라이브러리를 시작할 수 없었습니다</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>데이터가 ICC 프로필이 아닙니다</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>이 프로필은 RGB가 아닌 %1 색상을 설명합니다</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>이 프로필은 sRGB로 변환할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>화면을 읽을 수 없었습니다</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>파일이 아니라 명명된 파이프입니다</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>파일이 아니라 장치입니다</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>파일이 아니라 소켓입니다</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>일반 파일이 아닙니다</translation>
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
        <translation>복사</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>다른 형식으로 복사</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>믹서에 넣기</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>샘플 크기</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 픽셀</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>3×3 평균</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>5×5 평균</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>7×7 평균</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>9×9 평균</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>15×15 평균</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (색상 관리)가 켜져 있지만 이 모니터가 색상 프로필을 알리지 않습니다: 값을 화면의 값 그대로 표시합니다</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ sRGB 범위 밖: 가장 가까운 sRGB 값</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (색상 관리)가 켜져 있지만 이 모니터의 색상 프로필을 사용할 수 없습니다(%1): 값을 화면의 값 그대로 표시합니다</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>추출됨: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>같은 이름의 폴더가 있습니다</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>소유자가 적혀 있지 않습니다</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>다른 컴퓨터(%1)가 잡고 있습니다</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>프로세스 ID %1인 사본이 쓰기에 걸리는 시간보다 오래 잡고 있습니다</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>잠금 %1 없이 설정을 씁니다. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>텍스트가 전달되지 않았습니다</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>표준 출력에 쓸 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>이 창은 XWayland를 통해 실행됩니다. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland가 설치되어 있지 않습니다: 이 창은 XWayland를 통해 실행됩니다. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>화면을 읽을 수 없습니다: 색상을 추출하려면 X11 세션이 필요합니다. Wayland 세션에서는 X 프로그램의 창만 보이며, 나머지 픽셀은 모두 검은색으로 표시됩니다.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>동반 라이브러리 libKVline.so를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>알 수 없는 형식 &quot;%1&quot; (colvane --format help로 이름 목록 확인)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>디스플레이를 찾을 수 없습니다: DISPLAY와 WAYLAND_DISPLAY 모두 응답하는 디스플레이를 가리키지 않습니다</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>알 수 없는 색상 모델 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>색상 채널이 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>색상 블록이 색상보다 먼저 끝납니다</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>Adobe 견본 파일은 &quot;ASEF&quot;와 버전으로 시작합니다</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>이 프로그램은 버전 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>블록 헤더 중간에서 파일이 끝납니다</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>알 수 없는 블록 유형 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>블록 길이는 %1바이트이지만 뒤따르는 데이터는 %2바이트뿐입니다</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>파일이 블록 %2개 중 %1개 뒤에서 끝납니다</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>견본 %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>견본 %1: 포인터를 따라감</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>견본 %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>견본 %1: 비어 있음</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>표준 팔레트</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>웹 안전색</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16색</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>IE4+ 명명 색상</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-시스템</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>팔레트:</translation>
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
        <translation>Kevra 화면 색상 선택기</translation>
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
        <translation>복사</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>믹서</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>색표</translation>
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
        <translation>파일</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>추출 방식</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>닫기 </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>항상 위에 표시</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>핫키 (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>무작위 견본</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>표준 팔레트</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>힌트</translation>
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
        <translation>끔</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>핫키</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>견본 끌기</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: 창이 스스로 위치를 정하거나 항상 위에 있을 수 없습니다. 추출 방법: 설정 → 포인터 실시간 추적(GNOME/KDE), 고정 화면에서 추출 또는 colvane --pick용 데스크톱 단축키</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>Wayland에서는 이 창이 스스로 위치를 정하거나 항상 위에 있을 수 없으며, 창 밖의 포인터 위치는 화면 공유를 통해서만 얻을 수 있습니다. GNOME과 KDE에서는 설정 → 포인터 실시간 추적이 데스크톱에 한 번 요청하며(데스크톱이 선택을 기억합니다), 그 뒤로는 색상이 포인터를 실시간으로 따라갑니다. 화면을 공유하는 동안에는 데스크톱에 공유 중 표시가 나타납니다. 데스크톱이 포털을 통해 전역 단축키를 제공하는 경우(KDE Plasma 5.27, GNOME 48)에는 핫키가 동작합니다. 키 지정은 데스크톱이 관리하며 데스크톱에서 바꿀 수도 있습니다. 실시간 추적을 켜지 않았다면 핫키를 누를 때 화면을 고정한 뒤 색상을 추출합니다.
색상 추출 방법: 설정 → 고정 화면에서 추출, 견본 끌기(추출 방식 &apos;견본 끌기&apos;), 또는 colvane --pick을 실행하는 데스크톱 단축키 설정:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: 설정 → 키보드 → 키보드 바로 가기 → 바로 가기 보기 및 사용자 설정 → 바로 가기 사용자 설정 → +, 명령에 colvane --pick을 입력한 다음 단축키를 설정합니다.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>추출 패널</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>견본 트레이</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>돋보기</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>포인터 주변 화면을 확대해 보여 줍니다. 십자선은 샘플링하는 픽셀을 표시합니다</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>포인터 좌표</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>포인터 아래의 색상 값</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>값 형식</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>선택한 값</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>추출한 색상</translation>
    </message>
    <message>
        <source>红</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>화살표 키로 포인터를 1픽셀(Shift 키를 누르면 10픽셀) 움직이고, Enter 키 또는 스페이스 키로 추출합니다</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Kevra 화면 색상 선택기에 오신 것을 환영합니다<byte value="xd"/>
화면의 어느 지점이든 두 가지 방법으로 색상을 추출할 수 있습니다:<byte value="xd"/>
<byte value="xd"/>
1. 마우스를 화면의 한 지점으로 옮기고 핫키(기본값 Alt+C)를 누릅니다.<byte value="xd"/>
2. [설정 → 추출 방식 → 견본 끌기]를 선택한 뒤 9개의 견본 중 하나를 화면의 한 지점으로 끈 다음<byte value="xd"/>
마우스 버튼을 놓으면 색상이 추출됩니다.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>핫키</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>아래 입력란에 핫키를
입력하십시오</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: 데스크톱 설정</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>Wayland에서는 데스크톱이 이 단축키를 관리합니다: 여기서 고른 키는 데스크톱에 자체 지정이 없을 때만 제안됩니다. 데스크톱의 단축키 설정에서 바꾸십시오(KDE: 시스템 설정 → 단축키).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>형식 템플릿</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>템플릿(&amp;T):</translation>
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
{RR} {GG} {BB}, {rr} {gg} {bb}: 16진수
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
소수 자릿수: {r:.2}; 중괄호: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>제거(&amp;M)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>스틸 블루: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>형식 템플릿...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>위치 %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>템플릿에 이름이 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot;은(는) 기본 제공 형식의 이름입니다</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>&quot;%1&quot; 이름의 템플릿이 이미 있습니다</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>템플릿이 비어 있습니다</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>설정 파일의 템플릿 &quot;%1&quot;을(를) 건너뜁니다: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>추출 시 복사</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>가로챌 키가 없습니다</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>이 키보드에 없는 키입니다</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>다른 프로그램이 이미 이 키 조합을 사용하고 있습니다</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>X 서버가 키 가로채기를 거부했습니다(오류 %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>X 디스플레이에 연결되어 있지 않습니다</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>X 서버에 %1 확장이 없습니다. 샘플러가 변화를 기다리지 않고 매 화면 프레임을 확인합니다</translation>
    </message>
</context>
</TS>
