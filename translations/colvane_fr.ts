<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Menu système</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Enrouler</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Dérouler</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Notifier au prélèvement</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>Le fichier fait %1&#xa0;; un fichier de couleurs fait au plus %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Fichiers de couleurs Kevra (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>La liste contient au plus %1 couleurs&#xa0;: les %1 premières lignes du fichier ont été ouvertes, les %2 autres ne l&apos;ont pas été.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Contraste avec la ligne suivante&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (couleurs gérées)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>«&#xa0;}&#xa0;» ne ferme rien&#xa0;; écrivez «&#xa0;}}&#xa0;» pour une accolade</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>«&#xa0;{&#xa0;» n&apos;est pas fermée&#xa0;; écrivez «&#xa0;{{&#xa0;» pour une accolade</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Il manque un nom de jeton</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Jeton inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;accepte pas de décimales</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Les décimales s&apos;écrivent «&#xa0;:.N&#xa0;», N allant de 0 à 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>«&#xa0;}&#xa0;» attendue</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() contient trois nombres de 0 à 255 ou des pourcentages, puis au plus une valeur alpha, et se ferme sur sa ligne</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>aucune couleur trouvée&#xa0;: ni #rgb, ni #rrggbb, ni #rrggbbaa, ni rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» (voir colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» requiert une valeur (voir colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;» (voir colvane --help)</translation>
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
        <translation>Usage : %1 [OPTION]
Pipette de couleurs d&apos;écran : affiche la couleur sous le pointeur de la
souris et la prélève avec un raccourci (Alt+C sauf modification) ou en
faisant glisser un échantillon.

      --pick     prélever une couleur sur l&apos;écran figé : une instance en
                 cours est chargée du prélèvement (code de sortie 0) ;
                 sinon, cliquez sur un pixel et le texte de sa valeur,
                 dans le format enregistré, est affiché (code de sortie 0) ;
                 Échap ou un clic droit annule (code de sortie 1)
      --history  afficher l&apos;historique des couleurs conservé, les plus
                 récentes en premier, un texte de valeur par ligne dans le
                 format enregistré
      --import FICHIER
                 ajouter les couleurs d&apos;un fichier de couleurs (.kvc) ou
                 d&apos;une palette (.gpl, .ase, .json, tout texte contenant
                 #rrggbb ou rgb()) en tête de l&apos;historique ; une instance
                 en cours les affiche aussitôt
      --export FICHIER
                 écrire l&apos;historique conservé, en commençant par la ligne du
                 haut, dans le format de palette que désigne son extension :
                 .gpl, .ase, .css, .scss, .json ou .txt (un texte de valeur
                 par ligne, dans le format enregistré)
      --template NOM
                 avec --export, écrire pour chaque couleur une ligne de ce
                 modèle de format, entre l&apos;en-tête et le pied de page du
                 dernier export
      --format NOM
                 avec --pick ou --history, afficher plutôt les valeurs dans
                 ce format, et avec --export, écrire le .txt dans ce
                 format ; --format help liste les noms
      --copy     avec --pick, placer aussi la valeur dans le presse-papiers ;
                 elle y reste après la fin de la commande, jusqu&apos;à ce
                 qu&apos;un autre programme prenne le presse-papiers
      --notify   avec --pick, afficher la valeur et un échantillon de la
                 couleur dans une notification du bureau
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Les paramètres sont conservés dans $XDG_CONFIG_HOME/Colvane.ini
(~/.config/Colvane.ini), l&apos;historique dans
$XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
Voir colvane(1).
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
        <translation>AA grand texte</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>aucun navigateur web ni programme de messagerie n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>impossible de lancer xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open a été interrompu</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>aucun programme n&apos;est configuré pour l&apos;ouvrir</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>le programme configuré pour l&apos;ouvrir a échoué</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open s&apos;est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>aucun serveur de notifications ne répond sur le bus de session&#xa0;: la couleur n&apos;est pas affichée dans une notification</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Exporter avec un modèle</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;En-tête (avant la première ligne)&#xa0;:</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Pied de page (après la dernière ligne)&#xa0;:</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Exporter avec le modèle «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Pipette de couleurs d&apos;écran</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>&amp;Figer et prélever</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>la capture d&apos;écran ne couvre aucun des écrans</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>la capture d&apos;écran du bureau montre %1 à une autre échelle que la sienne : les valeurs à cet endroit peuvent être des mélanges de pixels voisins</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>la capture d&apos;écran du bureau montre le pointeur à cet endroit : la valeur peut être la couleur du pointeur lui-même</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>aucun pixel n&apos;a été désigné sur l&apos;écran figé ; rien n&apos;a été prélevé</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>une ligne de couleur contient quatre nombres de 0 à 255, puis un nom</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>une ligne de couleur contient trois nombres de 0 à 255, puis un nom</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>une palette GIMP commence par une ligne «&#xa0;GIMP Palette&#xa0;»</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>les canaux doivent être RGB ou RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>aucun historique des couleurs n&apos;est conservé (Paramètres → Garder l&apos;historique est désactivé)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>impossible de lire l&apos;historique des couleurs %1 : %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import nécessite le nom d&apos;un fichier de couleurs</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>impossible d&apos;écrire l&apos;historique des couleurs %1 : %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>modèle « %1 » inconnu (colvane --format help liste les noms)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>l&apos;extension de « %1 » ne désigne aucun format de palette (%2 ; ou --template NOM)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>l&apos;historique contient au plus %1 couleurs : les %1 premières couleurs du fichier sont ajoutées, les %2 autres ne le sont pas</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>%1 couleurs CMYK sont ignorées : sans le profil de l&apos;imprimante, elles n&apos;ont pas de couleur d&apos;écran</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>le fichier ne peut pas être renommé en %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>Impossible de lire l&apos;historique des couleurs (%1), et %2 : il n&apos;est pas conservé cette fois-ci.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>Impossible de lire l&apos;historique des couleurs (%1) : il est mis de côté sous le nom %2, et un nouvel historique commence.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Garder l&apos;historique</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>Impossible de supprimer l&apos;historique des couleurs %1 : %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>Impossible d&apos;écrire l&apos;historique des couleurs (%1) ; son fichier garde la liste qu&apos;il contenait.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>le bureau vous demande d&apos;approuver le raccourci %1&#xa0;: répondez à sa boîte de dialogue</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Raccourci (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Prélever&#xa0;: glisser</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Prélever&#xa0;: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>le raccourci %1 n&apos;a pas pu être enregistré&#xa0;: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Prélever : %1 indisponible</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>Le fichier fait %1, plus que ne peut contenir un fichier de paramètres (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;». %2. Les paramètres par défaut sont utilisés et le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossible d&apos;écrire dans %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>la palette est un tableau d&apos;objets couleur</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>l&apos;entrée %1 n&apos;a ni couleur «&#xa0;hex&#xa0;» «&#xa0;#rrggbb&#xa0;», ni «&#xa0;r&#xa0;», «&#xa0;g&#xa0;» et «&#xa0;b&#xa0;» de 0 à 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>&amp;Suivre le pointeur en direct</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Suivre le pointeur et prélever sa couleur via le partage d&apos;écran du bureau</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>ce bureau ne peut pas suivre le pointeur en direct&#xa0;: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>le suivi du pointeur en direct n&apos;est pas disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>le suivi du pointeur en direct s&apos;est arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>le suivi du pointeur en direct s&apos;est arrêté&#xa0;: les moniteurs ont changé, réactivez-le</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Une nouvelle version est disponible&#xa0;: cliquez pour la télécharger</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Couleur mélangée</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Couleur mélangée&#xa0;: %1</translation>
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
        <translation>Contact&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>impossible de charger la bibliothèque de récupération de pages libcolvane-fetch.so&#xa0;: aucune annonce n&apos;est affichée</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Pipette de couleurs d&apos;écran : avis et suggestions des utilisateurs</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>impossible d&apos;écrire un courriel à %1 : %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Modèle «&#xa0;%1&#xa0;» (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune couleur pour la liste.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>La liste contient %1 couleurs&#xa0;: les %2 premières du fichier ont été importées, les %3 autres ont été ignorées.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>%1 lignes en bas de la liste ont été retirées pour leur faire de la place.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>%1 couleurs CMYK ont été ignorées&#xa0;: sans le profil de l&apos;imprimante, elles n&apos;ont pas de couleur d&apos;écran.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Fichiers de palette (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>«&#xa0;%1&#xa0;», ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>«&#xa0;%1&#xa0;», octet %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>ce n&apos;est ni un fichier texte, ni un fichier de palette dans un format que ce programme sait lire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>le fichier fait %1&#xa0;; un fichier de palette fait au plus %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriétés personnalisées CSS</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Variables SCSS</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Nom de la couleur&#xa0;: %1, valeur de la couleur&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (couleurs gérées) est activé, mais ce moniteur n&apos;annonce aucun profil de couleur&#xa0;: la valeur est celle de l&apos;écran lui-même</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (couleurs gérées) est activé, mais le profil de couleur de ce moniteur est inutilisable (%1)&#xa0;: la valeur est celle de l&apos;écran lui-même</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ hors sRGB&#xa0;: la valeur sRGB la plus proche</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>le flux du partage d&apos;écran a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire a déconnecté le partage d&apos;écran</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire a fermé le partage d&apos;écran</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire a mis fin au partage d&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>l&apos;écran partagé a disparu</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>le partage d&apos;écran ne contient aucun écran</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>impossible de démarrer PipeWire&#xa0;: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>impossible d&apos;ouvrir le flux du partage d&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire est injoignable&#xa0;: pas de réponse</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>impossible de charger la bibliothèque de partage d&apos;écran libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>le bureau partage l&apos;écran dans un espace colorimétrique autre que sRGB (HDR ou gamut étendu), dont les valeurs seraient fausses ici</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Sans cela, Wayland ne donne aux programmes aucun raccourci global&#xa0;; associez un raccourci clavier du bureau à colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>aucun portail du bureau ne répond sur le bus de session. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>le portail de ce bureau n&apos;a pas GlobalShortcuts (KDE Plasma 5.27 et GNOME 48 l&apos;ont). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>le portail du bureau n&apos;a pas répondu à la demande de raccourci</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>le portail du bureau a refusé le raccourci&#xa0;: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>la demande de raccourci a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>aucune touche à associer</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>pas de D-Bus de session&#xa0;: impossible de demander un raccourci global au portail du bureau. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Prélever la couleur sous le pointeur</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>le bureau a refusé la session de raccourcis globaux</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>le bureau a refusé le raccourci global</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>le portail du bureau n&apos;a pas pu ouvrir de session de raccourcis globaux</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>le portail du bureau n&apos;a pas pu associer le raccourci global</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>le portail du bureau n&apos;a indiqué aucune session de raccourcis globaux</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>le bureau a fermé la session de raccourcis globaux</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>le partage d&apos;écran n&apos;a envoyé aucune image en %1 s</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>impossible de conserver le descripteur de PipeWire</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>pas de D-Bus de session&#xa0;: impossible d&apos;interroger le portail du bureau (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>aucun portail du bureau ne répond sur le bus de session (installez %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>le portail du bureau ne propose pas «&#xa0;%1&#xa0;» (installez %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>le portail du bureau n&apos;a pas répondu (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>le portail du bureau a refusé «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal avec xdg-desktop-portal-gnome, -kde ou -wlr et -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>le bureau a mis fin au partage d&apos;écran</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>partage d&apos;écran</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>le partage d&apos;écran de ce bureau n&apos;indique pas où se trouve le pointeur</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>le partage d&apos;écran a été refusé</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>le partage d&apos;écran ne contient aucun moniteur</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>accès à PipeWire</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>le bureau n&apos;a donné aucun accès à PipeWire</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>le bureau n&apos;a pas pu ouvrir le partage d&apos;écran</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>le bureau n&apos;a pas pu configurer le partage d&apos;écran</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>le bureau n&apos;a pas pu démarrer le partage d&apos;écran</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>en attente du bureau&#xa0;: s&apos;il demande si Colvane peut faire des captures d&apos;écran, répondez-y</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>la capture d&apos;écran a été refusée par le bureau</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>le moteur du portail du bureau n&apos;a pas pu faire la capture d&apos;écran</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>le portail du bureau n&apos;a indiqué aucun fichier local de capture d&apos;écran (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>pas d&apos;URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>impossible de lire le fichier de capture d&apos;écran %1</translation>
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
        <translation>Aucune donnée de profil</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>La bibliothèque de gestion des couleurs n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>Les données ne sont pas un profil ICC</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>Le profil décrit des couleurs %1, pas RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>Le profil ne peut pas être converti en sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>l&apos;écran n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>C&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>C&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>C&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>C&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Copier comme</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>Vers le mixage</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Zone de mesure</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 pixel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>Moyenne 3×3</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>Moyenne 5×5</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>Moyenne 7×7</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>Moyenne 9×9</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>Moyenne 15×15</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (couleurs gérées) est activé, mais ce moniteur n&apos;annonce aucun profil de couleur&#xa0;: les valeurs sont affichées telles que l&apos;écran les fournit</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ hors sRGB&#xa0;: la valeur sRGB la plus proche</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (couleurs gérées) est activé, mais le profil de couleur de ce moniteur est inutilisable (%1)&#xa0;: les valeurs sont affichées telles que l&apos;écran les fournit</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Couleur prélevée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Un dossier porte son nom</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Il n&apos;indique pas son détenteur</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Une autre machine (%1) le détient</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>L&apos;instance dont l&apos;identifiant de processus est %1 le détient plus longtemps que ne dure une écriture</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>Les paramètres sont écrits sans leur verrou %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>le texte n&apos;est pas arrivé</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Cette fenêtre fonctionne via XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland n&apos;est pas installé&#xa0;: cette fenêtre fonctionne via XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Impossible de lire l&apos;écran&#xa0;: le prélèvement nécessite une session X11. Dans une session Wayland, seules les fenêtres des programmes X sont visibles&#xa0;; tous les autres pixels apparaissent en noir.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>impossible de charger la bibliothèque compagnon libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>format inconnu «&#xa0;%1&#xa0;» (colvane --format help liste les noms)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>aucun affichage trouvé&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n&apos;en désigne un qui réponde</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>modèle de couleur inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>un canal de couleur n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>un bloc de couleur se termine avant sa couleur</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>un fichier d&apos;échantillons Adobe commence par «&#xa0;ASEF&#xa0;» et sa version</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>ce programme ne sait pas lire la version %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>le fichier se termine au milieu de l&apos;en-tête d&apos;un bloc</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>type de bloc inconnu 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>le bloc fait %1 octets, mais seuls %2 suivent</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>le fichier se termine après %1 de ses %2 blocs</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Échantillon %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Échantillon %1&#xa0;: suit le pointeur</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Échantillon %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Échantillon %1&#xa0;: vide</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Palette standard</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Web sécurisé</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 couleurs</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>Noms IE4+</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-Système</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>Palette&#xa0;:</translation>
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
        <translation>Kevra Pipette de couleurs d&apos;écran</translation>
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
        <translation>Copie</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Mixage</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Table</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Mode de prélèvement</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Fermer </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Raccourci (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Couleurs aléatoires</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Palette standard</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Astuce</translation>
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
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland&#xa0;: la fenêtre ne peut ni se placer elle-même ni rester au premier plan. Pour prélever&#xa0;: Paramètres → Suivre le pointeur en direct (GNOME/KDE), Figer et prélever, ou un raccourci clavier du bureau pour colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>Sous Wayland, cette fenêtre ne peut ni se placer elle-même ni rester au premier plan, et la position du pointeur hors de la fenêtre n&apos;est disponible que par le partage d&apos;écran&#xa0;: dans GNOME et KDE, «&#xa0;Paramètres → Suivre le pointeur en direct&#xa0;» le demande une fois au bureau (le bureau retient votre choix), et la couleur suit ensuite le pointeur en direct&#xa0;; pendant que l&apos;écran est partagé, le bureau affiche un avis de partage. Là où le bureau propose des raccourcis globaux via son portail (KDE Plasma 5.27, GNOME 48), le raccourci fonctionne&#xa0;: le bureau gère son association, que vous pouvez aussi y modifier&#xa0;; sans suivi en direct, le raccourci fige l&apos;écran puis prélève la couleur.
Pour prélever une couleur&#xa0;: Paramètres → Figer et prélever, faire glisser un échantillon (mode «&#xa0;Glisser-déposer&#xa0;») ou définir un raccourci clavier du bureau qui lance colvane --pick&#xa0;:
  sway&#xa0;: bindsym Mod4+c exec colvane --pick
  GNOME&#xa0;: Paramètres → Clavier → Raccourcis clavier → Voir et personnaliser les raccourcis → Raccourcis personnalisés → +, saisissez colvane --pick comme commande, puis définissez le raccourci.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Panneau de prélèvement</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Barre d&apos;échantillons</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>L&apos;écran autour du pointeur, agrandi&#xa0;; le réticule marque le pixel échantillonné</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Coordonnées du pointeur</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Valeur de la couleur sous le pointeur</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Format de la valeur</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Valeur sélectionnée</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Couleurs prélevées</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>Les touches fléchées déplacent le pointeur d&apos;un pixel (de dix avec Maj)&#xa0;; Entrée ou Espace prélève la couleur</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Bienvenue dans Kevra Pipette de couleurs d&apos;écran<byte value="xd"/>
Vous pouvez prélever la couleur de n&apos;importe quel point de l&apos;écran de deux façons&#xa0;:<byte value="xd"/>
<byte value="xd"/>
1. Placez la souris sur un point de l&apos;écran et appuyez sur votre raccourci (Alt+C par défaut).<byte value="xd"/>
2. Après avoir choisi Paramètres → Mode de prélèvement → Glisser-déposer, faites glisser l&apos;un des 9 échantillons sur un point de l&apos;écran<byte value="xd"/>
et relâchez le bouton de la souris pour prélever.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Tapez un raccourci
ci-dessous</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland&#xa0;: via le bureau</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>Sous Wayland, ce raccourci appartient au bureau&#xa0;: la touche choisie ici ne lui est proposée que tant qu&apos;il n&apos;a pas sa propre association. Modifiez-le dans les paramètres de raccourcis du bureau (KDE&#xa0;: Configuration du système → Raccourcis).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Modèles de format</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modèle&#xa0;:</translation>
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
        <translation>{R} {G} {B}&#xa0;: 0–255
{RR} {GG} {BB}, {rr} {gg} {bb}&#xa0;: hexa
{r} {g} {b}&#xa0;: 0–1
{h} {s} {l}&#xa0;: HSL
{hv} {sv} {v}&#xa0;: HSV
{okl} {okc} {okh}&#xa0;: OKLCH
{labl} {laba} {labb}&#xa0;: Lab
Décimales&#xa0;: {r:.2}&#xa0;; accolades&#xa0;: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Bleu acier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Modèles de format...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>position %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>Le modèle n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d&apos;un format intégré</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Un modèle nommé «&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>Le modèle est vide</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>le modèle «&#xa0;%1&#xa0;» du fichier de paramètres est ignoré&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Copier au prélèvement</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>aucune touche à intercepter</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>la touche n&apos;existe pas sur ce clavier</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>un autre programme utilise déjà cette combinaison de touches</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>le serveur X a refusé l&apos;interception de la touche (erreur %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>pas de connexion à l&apos;affichage X</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>le serveur X n&apos;a pas l&apos;extension %1&#xa0;; l&apos;échantillonneur examine chaque image de l&apos;affichage au lieu d&apos;attendre des changements</translation>
    </message>
</context>
</TS>
