<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Menu di sistema</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Arrotola</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Srotola</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Notifica al prelievo</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>È di %1; un file di colori può essere al massimo di %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>File di colori Kevra (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>L&apos;elenco contiene al massimo %1 colori: sono state aperte le prime %1 righe del file, le altre %2 righe no.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Contrasto con la riga successiva: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (gestione colore)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos; non chiude nulla; scrivere &apos;}}&apos; per una parentesi graffa</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos; non è chiusa; scrivere &apos;{{&apos; per una parentesi graffa</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Manca il nome di un segnaposto</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Segnaposto sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos; non ammette decimali</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>I decimali si scrivono &apos;:.N&apos;, con N da 0 a 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>Atteso &apos;}&apos;</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() contiene tre numeri da 0 a 255 o percentuali, poi al massimo un valore alfa, e si chiude sulla stessa riga</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>nessun colore trovato: nessun #rgb, #rrggbb, #rrggbbaa o rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>opzione sconosciuta &quot;%1&quot; (vedere colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>l&apos;opzione &quot;%1&quot; richiede un valore (vedere colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>argomento inatteso &quot;%1&quot; (vedere colvane --help)</translation>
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
        <translation>Uso: %1 [OPZIONE]
Selettore di colore dello schermo: mostra il colore sotto il puntatore del
mouse e lo preleva con un tasto rapido (Alt+C, se non modificato) o
trascinando un campione.

      --pick     preleva un colore dallo schermo in fermo immagine: se è già
                 in esecuzione una copia, le si chiede di prelevare
                 (uscita 0); altrimenti, fare clic su un pixel: viene stampato
                 il testo del suo valore, nel formato memorizzato (uscita 0);
                 Esc o un clic destro annulla (uscita 1)
      --history  stampa la cronologia dei colori conservata, dal più
                 recente, un testo del valore per riga nel formato
                 memorizzato
      --import FILE
                 aggiunge i colori di un file di colori (.kvc) o di una
                 tavolozza (.gpl, .ase, .json, qualsiasi testo con #rrggbb
                 o rgb()) in cima alla cronologia; una copia in esecuzione
                 li mostra subito
      --export FILE
                 scrive la cronologia conservata, dalla riga in cima, nel
                 formato di tavolozza indicato dall&apos;estensione: .gpl, .ase,
                 .css, .scss, .json o .txt (un testo del valore per riga,
                 nel formato memorizzato)
      --template NOME
                 con --export, scrive per ogni colore una riga di questo
                 modello di formato, tra l&apos;intestazione e il piè di pagina
                 dell&apos;ultima esportazione
      --format NOME
                 con --pick o --history, stampa invece i valori in questo
                 formato, e con --export scrive il .txt in questo formato;
                 --format help elenca i nomi
      --copy     con --pick, mette anche il valore negli appunti; vi resta
                 dopo la fine del comando, finché un altro programma non
                 prende gli appunti
      --notify   con --pick, mostra il valore e un campione del colore in una
                 notifica del desktop
  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce

Le impostazioni sono conservate in $XDG_CONFIG_HOME/Colvane.ini
(~/.config/Colvane.ini), la cronologia in
$XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
Vedere colvane(1).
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
        <translation>AA testo grande</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Insufficiente</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>non è stato trovato alcun browser web né programma di posta</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>impossibile avviare xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open è stato interrotto</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>nessun programma è configurato per aprirlo</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>il programma configurato per aprirlo non è riuscito</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open è terminato con lo stato %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>nessun server di notifiche risponde sul bus di sessione: il colore non viene mostrato in una notifica</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Esporta con un modello</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Intestazione (prima della prima riga):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Piè di pagina (dopo l&apos;ultima riga):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Esporta con il modello &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Selettore di colore dello schermo</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>Preleva da &amp;fermo immagine</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>la schermata non copre nessuno degli schermi</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>la schermata del desktop mostra %1 a una scala diversa dalla sua: lì i valori possono essere miscele di pixel vicini</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>la schermata del desktop mostra qui il puntatore: il valore potrebbe essere il colore del puntatore stesso</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>nessun pixel è stato indicato sullo schermo in fermo immagine; non è stato prelevato nulla</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>una riga di colore contiene quattro numeri da 0 a 255, poi un nome</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>una riga di colore contiene tre numeri da 0 a 255, poi un nome</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>una tavolozza GIMP inizia con una riga &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>i canali devono essere RGB o RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>non viene conservata alcuna cronologia dei colori (Impostazioni → Salva cronologia è disattivato)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>impossibile leggere la cronologia dei colori %1: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import richiede il nome di un file di colori</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>impossibile scrivere la cronologia dei colori %1: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>modello &quot;%1&quot; sconosciuto (colvane --format help elenca i nomi)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>l&apos;estensione di &quot;%1&quot; non indica alcun formato di tavolozza (%2; oppure --template NOME)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>la cronologia contiene al massimo %1 colori: vengono aggiunti i primi %1 colori del file, gli altri %2 no</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>%1 colori CMYK vengono saltati: senza il profilo della stampante non hanno un colore a schermo</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>non è possibile rinominare il file in %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>non è possibile creare la cartella %1</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>Impossibile leggere la cronologia dei colori (%1), e %2: questa volta non viene conservata.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>Impossibile leggere la cronologia dei colori (%1): viene conservata come %2 e ne viene iniziata una nuova.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Salva cronologia</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>Impossibile rimuovere la cronologia dei colori %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>Impossibile scrivere la cronologia dei colori (%1); il suo file mantiene l&apos;elenco che aveva.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>il desktop chiede di approvare il tasto rapido %1: rispondere alla sua finestra di dialogo</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Tasto rapido (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Preleva: trascina</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Preleva: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>impossibile registrare il tasto rapido %1: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Preleva: %1 non disponibile</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere su %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>È di %1, più di quanto possa contenere un file di impostazioni (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>Impossibile leggere &quot;%1&quot;. %2. Vengono usate le impostazioni predefinite e il file resta com&apos;è.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossibile scrivere su %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>la tavolozza è un array di oggetti colore</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>la voce %1 non ha un colore &quot;hex&quot; &quot;#rrggbb&quot; né &quot;r&quot;, &quot;g&quot; e &quot;b&quot; da 0 a 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Segui puntatore in &amp;diretta</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Segue il puntatore e ne preleva il colore tramite la condivisione dello schermo del desktop</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>questo desktop non consente di seguire il puntatore in diretta: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>seguire il puntatore in diretta non è disponibile: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>il puntatore non viene più seguito in diretta: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>il puntatore non viene più seguito in diretta: i monitor sono cambiati, riattivare la funzione</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>È disponibile una nuova versione: fare clic per scaricarla</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Colore miscelato</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Colore miscelato: %1</translation>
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
        <translation>Contatti: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>impossibile caricare la libreria di scaricamento delle pagine libcolvane-fetch.so: non vengono mostrati avvisi</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Selettore di colore dello schermo: commenti e suggerimenti degli utenti</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>impossibile scrivere un&apos;email a %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Modello &quot;%1&quot; (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>&quot;%1&quot; non contiene alcun colore per l&apos;elenco.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>L&apos;elenco contiene %1 colori: sono stati importati i primi %2 del file, gli altri %3 sono stati tralasciati.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>Per far loro posto sono state rimosse %1 righe in fondo all&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>%1 colori CMYK sono stati saltati: senza il profilo della stampante non hanno un colore a schermo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>File di tavolozza (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>&quot;%1&quot;, riga %2: %3</translation>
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
        <translation>non è un file di testo né un file di tavolozza in un formato che questo programma sa leggere</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>è di %1; un file di tavolozza può essere al massimo di %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>Tavolozza GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Proprietà personalizzate CSS</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Variabili SCSS</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Testo semplice</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Nome colore: %1, valore colore: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (gestione colore) è attivo, ma questo monitor non dichiara alcun profilo colore: il valore è quello dello schermo così com&apos;è</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (gestione colore) è attivo, ma il profilo colore di questo monitor non è utilizzabile (%1): il valore è quello dello schermo così com&apos;è</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ fuori da sRGB: il valore sRGB più vicino</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>il flusso della condivisione dello schermo non è riuscito: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire ha disconnesso la condivisione dello schermo</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire non è raggiungibile: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire ha chiuso la condivisione dello schermo</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire ha terminato la condivisione dello schermo: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>lo schermo condiviso non c&apos;è più</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>la condivisione dello schermo non contiene alcuno schermo</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>impossibile avviare PipeWire: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>impossibile aprire il flusso della condivisione dello schermo: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire non è raggiungibile: nessuna risposta</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>impossibile caricare la libreria di condivisione dello schermo libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>il desktop condivide lo schermo in uno spazio colore diverso da sRGB (HDR o gamut esteso), i cui valori qui sarebbero errati</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Senza di esso Wayland non offre ai programmi alcun tasto rapido globale; associare una scorciatoia del desktop a colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>nessun portale del desktop risponde sul bus di sessione. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>il portale di questo desktop non offre GlobalShortcuts (KDE Plasma 5.27 e GNOME 48 lo offrono). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>il portale del desktop non ha risposto alla richiesta della scorciatoia</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>il portale del desktop ha rifiutato la scorciatoia: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>la richiesta della scorciatoia non è riuscita: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>nessun tasto da associare</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>nessun D-Bus di sessione: impossibile chiedere una scorciatoia globale al portale del desktop. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Preleva il colore sotto il puntatore</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>il desktop ha rifiutato la sessione di scorciatoie globali</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>il desktop ha rifiutato la scorciatoia globale</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>il portale del desktop non è riuscito ad aprire una sessione di scorciatoie globali</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>il portale del desktop non è riuscito ad associare la scorciatoia globale</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>il portale del desktop non ha indicato alcuna sessione di scorciatoie globali</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>il desktop ha chiuso la sessione di scorciatoie globali</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>la condivisione dello schermo non ha inviato alcuna immagine entro %1 s</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>impossibile conservare il descrittore di PipeWire</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>nessun D-Bus di sessione: impossibile interrogare il portale del desktop (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>nessun portale del desktop risponde sul bus di sessione (installare %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>il portale del desktop non offre %1 (installare %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>il portale del desktop non ha risposto (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>il portale del desktop ha rifiutato %1: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal con xdg-desktop-portal-gnome, -kde, oppure -wlr e -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>il desktop ha terminato la condivisione dello schermo</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>la condivisione dello schermo</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>la condivisione dello schermo di questo desktop non indica dove si trova il puntatore</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>la condivisione dello schermo è stata rifiutata</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>la condivisione dello schermo non contiene alcun monitor</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>l&apos;accesso a PipeWire</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>il desktop non ha concesso l&apos;accesso a PipeWire</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>il desktop non è riuscito ad aprire la condivisione dello schermo</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>il desktop non è riuscito a configurare la condivisione dello schermo</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>il desktop non è riuscito ad avviare la condivisione dello schermo</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>in attesa del desktop: se chiede se Colvane può catturare schermate, rispondere lì</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>la schermata è stata rifiutata dal desktop</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>il back-end del portale del desktop non è riuscito a catturare la schermata</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>il portale del desktop non ha indicato alcun file locale della schermata (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>nessun URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>impossibile leggere il file della schermata %1</translation>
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
        <translation>Nessun dato del profilo</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>Impossibile avviare la libreria di gestione del colore</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>I dati non sono un profilo ICC</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>Il profilo descrive colori %1, non RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>Il profilo non può essere convertito in sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>impossibile leggere lo schermo</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>È una cartella, non un file</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>È una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>È un dispositivo, non un file</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>È un socket, non un file</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Non è un file regolare</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Copia come</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>Al mixer</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Area di prelievo</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 pixel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>Media 3×3</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>Media 5×5</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>Media 7×7</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>Media 9×9</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>Media 15×15</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (gestione colore) è attivo, ma questo monitor non dichiara alcun profilo colore: i valori sono mostrati come li ha lo schermo</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ fuori da sRGB: il valore sRGB più vicino</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (gestione colore) è attivo, ma il profilo colore di questo monitor non è utilizzabile (%1): i valori sono mostrati come li ha lo schermo</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Colore prelevato: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Esiste una cartella con il suo nome</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Non indica chi lo detiene</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Lo detiene un&apos;altra macchina (%1)</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>La copia con ID di processo %1 lo detiene più a lungo di quanto richieda una scrittura</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>Le impostazioni vengono scritte senza il relativo blocco %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>il testo non è arrivato</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sull&apos;output standard: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Questa finestra funziona tramite XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland non è installato: questa finestra funziona tramite XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Impossibile leggere lo schermo: il prelievo richiede una sessione X11. In una sessione Wayland sono visibili solo le finestre dei programmi X; tutti gli altri pixel appaiono neri.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>impossibile caricare la libreria di supporto libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>formato sconosciuto &quot;%1&quot; (colvane --format help elenca i nomi)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>nessun display trovato: né DISPLAY né WAYLAND_DISPLAY indicano un display che risponda</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>modello di colore sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>un canale di colore non è un numero</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>un blocco colore termina prima del suo colore</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>un file di campioni Adobe inizia con &quot;ASEF&quot; e la sua versione</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>questo programma non sa leggere la versione %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>il file termina all&apos;interno dell&apos;intestazione di un blocco</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>tipo di blocco sconosciuto 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>il blocco è lungo %1 byte, ma ne seguono solo %2</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>il file termina dopo %1 dei suoi %2 blocchi</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Campione %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Campione %1: segue il puntatore</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Campione %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Campione %1: vuoto</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Tavolozza standard</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Web safe</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 colori</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>Nomi IE4+</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-Sistema</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>Tavolozza:</translation>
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
        <translation>Kevra Selettore di colore dello schermo</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Tinte</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Metodo di prelievo</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Chiudi </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Tasto rapido (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Campioni casuali</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Tavolozza standard</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Invia commenti</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Consigli</translation>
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
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Tasto rapido</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Trascina campione</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: la finestra non può posizionarsi da sé né restare in primo piano. Per prelevare: Impostazioni → Segui puntatore in diretta (GNOME/KDE), Preleva da fermo immagine, oppure una scorciatoia del desktop per colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>Su Wayland questa finestra non può posizionarsi da sé né restare in primo piano, e la posizione del puntatore fuori dalla finestra è disponibile solo tramite la condivisione dello schermo: in GNOME e KDE, Impostazioni → Segui puntatore in diretta la chiede una volta al desktop (il desktop ricorda la scelta) e da quel momento il colore segue il puntatore in diretta; mentre lo schermo è condiviso, il desktop mostra un avviso di condivisione. Dove il desktop offre scorciatoie globali tramite il suo portale (KDE Plasma 5.27, GNOME 48), il tasto rapido funziona: il desktop ne gestisce l&apos;associazione, che si può modificare anche lì; se il puntatore non viene seguito in diretta, il tasto rapido mette lo schermo in fermo immagine e poi preleva.
Per prelevare un colore: Impostazioni → Preleva da fermo immagine, trascinare un campione (metodo Trascina campione) oppure configurare una scorciatoia del desktop che esegua colvane --pick:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Impostazioni → Tastiera → Scorciatoie da tastiera → Visualizza e personalizza scorciatoie → Scorciatoie personalizzate → +, inserire colvane --pick come comando, poi impostare la scorciatoia.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Pannello di prelievo</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Barra dei campioni</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lente d&apos;ingrandimento</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>Lo schermo attorno al puntatore, ingrandito; il mirino indica il pixel campionato</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Coordinate del puntatore</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Valore del colore sotto il puntatore</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Formato del valore</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Valore selezionato</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Colori prelevati</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>I tasti freccia spostano il puntatore di un pixel (di dieci con Maiusc); Invio o Spazio preleva il colore</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Benvenuto in Kevra Selettore di colore dello schermo<byte value="xd"/>
È possibile prelevare il colore di qualsiasi punto dello schermo in due modi:<byte value="xd"/>
<byte value="xd"/>
1. Spostare il mouse su un punto dello schermo e premere il tasto rapido (Alt+C, se non modificato).<byte value="xd"/>
2. Dopo aver scelto Impostazioni → Metodo di prelievo → Trascina campione, trascinare uno dei 9 campioni su un punto dello schermo<byte value="xd"/>
e rilasciare il pulsante del mouse per prelevare.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Tasto rapido</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Inserire un tasto rapido
nella casella qui sotto</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: dal desktop</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>Su Wayland questa scorciatoia appartiene al desktop: il tasto scelto qui gli viene solo proposto finché non ha un&apos;associazione propria. Modificarla nelle impostazioni delle scorciatoie del desktop (KDE: Impostazioni di sistema → Scorciatoie).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Modelli di formato</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modello:</translation>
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
{RR} {GG} {BB}, {rr} {gg} {bb}: esadecimale
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
Decimali: {r:.2}; graffe: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Blu acciaio: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Modelli di formato...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>posizione %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>Il modello non ha un nome</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; è il nome di un formato predefinito</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Esiste già un modello di nome &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>Il modello è vuoto</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>il modello &quot;%1&quot; nel file delle impostazioni viene ignorato: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Copia al prelievo</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>nessun tasto da catturare</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>il tasto non è presente su questa tastiera</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>un altro programma usa già questa combinazione di tasti</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>il server X ha rifiutato la cattura del tasto (errore %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>nessuna connessione al display X</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>il server X non ha l&apos;estensione %1; il campionatore esamina ogni fotogramma del display invece di attendere le modifiche</translation>
    </message>
</context>
</TS>
