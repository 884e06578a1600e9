<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CaptionBar</name>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>系统菜单</source>
        <translation>Sistem menüsü</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>卷起</source>
        <translation>Yukarı sar</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Aşağı aç</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>取色通知</source>
        <translation>Yakalayınca Bildir</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; geçerli bir tamsayı değeri değil</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası açılamıyor. %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>It is %1; a colour file is at most %2</source>
        <translation>Boyutu %1; bir renk dosyası en fazla %2 olabilir</translation>
    </message>
</context>
<context>
    <name>ColorListHandlers</name>
    <message>
        <source>Kevra颜色文件(*.kvc)</source>
        <translation>Kevra renk dosyaları (*.kvc)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。</source>
        <translation>Liste en fazla %1 renk alabilir: dosyanın ilk %1 satırı açıldı, kalan %2 satır açılmadı.</translation>
    </message>
    <message>
        <source>%1已存在。要替换它吗？</source>
        <translation>%1 zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Contrast with the next row: %1 %2</source>
        <translation>Sonraki satırla kontrast: %1 %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ColourManagement</name>
    <message>
        <source>sRGB（色彩管理）</source>
        <translation>sRGB (Renk Yönetimli)</translation>
    </message>
</context>
<context>
    <name>ColourTemplate</name>
    <message>
        <source>&apos;}&apos; closes nothing; write &apos;}}&apos; for a brace</source>
        <translation>&apos;}&apos; hiçbir şeyi kapatmıyor; süslü ayracın kendisi için &apos;}}&apos; yazın</translation>
    </message>
    <message>
        <source>&apos;{&apos; is not closed; write &apos;{{&apos; for a brace</source>
        <translation>&apos;{&apos; kapatılmamış; süslü ayracın kendisi için &apos;{{&apos; yazın</translation>
    </message>
    <message>
        <source>A token name is missing</source>
        <translation>Bir belirteç adı eksik</translation>
    </message>
    <message>
        <source>Unknown token &apos;%1&apos;</source>
        <translation>Bilinmeyen belirteç &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no decimals</source>
        <translation>&apos;%1&apos; ondalık basamak almaz</translation>
    </message>
    <message>
        <source>Decimals are written &apos;:.N&apos; with N from 0 to 6</source>
        <translation>Ondalık basamaklar &apos;:.N&apos; biçiminde yazılır; N, 0 ile 6 arasındadır</translation>
    </message>
    <message>
        <source>&apos;}&apos; expected</source>
        <translation>&apos;}&apos; bekleniyordu</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>rgb() holds three numbers from 0 to 255 or percentages, then at most an alpha, and closes on its line</source>
        <translation>rgb() 0 ile 255 arasında üç sayı ya da yüzde, ardından en fazla bir alfa değeri içerir ve aynı satırda kapanır</translation>
    </message>
    <message>
        <source>no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()</source>
        <translation>renk bulunamadı: #rgb, #rrggbb, #rrggbbaa ya da rgb() yok</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see colvane --help)</source>
        <translation>bilinmeyen seçenek &quot;%1&quot; (bkz. colvane --help)</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value (see colvane --help)</source>
        <translation>&quot;%1&quot; seçeneği bir değer gerektirir (bkz. colvane --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see colvane --help)</source>
        <translation>beklenmeyen argüman &quot;%1&quot; (bkz. colvane --help)</translation>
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
        <translation>Kullanım: %1 [SEÇENEK]
Ekran renk seçici: fare işaretçisinin altındaki rengi gösterir ve onu bir
kısayol tuşuyla (değiştirilmediyse Alt+C) ya da örnek sürükleyerek yakalar.

      --pick     dondurulmuş ekrandan bir renk seçer: çalışan bir kopya varsa
                 seçim ondan istenir (çıkış 0); yoksa tıkladığınız pikselin
                 değeri, kayıtlı biçimde metin olarak yazdırılır (çıkış 0);
                 Escape ya da sağ tıklama iptal eder (çıkış 1)
      --history  saklanan renk geçmişini, en yenisi başta olmak üzere
                 satır başına bir değer metni olarak kayıtlı biçimde
                 yazdırır
      --import DOSYA
                 bir renk dosyasının (.kvc) ya da bir paletin (.gpl, .ase,
                 .json, #rrggbb ya da rgb() içeren her metin) renklerini
                 geçmişin en üstüne ekler; çalışan bir kopya bunları hemen
                 gösterir
      --export DOSYA
                 saklanan geçmişi, en üst satırdan başlayarak, uzantısının
                 belirttiği palet biçiminde yazar: .gpl, .ase, .css, .scss,
                 .json ya da .txt (kayıtlı biçimde satır başına bir değer
                 metni)
      --template AD
                 --export ile, her renk için bu biçim şablonundan bir satır
                 yazar; satırlar son dışa aktarmanın üstbilgisi ile
                 altbilgisi arasına gelir
      --format AD
                 --pick ya da --history ile, değerleri bunun yerine bu
                 biçimde yazdırır, --export ile de .txt dosyasını bu
                 biçimde yazar; --format help biçim adlarını listeler
      --copy     --pick ile, değeri ayrıca panoya koyar; değer, komut
                 döndükten sonra da başka bir program panoyu alana dek
                 orada kalır
      --notify   --pick ile, değeri ve bir renk örneğini masaüstü
                 bildiriminde gösterir
  -h, --help     bu yardımı gösterir ve çıkar
  -v, --version  sürümü gösterir ve çıkar

Ayarlar $XDG_CONFIG_HOME/Colvane.ini (~/.config/Colvane.ini) dosyasında,
geçmiş $XDG_DATA_HOME/Colvane/history.kvc (~/.local/share/Colvane/)
dosyasında tutulur.
Ayrıntılar için colvane(1) sayfasına bakın.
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
        <translation>AA büyük</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Başarısız</translation>
    </message>
</context>
<context>
    <name>DesktopLinkOpener</name>
    <message>
        <source>no web browser or mail program was found</source>
        <translation>web tarayıcısı ya da e-posta programı bulunamadı</translation>
    </message>
    <message>
        <source>xdg-open cannot be started</source>
        <translation>xdg-open başlatılamıyor</translation>
    </message>
    <message>
        <source>xdg-open was stopped</source>
        <translation>xdg-open durduruldu</translation>
    </message>
    <message>
        <source>no program is set up to open it</source>
        <translation>bunu açmak için ayarlanmış bir program yok</translation>
    </message>
    <message>
        <source>the program set up to open it failed</source>
        <translation>bunu açmak için ayarlanan program başarısız oldu</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>xdg-open %1 durum koduyla sonlandı</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no notification server answers on the session bus: the colour is not shown in a notification</source>
        <translation>oturum veri yolunda yanıt veren bir bildirim sunucusu yok: renk bildirimde gösterilmiyor</translation>
    </message>
</context>
<context>
    <name>ExportFrameDialog</name>
    <message>
        <source>Export with a Template</source>
        <translation>Şablonla Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Header (before the first row):</source>
        <translation>&amp;Üstbilgi (ilk satırdan önce):</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Üstbilgi</translation>
    </message>
    <message>
        <source>&amp;Footer (after the last row):</source>
        <translation>&amp;Altbilgi (son satırdan sonra):</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Altbilgi</translation>
    </message>
    <message>
        <source>Export with the Template &quot;%1&quot;</source>
        <translation>&quot;%1&quot; Şablonuyla Dışa Aktar</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>Kevra屏幕取色精灵</source>
        <translation>Kevra Ekran Renk Seçici</translation>
    </message>
</context>
<context>
    <name>FrozenPick</name>
    <message>
        <source>冻结屏幕取色(&amp;P)</source>
        <translation>Donmuş Ekrandan &amp;Seç</translation>
    </message>
</context>
<context>
    <name>FrozenPicker</name>
    <message>
        <source>the screenshot covers none of the screens</source>
        <translation>ekran görüntüsü ekranların hiçbirini kapsamıyor</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows %1 at another scale than its own: values there may be blends of neighbouring pixels</source>
        <translation>masaüstünün ekran görüntüsü %1 ekranını kendi ölçeğinden farklı bir ölçekte gösteriyor: oradaki değerler komşu piksellerin karışımı olabilir</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot shows the pointer here: the value may be the pointer&apos;s own colour</source>
        <translation>masaüstünün ekran görüntüsü burada işaretçiyi gösteriyor: değer, işaretçinin kendi rengi olabilir</translation>
    </message>
    <message>
        <source>no pixel was pointed at on the frozen screen; nothing was picked</source>
        <translation>dondurulmuş ekranda hiçbir piksel gösterilmedi; hiçbir şey seçilmedi</translation>
    </message>
</context>
<context>
    <name>GimpPalette</name>
    <message>
        <source>a colour line holds four numbers from 0 to 255, then a name</source>
        <translation>bir renk satırı 0 ile 255 arasında dört sayı, ardından bir ad içerir</translation>
    </message>
    <message>
        <source>a colour line holds three numbers from 0 to 255, then a name</source>
        <translation>bir renk satırı 0 ile 255 arasında üç sayı, ardından bir ad içerir</translation>
    </message>
    <message>
        <source>a GIMP palette begins with a line &quot;GIMP Palette&quot;</source>
        <translation>bir GIMP paleti &quot;GIMP Palette&quot; satırıyla başlar</translation>
    </message>
    <message>
        <source>the channels must be RGB or RGBA</source>
        <translation>kanallar RGB ya da RGBA olmalıdır</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no colour history is kept (设置 → 保存取色历史 is off)</source>
        <translation>renk geçmişi tutulmuyor (Ayarlar → Geçmişi Sakla kapalı)</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be read: %2</source>
        <translation>%1 renk geçmişi okunamıyor: %2</translation>
    </message>
    <message>
        <source>--import needs the name of a colour file</source>
        <translation>--import bir renk dosyasının adını gerektirir</translation>
    </message>
    <message>
        <source>the colour history %1 cannot be written: %2</source>
        <translation>%1 renk geçmişi yazılamıyor: %2</translation>
    </message>
    <message>
        <source>unknown template &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>bilinmeyen şablon &quot;%1&quot; (colvane --format help adları listeler)</translation>
    </message>
    <message>
        <source>the extension of &quot;%1&quot; names no palette format (%2; or --template NAME)</source>
        <translation>&quot;%1&quot; dosyasının uzantısı hiçbir palet biçimini belirtmiyor (%2; ya da --template AD)</translation>
    </message>
    <message>
        <source>the history holds at most %1 colours: the first %1 colours of the file are added, the other %2 are not</source>
        <translation>geçmiş en fazla %1 renk alabilir: dosyanın ilk %1 rengi eklenir, kalan %2 renk eklenmez</translation>
    </message>
    <message>
        <source>%1 CMYK colours are skipped: without the printer&apos;s profile they have no screen colour</source>
        <translation>%1 CMYK rengi atlanıyor: yazıcının profili olmadan bunların ekran rengi yok</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>dosya %1 olarak yeniden adlandırılamıyor</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1), and %2: it is not kept this time.</source>
        <translation>Renk geçmişi okunamıyor (%1) ve %2: bu sefer geçmiş tutulmuyor.</translation>
    </message>
    <message>
        <source>The colour history cannot be read (%1): it is kept as %2, and a new one begun.</source>
        <translation>Renk geçmişi okunamıyor (%1): dosya %2 olarak saklandı ve yeni bir geçmiş başlatıldı.</translation>
    </message>
</context>
<context>
    <name>HistoryKeeper</name>
    <message>
        <source>保存取色历史</source>
        <translation>Geçmişi Sakla</translation>
    </message>
    <message>
        <source>The colour history %1 cannot be removed: %2</source>
        <translation>%1 renk geçmişi kaldırılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The colour history cannot be written (%1); its file keeps the list it had.</source>
        <translation>Renk geçmişi yazılamıyor (%1); dosyası önceki listeyi koruyor.</translation>
    </message>
</context>
<context>
    <name>HotkeyCapture</name>
    <message>
        <source>the desktop asks you to approve the hot key %1: answer its dialog</source>
        <translation>masaüstü %1 kısayol tuşunu onaylamanızı istiyor: iletişim kutusunu yanıtlayın</translation>
    </message>
    <message>
        <source>热键设置(%1)</source>
        <translation>Kısayol Tuşu (%1)</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Seçim: Sürükle</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 取色</source>
        <translation>Seçim: %1</translation>
    </message>
    <message>
        <source>the hot key %1 could not be registered: %2</source>
        <translation>%1 kısayol tuşu kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>热键 ( %1 ) 不可用</source>
        <translation>Seçim: %1 kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>IniSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 dosyasına yazılamıyor</translation>
    </message>
    <message>
        <source>It is %1, more than a settings file may hold (%2)</source>
        <translation>Boyutu %1; bu, bir ayar dosyasının alabileceğinden fazla (%2)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2. The default settings are used, and the file is left as it is.</source>
        <translation>&quot;%1&quot; okunamıyor. %2. Varsayılan ayarlar kullanılıyor ve dosyaya dokunulmuyor.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 dosyasına yazılamıyor. %2</translation>
    </message>
</context>
<context>
    <name>JsonPalette</name>
    <message>
        <source>the palette is an array of colour objects</source>
        <translation>palet, renk nesnelerinden oluşan bir dizidir</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; colour &quot;#rrggbb&quot; and no &quot;r&quot;, &quot;g&quot; and &quot;b&quot; from 0 to 255</source>
        <translation>%1 numaralı girdide ne &quot;hex&quot; rengi &quot;#rrggbb&quot; ne de 0 ile 255 arasında &quot;r&quot;, &quot;g&quot; ve &quot;b&quot; var</translation>
    </message>
</context>
<context>
    <name>ListUndo</name>
    <message>
        <source>撤销</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Yinele</translation>
    </message>
</context>
<context>
    <name>LiveFollowing</name>
    <message>
        <source>实时跟随指针(&amp;L)</source>
        <translation>İşaretçiyi &amp;Canlı İzle</translation>
    </message>
    <message>
        <source>通过桌面的屏幕共享跟随指针取色</source>
        <translation>İşaretçiyi izler ve rengini masaüstünün ekran paylaşımı üzerinden seçer</translation>
    </message>
    <message>
        <source>此桌面不能实时跟随指针：%1</source>
        <translation>bu masaüstü işaretçiyi canlı izleyemiyor: %1</translation>
    </message>
    <message>
        <source>实时跟随指针不可用：%1</source>
        <translation>işaretçiyi canlı izleme kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：%1</source>
        <translation>işaretçiyi canlı izleme durdu: %1</translation>
    </message>
    <message>
        <source>实时跟随指针已停止：显示器有变化，请重新开启</source>
        <translation>işaretçiyi canlı izleme durdu: monitörler değişti, yeniden açın</translation>
    </message>
</context>
<context>
    <name>MSNVersion</name>
    <message>
        <source>版本提醒</source>
        <translation>Yeni Sürüm</translation>
    </message>
    <message>
        <source>发现新版本点击下载</source>
        <translation>Yeni bir sürüm çıktı: indirmek için tıklayın</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>调出的颜色</source>
        <translation>Karıştırılan renk</translation>
    </message>
    <message>
        <source>调出的颜色：%1</source>
        <translation>Karıştırılan renk: %1</translation>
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
        <translation>İletişim: %1</translation>
    </message>
    <message>
        <source>cannot load the page fetch library libcolvane-fetch.so: no notices are shown</source>
        <translation>sayfa getirme kitaplığı libcolvane-fetch.so yüklenemiyor: duyurular gösterilmiyor</translation>
    </message>
    <message>
        <source>Kevra屏幕取色精灵软件用户意见或建议</source>
        <translation>Kevra Ekran Renk Seçici: kullanıcı görüş ve önerileri</translation>
    </message>
    <message>
        <source>cannot write a mail to %1: %2</source>
        <translation>%1 adresine e-posta yazılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>PaletteExchange</name>
    <message>
        <source>Export...</source>
        <translation>Dışa Aktar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>İçe Aktar...</translation>
    </message>
    <message>
        <source>Template &quot;%1&quot; (*)</source>
        <translation>&quot;%1&quot; şablonu (*)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no colour for the list.</source>
        <translation>&quot;%1&quot; listeye eklenecek bir renk içermiyor.</translation>
    </message>
    <message>
        <source>The list holds %1 colours: the first %2 of the file were imported, the other %3 left out.</source>
        <translation>Liste %1 renk alabilir: dosyadaki ilk %2 renk içe aktarıldı, kalan %3 renk dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>%1 rows at the bottom of the list made room for them.</source>
        <translation>Bunlara yer açmak için listenin sonundaki %1 satır kaldırıldı.</translation>
    </message>
    <message>
        <source>%1 CMYK colours were skipped: without the printer&apos;s profile they have no screen colour.</source>
        <translation>%1 CMYK rengi atlandı: yazıcının profili olmadan bunların ekran rengi yok.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.ase *.json *.css *.scss *.txt)</source>
        <translation>Palet dosyaları (*.gpl *.ase *.json *.css *.scss *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>&quot;%1&quot;, satır %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, byte %2: %3</source>
        <translation>&quot;%1&quot;, bayt %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>this is not a text file, nor a palette file of a format this program reads</source>
        <translation>bu bir metin dosyası değil, bu programın okuyabildiği biçimde bir palet dosyası da değil</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>it is %1; a palette file is at most %2</source>
        <translation>boyutu %1; bir palet dosyası en fazla %2 olabilir</translation>
    </message>
</context>
<context>
    <name>PaletteFormat</name>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP paleti</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS özel özellikleri</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS değişkenleri</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Düz metin</translation>
    </message>
</context>
<context>
    <name>PaletteTables</name>
    <message>
        <source>颜色名称：%1,颜色值：%2</source>
        <translation>Renk adı: %1, renk değeri: %2</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: the value is the screen&apos;s own</source>
        <translation>sRGB (renk yönetimli) açık, ancak bu monitör bir renk profili bildirmiyor: değer ekranın kendi değeridir</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): the value is the screen&apos;s own</source>
        <translation>sRGB (renk yönetimli) açık, ancak bu monitörün renk profili kullanılamıyor (%1): değer ekranın kendi değeridir</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ sRGB dışında: en yakın sRGB değeri</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <source>the screen share&apos;s stream failed: %1</source>
        <translation>ekran paylaşımının akışı başarısız oldu: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>PipeWire disconnected the screen share</source>
        <translation>PipeWire ekran paylaşımının bağlantısını kesti</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: %1</source>
        <translation>PipeWire&apos;a ulaşılamıyor: %1</translation>
    </message>
    <message>
        <source>PipeWire closed the screen share</source>
        <translation>PipeWire ekran paylaşımını kapattı</translation>
    </message>
    <message>
        <source>PipeWire ended the screen share: %1</source>
        <translation>PipeWire ekran paylaşımını sonlandırdı: %1</translation>
    </message>
    <message>
        <source>the shared screen is gone</source>
        <translation>paylaşılan ekran artık yok</translation>
    </message>
    <message>
        <source>the screen share holds no screen</source>
        <translation>ekran paylaşımında hiç ekran yok</translation>
    </message>
    <message>
        <source>PipeWire cannot be started: %1</source>
        <translation>PipeWire başlatılamıyor: %1</translation>
    </message>
    <message>
        <source>the screen share&apos;s stream cannot be opened: %1</source>
        <translation>ekran paylaşımının akışı açılamıyor: %1</translation>
    </message>
    <message>
        <source>PipeWire cannot be reached: no answer</source>
        <translation>PipeWire&apos;a ulaşılamıyor: yanıt yok</translation>
    </message>
    <message>
        <source>cannot load the screen share library libcolvane-pipewire.so</source>
        <translation>ekran paylaşımı kitaplığı libcolvane-pipewire.so yüklenemiyor</translation>
    </message>
    <message>
        <source>the desktop shares the screen in a colour space other than sRGB (HDR or a wide gamut), whose values would be wrong here</source>
        <translation>masaüstü ekranı sRGB dışında bir renk uzayında (HDR ya da geniş renk gamı) paylaşıyor; bu uzayın değerleri burada yanlış olur</translation>
    </message>
</context>
<context>
    <name>PortalGlobalHotkey</name>
    <message>
        <source>Wayland gives programs no global hot key without it; bind a desktop shortcut to colvane --pick</source>
        <translation>Wayland bu olmadan programlara genel kısayol tuşu vermez; colvane --pick komutuna bir masaüstü kısayolu atayın</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus. %1</source>
        <translation>oturum veri yolunda yanıt veren bir masaüstü portalı yok. %1</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal has no GlobalShortcuts (KDE Plasma 5.27 and GNOME 48 have it). %1</source>
        <translation>bu masaüstünün portalında GlobalShortcuts yok (KDE Plasma 5.27 ve GNOME 48&apos;de var). %1</translation>
    </message>
    <message>
        <source>the desktop portal did not answer the shortcut request</source>
        <translation>masaüstü portalı kısayol isteğini yanıtlamadı</translation>
    </message>
    <message>
        <source>the desktop portal refused the shortcut: %1</source>
        <translation>masaüstü portalı kısayolu reddetti: %1</translation>
    </message>
    <message>
        <source>the shortcut request failed: %1</source>
        <translation>kısayol isteği başarısız oldu: %1</translation>
    </message>
    <message>
        <source>no key to bind</source>
        <translation>atanacak tuş yok</translation>
    </message>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked for a global shortcut. %1</source>
        <translation>oturum D-Bus&apos;ı yok: masaüstü portalından genel kısayol istenemiyor. %1</translation>
    </message>
    <message>
        <source>Pick the colour under the pointer</source>
        <translation>İşaretçinin altındaki rengi seç</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut session</source>
        <translation>masaüstü genel kısayol oturumunu reddetti</translation>
    </message>
    <message>
        <source>the desktop refused the global shortcut</source>
        <translation>masaüstü genel kısayolu reddetti</translation>
    </message>
    <message>
        <source>the desktop portal could not open a global shortcut session</source>
        <translation>masaüstü portalı bir genel kısayol oturumu açamadı</translation>
    </message>
    <message>
        <source>the desktop portal could not bind the global shortcut</source>
        <translation>masaüstü portalı genel kısayolu atayamadı</translation>
    </message>
    <message>
        <source>the desktop portal named no global shortcut session</source>
        <translation>masaüstü portalı bir genel kısayol oturumu adı bildirmedi</translation>
    </message>
    <message>
        <source>the desktop closed the global shortcut session</source>
        <translation>masaüstü genel kısayol oturumunu kapattı</translation>
    </message>
</context>
<context>
    <name>PortalLiveScreen</name>
    <message>
        <source>the screen share sent no picture within %1 s</source>
        <translation>ekran paylaşımı %1 sn içinde görüntü göndermedi</translation>
    </message>
    <message>
        <source>cannot keep PipeWire&apos;s descriptor</source>
        <translation>PipeWire&apos;ın tanımlayıcısı tutulamıyor</translation>
    </message>
</context>
<context>
    <name>PortalRequest</name>
    <message>
        <source>no session D-Bus: the desktop portal cannot be asked (%1)</source>
        <translation>oturum D-Bus&apos;ı yok: masaüstü portalına sorulamıyor (%1)</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (install %1)</source>
        <translation>oturum veri yolunda yanıt veren bir masaüstü portalı yok (%1 kurun)</translation>
    </message>
    <message>
        <source>the desktop portal offers no %1 (install %2)</source>
        <translation>masaüstü portalı %1 sunmuyor (%2 kurun)</translation>
    </message>
    <message>
        <source>the desktop portal did not answer (%1)</source>
        <translation>masaüstü portalı yanıt vermedi (%1)</translation>
    </message>
    <message>
        <source>the desktop portal refused %1: %2</source>
        <translation>masaüstü portalı %1 isteğini reddetti: %2</translation>
    </message>
    <message>
        <source>xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk</source>
        <translation>xdg-desktop-portal ile birlikte xdg-desktop-portal-gnome, -kde ya da -wlr ve -gtk</translation>
    </message>
</context>
<context>
    <name>PortalScreenCast</name>
    <message>
        <source>the desktop ended the screen share</source>
        <translation>masaüstü ekran paylaşımını sonlandırdı</translation>
    </message>
    <message>
        <source>screen sharing</source>
        <translation>ekran paylaşımı</translation>
    </message>
    <message>
        <source>this desktop&apos;s screen sharing does not tell where the pointer is</source>
        <translation>bu masaüstünün ekran paylaşımı işaretçinin nerede olduğunu bildirmiyor</translation>
    </message>
    <message>
        <source>the screen share was declined</source>
        <translation>ekran paylaşımı reddedildi</translation>
    </message>
    <message>
        <source>the screen share holds no monitor</source>
        <translation>ekran paylaşımında hiç monitör yok</translation>
    </message>
    <message>
        <source>PipeWire access</source>
        <translation>PipeWire erişimi</translation>
    </message>
    <message>
        <source>the desktop gave no PipeWire access</source>
        <translation>masaüstü PipeWire erişimi vermedi</translation>
    </message>
    <message>
        <source>the desktop could not open the screen share</source>
        <translation>masaüstü ekran paylaşımını açamadı</translation>
    </message>
    <message>
        <source>the desktop could not set up the screen share</source>
        <translation>masaüstü ekran paylaşımını hazırlayamadı</translation>
    </message>
    <message>
        <source>the desktop could not start the screen share</source>
        <translation>masaüstü ekran paylaşımını başlatamadı</translation>
    </message>
</context>
<context>
    <name>PortalScreenshot</name>
    <message>
        <source>waiting for the desktop: if it asks whether Colvane may take screenshots, answer there</source>
        <translation>masaüstü bekleniyor: Colvane&apos;ın ekran görüntüsü alıp alamayacağını sorarsa orada yanıtlayın</translation>
    </message>
    <message>
        <source>the screenshot was refused at the desktop</source>
        <translation>ekran görüntüsü masaüstünde reddedildi</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s back end could not take the screenshot</source>
        <translation>masaüstü portalının arka ucu ekran görüntüsünü alamadı</translation>
    </message>
    <message>
        <source>the desktop portal named no local screenshot file (%1)</source>
        <translation>masaüstü portalı yerel bir ekran görüntüsü dosyası bildirmedi (%1)</translation>
    </message>
    <message>
        <source>no uri</source>
        <translation>URI yok</translation>
    </message>
    <message>
        <source>the screenshot file %1 could not be read</source>
        <translation>ekran görüntüsü dosyası %1 okunamadı</translation>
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
        <translation>Profil verisi yok</translation>
    </message>
    <message>
        <source>The colour management library could not start</source>
        <translation>Renk yönetimi kitaplığı başlatılamadı</translation>
    </message>
    <message>
        <source>The data is not an ICC profile</source>
        <translation>Veri bir ICC profili değil</translation>
    </message>
    <message>
        <source>The profile describes %1 colours, not RGB</source>
        <translation>Profil RGB&apos;yi değil, %1 renklerini tanımlıyor</translation>
    </message>
    <message>
        <source>The profile cannot be converted to sRGB</source>
        <translation>Profil sRGB&apos;ye dönüştürülemiyor</translation>
    </message>
</context>
<context>
    <name>ReaderSnapshot</name>
    <message>
        <source>the screen could not be read</source>
        <translation>ekran okunamadı</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Bu bir dosya değil, klasör</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Bu bir dosya değil, adlandırılmış kanal</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Bu bir dosya değil, aygıt</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Bu bir dosya değil, soket</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Bu sıradan bir dosya değil</translation>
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
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>复制为</source>
        <translation>Farklı Kopyala</translation>
    </message>
    <message>
        <source>放入调色板</source>
        <translation>Miksere Ekle</translation>
    </message>
</context>
<context>
    <name>SampleSizeChoice</name>
    <message>
        <source>取样大小</source>
        <translation>Örnekleme Boyutu</translation>
    </message>
    <message>
        <source>1 像素</source>
        <translation>1 Piksel</translation>
    </message>
    <message>
        <source>3×3 平均</source>
        <translation>3×3 Ortalama</translation>
    </message>
    <message>
        <source>5×5 平均</source>
        <translation>5×5 Ortalama</translation>
    </message>
    <message>
        <source>7×7 平均</source>
        <translation>7×7 Ortalama</translation>
    </message>
    <message>
        <source>9×9 平均</source>
        <translation>9×9 Ortalama</translation>
    </message>
    <message>
        <source>15×15 平均</source>
        <translation>15×15 Ortalama</translation>
    </message>
</context>
<context>
    <name>Sampler</name>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor announces no colour profile: values are shown as the screen has them</source>
        <translation>sRGB (renk yönetimli) açık, ancak bu monitör bir renk profili bildirmiyor: değerler ekrandaki haliyle gösteriliyor</translation>
    </message>
    <message>
        <source>≈ outside sRGB: the nearest sRGB value</source>
        <translation>≈ sRGB dışında: en yakın sRGB değeri</translation>
    </message>
    <message>
        <source>sRGB (colour-managed) is on, but this monitor&apos;s colour profile cannot be used (%1): values are shown as the screen has them</source>
        <translation>sRGB (renk yönetimli) açık, ancak bu monitörün renk profili kullanılamıyor (%1): değerler ekrandaki haliyle gösteriliyor</translation>
    </message>
    <message>
        <source>已取色 %1</source>
        <translation>Yakalandı: %1</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>A folder has its name</source>
        <translation>Bu adda bir klasör var</translation>
    </message>
    <message>
        <source>It does not name its holder</source>
        <translation>Sahibini belirtmiyor</translation>
    </message>
    <message>
        <source>Another machine (%1) holds it</source>
        <translation>Başka bir makine (%1) tutuyor</translation>
    </message>
    <message>
        <source>The copy with process ID %1 holds it for longer than a write takes</source>
        <translation>Süreç kimliği %1 olan kopya, onu bir yazma işleminin süreceğinden daha uzun süredir tutuyor</translation>
    </message>
    <message>
        <source>The settings are written without their lock %1. %2.</source>
        <translation>Ayarlar %1 kilidi olmadan yazılıyor. %2.</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the text did not arrive</source>
        <translation>metin ulaşmadı</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>standart çıktıya yazılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This window runs through XWayland. %1</source>
        <translation>Bu pencere XWayland üzerinden çalışıyor. %1</translation>
    </message>
    <message>
        <source>qt6-wayland is not installed: this window runs through XWayland. %1</source>
        <translation>qt6-wayland kurulu değil: bu pencere XWayland üzerinden çalışıyor. %1</translation>
    </message>
    <message>
        <source>无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，其余像素将显示为黑色。</source>
        <translation>Ekran okunamıyor: renk seçmek için X11 oturumu gerekir. Wayland oturumunda yalnızca X programlarının pencereleri görülebilir; diğer tüm pikseller siyah görünür.</translation>
    </message>
    <message>
        <source>cannot load the companion library libKVline.so</source>
        <translation>yardımcı kitaplık libKVline.so yüklenemiyor</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (colvane --format help lists the names)</source>
        <translation>bilinmeyen biçim &quot;%1&quot; (colvane --format help biçim adlarını listeler)</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>ekran bulunamadı: ne DISPLAY ne de WAYLAND_DISPLAY yanıt veren bir ekran belirtiyor</translation>
    </message>
</context>
<context>
    <name>SwatchExchange</name>
    <message>
        <source>unknown colour model &quot;%1&quot;</source>
        <translation>bilinmeyen renk modeli &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a colour channel is not a number</source>
        <translation>bir renk kanalı sayı değil</translation>
    </message>
    <message>
        <source>a colour block ends before its colour</source>
        <translation>bir renk bloğu, rengi gelmeden bitiyor</translation>
    </message>
    <message>
        <source>an Adobe swatch file begins with &quot;ASEF&quot; and its version</source>
        <translation>bir Adobe renk örneği dosyası &quot;ASEF&quot; ve sürüm numarasıyla başlar</translation>
    </message>
    <message>
        <source>version %1 is not one this program reads</source>
        <translation>bu program %1 sürümünü okuyamıyor</translation>
    </message>
    <message>
        <source>the file ends inside a block&apos;s head</source>
        <translation>dosya bir bloğun başlığının ortasında bitiyor</translation>
    </message>
    <message>
        <source>unknown block type 0x%1</source>
        <translation>bilinmeyen blok türü 0x%1</translation>
    </message>
    <message>
        <source>the block is %1 bytes long, but only %2 follow</source>
        <translation>blok %1 bayt uzunluğunda, ancak ardından yalnızca %2 bayt geliyor</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 blocks</source>
        <translation>dosya, %2 bloğun %1 tanesinden sonra bitiyor</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>调色盘%1</source>
        <translation>Renk örneği %1</translation>
    </message>
    <message>
        <source>调色盘%1：跟随指针</source>
        <translation>Renk örneği %1: işaretçiyi izliyor</translation>
    </message>
    <message>
        <source>调色盘%1：%2</source>
        <translation>Renk örneği %1: %2</translation>
    </message>
    <message>
        <source>调色盘%1：空</source>
        <translation>Renk örneği %1: boş</translation>
    </message>
</context>
<context>
    <name>TFormColor</name>
    <message>
        <source>标准色盘</source>
        <translation>Standart Palet</translation>
    </message>
    <message>
        <source>安全色色盘</source>
        <translation>Web Güvenli</translation>
    </message>
    <message>
        <source>十六色色盘</source>
        <translation>16 Renk</translation>
    </message>
    <message>
        <source>IE4+预命名颜色</source>
        <translation>IE4+ Adlı</translation>
    </message>
    <message>
        <source>WIN-用户系统色盘</source>
        <translation>WIN-Sistem</translation>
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
        <translation>Kevra Ekran Renk Seçici</translation>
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
        <translation>Kopy.</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Mikser</translation>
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
        <translation>Dosya</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Büyütme</translation>
    </message>
    <message>
        <source>取色方式</source>
        <translation>Seçim Yöntemi</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Kapat </translation>
    </message>
    <message>
        <source>总在最前</source>
        <translation>Her Zaman Üstte</translation>
    </message>
    <message>
        <source>热键设置(Alt+C)</source>
        <translation>Kısayol Tuşu (Alt+C)</translation>
    </message>
    <message>
        <source>调色盘取随机色</source>
        <translation>Rastgele Renkler</translation>
    </message>
    <message>
        <source>查看标准色盘</source>
        <translation>Standart Palet</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Geri Bildirim</translation>
    </message>
    <message>
        <source>访问官方网站</source>
        <translation>Web Sitesi</translation>
    </message>
    <message>
        <source>取色提示</source>
        <translation>İpucu</translation>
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
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>热键取色</source>
        <translation>Kısayol Tuşu</translation>
    </message>
    <message>
        <source>调色盘拖动取色</source>
        <translation>Örnek Sürükleme</translation>
    </message>
    <message>
        <source>Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、冻结屏幕取色，或为 colvane --pick 设桌面快捷键</source>
        <translation>Wayland: pencere kendini konumlandıramaz ve üstte kalamaz. Seçmek için: Ayarlar → İşaretçiyi Canlı İzle (GNOME/KDE), Donmuş Ekrandan Seç ya da colvane --pick için bir masaüstü kısayolu</translation>
    </message>
    <message>
        <source>在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时跟随时，按下热键会冻结屏幕后取色。
取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 colvane --pick 的桌面快捷键：
  sway：bindsym Mod4+c exec colvane --pick
  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，命令填 colvane --pick，再设置快捷键。</source>
        <translation>Wayland&apos;de bu pencere kendini konumlandıramaz ve üstte kalamaz; pencerenin dışındaki işaretçi konumu yalnızca ekran paylaşımı aracılığıyla alınabilir: GNOME ve KDE&apos;de Ayarlar → İşaretçiyi Canlı İzle masaüstüne bir kez sorar (masaüstü seçiminizi hatırlar) ve o andan itibaren renk işaretçiyi canlı izler; ekran paylaşılırken masaüstü bir paylaşım uyarısı gösterir. Masaüstünün portalı üzerinden genel kısayollar sunduğu yerlerde (KDE Plasma 5.27, GNOME 48) kısayol tuşu çalışır: tuş atamasını masaüstü yönetir, onu orada değiştirebilirsiniz de; canlı izleme kapalıyken kısayol tuşu ekranı dondurur ve ardından renk seçer.
Renk seçmek için: Ayarlar → Donmuş Ekrandan Seç, bir renk örneğini sürükleyin (Örnek Sürükleme yöntemi) ya da colvane --pick komutunu çalıştıran bir masaüstü kısayolu ayarlayın:
  sway: bindsym Mod4+c exec colvane --pick
  GNOME: Ayarlar → Klavye → Klavye Kısayolları → Kısayolları Gör ve Özelleştir → Özel Kısayollar → +, komut olarak colvane --pick girin, ardından kısayolu ayarlayın.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>取色面板</source>
        <translation>Seçim paneli</translation>
    </message>
    <message>
        <source>调色盘底图</source>
        <translation>Renk örneği tepsisi</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Büyüteç</translation>
    </message>
    <message>
        <source>指针周围的屏幕放大显示，十字线标出取样的像素</source>
        <translation>İşaretçinin çevresindeki ekran, büyütülmüş; artı işareti örneklenen pikseli gösterir</translation>
    </message>
    <message>
        <source>指针坐标</source>
        <translation>İşaretçi koordinatları</translation>
    </message>
    <message>
        <source>指针下的颜色值</source>
        <translation>İşaretçinin altındaki renk değeri</translation>
    </message>
    <message>
        <source>值格式</source>
        <translation>Değer biçimi</translation>
    </message>
    <message>
        <source>所选颜色值</source>
        <translation>Seçili değer</translation>
    </message>
    <message>
        <source>已取颜色</source>
        <translation>Yakalanan renkler</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色</source>
        <translation>Ok tuşları işaretçiyi bir piksel (Shift ile on piksel) taşır; Enter ya da Boşluk rengi yakalar</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the help box&apos;s title</comment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>欢迎您使用Kevra屏幕取色精灵<byte value="xd"/>
您可以有两种方法获取屏幕上任一点的颜色<byte value="xd"/>
<byte value="xd"/>
1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.<byte value="xd"/>
2,选择 设置 → 取色方式 → 调色盘拖动取色 后,拖动调色盘上9个色块中的任一个到屏幕一处,<byte value="xd"/>
释放鼠标取色.</source>
        <translation>Kevra Ekran Renk Seçici&apos;ye hoş geldiniz<byte value="xd"/>
Ekrandaki herhangi bir noktanın rengini iki yolla seçebilirsiniz:<byte value="xd"/>
<byte value="xd"/>
1. Fareyi ekranda bir noktaya götürün ve kısayol tuşunuza basın (varsayılan: Alt+C).<byte value="xd"/>
2. Ayarlar → Seçim Yöntemi → Örnek Sürükleme&apos;yi seçtikten sonra 9 renk örneğinden herhangi birini ekranda bir noktaya sürükleyin<byte value="xd"/>
ve seçmek için fare düğmesini bırakın.</translation>
    </message>
</context>
<context>
    <name>TFormHotkey</name>
    <message>
        <source>热键设置</source>
        <translation>Kısayol Tuşu</translation>
    </message>
    <message>
        <source>在下面的输入框中输入一组
热键组合</source>
        <translation>Aşağıdaki kutuya bir
kısayol tuşu girin</translation>
    </message>
    <message>
        <source>Wayland：热键由桌面管理</source>
        <translation>Wayland: masaüstünde</translation>
    </message>
    <message>
        <source>On Wayland the desktop owns this shortcut: the key chosen here is only offered to it while it has no binding of its own. Change it in the desktop&apos;s shortcut settings (KDE: System Settings → Shortcuts).</source>
        <translation>Wayland&apos;de bu kısayol masaüstüne aittir: burada seçilen tuş, masaüstüne yalnızca kendi tuş ataması yokken önerilir. Kısayolu masaüstünün kısayol ayarlarından değiştirin (KDE: Sistem Ayarları → Kısayollar).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TFormTemplates</name>
    <message>
        <source>Format Templates</source>
        <translation>Biçim Şablonları</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Şablon:</translation>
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
{RR} {GG} {BB}, {rr} {gg} {bb}: onaltılık
{r} {g} {b}: 0–1
{h} {s} {l}: HSL
{hv} {sv} {v}: HSV
{okl} {okc} {okh}: OKLCH
{labl} {laba} {labb}: Lab
Ondalık: {r:.2}; süslü ayraç: {{ }}</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Steel blue: %1</source>
        <translation>Çelik mavisi: %1</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Format Templates...</source>
        <translation>Biçim Şablonları...</translation>
    </message>
</context>
<context>
    <name>TemplateSettings</name>
    <message>
        <source>position %1: %2</source>
        <translation>konum %1: %2</translation>
    </message>
    <message>
        <source>The template has no name</source>
        <translation>Şablonun adı yok</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; yerleşik bir biçimin adı</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists already</source>
        <translation>&quot;%1&quot; adlı bir şablon zaten var</translation>
    </message>
    <message>
        <source>The template is empty</source>
        <translation>Şablon boş</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot; in the settings file is skipped: %2</source>
        <translation>ayar dosyasındaki &quot;%1&quot; şablonu atlandı: %2</translation>
    </message>
</context>
<context>
    <name>ValueCopy</name>
    <message>
        <source>取色后复制</source>
        <translation>Yakalayınca Kopyala</translation>
    </message>
</context>
<context>
    <name>XcbGlobalHotkey</name>
    <message>
        <source>no key to grab</source>
        <translation>yakalanacak tuş yok</translation>
    </message>
    <message>
        <source>the key is not on this keyboard</source>
        <translation>bu tuş bu klavyede yok</translation>
    </message>
    <message>
        <source>another program already holds this key combination</source>
        <translation>bu tuş birleşimini zaten başka bir program tutuyor</translation>
    </message>
    <message>
        <source>the X server refused the key grab (error %1)</source>
        <translation>X sunucusu tuş yakalamayı reddetti (hata %1)</translation>
    </message>
    <message>
        <source>no connection to the X display</source>
        <translation>X ekranına bağlantı yok</translation>
    </message>
</context>
<context>
    <name>XcbScreenWatcher</name>
    <message>
        <source>the X server has no %1 extension; the sampler looks every display frame instead of waiting for changes</source>
        <translation>X sunucusunda %1 uzantısı yok; örnekleyici değişiklikleri beklemek yerine her ekran karesine bakıyor</translation>
    </message>
</context>
</TS>
