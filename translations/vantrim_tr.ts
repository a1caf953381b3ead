<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ChangesDialog</name>
    <message>
        <source>No changes</source>
        <translation>Değişiklik yok</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Değişiklikleri göster</translation>
    </message>
    <message>
        <source>&amp;What Save would change in the game folder:</source>
        <translation>&amp;Kaydedince oyun klasöründe değişecek olanlar:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Değişiklikler</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Programın sürümünü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Open the game folder DIR (the cstrike folder) for this run instead of the one in the preferences. It is stored only when you accept it with OK on the game folder page or save. Without a window: the game folder to work on (it is not stored).</source>
        <translation>Bu çalıştırmada tercihlerdeki klasör yerine DIR oyun klasörünü (cstrike klasörü) açar. Klasör yalnızca oyun klasörü sayfasında Tamam ile onaylarsanız ya da kaydederseniz saklanır. Pencere olmadan: üzerinde çalışılacak oyun klasörü (saklanmaz).</translation>
    </message>
    <message>
        <source>Print every setting of the game folder as a line of key, value and allowed range (separated by tabs), without opening a window.</source>
        <translation>Pencere açmadan, oyun klasörünün her ayarını anahtar, değer ve izin verilen aralıktan oluşan bir satır olarak (sekmeyle ayrılmış) yazdırır.</translation>
    </message>
    <message>
        <source>Print the value of the setting KEY, without opening a window (motd and maps: the text as stored).</source>
        <translation>Pencere açmadan KEY ayarının değerini yazdırır (motd ve maps için: metnin saklandığı hali).</translation>
    </message>
    <message>
        <source>Change the setting KEY to VALUE (may be given more than once); nothing is written without --save. On/off settings take 0 or 1 (or true, false, on, off).</source>
        <translation>KEY ayarını VALUE olarak değiştirir (birden çok kez verilebilir); --save olmadan hiçbir şey yazılmaz. Açık/kapalı ayarları 0 veya 1 alır (ya da true, false, on, off).</translation>
    </message>
    <message>
        <source>Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the text of the file PATH; - reads standard input.</source>
        <translation>Günün mesajını (motd=PATH) ya da harita döngüsündeki ek haritaları (maps=PATH) PATH dosyasının metnine ayarlar; - standart girdiyi okur.</translation>
    </message>
    <message>
        <source>Put the setting KEY back to its default (may be given more than once).</source>
        <translation>KEY ayarını varsayılan değerine döndürür (birden çok kez verilebilir).</translation>
    </message>
    <message>
        <source>Give every setting its default, as Settings &gt; Default settings does, without asking.</source>
        <translation>Sormadan, Ayarlar &gt; Varsayılan ayarlar gibi her ayara varsayılan değerini verir.</translation>
    </message>
    <message>
        <source>Show what --save would change in each game file, as a unified diff of the files&apos; own bytes, and write nothing. Exit status: 0 when nothing would change, 1 when something would.</source>
        <translation>--save seçeneğinin her oyun dosyasında neyi değiştireceğini, dosyaların kendi baytları üzerinden birleşik fark (unified diff) olarak gösterir ve hiçbir şey yazmaz. Çıkış kodu: hiçbir şey değişmeyecekse 0, bir şey değişecekse 1.</translation>
    </message>
    <message>
        <source>Write the settings as File &gt; Save does (backup first), without opening a window or asking; say which files changed, or &quot;No changes&quot;.</source>
        <translation>Pencere açmadan ve sormadan ayarları Dosya &gt; Kaydet gibi yazar (önce yedek alır); hangi dosyaların değiştiğini ya da &quot;Değişiklik yok&quot; yazdırır.</translation>
    </message>
    <message>
        <source>List the backup sets of the game folder, newest first: name, time, files and, for one that cannot be restored, why (separated by tabs).</source>
        <translation>Oyun klasörünün yedek setlerini en yenisi başta olmak üzere listeler: ad, zaman, dosyalar ve geri yüklenemeyen bir set için nedeni (sekmeyle ayrılmış).</translation>
    </message>
    <message>
        <source>Put back the backup set SET (its name as --backups prints it, or its path) as Settings &gt; Restore backup... does: the files it covers are backed up first, and no other file is touched.</source>
        <translation>SET yedek setini (--backups çıktısındaki adıyla ya da yoluyla) Ayarlar &gt; Yedekten geri yükle... gibi geri yükler: kapsadığı dosyaların önce yedeği alınır ve başka hiçbir dosyaya dokunulmaz.</translation>
    </message>
    <message>
        <source>With --list, --get, --diff, --save or --backups: print one JSON document instead of lines.</source>
        <translation>--list, --get, --diff, --save veya --backups ile: satırlar yerine tek bir JSON belgesi yazdırır.</translation>
    </message>
    <message>
        <source>Print no message when all went well.</source>
        <translation>Her şey yolunda gittiğinde hiçbir mesaj yazdırmaz.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>&apos;%1 --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <source>Edit the settings, map rotation and message of the day of Counter-Strike
in the game&apos;s cstrike folder.</source>
        <translation>Counter-Strike ayarlarını, harita döngüsünü ve günün mesajını
oyunun cstrike klasöründe düzenler.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder için bir klasör gerekli.</translation>
    </message>
    <message>
        <source>--unset needs a key.</source>
        <translation>--unset için bir anahtar gerekli.</translation>
    </message>
    <message>
        <source>--set-file needs motd=PATH or maps=PATH, not &apos;%1&apos;.</source>
        <translation>--set-file için &apos;%1&apos; değil, motd=PATH veya maps=PATH gerekli.</translation>
    </message>
    <message>
        <source>--set-file can read standard input (-) only once.</source>
        <translation>--set-file standart girdiyi (-) yalnızca bir kez okuyabilir.</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, not &apos;%1&apos;.</source>
        <translation>--set için &apos;%1&apos; değil, KEY=VALUE gerekli.</translation>
    </message>
    <message>
        <source>--restore needs a backup set (--backups lists them).</source>
        <translation>--restore için bir yedek seti gerekli (--backups bunları listeler).</translation>
    </message>
    <message>
        <source>--backups and --restore go alone (with --folder, --json and --quiet at most).</source>
        <translation>--backups ve --restore tek başına kullanılır (en fazla --folder, --json ve --quiet ile birlikte).</translation>
    </message>
    <message>
        <source>%1 changes nothing without --save (or --diff to see the change).</source>
        <translation>%1, --save olmadan hiçbir şeyi değiştirmez (değişikliği görmek için --diff kullanın).</translation>
    </message>
    <message>
        <source>--json goes with --list, --get, --diff, --save or --backups.</source>
        <translation>--json yalnızca --list, --get, --diff, --save veya --backups ile kullanılır.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without a window use --list, --get, --set, --diff or --save (see --help)</source>
        <translation>pencerenin açılacağı bir ekran yok (DISPLAY ve WAYLAND_DISPLAY tanımlı değil); pencere olmadan --list, --get, --set, --diff veya --save kullanın (bkz. --help)</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 izin verilen aralığın dışında (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number (%2)</source>
        <translation>%1 bir tam sayı değil (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number in tenths (%2)</source>
        <translation>%1, en fazla bir ondalık basamaklı bir sayı olmalı (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long (%2)</source>
        <translation>&quot;%1&quot; çok uzun (%2)</translation>
    </message>
    <message>
        <source>the message of the day starts empty</source>
        <translation>günün mesajı boş başlar</translation>
    </message>
    <message>
        <source>the map rotation starts from its defaults</source>
        <translation>harita döngüsü varsayılan haritalarla başlar</translation>
    </message>
    <message>
        <source>its settings start from their defaults</source>
        <translation>ayarları varsayılan değerleriyle başlar</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 yet; %3</source>
        <translation>uyarı: %1 klasöründe henüz %2 yok; %3</translation>
    </message>
    <message>
        <source>warning: %1 cannot be read; %2</source>
        <translation>uyarı: %1 okunamıyor; %2</translation>
    </message>
    <message>
        <source>No changes in %1; no file was written.</source>
        <translation>%1 klasöründe değişiklik yok; hiçbir dosya yazılmadı.</translation>
    </message>
    <message>
        <source>Saved in %1: %2.</source>
        <translation>%1 klasörüne kaydedildi: %2.</translation>
    </message>
    <message>
        <source>Preferences saved in %1.</source>
        <translation>Tercihler %1 dosyasına kaydedildi.</translation>
    </message>
    <message>
        <source>%1: no such setting (--list shows them all)</source>
        <translation>%1: böyle bir ayar yok (--list hepsini gösterir)</translation>
    </message>
    <message>
        <source>no game folder is stored yet; name one with --folder DIR</source>
        <translation>henüz kayıtlı bir oyun klasörü yok; --folder DIR ile bir klasör belirtin</translation>
    </message>
    <message>
        <source>%1 is not a game folder (it holds no cl_dlls)</source>
        <translation>%1 bir oyun klasörü değil (içinde cl_dlls yok)</translation>
    </message>
    <message>
        <source>%1: has no default (Default settings leaves it as it is)</source>
        <translation>%1: varsayılan değeri yok (Varsayılan ayarlar onu olduğu gibi bırakır)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: okunamıyor</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standart girdi</translation>
    </message>
    <message>
        <source>another Vantrim is saving into %1; nothing was saved, try again</source>
        <translation>başka bir Vantrim %1 klasörüne kaydediyor; hiçbir şey kaydedilmedi, yeniden deneyin</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>uyarı: %1</translation>
    </message>
    <message>
        <source>%1: the connection settings are off, so it would not be written; add --set showconnection=1</source>
        <translation>%1: bağlantı ayarları kapalı olduğu için yazılmaz; --set showconnection=1 ekleyin</translation>
    </message>
    <message>
        <source>the files in %1 cannot all be read; nothing can be compared</source>
        <translation>%1 klasöründeki dosyaların hepsi okunamıyor; hiçbir şey karşılaştırılamaz</translation>
    </message>
    <message>
        <source>the preferences (%1) would change as well; --diff --json shows how</source>
        <translation>tercihler (%1) de değişecek; nasıl değişeceğini --diff --json gösterir</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Değişiklik yok</translation>
    </message>
    <message>
        <source>no backups of %1 yet</source>
        <translation>%1 için henüz yedek yok</translation>
    </message>
    <message>
        <source>%1: no such backup set (--backups lists them)</source>
        <translation>%1: böyle bir yedek seti yok (--backups bunları listeler)</translation>
    </message>
    <message>
        <source>%1 cannot be restored: %2</source>
        <translation>%1 geri yüklenemiyor: %2</translation>
    </message>
    <message>
        <source>%1: a server name cannot hold a double quote (&quot;)</source>
        <translation>%1: sunucu adı çift tırnak (&quot;) içeremez</translation>
    </message>
    <message>
        <source>%1 changed on disk by another program; nothing was saved, run again</source>
        <translation>%1 başka bir program tarafından diskte değiştirildi; hiçbir şey kaydedilmedi, yeniden çalıştırın</translation>
    </message>
    <message>
        <source>%1 is not a fraction in hundredths, or a whole percentage (%2)</source>
        <translation>%1 yüzdelik bir kesir ya da tam bir yüzde değil (%2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>This will overwrite your old:</source>
        <translation>Bu işlem şu eski dosyalarınızın üzerine yazacak:</translation>
    </message>
    <message>
        <source>If you want to keep them, please make a backup of these files now.</source>
        <translation>Bunları saklamak istiyorsanız lütfen şimdi bu dosyaların yedeğini alın.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>
            <numerusform>%1, Vantrim okuduktan sonra başka bir program tarafından diskte değiştirildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway: your settings are written over it; what it holds now is kept in a backup set.</source>
        <translation>Yine de kaydet: ayarlarınız bunun üzerine yazılır; şu anki içeriği bir yedek setinde saklanır.</translation>
    </message>
    <message>
        <source>Reload: the window shows the folder as it is now; your changes in the window are dropped.</source>
        <translation>Yeniden yükle: pencere klasörü şu anki haliyle gösterir; penceredeki değişiklikleriniz atılır.</translation>
    </message>
    <message>
        <source>Cancel: nothing happens.</source>
        <translation>İptal: hiçbir şey olmaz.</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Diskte değişti</translation>
    </message>
    <message>
        <source>This will delete the files created or modified by Vantrim, so that Counter-Strike can generate new, fresh files. Continue?</source>
        <translation>Bu işlem Vantrim&apos;in oluşturduğu veya değiştirdiği dosyaları silecek, böylece Counter-Strike yeni, temiz dosyalar oluşturabilecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Hiçbir şey silinmedi.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Custom.hpk file deleted</source>
        <translation>Custom.hpk dosyası silindi</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>There is no file to delete, or file already deleted.</source>
        <translation>Silinecek dosya yok ya da dosya zaten silinmiş.</translation>
    </message>
    <message>
        <source>Vantrim sets up Counter-Strike for you: video, client and server settings, the map rotation and the message of the day, all in one window. Written by the Vantrim developers, December 2026. See the README for information and updates, and for the other work of the project.</source>
        <translation>Vantrim, Counter-Strike&apos;ı sizin için ayarlar: görüntü, istemci ve sunucu ayarları, harita döngüsü ve günün mesajı, hepsi tek pencerede. Vantrim geliştiricileri tarafından yazıldı, Aralık 2026. Bilgi, güncellemeler ve projenin diğer çalışmaları için README dosyasına bakın.</translation>
    </message>
    <message>
        <source>Greetings and thanks to all players, server hosts, mappers and modders!</source>
        <translation>Tüm oyunculara, sunucu sahiplerine, harita yapımcılarına ve modculara selamlar ve teşekkürler!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>HelpLine</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>- Cannot open Autoexec.cfg.</source>
        <translation>- Autoexec.cfg açılamıyor.</translation>
    </message>
    <message>
        <source>NOTE: If this is the first time you run this program, the autoexec.cfg  may not have been created yet. Default settings loaded</source>
        <translation>NOT: Bu programı ilk kez çalıştırıyorsanız autoexec.cfg henüz oluşturulmamış olabilir. Varsayılan ayarlar yüklendi</translation>
    </message>
    <message>
        <source>- Cannot open mapcycle.txt.</source>
        <translation>- mapcycle.txt açılamıyor.</translation>
    </message>
    <message>
        <source>Cannot find motd.txt</source>
        <translation>motd.txt bulunamıyor</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Show &amp;changes...</source>
        <translation>&amp;Değişiklikleri göster...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&lt;&lt; !&amp;Panic button! &gt;&gt;</source>
        <translation>&lt;&lt; !&amp;Panik butonu! &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Default settings</source>
        <translation>&amp;Varsayılan ayarlar</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Yedekten geri yükle...</translation>
    </message>
    <message>
        <source>&amp;Change path</source>
        <translation>Yolu &amp;değiştir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Error loading settings</source>
        <translation>Ayarlar yüklenirken hata</translation>
    </message>
    <message>
        <source>Invalid path. Please enter a valid path. Example: &apos;c:\games\half-life\cstrike&apos;.</source>
        <translation>Geçersiz yol. Lütfen geçerli bir yol girin. Örnek: &apos;c:\games\half-life\cstrike&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Can&apos;t find the &apos;img&apos; folder provided with this program. Please re-install</source>
        <translation>Bu programla birlikte gelen &apos;img&apos; klasörü bulunamıyor. Lütfen programı yeniden kurun</translation>
    </message>
    <message>
        <source>Enter CS installation path</source>
        <translation>CS kurulum yolunu girin</translation>
    </message>
    <message>
        <source>Are you sure you want to load the default settings</source>
        <translation>Varsayılan ayarları yüklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>This will put back the files as they were on %1. The current files are backed up first.</source>
        <translation>Dosyalar %1 tarihindeki haline geri döndürülecek. Önce mevcut dosyaların yedeği alınır.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Devam edilsin mi?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save anyway</source>
        <translation>Yine de &amp;kaydet</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Yeniden yükle</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a symbolic link that belongs to another account</source>
        <translation>%1 başka bir hesaba ait bir sembolik bağlantı</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be made, since the game folder takes no new files</source>
        <translation>%1 oluşturulamıyor, çünkü oyun klasörüne yeni dosya eklenemiyor</translation>
    </message>
    <message>
        <source>%1 is not a file (a folder or something else is in its place)</source>
        <translation>%1 bir dosya değil (yerinde bir klasör ya da başka bir şey var)</translation>
    </message>
    <message>
        <source>%1 is write-protected</source>
        <translation>%1 yazmaya karşı korumalı</translation>
    </message>
    <message>
        <source>%1 cannot be written by you</source>
        <translation>%1 dosyasına yazma izniniz yok</translation>
    </message>
    <message>
        <source>%1 cannot be deleted, since the game folder takes no changes</source>
        <translation>%1 silinemiyor, çünkü oyun klasöründe değişiklik yapılamıyor</translation>
    </message>
    <message>
        <source>This Save is already under way.</source>
        <translation>Bu kaydetme işlemi zaten sürüyor.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>%1 yedeği okunamıyor.</translation>
    </message>
    <message>
        <source>The backup %1 holds no whole copy of %2.</source>
        <translation>%1 yedeğinde şunların tam bir kopyası yok: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed after the backup was made.</source>
        <translation>
            <numerusform>%1, yedek alındıktan sonra değişti.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record of this Save could not be written to %1: %2.</source>
        <translation>Bu kaydetme işleminin kayıt bilgileri %1 konumuna yazılamadı: %2.</translation>
    </message>
    <message>
        <source>Another Save into %1 is under way.</source>
        <translation>%1 klasörüne başka bir kaydetme işlemi sürüyor.</translation>
    </message>
    <message>
        <source>An earlier Save into %1 did not finish; Vantrim puts its files back when it starts again.</source>
        <translation>%1 klasörüne yapılan önceki bir kaydetme işlemi tamamlanmadı; Vantrim yeniden başladığında o işlemin dosyalarını eski haline döndürür.</translation>
    </message>
    <message>
        <source>The files could not be flushed to the disk: %1.</source>
        <translation>Dosyalar diske aktarılamadı: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be put back.</source>
        <translation>
            <numerusform>%1 eski haline döndürülemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1.</source>
        <translation>Eski dosyalar %1 konumuna yedeklenemedi.</translation>
    </message>
    <message>
        <source>nothing went wrong</source>
        <translation>bir sorun olmadı</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>the disk it is on is mounted read-only</source>
        <translation>bulunduğu disk salt okunur olarak bağlanmış</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>dosya yazmaya karşı korumalı</translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation>onu değiştirme izniniz yok</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>başka bir kullanıcıya ait bir bağlantı</translation>
    </message>
    <message>
        <source>a folder or other special file stands in its place</source>
        <translation>yerinde bir klasör ya da başka bir özel dosya var</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>sistem bir neden bildirmedi</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 yazılamadı: %2.</translation>
    </message>
    <message>
        <source>The files in %1 are as they were.</source>
        <translation>%1 klasöründeki dosyalar olduğu gibi duruyor.</translation>
    </message>
    <message>
        <source>Some of the files in %1 could not be put back as they were. Their old versions are in %2; Settings &gt; Restore backup... puts them back.</source>
        <translation>%1 klasöründeki dosyaların bazıları eski haline döndürülemedi. Eski sürümleri %2 içinde; Ayarlar &gt; Yedekten geri yükle... ile geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Dosya kaydedilirken hata</translation>
    </message>
    <message>
        <source>Vantrim was for some reason unable to save your settings.</source>
        <translation>Vantrim bir nedenden dolayı ayarlarınızı kaydedemedi.</translation>
    </message>
    <message>
        <source>Most likely one or more of the files in %1 are writeprotected</source>
        <translation>Büyük olasılıkla %1 klasöründeki dosyalardan biri veya birkaçı yazmaya karşı korumalı</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Değişiklikleri göster</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so Vantrim cannot show what Save would change.</source>
        <translation>%2 klasöründeki %1 okunamadığı için Vantrim kaydetmenin neyi değiştireceğini gösteremiyor.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Settings saved!</source>
        <translation>Ayarlar kaydedildi!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>Save did not finish</source>
        <translation>Kaydetme tamamlanmadı</translation>
    </message>
    <message>
        <source>A Save into %1 did not finish and left unfinished files behind (%2). Vantrim removed them; the game&apos;s files are whole, but may not hold your last changes. Check your settings and save again.</source>
        <translation>%1 klasörüne yapılan bir kaydetme işlemi tamamlanmadı ve yarım kalmış dosyalar bıraktı (%2). Vantrim bunları sildi; oyunun dosyaları sağlam, ancak son değişikliklerinizi içermeyebilir. Ayarlarınızı kontrol edip yeniden kaydedin.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its backup %2 cannot be read, so its files could not be put back as they were. Check your settings and save again.</source>
        <translation>%1 klasörüne yapılan son kaydetme işlemi tamamlanmadı ve %2 yedeği okunamadığı için dosyalar eski haline döndürülemedi. Ayarlarınızı kontrol edip yeniden kaydedin.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2.</source>
        <translation>%1 klasörüne yapılan son kaydetme işlemi tamamlanmadı ve Vantrim şunları eski haline döndüremedi: %2.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2: %3.</source>
        <translation>%1 klasörüne yapılan son kaydetme işlemi tamamlanmadı ve Vantrim şunları eski haline döndüremedi: %2 (%3).</translation>
    </message>
    <message>
        <source>The files as they were before that Save are in %1; Settings &gt; Restore backup... puts them back. Vantrim tries again when it next starts.</source>
        <translation>Dosyaların o kaydetmeden önceki halleri %1 içinde; Ayarlar &gt; Yedekten geri yükle... ile geri yükleyebilirsiniz. Vantrim bir sonraki açılışında yeniden dener.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, so Vantrim put back the files as they were before it (%2). Check your settings and save again.</source>
        <translation>%1 klasörüne yapılan son kaydetme işlemi tamamlanmadığı için Vantrim dosyaları önceki haline döndürdü (%2). Ayarlarınızı kontrol edip yeniden kaydedin.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish before it changed any file; the files are as they were. Check your settings and save again.</source>
        <translation>%1 klasörüne yapılan son kaydetme işlemi hiçbir dosyayı değiştirmeden yarıda kaldı; dosyalar olduğu gibi duruyor. Ayarlarınızı kontrol edip yeniden kaydedin.</translation>
    </message>
    <message>
        <source>Damaged: it is not a folder.</source>
        <translation>Hasarlı: bir klasör değil.</translation>
    </message>
    <message>
        <source>Damaged: it holds a symbolic link (%1), which Vantrim never makes.</source>
        <translation>Hasarlı: içinde sembolik bir bağlantı (%1) var; Vantrim hiçbir zaman sembolik bağlantı oluşturmaz.</translation>
    </message>
    <message>
        <source>Damaged: it has no manifest that can be read.</source>
        <translation>Hasarlı: okunabilen bir içerik listesi yok.</translation>
    </message>
    <message>
        <source>Damaged: its manifest names a file Vantrim does not write.</source>
        <translation>Hasarlı: içerik listesinde Vantrim&apos;in yazmadığı bir dosya var.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing or cut short.</source>
        <translation>Hasarlı: içindeki %1 kopyası eksik ya da yarım.</translation>
    </message>
    <message>
        <source>Damaged: its manifest cannot be read.</source>
        <translation>Hasarlı: içerik listesi okunamıyor.</translation>
    </message>
    <message>
        <source>Made for another game folder: %1</source>
        <translation>Başka bir oyun klasörü için alınmış: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The backup of %1 is restored in %2.</source>
        <translation>%1 tarihli yedek %2 klasörüne geri yüklendi.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1.</source>
        <translation>Hiçbir şey geri yüklenmedi: %1.</translation>
    </message>
    <message>
        <source>The game folder %1 is as it was.</source>
        <translation>%1 oyun klasörü olduğu gibi duruyor.</translation>
    </message>
    <message>
        <source>The current files could not be backed up to %1.</source>
        <translation>Mevcut dosyalar %1 konumuna yedeklenemedi.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Hiçbir şey geri yüklenmedi.</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1.</source>
        <translation>Tercihler %1 dosyasına yazılamadı.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: there is no such file in the game folder.</source>
        <translation>%1: &quot;exec %2&quot; izlenmiyor: oyun klasöründe böyle bir dosya yok.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: the file cannot be read.</source>
        <translation>%1: &quot;exec %2&quot; izlenmiyor: dosya okunamıyor.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is no file but a folder or a special file.</source>
        <translation>%1: &quot;exec %2&quot; izlenmiyor: bu bir dosya değil, bir klasör ya da özel bir dosya.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it leads outside the game folder.</source>
        <translation>%1: &quot;exec %2&quot; izlenmiyor: oyun klasörünün dışına çıkıyor.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is a link to another account&apos;s file.</source>
        <translation>%1: &quot;exec %2&quot; izlenmiyor: başka bir hesabın dosyasına giden bir bağlantı.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: that script is running already (a loop).</source>
        <translation>%1: &quot;exec %2&quot; izlenmiyor: bu betik zaten çalışıyor (bir döngü).</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: more than %3 scripts run inside each other.</source>
        <translation>%1: &quot;exec %2&quot; izlenmiyor: %3 betikten fazlası iç içe çalışıyor.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which Vantrim never makes</source>
        <translation>sembolik bir bağlantı; Vantrim hiçbir zaman sembolik bağlantı oluşturmaz</translation>
    </message>
    <message>
        <source>it, or the backups folder, belongs to another account</source>
        <translation>kendisi ya da yedek klasörü başka bir hesaba ait</translation>
    </message>
    <message>
        <source>the backups folder can be written by other accounts</source>
        <translation>yedek klasörüne başka hesaplar yazabiliyor</translation>
    </message>
    <message>
        <source>Vantrim cannot lock %1: %2.</source>
        <translation>Vantrim %1 dosyasını kilitleyemiyor: %2.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read: %3.</source>
        <translation>%2 içindeki %1 okunamıyor: %3.</translation>
    </message>
    <message>
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>%1, Vantrim okuduktan sonra başka bir program tarafından diskte değiştirildi.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>bir dosya değil</translation>
    </message>
    <message>
        <source>it belongs to another account</source>
        <translation>başka bir hesaba ait</translation>
    </message>
    <message>
        <source>the folder at %1 is no longer the one that Save wrote into</source>
        <translation>%1 konumundaki klasör artık o kaydetme işleminin yazdığı klasör değil</translation>
    </message>
    <message>
        <source>Vantrim did not use the record of an unfinished Save into %1 (%2): %3.</source>
        <translation>Vantrim, %1 klasörüne yapılan yarım kalmış bir kaydetme işleminin kayıt bilgilerini (%2) kullanmadı: %3.</translation>
    </message>
    <message>
        <source>The record of an unfinished Save into %1 (%2) cannot be read: %3. Vantrim cannot tell whether the files are whole; check your settings and save, or restore a backup.</source>
        <translation>%1 klasörüne yapılan yarım kalmış bir kaydetme işleminin kayıt bilgileri (%2) okunamıyor: %3. Vantrim dosyaların eksiksiz olup olmadığını anlayamıyor; ayarlarınızı kontrol edip kaydedin ya da bir yedeği geri yükleyin.</translation>
    </message>
    <message>
        <source>it is cut short or damaged</source>
        <translation>yarım kalmış ya da hasarlı</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its files are not put back yet. Vantrim puts them back before it saves, restores or opens the folder in its window.</source>
        <translation>%1 klasörüne yapılan son kaydetme işlemi tamamlanmadı ve dosyaları henüz önceki haline döndürülmedi. Vantrim bunu kaydetmeden, geri yüklemeden ya da klasörü penceresinde açmadan önce yapar.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish.</source>
        <translation>%1 klasörüne yapılan son kaydetme işlemi tamamlanmadı.</translation>
    </message>
    <message>
        <source>%1 changed since that Save, so Vantrim left it as it is now.</source>
        <translation>O kaydetme işleminden sonra değişenler Vantrim tarafından şimdiki halleriyle bırakıldı: %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another account, so Vantrim does not use it.</source>
        <translation>%1 başka bir hesaba ait olduğu için Vantrim onu kullanmıyor.</translation>
    </message>
    <message>
        <source>%1 can be written by other accounts, so Vantrim does not use it.</source>
        <translation>%1 başka hesaplar tarafından yazılabildiği için Vantrim onu kullanmıyor.</translation>
    </message>
    <message>
        <source>Damaged: its folder is missing.</source>
        <translation>Hasarlı: yedeğin klasörü eksik.</translation>
    </message>
    <message>
        <source>Damaged: its folder is a symbolic link, which Vantrim never makes.</source>
        <translation>Hasarlı: yedeğin klasörü sembolik bir bağlantı; Vantrim hiçbir zaman sembolik bağlantı oluşturmaz.</translation>
    </message>
    <message>
        <source>Damaged: its folder belongs to another account, so Vantrim did not make it.</source>
        <translation>Hasarlı: yedeğin klasörü başka bir hesaba ait, yani Vantrim tarafından oluşturulmadı.</translation>
    </message>
    <message>
        <source>Damaged: its folder cannot be read.</source>
        <translation>Hasarlı: yedeğin klasörü okunamıyor.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is missing.</source>
        <translation>Hasarlı: yedeğin içerik listesi eksik.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is a symbolic link, which Vantrim never makes.</source>
        <translation>Hasarlı: yedeğin içerik listesi sembolik bir bağlantı; Vantrim hiçbir zaman sembolik bağlantı oluşturmaz.</translation>
    </message>
    <message>
        <source>Damaged: its manifest belongs to another account, so Vantrim did not make it.</source>
        <translation>Hasarlı: yedeğin içerik listesi başka bir hesaba ait, yani Vantrim tarafından oluşturulmadı.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing.</source>
        <translation>Hasarlı: yedekteki %1 kopyası eksik.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is a symbolic link, which Vantrim never makes.</source>
        <translation>Hasarlı: yedekteki %1 kopyası sembolik bir bağlantı; Vantrim hiçbir zaman sembolik bağlantı oluşturmaz.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 belongs to another account, so Vantrim did not make it.</source>
        <translation>Hasarlı: yedekteki %1 kopyası başka bir hesaba ait, yani Vantrim tarafından oluşturulmadı.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 cannot be read.</source>
        <translation>Hasarlı: yedekteki %1 kopyası okunamıyor.</translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1: %2.</source>
        <translation>Eski dosyalar %1 konumuna yedeklenemedi: %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source> %1 has %2 %3, beyond this control: kept until you change it.</source>
        <translation> %1 dosyasındaki %2 %3 değeri bu denetimin aralığı dışında: siz değiştirene kadar korunur.</translation>
    </message>
    <message>
        <source>You must enter a valid Counter -Strike installation path. Example: &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Geçerli bir Counter-Strike kurulum yolu girmelisiniz. Örnek: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>Enter CS path</source>
        <translation>CS yolunu girin</translation>
    </message>
    <message>
        <source> The game ends this differently: a listen server with %1 (%2), a dedicated server with %3 (%4).</source>
        <translation> Oyunda sonuç farklı: yerel sunucuda %1 (%2), adanmış sunucuda %3 (%4).</translation>
    </message>
    <message>
        <source> The game ends this differently: your game with %1 (%2), a listen server with %3 (%4).</source>
        <translation> Oyunda sonuç farklı: oyununuzda %1 (%2), yerel sunucuda %3 (%4).</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>no files</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>(cannot be restored: %1)</source>
        <translation>(geri yüklenemez: %1)</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Yedekten geri yükle</translation>
    </message>
    <message>
        <source>&amp;Backups of this game folder, newest first:</source>
        <translation>&amp;Bu oyun klasörünün yedekleri (en yenisi başta):</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Yedekler</translation>
    </message>
    <message>
        <source>No backups of this game folder yet.</source>
        <translation>Bu oyun klasörünün henüz yedeği yok.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri yükle</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source> Set maps to be included in the mapcycle.txt. If there are some maps you don&apos;t like, simply remove them</source>
        <translation> mapcycle.txt dosyasına girecek haritaları seçin. Sevmediğiniz haritalar varsa işaretlerini kaldırmanız yeterli</translation>
    </message>
    <message>
        <source> Show weapon in front of you.</source>
        <translation> Silahınızı önünüzde gösterir.</translation>
    </message>
    <message>
        <source> Show you Frames Per Second in the upper left corner.</source>
        <translation> Saniyedeki kare sayısını (FPS) sol üst köşede gösterir.</translation>
    </message>
    <message>
        <source> Show radar.</source>
        <translation> Radarı gösterir.</translation>
    </message>
    <message>
        <source> Enable high quality actors. Might be buggy on some systems.</source>
        <translation> Yüksek kaliteli karakter modellerini açar. Bazı sistemlerde sorun çıkarabilir.</translation>
    </message>
    <message>
        <source> Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled.</source>
        <translation> Dolum hızından (fillrate) tasarruf sağlar, ama TNT ve daha iyi kartlarda fark edilmeyebilir. Açıkken dokular titreyebilir.</translation>
    </message>
    <message>
        <source> Enable trilinear filtering for better image quality. Slight performance loss.</source>
        <translation> Daha iyi görüntü kalitesi için trilinear filtrelemeyi açar. Performans biraz düşer.</translation>
    </message>
    <message>
        <source> Try to enable this if you have problems with decal-flickering. Otherwise, leave off.</source>
        <translation> Mermi izleri gibi izler (decal) titriyorsa bunu açmayı deneyin. Aksi halde kapalı bırakın.</translation>
    </message>
    <message>
        <source> Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance hit!</source>
        <translation> Netgraph&apos;ı gösterir. Bağlantınız hakkında pek çok faydalı bilgi verir. Ancak performansı _ciddi_ şekilde düşürür!</translation>
    </message>
    <message>
        <source> Set where you want the netgraph to be displayed</source>
        <translation> Netgraph&apos;ın ekranda nerede görüneceğini seçin</translation>
    </message>
    <message>
        <source> If not enabled, no connection settings will be saved, and older preferences set with this program will go away =).</source>
        <translation> Kapalıysa bağlantı ayarları kaydedilmez ve bu programla daha önce yapılmış bağlantı ayarları silinir =).</translation>
    </message>
    <message>
        <source> Sets the amount of red in the text-color</source>
        <translation> Yazı rengindeki kırmızı miktarını ayarlar</translation>
    </message>
    <message>
        <source> Sets the amount of green in the text-color</source>
        <translation> Yazı rengindeki yeşil miktarını ayarlar</translation>
    </message>
    <message>
        <source> Sets the amount of blue in the text-color</source>
        <translation> Yazı rengindeki mavi miktarını ayarlar</translation>
    </message>
    <message>
        <source> Set the datarate at any given time.</source>
        <translation> Anlık veri hızını (rate) ayarlar.</translation>
    </message>
    <message>
        <source> Set the update rate from server.</source>
        <translation> Sunucudan gelen güncelleme hızını (updaterate) ayarlar.</translation>
    </message>
    <message>
        <source> Set the update rate to server.</source>
        <translation> Sunucuya giden güncelleme hızını (cmdrate) ayarlar.</translation>
    </message>
    <message>
        <source> Use lag compensation.</source>
        <translation> Lag telafisini kullanır.</translation>
    </message>
    <message>
        <source> Determines whether the action must be validiated by server before it happens.</source>
        <translation> Bir hareketin gerçekleşmeden önce sunucu tarafından doğrulanması gerekip gerekmediğini belirler.</translation>
    </message>
    <message>
        <source> Use blod and gib prediction.</source>
        <translation> Kan ve parçalanma efektlerini önceden tahmin eder.</translation>
    </message>
    <message>
        <source> Allow upload to server.</source>
        <translation> Sunucuya dosya yüklemeye izin verir.</translation>
    </message>
    <message>
        <source> Allow download from server.</source>
        <translation> Sunucudan dosya indirmeye izin verir.</translation>
    </message>
    <message>
        <source> Allow download in-game from server. Modem users should disable this.</source>
        <translation> Oyun sırasında sunucudan dosya indirmeye izin verir. Modem kullananlar bunu kapatmalı.</translation>
    </message>
    <message>
        <source> Change weapon instantly, instead of waiting until you press fire. Menu with more than 1 item will see no change.</source>
        <translation> Ateş tuşuna basmanızı beklemeden silahı anında değiştirir. Birden fazla öğesi olan menülerde bir şey değişmez.</translation>
    </message>
    <message>
        <source> Set how long messages will remain on screen before they dissapear.</source>
        <translation> Mesajların kaybolmadan önce ekranda ne kadar kalacağını ayarlar.</translation>
    </message>
    <message>
        <source> Set how long death massages will remain on screen before they dissapear.</source>
        <translation> Ölüm mesajlarının kaybolmadan önce ekranda ne kadar kalacağını ayarlar.</translation>
    </message>
    <message>
        <source> Set max fps allowed to be rendered. Set to maximum.</source>
        <translation> Çizilebilecek en yüksek FPS değerini ayarlar. En yükseğe ayarlayın.</translation>
    </message>
    <message>
        <source> Set the name of your server</source>
        <translation> Sunucunuzun adını ayarlar</translation>
    </message>
    <message>
        <source> Set how many shells that can be visible.</source>
        <translation> Aynı anda görünebilecek boş kovan sayısını ayarlar.</translation>
    </message>
    <message>
        <source> Set how many smokepuffs that can be visible.</source>
        <translation> Aynı anda görünebilecek duman bulutu sayısını ayarlar.</translation>
    </message>
    <message>
        <source> Set how often ghostposition shall be updated. Higher rate reduce lag.</source>
        <translation> Hayalet konumunun ne sıklıkla güncelleneceğini ayarlar. Daha yüksek değer lagı azaltır.</translation>
    </message>
    <message>
        <source> Set how many decals (bulletholes, explosions etc.) that can be visible.</source>
        <translation> Aynı anda görünebilecek iz (mermi delikleri, patlama izleri vb.) sayısını ayarlar.</translation>
    </message>
    <message>
        <source> Enable advanced decals/physics. Use this only if you&apos;ve got a fast server with a good connection.</source>
        <translation> Gelişmiş izleri/fiziği açar. Yalnızca bağlantısı iyi, hızlı bir sunucunuz varsa kullanın.</translation>
    </message>
    <message>
        <source> Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.</source>
        <translation> Mermi kıvılcımlarını kısıtlar. Kablo hızında veya daha yavaş bağlantılı sunucular bunu kullanmalı.</translation>
    </message>
    <message>
        <source> Toggle friendly fire. If enabled, you can kill or injure team-mates</source>
        <translation> Dost ateşini açar/kapatır. Açıksa takım arkadaşlarınızı öldürebilir veya yaralayabilirsiniz</translation>
    </message>
    <message>
        <source> Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.</source>
        <translation> Dost el bombası hasarını açar/kapatır. Açıksa takım arkadaşlarınızı el bombasıyla öldürebilir veya yaralayabilirsiniz.</translation>
    </message>
    <message>
        <source> Let clients use flashlight.</source>
        <translation> Oyuncuların fener kullanmasına izin verir.</translation>
    </message>
    <message>
        <source> Toggle realistic falling damage.</source>
        <translation> Gerçekçi düşme hasarını açar/kapatır.</translation>
    </message>
    <message>
        <source> If enabled clients will hear other players footsteps.</source>
        <translation> Açıksa oyuncular diğer oyuncuların ayak seslerini duyar.</translation>
    </message>
    <message>
        <source> Force chasecam makes it possible to follow only your own team&apos;s players, preventing cheating in LAN games.</source>
        <translation> Zorunlu takip kamerasıyla ölüler yalnızca kendi takımlarının oyuncularını izleyebilir; bu, LAN oyunlarında hileyi önler.</translation>
    </message>
    <message>
        <source>Limit observers to chasemode, not allowing them to &apos;ghost&apos; around.</source>
        <translation>İzleyicileri takip kamerasıyla sınırlar; haritada &apos;hayalet&apos; gibi serbestçe dolaşamazlar.</translation>
    </message>
    <message>
        <source> Log events on your server.</source>
        <translation> Sunucunuzdaki olayları log dosyasına yazar.</translation>
    </message>
    <message>
        <source> Include chatmessages in log.</source>
        <translation> Sohbet mesajlarını da log dosyasına yazar.</translation>
    </message>
    <message>
        <source> Set the time from C4 bomb placement until detonation.</source>
        <translation> C4 bombasının kurulmasından patlamasına kadar geçen süreyi ayarlar.</translation>
    </message>
    <message>
        <source> Set the time players are frozen at start of round. Allowing you to buy weapons and equipment before action.</source>
        <translation> Raunt başında oyuncuların donuk kaldığı süreyi ayarlar. Çatışma başlamadan silah ve ekipman almanızı sağlar.</translation>
    </message>
    <message>
        <source> Set how many percent of players must vote for a map before the server changes to that map.</source>
        <translation> Sunucunun bir haritaya geçmesi için oyuncuların yüzde kaçının o haritaya oy vermesi gerektiğini ayarlar.</translation>
    </message>
    <message>
        <source> Set how often clients can spray their logo.</source>
        <translation> Oyuncuların ne sıklıkla sprey (logo) atabileceğini ayarlar.</translation>
    </message>
    <message>
        <source> Autokick disruptive players.</source>
        <translation> Sorun çıkaran oyuncuları otomatik olarak sunucudan atar.</translation>
    </message>
    <message>
        <source> Force clients to join team with less players.</source>
        <translation> Oyuncuları daha az kişinin olduğu takıma girmeye zorlar.</translation>
    </message>
    <message>
        <source> Force players that kill one or more team-mates to skip the next round.</source>
        <translation> Bir veya daha fazla takım arkadaşını öldüren oyuncular sonraki raunda katılamaz.</translation>
    </message>
    <message>
        <source> Allow clients to use cheats. Not recommended.</source>
        <translation> Oyuncuların hile kullanmasına izin verir. Önerilmez.</translation>
    </message>
    <message>
        <source> Allow users to pause game. Not recommended.</source>
        <translation> Oyuncuların oyunu duraklatmasına izin verir. Önerilmez.</translation>
    </message>
    <message>
        <source> Enable client auto-aim. Not recommended.</source>
        <translation> Oyuncular için otomatik nişan almayı açar. Önerilmez.</translation>
    </message>
    <message>
        <source> Use lag compensation to make gameplay less choppy. Leave on.</source>
        <translation> Oyunun daha az takılması için lag telafisini kullanır. Açık bırakın.</translation>
    </message>
    <message>
        <source> Set how many hostagekills a client can do before kicked from server.</source>
        <translation> Bir oyuncunun sunucudan atılmadan önce kaç rehine öldürebileceğini ayarlar.</translation>
    </message>
    <message>
        <source> Set how many players team1 can have more than team2, or vice versa.</source>
        <translation> Bir takımın diğerinden en fazla kaç oyuncu fazla olabileceğini ayarlar.</translation>
    </message>
    <message>
        <source> Set how long between total re-setting of the game, including frags, money etc.</source>
        <translation> Oyunun frag, para vb. dahil tamamen sıfırlanma aralığını ayarlar.</translation>
    </message>
    <message>
        <source> Set the time between forcing level change.</source>
        <translation> Zorunlu harita değişimleri arasındaki süreyi ayarlar.</translation>
    </message>
    <message>
        <source> Set roundtime.</source>
        <translation> Raunt süresini ayarlar.</translation>
    </message>
    <message>
        <source> Set the maximum time CS&apos; &apos;anti-lag&apos; code will attempt to avoid lag.</source>
        <translation> CS&apos;in &apos;anti-lag&apos; kodunun lagı önlemeye çalışacağı en uzun süreyi ayarlar.</translation>
    </message>
    <message>
        <source> Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.</source>
        <translation> CS&apos;in oyuncuların pingini kaç paket üzerinden hesaplayacağını ayarlar. Genellikle en iyisi 1 veya 2.</translation>
    </message>
    <message>
        <source> Set &apos;Message of the day&apos;. That means the message clients get when they join your server.</source>
        <translation> &apos;Günün mesajı&apos;nı (MOTD) ayarlar: oyuncuların sunucunuza girince gördüğü mesaj.</translation>
    </message>
    <message>
        <source> Toggle playing LAN game or internet game.</source>
        <translation> LAN oyunu ile internet oyunu arasında geçiş yapar.</translation>
    </message>
    <message>
        <source> Register server at WON. Uncheck if you play LAN game.</source>
        <translation> Sunucuyu WON&apos;a kaydeder. LAN oyunu oynuyorsanız işareti kaldırın.</translation>
    </message>
    <message>
        <source> Use 32-bit rendering. Performance hit for older video cards.</source>
        <translation> 32 bit renk kullanır. Eski ekran kartlarında performansı düşürür.</translation>
    </message>
    <message>
        <source> Show numeric ping instead if the dots that are default.</source>
        <translation> Varsayılan noktalar yerine pingi sayı olarak gösterir.</translation>
    </message>
    <message>
        <source> Disable IPX support.</source>
        <translation> IPX desteğini kapatır.</translation>
    </message>
    <message>
        <source> Disable joystick support.</source>
        <translation> Joystick desteğini kapatır.</translation>
    </message>
    <message>
        <source> Enable console/disable intro movies.</source>
        <translation> Konsolu açar/giriş videolarını kapatır.</translation>
    </message>
    <message>
        <source> Set the IP address. Optional.</source>
        <translation> IP adresini ayarlar. İsteğe bağlı.</translation>
    </message>
    <message>
        <source> Set the port number. Optional.</source>
        <translation> Port numarasını ayarlar. İsteğe bağlı.</translation>
    </message>
    <message>
        <source> Set the default startup map. Optional.</source>
        <translation> Varsayılan başlangıç haritasını ayarlar. İsteğe bağlı.</translation>
    </message>
    <message>
        <source> Set the maximum number of players.</source>
        <translation> En fazla oyuncu sayısını ayarlar.</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source> register server at WON. Uncheck if you play LAN game.</source>
        <translation> Sunucuyu WON&apos;a kaydeder. LAN oyunu oynuyorsanız işareti kaldırın.</translation>
    </message>
    <message>
        <source> Tune your video settings</source>
        <translation> Görüntü ayarlarınızı yapın</translation>
    </message>
    <message>
        <source> Setup client side settings</source>
        <translation> İstemci ayarlarını yapın</translation>
    </message>
    <message>
        <source> Setup your server.</source>
        <translation> Sunucunuzu ayarlayın.</translation>
    </message>
    <message>
        <source> Choose your maps.</source>
        <translation> Haritalarınızı seçin.</translation>
    </message>
    <message>
        <source> Set command-line options.</source>
        <translation> Komut satırı seçeneklerini ayarlayın.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Browse for folder</source>
        <translation>Klasöre göz at</translation>
    </message>
    <message>
        <source>Counter - Strike path</source>
        <translation>Counter-Strike yolu</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>İstemci</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>More server</source>
        <translation>Diğer sunucu ayarları</translation>
    </message>
    <message>
        <source>Commandline / Launch options</source>
        <translation>Komut satırı / Başlatma seçenekleri</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Gelişmiş </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Çeşitli</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktarım</translation>
    </message>
    <message>
        <source>Connection / Advanced</source>
        <translation>Bağlantı / Gelişmiş</translation>
    </message>
    <message>
        <source>Hud / ingame text color</source>
        <translation>HUD / oyun içi yazı rengi</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Kısıtlamalar</translation>
    </message>
    <message>
        <source>Message Of The Day</source>
        <translation>Günün mesajı</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Süreler</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Maps to cycle</source>
        <translation>Döngüdeki haritalar</translation>
    </message>
    <message>
        <source>Info / Objectives</source>
        <translation>Bilgi / Görevler</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Başlatma seçenekleri</translation>
    </message>
    <message>
        <source>Show weapon</source>
        <translation>Silahı göster</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>FPS göster</translation>
    </message>
    <message>
        <source>Show radar</source>
        <translation>Radarı göster</translation>
    </message>
    <message>
        <source>High quality actors</source>
        <translation>Yüksek kaliteli modeller</translation>
    </message>
    <message>
        <source>Z-buffer halflength</source>
        <translation>Yarım Z-buffer</translation>
    </message>
    <message>
        <source>Trilinear (instead of bilinear)</source>
        <translation>Trilinear (bilinear yerine)</translation>
    </message>
    <message>
        <source>Decal flicker fix</source>
        <translation>İz titreme düzeltmesi</translation>
    </message>
    <message>
        <source>Show netgraph</source>
        <translation>Netgraph göster</translation>
    </message>
    <message>
        <source>Enable connection settings</source>
        <translation>Bağlantı ayarlarını aç</translation>
    </message>
    <message>
        <source>Lag compensation</source>
        <translation>Lag telafisi</translation>
    </message>
    <message>
        <source>Client side animation</source>
        <translation>İstemci tarafı animasyon</translation>
    </message>
    <message>
        <source>Blood prediction</source>
        <translation>Kan tahmini</translation>
    </message>
    <message>
        <source>Allow upload</source>
        <translation>Yüklemeye izin ver</translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation>İndirmeye izin ver</translation>
    </message>
    <message>
        <source>Allow download in-game</source>
        <translation>Oyun içi indirmeye izin ver</translation>
    </message>
    <message>
        <source>Fastswitch weapons</source>
        <translation>Hızlı silah değiştirme</translation>
    </message>
    <message>
        <source>Advanced decals/physics</source>
        <translation>Gelişmiş izler/fizik</translation>
    </message>
    <message>
        <source>Restrict bulletsparks</source>
        <translation>Mermi kıvılcımlarını kısıtla</translation>
    </message>
    <message>
        <source>Friendly fire</source>
        <translation>Dost ateşi</translation>
    </message>
    <message>
        <source>Friendly grenade damage</source>
        <translation>Dost el bombası hasarı</translation>
    </message>
    <message>
        <source>Allow flashlight</source>
        <translation>Fenere izin ver</translation>
    </message>
    <message>
        <source>Falling damage</source>
        <translation>Düşme hasarı</translation>
    </message>
    <message>
        <source>Hear client footsteps</source>
        <translation>Ayak sesleri duyulsun</translation>
    </message>
    <message>
        <source>Force chasecam</source>
        <translation>Zorunlu takip kamerası</translation>
    </message>
    <message>
        <source>Limit observers to chasemode</source>
        <translation>İzleyiciler yalnızca takip kamerasında</translation>
    </message>
    <message>
        <source>Log </source>
        <translation>Log </translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Sohbet logu</translation>
    </message>
    <message>
        <source>Autokick</source>
        <translation>Otomatik atma</translation>
    </message>
    <message>
        <source>Auto team balance</source>
        <translation>Otomatik takım dengesi</translation>
    </message>
    <message>
        <source>Team mate kill penalty</source>
        <translation>Takım öldürme cezası</translation>
    </message>
    <message>
        <source>Enable cheats</source>
        <translation>Hileleri aç</translation>
    </message>
    <message>
        <source>Allow pause game</source>
        <translation>Duraklatmaya izin ver</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Otomatik nişan</translation>
    </message>
    <message>
        <source>LAN game</source>
        <translation>LAN oyunu</translation>
    </message>
    <message>
        <source>Register at masterserver (WON)</source>
        <translation>Master sunucuya kayıt (WON)</translation>
    </message>
    <message>
        <source>Use 32-bit colors</source>
        <translation>32 bit renk kullan</translation>
    </message>
    <message>
        <source>Show numeric ping</source>
        <translation>Sayısal ping göster</translation>
    </message>
    <message>
        <source>Disable IPX support</source>
        <translation>IPX desteğini kapat</translation>
    </message>
    <message>
        <source>Disable joystick support</source>
        <translation>Joystick desteğini kapat</translation>
    </message>
    <message>
        <source>Enable console</source>
        <translation>Konsolu aç</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Veri hızı</translation>
    </message>
    <message>
        <source>Updates from server rate</source>
        <translation>Sunucudan güncelleme hızı</translation>
    </message>
    <message>
        <source>Updates to server rate</source>
        <translation>Sunucuya güncelleme hızı</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Message time</source>
        <translation>Mesaj süresi</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Death message time</source>
        <translation>Ölüm mesajı süresi</translation>
    </message>
    <message>
        <source>Max FPS</source>
        <translation>Maks. FPS</translation>
    </message>
    <message>
        <source>Max visible shells</source>
        <translation>Maks. görünür boş kovan</translation>
    </message>
    <message>
        <source>Max visible smokepuffs</source>
        <translation>Maks. görünür duman bulutu</translation>
    </message>
    <message>
        <source>Ghostfrequency</source>
        <translation>Hayalet sıklığı</translation>
    </message>
    <message>
        <source>Max decals</source>
        <translation>Maks. iz sayısı</translation>
    </message>
    <message>
        <source>Bomb timer</source>
        <translation>Bomba süresi</translation>
    </message>
    <message>
        <source>Freezetime</source>
        <translation>Donma süresi</translation>
    </message>
    <message>
        <source>Map vote ratio</source>
        <translation>Harita oylama oranı</translation>
    </message>
    <message>
        <source>Decal frequency</source>
        <translation>Sprey aralığı</translation>
    </message>
    <message>
        <source>Max hostagekills</source>
        <translation>Maks. rehine öldürme</translation>
    </message>
    <message>
        <source>Max team1 &lt;&gt; team2</source>
        <translation>Maks. takım1 &lt;&gt; takım2</translation>
    </message>
    <message>
        <source>Reset interval</source>
        <translation>Sıfırlama aralığı</translation>
    </message>
    <message>
        <source>Map rotation time</source>
        <translation>Harita süresi</translation>
    </message>
    <message>
        <source>Roundtime</source>
        <translation>Raunt süresi</translation>
    </message>
    <message>
        <source>Compensate up to</source>
        <translation>En fazla telafi</translation>
    </message>
    <message>
        <source>Calculate ping on last</source>
        <translation>Ping hesabı: son</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Görüntü</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>İs&amp;temci</translation>
    </message>
    <message>
        <source>Se&amp;rver</source>
        <translation>&amp;Sunucu</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation>&amp;Haritalar</translation>
    </message>
    <message>
        <source>C&amp;ommandline</source>
        <translation>&amp;Komut satırı</translation>
    </message>
    <message>
        <source>Delete Custom.hpk</source>
        <translation>Custom.hpk dosyasını sil</translation>
    </message>
    <message>
        <source>Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be created by Counter-Strike</source>
        <translation>Eski oyun oturumlarından kalan logoları ve benzerlerini içeren dosyanızı siler. Counter-Strike yeni, temiz bir dosya oluşturur</translation>
    </message>
    <message>
        <source>** Fire in the hole! **</source>
        <translation>** Bomba geliyor! **</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Sunucu adı</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Daha fazla...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Unoffical maps (one at each line)</source>
        <translation>Özel haritalar (her satıra bir tane)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>IP address (optional)</source>
        <translation>IP adresi (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Port (optional)</source>
        <translation>Port (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>Commands to add  to HL shortcut</source>
        <translation>HL kısayoluna eklenecek komutlar</translation>
    </message>
    <message>
        <source>Update shortcut</source>
        <translation>Kısayolu güncelle</translation>
    </message>
    <message>
        <source>New Counter - Strike path</source>
        <translation>Yeni Counter-Strike yolu</translation>
    </message>
    <message>
        <source>Enter your CS path. Example &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>CS yolunuzu girin. Örnek: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n paket</numerusform>
        </translation>
    </message>
</context>
</TS>
