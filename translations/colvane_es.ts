<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Menú del sistema</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Enrollar</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Desenrollar</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Notificar al capturar</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>El archivo ocupa %1; un archivo de colores ocupa como máximo %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Archivos de colores Kevra (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>La lista admite como máximo %1 colores: se abrieron las primeras %1 líneas del archivo; las otras %2 líneas, no.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Contraste con la fila siguiente: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (gestión del color)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>«}» no cierra nada; escriba «}}» para una llave</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>«{» no está cerrada; escriba «{{» para una llave</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Falta un nombre de marcador</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Marcador desconocido «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>«%1» no admite decimales</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Los decimales se escriben «:.N», con N de 0 a 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>Se esperaba «}»</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() contiene tres números de 0 a 255 o porcentajes, después como máximo un valor alfa, y se cierra en su misma línea</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>no se encontró ningún color: ni #rgb, ni #rrggbb, ni #rrggbbaa, ni rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>opción desconocida «%1» (consulte colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>la opción «%1» necesita un valor (consulte colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>argumento inesperado «%1» (consulte colvane --help)</translation>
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
        <translation>Uso: %1 [OPCIÓN]
Selector de color de pantalla: muestra el color bajo el puntero del ratón y
lo captura con un atajo (Alt+C si no se ha cambiado) o arrastrando una
muestra.

      --pick     capturar un color de la pantalla congelada: se pide a una
                 instancia en ejecución que lo capture (salida 0); si no
                 hay ninguna, haga clic en un píxel y se escribe el texto
                 de su valor en el formato guardado (salida 0); Esc o un
                 clic derecho cancela (salida 1)
      --history  escribir el historial de colores guardado, los más
                 recientes primero, un texto de valor por línea en el
                 formato guardado
      --import ARCHIVO
                 añadir los colores de un archivo de colores (.kvc) o de
                 una paleta (.gpl, .ase, .json, cualquier texto con
                 #rrggbb o rgb()) al principio del historial; una
                 instancia en ejecución los muestra al momento
      --export ARCHIVO
                 escribir el historial guardado, empezando por la fila
                 superior, en el formato de paleta que indica su extensión:
                 .gpl, .ase, .css, .scss, .json o .txt (un texto de valor
                 por línea, en el formato guardado)
      --template NOMBRE
                 con --export, escribir una fila de esta plantilla de
                 formato por cada color, entre el encabezado y el pie de
                 la última exportación
      --format NOMBRE
                 con --pick o --history, escribir los valores en este
                 formato en lugar del guardado, y con --export, escribir
                 en él el .txt; --format help muestra los nombres
      --copy     con --pick, poner además el valor en el portapapeles;
                 permanece allí después de terminar la orden, hasta que
                 otro programa tome el portapapeles
      --notify   con --pick, mostrar el valor y una muestra del color en
                 una notificación del escritorio
  -h, --help     mostrar esta ayuda y salir
  -v, --version  mostrar la versión y salir

La configuración se guarda en $XDG_CONFIG_HOME/Colvane.ini
(~/.config/Colvane.ini), y el historial en
$XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
Consulte colvane(1).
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
        <translation>No cumple</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>no se ha encontrado ningún navegador web ni programa de correo</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>no se puede iniciar xdg-open</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open se ha interrumpido</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>no hay ningún programa configurado para abrirlo</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>el programa configurado para abrirlo ha fallado</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open ha terminado con el estado %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>ningún servidor de notificaciones responde en el bus de sesión: el color no se muestra en una notificación</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Exportar con una plantilla</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Encabezado (antes de la primera fila):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Pie (después de la última fila):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Exportar con la plantilla «%1»</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Selector de color de pantalla</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>&amp;Congelar y capturar</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>la captura de pantalla no cubre ninguna de las pantallas</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>la captura de pantalla del escritorio muestra %1 a una escala distinta de la suya: ahí los valores pueden ser mezclas de píxeles vecinos</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>la captura de pantalla del escritorio muestra aquí el puntero: el valor puede ser el color del propio puntero</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>no se ha señalado ningún píxel en la pantalla congelada; no se ha capturado nada</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>una línea de color contiene cuatro números de 0 a 255 y después un nombre</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>una línea de color contiene tres números de 0 a 255 y después un nombre</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>una paleta de GIMP empieza con una línea «GIMP Palette»</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>los canales deben ser RGB o RGBA</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>no se guarda ningún historial de colores (Configuración → Guardar historial está desactivado)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>no se puede leer el historial de colores %1: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import necesita el nombre de un archivo de colores</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>no se puede escribir el historial de colores %1: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>plantilla «%1» desconocida (colvane --format help muestra los nombres)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>la extensión de «%1» no corresponde a ningún formato de paleta (%2; o --template NOMBRE)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>el historial admite como máximo %1 colores: se añaden los primeros %1 colores del archivo; los otros %2, no</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>se omiten %1 colores CMYK: sin el perfil de la impresora no tienen color de pantalla</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>no se puede cambiar el nombre del archivo a %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>No se puede leer el historial de colores (%1) y %2: esta vez no se guarda.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>No se puede leer el historial de colores (%1): se conserva como %2 y se empieza uno nuevo.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Guardar historial</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>No se puede eliminar el historial de colores %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>No se puede escribir el historial de colores (%1); su archivo conserva la lista que tenía.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>el escritorio le pide que apruebe el atajo %1: responda a su diálogo</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Atajo (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Captura: arrastre</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Captura: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>no se pudo registrar el atajo %1: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Captura: %1 no disponible</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>El archivo ocupa %1, más de lo que puede contener un archivo de configuración (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>No se puede leer «%1». %2. Se usa la configuración predeterminada y el archivo se deja como está.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>No se puede escribir en %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>la paleta es una matriz de objetos de color</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>la entrada %1 no tiene un color «hex» «#rrggbb» ni «r», «g» y «b» de 0 a 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Seguir el puntero en &amp;vivo</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>Seguir el puntero y capturar su color mediante la compartición de pantalla del escritorio</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>este escritorio no puede seguir el puntero en vivo: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>el seguimiento del puntero en vivo no está disponible: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>el seguimiento del puntero en vivo se ha detenido: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>el seguimiento del puntero en vivo se ha detenido: los monitores han cambiado, actívelo de nuevo</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Hay una versión nueva: pulse para descargarla</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Color mezclado</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Color mezclado: %1</translation>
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
        <translation>Contacto: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>no se puede cargar la biblioteca de descarga de páginas libcolvane-fetch.so: no se muestran avisos</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Selector de color de pantalla: opiniones y sugerencias de los usuarios</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>no se puede escribir un correo a %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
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
        <translation>Plantilla «%1» (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>«%1» no contiene ningún color para la lista.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>La lista admite %1 colores: se importaron los primeros %2 del archivo y se omitieron los otros %3.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>Se quitaron %1 filas del final de la lista para hacerles sitio.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>Se omitieron %1 colores CMYK: sin el perfil de la impresora no tienen color de pantalla.</translation>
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
        <translation>Archivos de paleta (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>«%1», línea %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>«%1», byte %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>no es un archivo de texto ni un archivo de paleta en un formato que este programa pueda leer</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>el archivo ocupa %1; un archivo de paleta ocupa como máximo %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propiedades personalizadas de CSS</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Variables de SCSS</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto sin formato</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Nombre del color: %1, valor del color: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (gestión del color) está activado, pero este monitor no anuncia ningún perfil de color: el valor es el propio de la pantalla</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (gestión del color) está activado, pero el perfil de color de este monitor no se puede usar (%1): el valor es el propio de la pantalla</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ fuera de sRGB: el valor sRGB más cercano</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>el flujo de la compartición de pantalla ha fallado: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire ha desconectado la compartición de pantalla</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>no se puede contactar con PipeWire: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire ha cerrado la compartición de pantalla</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire ha terminado la compartición de pantalla: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>la pantalla compartida ya no existe</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>la compartición de pantalla no contiene ninguna pantalla</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>no se puede iniciar PipeWire: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>no se puede abrir el flujo de la compartición de pantalla: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>no se puede contactar con PipeWire: sin respuesta</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>no se puede cargar la biblioteca de compartición de pantalla libcolvane-pipewire.so</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>el escritorio comparte la pantalla en un espacio de color distinto de sRGB (HDR o una gama amplia), cuyos valores aquí serían incorrectos</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Sin ello, Wayland no da a los programas ningún atajo global; asigne un atajo del escritorio a colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>ningún portal del escritorio responde en el bus de sesión. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>el portal de este escritorio no tiene GlobalShortcuts (KDE Plasma 5.27 y GNOME 48 lo tienen). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>el portal del escritorio no ha respondido a la solicitud de atajo</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>el portal del escritorio ha rechazado el atajo: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>la solicitud de atajo ha fallado: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>ninguna tecla que asignar</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>no hay D-Bus de sesión: no se puede pedir un atajo global al portal del escritorio. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>Capturar el color bajo el puntero</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>el escritorio ha rechazado la sesión de atajos globales</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>el escritorio ha rechazado el atajo global</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>el portal del escritorio no ha podido abrir una sesión de atajos globales</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>el portal del escritorio no ha podido asignar el atajo global</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>el portal del escritorio no ha indicado ninguna sesión de atajos globales</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>el escritorio ha cerrado la sesión de atajos globales</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>la compartición de pantalla no ha enviado ninguna imagen en %1 s</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>no se puede conservar el descriptor de PipeWire</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>no hay D-Bus de sesión: no se puede consultar al portal del escritorio (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>ningún portal del escritorio responde en el bus de sesión (instale %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>el portal del escritorio no ofrece «%1» (instale %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>el portal del escritorio no ha respondido (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>el portal del escritorio ha rechazado «%1»: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal con xdg-desktop-portal-gnome, -kde o -wlr y -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>el escritorio ha terminado la compartición de pantalla</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>compartición de pantalla</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>la compartición de pantalla de este escritorio no indica dónde está el puntero</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>se ha rechazado la compartición de pantalla</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>la compartición de pantalla no contiene ningún monitor</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>acceso a PipeWire</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>el escritorio no ha dado acceso a PipeWire</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>el escritorio no ha podido abrir la compartición de pantalla</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>el escritorio no ha podido configurar la compartición de pantalla</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>el escritorio no ha podido iniciar la compartición de pantalla</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>esperando al escritorio: si pregunta si Colvane puede hacer capturas de pantalla, responda allí</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>el escritorio ha rechazado la captura de pantalla</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>el motor del portal del escritorio no ha podido hacer la captura de pantalla</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>el portal del escritorio no ha indicado ningún archivo local de captura de pantalla (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>sin URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>no se ha podido leer el archivo de captura de pantalla %1</translation>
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
        <translation>Sin datos de perfil</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>La biblioteca de gestión del color no ha podido iniciarse</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>Los datos no son un perfil ICC</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>El perfil describe colores %1, no RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>El perfil no se puede convertir a sRGB</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>no se ha podido leer la pantalla</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Es un socket, no un archivo</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>No es un archivo normal</translation>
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
        <translation>A la mezcla</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 píxel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>Promedio 3×3</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>Promedio 5×5</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>Promedio 7×7</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>Promedio 9×9</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>Promedio 15×15</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (gestión del color) está activado, pero este monitor no anuncia ningún perfil de color: los valores se muestran tal como los da la pantalla</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ fuera de sRGB: el valor sRGB más cercano</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (gestión del color) está activado, pero el perfil de color de este monitor no se puede usar (%1): los valores se muestran tal como los da la pantalla</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Color capturado: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Una carpeta tiene su nombre</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>No indica quién lo tiene</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Otra máquina (%1) lo tiene</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>La instancia con el ID de proceso %1 lo retiene más tiempo del que tarda una escritura</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>La configuración se escribe sin su bloqueo %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>el texto no ha llegado</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Esta ventana funciona a través de XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland no está instalado: esta ventana funciona a través de XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>No se puede leer la pantalla: la captura necesita una sesión X11. En una sesión Wayland solo se ven las ventanas de los programas X; todos los demás píxeles aparecen en negro.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>no se puede cargar la biblioteca complementaria libKVline.so</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>formato desconocido «%1» (colvane --format help muestra los nombres)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>no se ha encontrado ninguna pantalla: ni DISPLAY ni WAYLAND_DISPLAY indican una que responda</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>modelo de color desconocido «%1»</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>un canal de color no es un número</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>un bloque de color termina antes de su color</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>un archivo de muestras de Adobe empieza con «ASEF» y su versión</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>este programa no lee la versión %1</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>el archivo termina dentro de la cabecera de un bloque</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>tipo de bloque desconocido 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>el bloque mide %1 bytes, pero solo siguen %2</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>el archivo termina después de %1 de sus %2 bloques</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Muestra %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Muestra %1: sigue al puntero</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Muestra %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Muestra %1: vacía</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Paleta estándar</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Web segura</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 colores</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>Nombres IE4+</translation>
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
        <translation>Kevra Selector de color de pantalla</translation>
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
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>色盘</source>
        <translation>Tabla</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Cerrar </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Atajo (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Colores aleatorios</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Paleta estándar</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>Consejo</translation>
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
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Arrastrar muestra</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: la ventana no puede colocarse sola ni mantenerse encima. Para capturar: Configuración → Seguir el puntero en vivo (GNOME/KDE), Congelar y capturar, o un atajo del escritorio para colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>En Wayland, esta ventana no puede colocarse sola ni mantenerse encima, y la posición del puntero fuera de la ventana solo está disponible mediante la compartición de pantalla: en GNOME y KDE, «Configuración → Seguir el puntero en vivo» lo pide una vez al escritorio (el escritorio recuerda su elección) y, a partir de entonces, el color sigue al puntero en vivo; mientras se comparte la pantalla, el escritorio muestra un aviso de compartición. Donde el escritorio ofrece atajos globales mediante su portal (KDE Plasma 5.27, GNOME 48), el atajo funciona: el escritorio gestiona su asignación, que también puede cambiar allí; sin el seguimiento en vivo, el atajo congela la pantalla y luego captura el color.
Para capturar un color: Configuración → Congelar y capturar, arrastre una muestra (modo «Arrastrar muestra») o configure un atajo del escritorio que ejecute colvane --pick:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Configuración → Teclado → Atajos del teclado → Ver y personalizar atajos → Atajo personalizado → +, escriba colvane --pick como comando y luego establezca el atajo.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Panel de captura</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Bandeja de muestras</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>La pantalla alrededor del puntero, ampliada; la cruz marca el píxel muestreado</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Coordenadas del puntero</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Valor del color bajo el puntero</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Formato del valor</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Valor seleccionado</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Colores capturados</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rojo</translation>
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
        <translation>Las teclas de flecha mueven el puntero un píxel (diez con Mayús); Intro o Espacio captura el color</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Bienvenido a Kevra Selector de color de pantalla<byte value="xd"/>
Puede capturar el color de cualquier punto de la pantalla de dos maneras:<byte value="xd"/>
<byte value="xd"/>
1. Mueva el ratón a un punto de la pantalla y pulse su atajo (Alt+C de forma predeterminada).<byte value="xd"/>
2. Tras elegir Configuración → Modo de captura → Arrastrar muestra, arrastre cualquiera de las 9 muestras a un punto de la pantalla<byte value="xd"/>
y suelte el botón del ratón para capturar.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Escriba un atajo
en el campo de abajo</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: vía escritorio</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>En Wayland, el escritorio es el dueño de este atajo: la tecla elegida aquí solo se le ofrece mientras no tenga una asignación propia. Cámbielo en la configuración de atajos del escritorio (KDE: Preferencias del sistema → Accesos rápidos).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Plantillas de formato</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Plantilla:</translation>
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
Decimales: {r:.2}; llaves: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Azul acero: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Plantillas de formato...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>posición %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>La plantilla no tiene nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>«%1» es el nombre de un formato integrado</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Ya existe una plantilla llamada «%1»</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>La plantilla está vacía</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>se omite la plantilla «%1» del archivo de configuración: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Copiar al capturar</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>ninguna tecla que reservar</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>la tecla no está en este teclado</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>otro programa ya tiene reservada esta combinación de teclas</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>el servidor X ha rechazado la reserva de la tecla (error %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>sin conexión con la pantalla X</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>el servidor X no tiene la extensión %1; el muestreador examina cada fotograma de la pantalla en lugar de esperar cambios</translation>
    </message>
</context>
</TS>
