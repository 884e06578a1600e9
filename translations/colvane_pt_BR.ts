<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Menu do sistema</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Enrolar</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Desenrolar</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Notificar ao capturar</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>O arquivo tem %1; um arquivo de cores tem no máximo %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Arquivos de cores Kevra (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>A lista comporta no máximo %1 cores: as primeiras %1 linhas do arquivo foram abertas, as outras %2 linhas não.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Contraste com a próxima linha: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (cores gerenciadas)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&quot;}&quot; não fecha nada; escreva &quot;}}&quot; para uma chave</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&quot;{&quot; não foi fechada; escreva &quot;{{&quot; para uma chave</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Falta um nome de marcador</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Marcador desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&quot;%1&quot; não aceita casas decimais</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>As casas decimais são escritas &quot;:.N&quot;, com N de 0 a 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>&quot;}&quot; esperado</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() contém três números de 0 a 255 ou porcentagens, depois no máximo um valor alfa, e é fechado na mesma linha</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>nenhuma cor encontrada: nenhum #rgb, #rrggbb, #rrggbbaa ou rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>opção desconhecida &quot;%1&quot; (veja colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>a opção &quot;%1&quot; precisa de um valor (veja colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>argumento inesperado &quot;%1&quot; (veja colvane --help)</translation>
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
        <translation>Uso: %1 [OPÇÃO]
Seletor de cores da tela: mostra a cor sob o ponteiro do mouse e a captura
com um atalho (Alt+C, salvo alteração) ou arrastando uma amostra.

      --pick     captura uma cor da tela congelada: uma instância em
                 execução é solicitada a capturar (saída 0); se não houver
                 nenhuma, clique em um pixel e o texto do valor dele, no
                 formato salvo, é exibido (saída 0); Esc ou um clique com
                 o botão direito cancela (saída 1)
      --history  exibe o histórico de cores mantido, as mais recentes
                 primeiro, um texto de valor por linha no formato salvo
      --import ARQUIVO
                 adiciona as cores de um arquivo de cores (.kvc) ou de uma
                 paleta (.gpl, .ase, .json, qualquer texto com #rrggbb ou
                 rgb()) ao topo do histórico; uma instância em execução as
                 mostra na hora
      --export ARQUIVO
                 grava o histórico mantido, a partir da linha do topo, no
                 formato de paleta indicado pela extensão: .gpl, .ase, .css,
                 .scss, .json ou .txt (um texto de valor por linha, no
                 formato salvo)
      --template NOME
                 com --export, grava uma linha deste modelo de formato para
                 cada cor, entre o cabeçalho e o rodapé da última exportação
      --format NOME
                 com --pick ou --history, exibe os valores neste formato
                 em vez do salvo, e com --export grava o .txt nele;
                 --format help lista os nomes
      --copy     com --pick, coloca também o valor na área de
                 transferência; ele fica lá depois que o comando termina,
                 até que outro programa assuma a área de transferência
      --notify   com --pick, mostra o valor e uma amostra da cor em uma
                 notificação da área de trabalho
  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai

As configurações ficam em $XDG_CONFIG_HOME/Colvane.ini
(~/.config/Colvane.ini), e o histórico em
$XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
Veja colvane(1).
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
        <translation>AA texto grande</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Reprovado</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>nenhum navegador web ou programa de e-mail foi encontrado</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>não foi possível iniciar o xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>o xdg-open foi interrompido</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>nenhum programa está configurado para abri-lo</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>o programa configurado para abri-lo falhou</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>o xdg-open terminou com o status %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>nenhum servidor de notificações responde no barramento de sessão: a cor não é mostrada em uma notificação</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Exportar com um modelo</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Cabeçalho (antes da primeira linha):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Rodapé (depois da última linha):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Exportar com o modelo &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Seletor de cores da tela</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>&amp;Congelar e capturar</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>a captura de tela não cobre nenhuma das telas</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>a captura de tela da área de trabalho mostra %1 em uma escala diferente da sua: os valores ali podem ser misturas de pixels vizinhos</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>a captura de tela da área de trabalho mostra o ponteiro aqui: o valor pode ser a cor do próprio ponteiro</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>nenhum pixel foi apontado na tela congelada; nada foi capturado</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>uma linha de cor contém quatro números de 0 a 255, seguidos de um nome</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>uma linha de cor contém três números de 0 a 255, seguidos de um nome</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>uma paleta do GIMP começa com uma linha &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>os canais devem ser RGB ou RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>nenhum histórico de cores é mantido (Configurações → Manter histórico está desativado)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>não foi possível ler o histórico de cores %1: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import precisa do nome de um arquivo de cores</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>não foi possível gravar o histórico de cores %1: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>modelo &quot;%1&quot; desconhecido (colvane --format help lista os nomes)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>a extensão de &quot;%1&quot; não indica nenhum formato de paleta (%2; ou --template NOME)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>o histórico comporta no máximo %1 cores: as primeiras %1 cores do arquivo são adicionadas, as outras %2 não</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>%1 cores CMYK são ignoradas: sem o perfil da impressora, elas não têm cor de tela</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>não foi possível gravar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>não foi possível renomear o arquivo para %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>Não foi possível ler o histórico de cores (%1), e %2: desta vez ele não será mantido.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>Não foi possível ler o histórico de cores (%1): ele foi guardado como %2, e um novo foi iniciado.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Manter histórico</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>Não foi possível remover o histórico de cores %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>Não foi possível gravar o histórico de cores (%1); o arquivo dele mantém a lista que tinha.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>a área de trabalho pede que você aprove o atalho %1: responda à caixa de diálogo dela</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Atalho (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Captura: arrastar</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Captura: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>não foi possível registrar o atalho %1: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Captura: %1 indisponível</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>O arquivo tem %1, mais do que um arquivo de configurações pode conter (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>Não foi possível ler &quot;%1&quot;. %2. As configurações padrão são usadas e o arquivo fica como está.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Não foi possível gravar em %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>a paleta é um array de objetos de cor</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>a entrada %1 não tem uma cor &quot;hex&quot; &quot;#rrggbb&quot; nem &quot;r&quot;, &quot;g&quot; e &quot;b&quot; de 0 a 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refazer</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Seguir o ponteiro ao &amp;vivo</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Seguir o ponteiro e capturar a cor dele pelo compartilhamento de tela da área de trabalho</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>esta área de trabalho não consegue seguir o ponteiro ao vivo: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>o acompanhamento do ponteiro ao vivo não está disponível: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>o acompanhamento do ponteiro ao vivo parou: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>o acompanhamento do ponteiro ao vivo parou: os monitores mudaram, ative-o novamente</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Há uma nova versão: clique para baixar</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Cor misturada</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Cor misturada: %1</translation>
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
        <translation>Contato: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>não foi possível carregar a biblioteca de busca de páginas libcolvane-fetch.so: nenhum aviso é mostrado</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Seletor de cores da tela: opiniões e sugestões de usuários</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>não foi possível escrever um e-mail para %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não foi possível abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Modelo &quot;%1&quot; (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>&quot;%1&quot; não contém nenhuma cor para a lista.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>A lista comporta %1 cores: as primeiras %2 do arquivo foram importadas, as outras %3 ficaram de fora.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>%1 linhas no fim da lista foram removidas para abrir espaço.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>%1 cores CMYK foram ignoradas: sem o perfil da impressora, elas não têm cor de tela.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Arquivos de paleta (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>&quot;%1&quot;, linha %2: %3</translation>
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
        <translation>este não é um arquivo de texto nem um arquivo de paleta em um formato que este programa lê</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>o arquivo tem %1; um arquivo de paleta tem no máximo %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta do GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriedades personalizadas CSS</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Variáveis SCSS</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto simples</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Nome da cor: %1, valor da cor: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (cores gerenciadas) está ativado, mas este monitor não anuncia nenhum perfil de cor: o valor é o da própria tela</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (cores gerenciadas) está ativado, mas o perfil de cor deste monitor não pode ser usado (%1): o valor é o da própria tela</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ fora do sRGB: o valor sRGB mais próximo</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>o fluxo do compartilhamento de tela falhou: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>o PipeWire desconectou o compartilhamento de tela</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>não foi possível contatar o PipeWire: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>o PipeWire fechou o compartilhamento de tela</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>o PipeWire encerrou o compartilhamento de tela: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>a tela compartilhada não existe mais</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>o compartilhamento de tela não contém nenhuma tela</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>não foi possível iniciar o PipeWire: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>não foi possível abrir o fluxo do compartilhamento de tela: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>não foi possível contatar o PipeWire: sem resposta</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>não foi possível carregar a biblioteca de compartilhamento de tela libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>a área de trabalho compartilha a tela em um espaço de cores diferente de sRGB (HDR ou gama ampla), cujos valores estariam errados aqui</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Sem isso, o Wayland não dá aos programas nenhum atalho global; associe um atalho de teclado da área de trabalho a colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>nenhum portal da área de trabalho responde no barramento de sessão. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>o portal desta área de trabalho não tem GlobalShortcuts (KDE Plasma 5.27 e GNOME 48 têm). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>o portal da área de trabalho não respondeu à solicitação de atalho</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>o portal da área de trabalho recusou o atalho: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>a solicitação de atalho falhou: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>nenhuma tecla para associar</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>sem D-Bus de sessão: não é possível pedir um atalho global ao portal da área de trabalho. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Capturar a cor sob o ponteiro</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>a área de trabalho recusou a sessão de atalhos globais</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>a área de trabalho recusou o atalho global</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>o portal da área de trabalho não conseguiu abrir uma sessão de atalhos globais</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>o portal da área de trabalho não conseguiu associar o atalho global</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>o portal da área de trabalho não indicou nenhuma sessão de atalhos globais</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>a área de trabalho fechou a sessão de atalhos globais</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>o compartilhamento de tela não enviou nenhuma imagem em %1 s</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>não foi possível manter o descritor do PipeWire</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>sem D-Bus de sessão: não é possível consultar o portal da área de trabalho (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>nenhum portal da área de trabalho responde no barramento de sessão (instale %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>o portal da área de trabalho não oferece &quot;%1&quot; (instale %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>o portal da área de trabalho não respondeu (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>o portal da área de trabalho recusou &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal com xdg-desktop-portal-gnome, -kde ou -wlr e -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>a área de trabalho encerrou o compartilhamento de tela</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>compartilhamento de tela</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>o compartilhamento de tela desta área de trabalho não informa onde está o ponteiro</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>o compartilhamento de tela foi recusado</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>o compartilhamento de tela não contém nenhum monitor</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>acesso ao PipeWire</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>a área de trabalho não deu acesso ao PipeWire</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>a área de trabalho não conseguiu abrir o compartilhamento de tela</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>a área de trabalho não conseguiu configurar o compartilhamento de tela</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>a área de trabalho não conseguiu iniciar o compartilhamento de tela</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>aguardando a área de trabalho: se ela perguntar se o Colvane pode fazer capturas de tela, responda lá</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>a captura de tela foi recusada pela área de trabalho</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>o back-end do portal da área de trabalho não conseguiu fazer a captura de tela</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>o portal da área de trabalho não indicou nenhum arquivo local de captura de tela (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>sem URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>não foi possível ler o arquivo de captura de tela %1</translation>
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
        <translation>Sem dados de perfil</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>A biblioteca de gerenciamento de cores não conseguiu iniciar</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>Os dados não são um perfil ICC</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>O perfil descreve cores %1, não RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>O perfil não pode ser convertido para sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>não foi possível ler a tela</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>É uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>É um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>É um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>É um socket, não um arquivo</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Não é um arquivo comum</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>Para a mistura</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Amostragem</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 pixel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>Média 3×3</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>Média 5×5</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>Média 7×7</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>Média 9×9</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>Média 15×15</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (cores gerenciadas) está ativado, mas este monitor não anuncia nenhum perfil de cor: os valores são mostrados como a tela os fornece</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ fora do sRGB: o valor sRGB mais próximo</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (cores gerenciadas) está ativado, mas o perfil de cor deste monitor não pode ser usado (%1): os valores são mostrados como a tela os fornece</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Cor capturada: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Uma pasta tem o nome dele</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Ele não indica quem o detém</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Outra máquina (%1) o detém</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>A instância com o ID de processo %1 o detém por mais tempo do que leva uma gravação</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>As configurações são gravadas sem o bloqueio %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>o texto não chegou</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não foi possível gravar na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Esta janela roda pelo XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>o qt6-wayland não está instalado: esta janela roda pelo XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Não foi possível ler a tela: a captura precisa de uma sessão X11. Em uma sessão Wayland, só as janelas de programas X ficam visíveis; todos os outros pixels aparecem pretos.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>não foi possível carregar a biblioteca auxiliar libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>formato desconhecido &quot;%1&quot; (colvane --format help lista os nomes)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>nenhum display encontrado: nem DISPLAY nem WAYLAND_DISPLAY indicam um que responda</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>modelo de cor desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>um canal de cor não é um número</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>um bloco de cor termina antes da sua cor</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>um arquivo de amostras da Adobe começa com &quot;ASEF&quot; e a sua versão</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>este programa não lê a versão %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>o arquivo termina dentro do cabeçalho de um bloco</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>tipo de bloco desconhecido 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>o bloco tem %1 bytes, mas só seguem %2</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>o arquivo termina após %1 de seus %2 blocos</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Amostra %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Amostra %1: segue o ponteiro</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Amostra %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Amostra %1: vazia</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Paleta padrão</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Web segura</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 cores</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>Nomes IE4+</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-Sistema</translation>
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
        <translation>Kevra Seletor de cores da tela</translation>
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
        <translation>Cópia</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Mistura</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Cores</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Fechar </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Sempre no topo</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Atalho (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Cores aleatórias</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Paleta padrão</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Dica</translation>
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
        <translation>Desativado</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Arrastar amostra</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: a janela não consegue se posicionar nem ficar no topo. Para capturar: Configurações → Seguir o ponteiro ao vivo (GNOME/KDE), Congelar e capturar, ou um atalho de teclado da área de trabalho para colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>No Wayland, esta janela não consegue se posicionar sozinha nem ficar no topo, e a posição do ponteiro fora da janela só está disponível pelo compartilhamento de tela: no GNOME e no KDE, &quot;Configurações → Seguir o ponteiro ao vivo&quot; pede isso uma vez à área de trabalho (a área de trabalho lembra da sua escolha) e, a partir daí, a cor segue o ponteiro ao vivo; enquanto a tela é compartilhada, a área de trabalho mostra um aviso de compartilhamento. Onde a área de trabalho oferece atalhos globais pelo seu portal (KDE Plasma 5.27, GNOME 48), o atalho funciona: a área de trabalho gerencia a associação dele, que você também pode alterar lá; sem o acompanhamento ao vivo, o atalho congela a tela e depois captura a cor.
Para capturar uma cor: Configurações → Congelar e capturar, arraste uma amostra (modo &quot;Arrastar amostra&quot;) ou configure um atalho de teclado da área de trabalho que execute colvane --pick:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Configurações → Teclado → Atalhos de teclado → Veja e personalize atalhos → Atalhos personalizados → +, digite colvane --pick como comando e depois defina o atalho.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Painel de captura</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Bandeja de amostras</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>A tela ao redor do ponteiro, ampliada; a mira marca o pixel amostrado</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Coordenadas do ponteiro</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Valor da cor sob o ponteiro</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Formato do valor</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Valor selecionado</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Cores capturadas</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>As teclas de seta movem o ponteiro um pixel (dez com Shift); Enter ou Espaço captura a cor</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Bem-vindo ao Kevra Seletor de cores da tela<byte value="xd"/>
Você pode capturar a cor de qualquer ponto da tela de duas formas:<byte value="xd"/>
<byte value="xd"/>
1. Mova o mouse até um ponto da tela e pressione o seu atalho (Alt+C por padrão).<byte value="xd"/>
2. Depois de escolher Configurações → Modo de captura → Arrastar amostra, arraste qualquer uma das 9 amostras até um ponto da tela<byte value="xd"/>
e solte o botão do mouse para capturar.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Digite um atalho
na caixa abaixo</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: pelo sistema</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>No Wayland, este atalho pertence à área de trabalho: a tecla escolhida aqui só é oferecida a ela enquanto ela não tiver uma associação própria. Altere-o nas configurações de atalhos da área de trabalho (KDE: Configurações do sistema → Atalhos).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Modelos de formato</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modelo:</translation>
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
Casas decimais: {r:.2}; chaves: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Azul-aço: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Modelos de formato...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>posição %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>O modelo não tem nome</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; é o nome de um formato embutido</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Já existe um modelo chamado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>O modelo está vazio</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>o modelo &quot;%1&quot; no arquivo de configurações foi ignorado: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Copiar ao capturar</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>nenhuma tecla para reservar</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>a tecla não existe neste teclado</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>outro programa já está usando esta combinação de teclas</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>o servidor X recusou a reserva da tecla (erro %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>sem conexão com o display X</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>o servidor X não tem a extensão %1; o amostrador examina cada quadro da tela em vez de esperar por mudanças</translation>
    </message>
</context>
</TS>
