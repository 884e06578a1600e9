<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Systeemmenu</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Oprollen</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Uitrollen</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Melding bij opnemen</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>Het is %1; een kleurbestand is hoogstens %2</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Kevra-kleurbestanden (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>De lijst bevat hoogstens %1 kleuren: de eerste %1 regels van het bestand zijn geopend, de overige %2 regels niet.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Contrast met de volgende rij: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (kleurbeheer)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos; sluit niets af; schrijf &apos;}}&apos; voor een accolade</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos; wordt niet gesloten; schrijf &apos;{{&apos; voor een accolade</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Er ontbreekt een veldnaam</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Onbekend veld &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos; accepteert geen decimalen</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Decimalen worden geschreven als &apos;:.N&apos;, met N van 0 tot en met 6</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>&apos;}&apos; verwacht</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() bevat drie getallen van 0 tot 255 of percentages, daarna hoogstens een alfawaarde, en wordt op dezelfde regel gesloten</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>geen kleur gevonden: geen #rgb, #rrggbb, #rrggbbaa of rgb()</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>onbekende optie &quot;%1&quot; (zie colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>optie &quot;%1&quot; vereist een waarde (zie colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>onverwacht argument &quot;%1&quot; (zie colvane --help)</translation>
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
        <translation>Gebruik: %1 [OPTIE]
Schermkleurkiezer: toont de kleur onder de muisaanwijzer en neemt die op met
een sneltoets (Alt+C, tenzij gewijzigd) of door een staal te slepen.

      --pick     één kleur opnemen uit het bevroren scherm: een al draaiend
                 exemplaar wordt gevraagd op te nemen (afsluitcode 0); draait
                 er geen, klik dan op een pixel, waarna de waardetekst ervan
                 in de opgeslagen indeling wordt afgedrukt (afsluitcode 0);
                 Esc of een rechtermuisklik annuleert (afsluitcode 1)
      --history  de bewaarde kleurgeschiedenis afdrukken, nieuwste eerst,
                 één waardetekst per regel in de opgeslagen indeling
      --import BESTAND
                 de kleuren van een kleurbestand (.kvc) of een palet (.gpl,
                 .ase, .json, elke tekst met #rrggbb of rgb()) bovenaan aan
                 de geschiedenis toevoegen; een draaiend exemplaar toont ze
                 meteen
      --export BESTAND
                 de bewaarde geschiedenis, bovenste rij eerst, wegschrijven
                 als palet in de indeling die de extensie aangeeft: .gpl,
                 .ase, .css, .scss, .json of .txt (één waardetekst per
                 regel, in de opgeslagen indeling)
      --template NAAM
                 met --export per kleur een regel van dit indelingssjabloon
                 schrijven, tussen de koptekst en de voettekst van de
                 laatste export
      --format NAAM
                 met --pick of --history de waarden in plaats daarvan in
                 deze indeling afdrukken, en met --export de .txt in deze
                 indeling schrijven; --format help toont de namen
      --copy     met --pick de waarde ook op het klembord zetten; ze blijft
                 daar nadat de opdracht is beëindigd, tot een ander programma
                 het klembord overneemt
      --notify   met --pick de waarde en een staal van de kleur in een
                 bureaubladmelding tonen
  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten

Instellingen worden bewaard in $XDG_CONFIG_HOME/Colvane.ini
(~/.config/Colvane.ini), de geschiedenis in
$XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/).
Zie colvane(1).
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
        <translation>AA grote tekst</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Onvoldoende</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>er is geen webbrowser of e-mailprogramma gevonden</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>xdg-open kan niet worden gestart</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open is afgebroken</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>er is geen programma ingesteld om het te openen</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>het programma dat is ingesteld om het te openen, is mislukt</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open is beëindigd met status %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>geen meldingenserver antwoordt op de sessiebus: de kleur wordt niet in een melding getoond</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Exporteren met een sjabloon</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Koptekst (vóór de eerste regel):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Voettekst (na de laatste regel):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>Exporteren met het sjabloon &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Schermkleurkiezer</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>Opnemen uit &amp;bevroren scherm</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>de schermafdruk bedekt geen van de schermen</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>de schermafdruk van het bureaublad toont %1 op een andere schaal dan de eigen schaal: de waarden daar kunnen mengsels van naburige pixels zijn</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>de schermafdruk van het bureaublad toont hier de aanwijzer: de waarde kan de eigen kleur van de aanwijzer zijn</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>er is op het bevroren scherm naar geen enkele pixel gewezen; er is niets opgenomen</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>een kleurregel bevat vier getallen van 0 tot 255, gevolgd door een naam</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>een kleurregel bevat drie getallen van 0 tot 255, gevolgd door een naam</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>een GIMP-palet begint met een regel &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>de kanalen moeten RGB of RGBA zijn</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>er wordt geen kleurgeschiedenis bewaard (Instellingen → Geschiedenis bewaren staat uit)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>de kleurgeschiedenis %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import heeft de naam van een kleurbestand nodig</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>de kleurgeschiedenis %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>onbekend sjabloon &quot;%1&quot; (colvane --format help toont de namen)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>de extensie van &quot;%1&quot; duidt geen paletindeling aan (%2; of --template NAAM)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>de geschiedenis bevat hoogstens %1 kleuren: de eerste %1 kleuren van het bestand worden toegevoegd, de overige %2 niet</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>%1 CMYK-kleuren worden overgeslagen: zonder het profiel van de printer hebben ze geen schermkleur</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>het bestand kan niet worden hernoemd naar %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>De kleurgeschiedenis kan niet worden gelezen (%1), en %2: ze wordt deze keer niet bewaard.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>De kleurgeschiedenis kan niet worden gelezen (%1): ze wordt bewaard als %2, en er wordt een nieuwe begonnen.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Geschiedenis bewaren</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>De kleurgeschiedenis %1 kan niet worden verwijderd: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>De kleurgeschiedenis kan niet worden geschreven (%1); het bestand behoudt de lijst die het had.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>het bureaublad vraagt u de sneltoets %1 goed te keuren: beantwoord het dialoogvenster ervan</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Sneltoets (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Opnemen: slepen</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Opnemen: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>de sneltoets %1 kon niet worden geregistreerd: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Opnemen: %1 niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>Het is %1, meer dan een instellingenbestand mag bevatten (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>Kan &quot;%1&quot; niet lezen. %2. De standaardinstellingen worden gebruikt en het bestand blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Kan niet schrijven naar %1. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>het palet is een array van kleurobjecten</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>item %1 heeft geen &quot;hex&quot;-kleur &quot;#rrggbb&quot; en geen &quot;r&quot;, &quot;g&quot; en &quot;b&quot; van 0 tot 255</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>Aanwijzer &amp;live volgen</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>De aanwijzer volgen en de kleur ervan opnemen via de schermdeling van het bureaublad</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>dit bureaublad kan de aanwijzer niet live volgen: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>de aanwijzer live volgen is niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>het live volgen van de aanwijzer is gestopt: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>het live volgen van de aanwijzer is gestopt: de beeldschermen zijn gewijzigd, schakel het opnieuw in</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Er is een nieuwe versie: klik om te downloaden</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Gemengde kleur</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Gemengde kleur: %1</translation>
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
        <translation>kan de bibliotheek voor het ophalen van pagina&apos;s libcolvane-fetch.so niet laden: er worden geen berichten getoond</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Schermkleurkiezer: feedback van gebruikers</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>kan geen e-mail aan %1 schrijven: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan %1 niet openen: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>Sjabloon &quot;%1&quot; (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>&quot;%1&quot; bevat geen kleur voor de lijst.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>De lijst bevat %1 kleuren: de eerste %2 uit het bestand zijn geïmporteerd, de overige %3 weggelaten.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>Om ruimte te maken zijn %1 rijen onderaan de lijst verwijderd.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>%1 CMYK-kleuren zijn overgeslagen: zonder het profiel van de printer hebben ze geen schermkleur.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Paletbestanden (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>&quot;%1&quot;, regel %2: %3</translation>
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
        <translation>dit is geen tekstbestand en ook geen paletbestand in een indeling die dit programma kan lezen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>het is %1; een paletbestand is hoogstens %2</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-palet</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Aangepaste CSS-eigenschappen</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS-variabelen</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Platte tekst</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Kleurnaam: %1, kleurwaarde: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (kleurbeheer) staat aan, maar dit beeldscherm meldt geen kleurprofiel: de waarde is die van het scherm zelf</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (kleurbeheer) staat aan, maar het kleurprofiel van dit beeldscherm is niet bruikbaar (%1): de waarde is die van het scherm zelf</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ buiten sRGB: de dichtstbijzijnde sRGB-waarde</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>de stream van de schermdeling is mislukt: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire heeft de schermdeling verbroken</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire is niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire heeft de schermdeling gesloten</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire heeft de schermdeling beëindigd: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>het gedeelde scherm is verdwenen</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>de schermdeling bevat geen scherm</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>PipeWire kan niet worden gestart: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>de stream van de schermdeling kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire is niet bereikbaar: geen antwoord</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>kan de schermdelingsbibliotheek libcolvane-pipewire.so niet laden</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>het bureaublad deelt het scherm in een andere kleurruimte dan sRGB (HDR of een breed gamma), waarvan de waarden hier onjuist zouden zijn</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Zonder dit geeft Wayland programma&apos;s geen globale sneltoets; koppel een bureaubladsneltoets aan colvane --pick</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>geen bureaubladportaal antwoordt op de sessiebus. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>het portaal van dit bureaublad heeft geen GlobalShortcuts (KDE Plasma 5.27 en GNOME 48 hebben het wel). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>het bureaubladportaal heeft niet geantwoord op het sneltoetsverzoek</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>het bureaubladportaal heeft de sneltoets geweigerd: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>het sneltoetsverzoek is mislukt: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>geen toets om te koppelen</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>geen sessie-D-Bus: het bureaubladportaal kan niet om een globale sneltoets worden gevraagd. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>De kleur onder de aanwijzer opnemen</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>het bureaublad heeft de sessie voor globale sneltoetsen geweigerd</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>het bureaublad heeft de globale sneltoets geweigerd</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>het bureaubladportaal kon geen sessie voor globale sneltoetsen openen</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>het bureaubladportaal kon de globale sneltoets niet koppelen</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>het bureaubladportaal heeft geen sessie voor globale sneltoetsen genoemd</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>het bureaublad heeft de sessie voor globale sneltoetsen gesloten</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>de schermdeling heeft binnen %1 s geen beeld gestuurd</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>kan de descriptor van PipeWire niet bewaren</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>geen sessie-D-Bus: het bureaubladportaal kan niet worden bevraagd (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>geen bureaubladportaal antwoordt op de sessiebus (installeer %1)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>het bureaubladportaal biedt geen %1 (installeer %2)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>het bureaubladportaal heeft niet geantwoord (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>het bureaubladportaal heeft %1 geweigerd: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal met xdg-desktop-portal-gnome, -kde, of -wlr en -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>het bureaublad heeft de schermdeling beëindigd</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>schermdeling</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>de schermdeling van dit bureaublad geeft niet door waar de aanwijzer is</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>de schermdeling is geweigerd</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>de schermdeling bevat geen beeldscherm</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>PipeWire-toegang</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>het bureaublad heeft geen PipeWire-toegang gegeven</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>het bureaublad kon de schermdeling niet openen</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>het bureaublad kon de schermdeling niet instellen</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>het bureaublad kon de schermdeling niet starten</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>wachten op het bureaublad: als het vraagt of Colvane schermafdrukken mag maken, antwoord daar</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>de schermafdruk is op het bureaublad geweigerd</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>de backend van het bureaubladportaal kon de schermafdruk niet maken</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>het bureaubladportaal heeft geen lokaal schermafdrukbestand genoemd (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>geen URI</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>het schermafdrukbestand %1 kon niet worden gelezen</translation>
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
        <translation>Geen profielgegevens</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>De kleurbeheerbibliotheek kon niet starten</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>De gegevens zijn geen ICC-profiel</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>Het profiel beschrijft %1-kleuren, geen RGB</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>Het profiel kan niet naar sRGB worden omgezet</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>het scherm kon niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Het is een map, geen bestand</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Het is een named pipe, geen bestand</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Het is geen gewoon bestand</translation>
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
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Kopiëren als</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>Naar mixer</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Monstergrootte</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 pixel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>3×3 gemiddeld</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>5×5 gemiddeld</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>7×7 gemiddeld</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>9×9 gemiddeld</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>15×15 gemiddeld</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (kleurbeheer) staat aan, maar dit beeldscherm meldt geen kleurprofiel: waarden worden getoond zoals het scherm ze heeft</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ buiten sRGB: de dichtstbijzijnde sRGB-waarde</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (kleurbeheer) staat aan, maar het kleurprofiel van dit beeldscherm is niet bruikbaar (%1): waarden worden getoond zoals het scherm ze heeft</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Opgenomen: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Er bestaat een map met die naam</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Het vermeldt niet wie het bezit</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Een andere machine (%1) bezit het</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>Het exemplaar met proces-ID %1 houdt het langer vast dan een schrijfactie duurt</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>De instellingen worden geschreven zonder hun vergrendelingsbestand %1. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>de tekst is niet aangekomen</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kan niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Dit venster draait via XWayland. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland is niet geïnstalleerd: dit venster draait via XWayland. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Kan het scherm niet lezen: opnemen vereist een X11-sessie. In een Wayland-sessie zijn alleen de vensters van X-programma&apos;s zichtbaar; alle andere pixels worden zwart weergegeven.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>kan de begeleidende bibliotheek libKVline.so niet laden</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>onbekende indeling &quot;%1&quot; (colvane --format help toont de namen)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>geen display gevonden: DISPLAY noch WAYLAND_DISPLAY noemt er een die antwoordt</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>onbekend kleurmodel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>een kleurkanaal is geen getal</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>een kleurblok eindigt vóór zijn kleur</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>een Adobe-stalenbestand begint met &quot;ASEF&quot; en zijn versie</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>versie %1 kan dit programma niet lezen</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>het bestand eindigt midden in de kop van een blok</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>onbekend bloktype 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>het blok is %1 bytes lang, maar er volgen er maar %2</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>het bestand eindigt na %1 van zijn %2 blokken</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Staal %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Staal %1: volgt de aanwijzer</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Staal %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Staal %1: leeg</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Standaardpalet</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Webveilig</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 kleuren</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>IE4+-namen</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-Systeem</translation>
    </message>
    <message>
        <source>选择色盘类型</source>
        <translation>Palet:</translation>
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
        <translation>Kevra Schermkleurkiezer</translation>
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
        <translation>Palet</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Opnamemethode</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Sluiten </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Sneltoets (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Willekeurige stalen</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Standaardpalet</translation>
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
        <translation>Tips</translation>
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
        <translation>Uit</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Staal slepen</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: het venster kan zichzelf niet plaatsen of bovenop blijven. Opnemen: Instellingen → Aanwijzer live volgen (GNOME/KDE), Opnemen uit bevroren scherm, of een bureaubladsneltoets voor colvane --pick</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>Onder Wayland kan dit venster zichzelf niet plaatsen of bovenop blijven, en de positie van de aanwijzer buiten het venster is alleen via schermdeling beschikbaar: in GNOME en KDE vraagt Instellingen → Aanwijzer live volgen het bureaublad daar één keer om (het bureaublad onthoudt uw keuze), en vanaf dan volgt de kleur de aanwijzer live; zolang het scherm gedeeld wordt, laat het bureaublad zien dat er gedeeld wordt. Waar het bureaublad via zijn portaal globale sneltoetsen aanbiedt (KDE Plasma 5.27, GNOME 48), werkt de sneltoets: het bureaublad beheert de koppeling, die u daar ook kunt wijzigen; zonder live volgen bevriest de sneltoets het scherm en neemt dan de kleur op.
Een kleur opnemen: Instellingen → Opnemen uit bevroren scherm, een staal slepen (methode Staal slepen), of een bureaubladsneltoets instellen die colvane --pick uitvoert:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Instellingen → Toetsenbord → Sneltoetsen → Sneltoetsen bekijken en aanpassen → Aangepaste sneltoetsen → +, voer colvane --pick in als opdracht en stel daarna de sneltoets in.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Opnamepaneel</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Stalenbalk</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Vergrootglas</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>Het scherm rond de aanwijzer, vergroot; het dradenkruis markeert de bemonsterde pixel</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>Aanwijzercoördinaten</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>Kleurwaarde onder de aanwijzer</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Waarde-indeling</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Geselecteerde waarde</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Opgenomen kleuren</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>De pijltjestoetsen verplaatsen de aanwijzer één pixel (tien met Shift); Enter of spatie neemt de kleur op</translation>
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
        <translation>Welkom bij Kevra Schermkleurkiezer<byte value="xd"/>
U kunt de kleur van elk punt op het scherm op twee manieren opnemen:<byte value="xd"/>
<byte value="xd"/>
1. Beweeg de muis naar een punt op het scherm en druk op uw sneltoets (standaard Alt+C).<byte value="xd"/>
2. Kies Instellingen → Opnamemethode → Staal slepen en sleep dan een van de 9 stalen naar een punt op het scherm<byte value="xd"/>
en laat de muisknop los om de kleur op te nemen.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Voer een sneltoets in
in het vak hieronder</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: via bureaublad</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>Onder Wayland is deze sneltoets van het bureaublad: de hier gekozen toets wordt er alleen aan aangeboden zolang het zelf geen koppeling heeft. Wijzig de sneltoets in de sneltoetsinstellingen van het bureaublad (KDE: Systeeminstellingen → Sneltoetsen).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annul.</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Indelingssjablonen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Sjabloon:</translation>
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
Decimalen: {r:.2}; accolades: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annul.</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Staalblauw: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Indelingssjablonen...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>positie %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>Het sjabloon heeft geen naam</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; is de naam van een ingebouwde indeling</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>Er bestaat al een sjabloon met de naam &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>Het sjabloon is leeg</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>het sjabloon &quot;%1&quot; in het instellingenbestand wordt overgeslagen: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Kopiëren bij opnemen</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>geen toets om te reserveren</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>de toets zit niet op dit toetsenbord</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>een ander programma gebruikt deze toetscombinatie al</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>de X-server heeft het reserveren van de toets geweigerd (fout %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>geen verbinding met het X-display</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>de X-server heeft geen %1-extensie; de sampler bekijkt elk beeld van het display in plaats van op wijzigingen te wachten</translation>
    </message>
</context>
</TS>
