<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ChangesDialog</name>
    <message>
        <source>No changes</source>
        <translation>Brak zmian</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Pokaż zmiany</translation>
    </message>
    <message>
        <source>&amp;What Save would change in the game folder:</source>
        <translation>&amp;Co zmieni zapisanie w folderze gry:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Wyświetla wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>Open the game folder DIR (the cstrike folder) for this run instead of the one in the preferences. It is stored only when you accept it with OK on the game folder page or save. Without a window: the game folder to work on (it is not stored).</source>
        <translation>Otwiera na czas tego uruchomienia folder gry DIR (folder cstrike) zamiast folderu z preferencji. Zostaje on zapamiętany dopiero wtedy, gdy zatwierdzisz go przyciskiem OK na stronie folderu gry albo zapiszesz ustawienia. Bez okna: folder gry, na którym program ma pracować (nie jest zapamiętywany).</translation>
    </message>
    <message>
        <source>Print every setting of the game folder as a line of key, value and allowed range (separated by tabs), without opening a window.</source>
        <translation>Wypisuje każde ustawienie folderu gry jako wiersz z kluczem, wartością i dozwolonym zakresem (rozdzielonymi tabulatorami), bez otwierania okna.</translation>
    </message>
    <message>
        <source>Print the value of the setting KEY, without opening a window (motd and maps: the text as stored).</source>
        <translation>Wypisuje wartość ustawienia KEY bez otwierania okna (motd i maps: tekst w postaci, w jakiej jest zapisany).</translation>
    </message>
    <message>
        <source>Change the setting KEY to VALUE (may be given more than once); nothing is written without --save. On/off settings take 0 or 1 (or true, false, on, off).</source>
        <translation>Zmienia ustawienie KEY na VALUE (można podać wielokrotnie); bez --save nic nie jest zapisywane. Ustawienia typu wł./wył. przyjmują 0 lub 1 (albo true, false, on, off).</translation>
    </message>
    <message>
        <source>Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the text of the file PATH; - reads standard input.</source>
        <translation>Ustawia wiadomość dnia (motd=PATH) lub dodatkowe mapy rotacji (maps=PATH) na tekst z pliku PATH; - oznacza standardowe wejście.</translation>
    </message>
    <message>
        <source>Put the setting KEY back to its default (may be given more than once).</source>
        <translation>Przywraca ustawieniu KEY wartość domyślną (można podać wielokrotnie).</translation>
    </message>
    <message>
        <source>Give every setting its default, as Settings &gt; Default settings does, without asking.</source>
        <translation>Nadaje każdemu ustawieniu wartość domyślną, tak jak Ustawienia &gt; Ustawienia domyślne, ale bez pytania.</translation>
    </message>
    <message>
        <source>Show what --save would change in each game file, as a unified diff of the files&apos; own bytes, and write nothing. Exit status: 0 when nothing would change, 1 when something would.</source>
        <translation>Pokazuje, co --save zmieniłoby w każdym pliku gry, jako unified diff samych bajtów plików, i niczego nie zapisuje. Kod wyjścia: 0, gdy nic by się nie zmieniło, 1, gdy coś by się zmieniło.</translation>
    </message>
    <message>
        <source>Write the settings as File &gt; Save does (backup first), without opening a window or asking; say which files changed, or &quot;No changes&quot;.</source>
        <translation>Zapisuje ustawienia tak jak Plik &gt; Zapisz (najpierw kopia zapasowa), bez otwierania okna i bez pytania; podaje, które pliki się zmieniły, albo &quot;Brak zmian&quot;.</translation>
    </message>
    <message>
        <source>List the backup sets of the game folder, newest first: name, time, files and, for one that cannot be restored, why (separated by tabs).</source>
        <translation>Wypisuje kopie zapasowe folderu gry, od najnowszej: nazwę, czas, pliki oraz, przy kopii, której nie można przywrócić, powód (rozdzielone tabulatorami).</translation>
    </message>
    <message>
        <source>Put back the backup set SET (its name as --backups prints it, or its path) as Settings &gt; Restore backup... does: the files it covers are backed up first, and no other file is touched.</source>
        <translation>Przywraca kopię zapasową SET (jej nazwa w postaci wypisywanej przez --backups albo jej ścieżka), tak jak Ustawienia &gt; Przywróć kopię zapasową...: najpierw powstaje kopia zapasowa plików, których dotyczy, a żaden inny plik nie jest zmieniany.</translation>
    </message>
    <message>
        <source>With --list, --get, --diff, --save or --backups: print one JSON document instead of lines.</source>
        <translation>Z --list, --get, --diff, --save lub --backups: wypisuje jeden dokument JSON zamiast wierszy.</translation>
    </message>
    <message>
        <source>Print no message when all went well.</source>
        <translation>Nie wypisuje komunikatów, gdy wszystko się udało.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Spróbuj &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Edit the settings, map rotation and message of the day of Counter-Strike
in the game&apos;s cstrike folder.</source>
        <translation>Edytuje ustawienia, rotację map i wiadomość dnia gry Counter-Strike
w jej folderze cstrike.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder wymaga podania folderu.</translation>
    </message>
    <message>
        <source>--unset needs a key.</source>
        <translation>--unset wymaga podania klucza.</translation>
    </message>
    <message>
        <source>--set-file needs motd=PATH or maps=PATH, not &apos;%1&apos;.</source>
        <translation>--set-file wymaga motd=PATH lub maps=PATH, a nie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--set-file can read standard input (-) only once.</source>
        <translation>--set-file może czytać standardowe wejście (-) tylko raz.</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, not &apos;%1&apos;.</source>
        <translation>--set wymaga KEY=VALUE, a nie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restore needs a backup set (--backups lists them).</source>
        <translation>--restore wymaga podania kopii zapasowej (wypisuje je --backups).</translation>
    </message>
    <message>
        <source>--backups and --restore go alone (with --folder, --json and --quiet at most).</source>
        <translation>--backups i --restore podaje się osobno (co najwyżej z --folder, --json i --quiet).</translation>
    </message>
    <message>
        <source>%1 changes nothing without --save (or --diff to see the change).</source>
        <translation>%1 niczego nie zmienia bez --save (albo --diff, żeby zobaczyć zmianę).</translation>
    </message>
    <message>
        <source>--json goes with --list, --get, --diff, --save or --backups.</source>
        <translation>--json działa tylko z --list, --get, --diff, --save lub --backups.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without a window use --list, --get, --set, --diff or --save (see --help)</source>
        <translation>brak ekranu, na którym można otworzyć okno (DISPLAY i WAYLAND_DISPLAY nie są ustawione); bez okna użyj --list, --get, --set, --diff lub --save (zobacz --help)</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 jest poza zakresem (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number (%2)</source>
        <translation>%1 nie jest liczbą całkowitą (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number in tenths (%2)</source>
        <translation>%1 nie jest liczbą z dokładnością do części dziesiątych (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long (%2)</source>
        <translation>tekst &quot;%1&quot; jest za długi (%2)</translation>
    </message>
    <message>
        <source>the message of the day starts empty</source>
        <translation>wiadomość dnia będzie na początku pusta</translation>
    </message>
    <message>
        <source>the map rotation starts from its defaults</source>
        <translation>rotacja map przyjmuje ustawienia domyślne</translation>
    </message>
    <message>
        <source>its settings start from their defaults</source>
        <translation>jego ustawienia przyjmują wartości domyślne</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 yet; %3</source>
        <translation>ostrzeżenie: w %1 nie ma jeszcze %2; %3</translation>
    </message>
    <message>
        <source>warning: %1 cannot be read; %2</source>
        <translation>ostrzeżenie: nie można odczytać %1; %2</translation>
    </message>
    <message>
        <source>No changes in %1; no file was written.</source>
        <translation>Brak zmian w %1; nie zapisano żadnego pliku.</translation>
    </message>
    <message>
        <source>Saved in %1: %2.</source>
        <translation>Zapisano w %1: %2.</translation>
    </message>
    <message>
        <source>Preferences saved in %1.</source>
        <translation>Zapisano preferencje w %1.</translation>
    </message>
    <message>
        <source>%1: no such setting (--list shows them all)</source>
        <translation>%1: nie ma takiego ustawienia (--list pokazuje wszystkie)</translation>
    </message>
    <message>
        <source>no game folder is stored yet; name one with --folder DIR</source>
        <translation>nie zapamiętano jeszcze folderu gry; podaj go za pomocą --folder DIR</translation>
    </message>
    <message>
        <source>%1 is not a game folder (it holds no cl_dlls)</source>
        <translation>%1 nie jest folderem gry (nie zawiera cl_dlls)</translation>
    </message>
    <message>
        <source>%1: has no default (Default settings leaves it as it is)</source>
        <translation>%1: brak wartości domyślnej (Ustawienia domyślne zostawiają je bez zmian)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: nie można odczytać</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>another Vantrim is saving into %1; nothing was saved, try again</source>
        <translation>inny proces Vantrim zapisuje właśnie do %1; nic nie zapisano, spróbuj ponownie</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>%1: the connection settings are off, so it would not be written; add --set showconnection=1</source>
        <translation>%1: ustawienia połączenia są wyłączone, więc nie zostałoby zapisane; dodaj --set showconnection=1</translation>
    </message>
    <message>
        <source>the files in %1 cannot all be read; nothing can be compared</source>
        <translation>nie wszystkie pliki w %1 dają się odczytać; nie można niczego porównać</translation>
    </message>
    <message>
        <source>the preferences (%1) would change as well; --diff --json shows how</source>
        <translation>preferencje (%1) też by się zmieniły; --diff --json pokazuje, jak</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Brak zmian</translation>
    </message>
    <message>
        <source>no backups of %1 yet</source>
        <translation>brak jeszcze kopii zapasowych %1</translation>
    </message>
    <message>
        <source>%1: no such backup set (--backups lists them)</source>
        <translation>%1: nie ma takiej kopii zapasowej (wypisuje je --backups)</translation>
    </message>
    <message>
        <source>%1 cannot be restored: %2</source>
        <translation>nie można przywrócić %1: %2</translation>
    </message>
    <message>
        <source>%1: a server name cannot hold a double quote (&quot;)</source>
        <translation>%1: nazwa serwera nie może zawierać cudzysłowu (&quot;)</translation>
    </message>
    <message>
        <source>%1 changed on disk by another program; nothing was saved, run again</source>
        <translation>inny program zmienił na dysku %1; nic nie zapisano, uruchom ponownie</translation>
    </message>
    <message>
        <source>%1 is not a fraction in hundredths, or a whole percentage (%2)</source>
        <translation>%1 nie jest ułamkiem w setnych ani całkowitą wartością procentową (%2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>This will overwrite your old:</source>
        <translation>Zostaną nadpisane dotychczasowe pliki:</translation>
    </message>
    <message>
        <source>If you want to keep them, please make a backup of these files now.</source>
        <translation>Jeśli chcesz je zachować, zrób teraz kopię zapasową tych plików.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Kontynuować?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>
            <numerusform>Plik %1 został zmieniony na dysku przez inny program, już po wczytaniu go przez Vantrim.</numerusform>
            <numerusform>Pliki %1 zostały zmienione na dysku przez inny program, już po wczytaniu ich przez Vantrim.</numerusform>
            <numerusform>Pliki %1 zostały zmienione na dysku przez inny program, już po wczytaniu ich przez Vantrim.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway: your settings are written over it; what it holds now is kept in a backup set.</source>
        <translation>Zapisz mimo to: ustawienia z okna zostaną zapisane w jego miejsce; jego obecna zawartość trafi do kopii zapasowej.</translation>
    </message>
    <message>
        <source>Reload: the window shows the folder as it is now; your changes in the window are dropped.</source>
        <translation>Wczytaj ponownie: okno pokaże folder w obecnym stanie; zmiany wprowadzone w oknie zostaną odrzucone.</translation>
    </message>
    <message>
        <source>Cancel: nothing happens.</source>
        <translation>Anuluj: nic się nie stanie.</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Zmieniono na dysku</translation>
    </message>
    <message>
        <source>This will delete the files created or modified by Vantrim, so that Counter-Strike can generate new, fresh files. Continue?</source>
        <translation>Pliki utworzone lub zmienione przez Vantrim zostaną usunięte, aby Counter-Strike mógł wygenerować nowe, świeże pliki. Kontynuować?</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Custom.hpk file deleted</source>
        <translation>Usunięto plik Custom.hpk</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>There is no file to delete, or file already deleted.</source>
        <translation>Nie ma pliku do usunięcia albo został już usunięty.</translation>
    </message>
    <message>
        <source>Vantrim sets up Counter-Strike for you: video, client and server settings, the map rotation and the message of the day, all in one window. Written by the Vantrim developers, December 2026. See the README for information and updates, and for the other work of the project.</source>
        <translation>Vantrim konfiguruje za Ciebie grę Counter-Strike: ustawienia wideo, klienta i serwera, rotację map i wiadomość dnia, wszystko w jednym oknie. Autorzy: twórcy Vantrim, grudzień 2026. Informacje, aktualizacje i inne prace projektu znajdziesz w pliku README.</translation>
    </message>
    <message>
        <source>Greetings and thanks to all players, server hosts, mappers and modders!</source>
        <translation>Pozdrowienia i podziękowania dla wszystkich graczy, adminów serwerów, maperów i modderów!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>HelpLine</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>- Cannot open Autoexec.cfg.</source>
        <translation>- Nie można otworzyć Autoexec.cfg.</translation>
    </message>
    <message>
        <source>NOTE: If this is the first time you run this program, the autoexec.cfg  may not have been created yet. Default settings loaded</source>
        <translation>UWAGA: jeśli uruchamiasz ten program po raz pierwszy, plik autoexec.cfg mógł jeszcze nie powstać. Wczytano ustawienia domyślne.</translation>
    </message>
    <message>
        <source>- Cannot open mapcycle.txt.</source>
        <translation>- Nie można otworzyć mapcycle.txt.</translation>
    </message>
    <message>
        <source>Cannot find motd.txt</source>
        <translation>Nie można znaleźć motd.txt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Show &amp;changes...</source>
        <translation>&amp;Pokaż zmiany...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&lt;&lt; !&amp;Panic button! &gt;&gt;</source>
        <translation>&lt;&lt; !Przycisk &amp;paniki! &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Default settings</source>
        <translation>&amp;Ustawienia domyślne</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>Przywróć &amp;kopię zapasową...</translation>
    </message>
    <message>
        <source>&amp;Change path</source>
        <translation>&amp;Zmień ścieżkę</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Error loading settings</source>
        <translation>Błąd wczytywania ustawień</translation>
    </message>
    <message>
        <source>Invalid path. Please enter a valid path. Example: &apos;c:\games\half-life\cstrike&apos;.</source>
        <translation>Nieprawidłowa ścieżka. Podaj prawidłową ścieżkę. Przykład: &apos;c:\games\half-life\cstrike&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Can&apos;t find the &apos;img&apos; folder provided with this program. Please re-install</source>
        <translation>Nie można znaleźć folderu &apos;img&apos; dostarczanego z programem. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Enter CS installation path</source>
        <translation>Podaj ścieżkę instalacji CS</translation>
    </message>
    <message>
        <source>Are you sure you want to load the default settings</source>
        <translation>Czy na pewno wczytać ustawienia domyślne?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>This will put back the files as they were on %1. The current files are backed up first.</source>
        <translation>Pliki zostaną przywrócone do stanu z %1. Najpierw powstanie kopia zapasowa obecnych plików.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Kontynuować?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Zapisz mimo to</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a symbolic link that belongs to another account</source>
        <translation>%1 to dowiązanie symboliczne należące do innego konta</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>%1 cannot be made, since the game folder takes no new files</source>
        <translation>nie można utworzyć %1, bo folder gry nie przyjmuje nowych plików</translation>
    </message>
    <message>
        <source>%1 is not a file (a folder or something else is in its place)</source>
        <translation>%1 nie jest plikiem (w jego miejscu jest folder lub coś innego)</translation>
    </message>
    <message>
        <source>%1 is write-protected</source>
        <translation>plik %1 jest chroniony przed zapisem</translation>
    </message>
    <message>
        <source>%1 cannot be written by you</source>
        <translation>nie masz uprawnień do zapisu %1</translation>
    </message>
    <message>
        <source>%1 cannot be deleted, since the game folder takes no changes</source>
        <translation>nie można usunąć %1, bo folder gry nie przyjmuje zmian</translation>
    </message>
    <message>
        <source>This Save is already under way.</source>
        <translation>Ten zapis już trwa.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Nie można odczytać kopii zapasowej %1.</translation>
    </message>
    <message>
        <source>The backup %1 holds no whole copy of %2.</source>
        <translation>Kopia zapasowa %1 nie zawiera pełnej kopii: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed after the backup was made.</source>
        <translation>
            <numerusform>Po wykonaniu kopii zapasowej zmieniono plik %1.</numerusform>
            <numerusform>Po wykonaniu kopii zapasowej zmieniono pliki %1.</numerusform>
            <numerusform>Po wykonaniu kopii zapasowej zmieniono pliki %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record of this Save could not be written to %1: %2.</source>
        <translation>Nie udało się zapisać dziennika tego zapisu w %1: %2.</translation>
    </message>
    <message>
        <source>Another Save into %1 is under way.</source>
        <translation>Trwa już inny zapis do %1.</translation>
    </message>
    <message>
        <source>An earlier Save into %1 did not finish; Vantrim puts its files back when it starts again.</source>
        <translation>Wcześniejszy zapis do %1 nie został dokończony; Vantrim przywróci jego pliki przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>The files could not be flushed to the disk: %1.</source>
        <translation>Nie udało się trwale zapisać plików na dysku: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be put back.</source>
        <translation>
            <numerusform>Nie udało się przywrócić pliku %1.</numerusform>
            <numerusform>Nie udało się przywrócić plików %1.</numerusform>
            <numerusform>Nie udało się przywrócić plików %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1.</source>
        <translation>Nie udało się zrobić kopii zapasowej starych plików w %1.</translation>
    </message>
    <message>
        <source>nothing went wrong</source>
        <translation>nie wystąpił żaden błąd</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk it is on is mounted read-only</source>
        <translation>dysk, na którym się znajduje, jest zamontowany tylko do odczytu</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>plik jest chroniony przed zapisem</translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation>brak uprawnień do jego zmiany</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>to dowiązanie należące do innego użytkownika</translation>
    </message>
    <message>
        <source>a folder or other special file stands in its place</source>
        <translation>w jego miejscu jest folder lub inny plik specjalny</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>system nie podał przyczyny</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
    <message>
        <source>The files in %1 are as they were.</source>
        <translation>Pliki w %1 pozostały bez zmian.</translation>
    </message>
    <message>
        <source>Some of the files in %1 could not be put back as they were. Their old versions are in %2; Settings &gt; Restore backup... puts them back.</source>
        <translation>Części plików w %1 nie udało się przywrócić do poprzedniego stanu. Ich stare wersje są w %2; przywróci je polecenie Ustawienia &gt; Przywróć kopię zapasową...</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Vantrim was for some reason unable to save your settings.</source>
        <translation>Vantrim z jakiegoś powodu nie mógł zapisać ustawień.</translation>
    </message>
    <message>
        <source>Most likely one or more of the files in %1 are writeprotected</source>
        <translation>Najprawdopodobniej co najmniej jeden z plików w %1 jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Pokaż zmiany</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so Vantrim cannot show what Save would change.</source>
        <translation>Nie można odczytać %1 w %2, więc Vantrim nie może pokazać, co zmieni zapisanie.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Settings saved!</source>
        <translation>Ustawienia zapisane!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Save did not finish</source>
        <translation>Zapis nie został dokończony</translation>
    </message>
    <message>
        <source>A Save into %1 did not finish and left unfinished files behind (%2). Vantrim removed them; the game&apos;s files are whole, but may not hold your last changes. Check your settings and save again.</source>
        <translation>Zapis do %1 nie został dokończony i pozostawił niedokończone pliki (%2). Vantrim je usunął; pliki gry są kompletne, ale mogą nie zawierać ostatnich zmian. Sprawdź ustawienia i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its backup %2 cannot be read, so its files could not be put back as they were. Check your settings and save again.</source>
        <translation>Ostatni zapis do %1 nie został dokończony, a jego kopii zapasowej %2 nie można odczytać, więc nie udało się przywrócić plików do poprzedniego stanu. Sprawdź ustawienia i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2.</source>
        <translation>Ostatni zapis do %1 nie został dokończony, a Vantrim nie mógł przywrócić plików: %2.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2: %3.</source>
        <translation>Ostatni zapis do %1 nie został dokończony, a Vantrim nie mógł przywrócić plików %2: %3.</translation>
    </message>
    <message>
        <source>The files as they were before that Save are in %1; Settings &gt; Restore backup... puts them back. Vantrim tries again when it next starts.</source>
        <translation>Pliki sprzed tego zapisu są w %1; przywróci je polecenie Ustawienia &gt; Przywróć kopię zapasową... Vantrim spróbuje ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, so Vantrim put back the files as they were before it (%2). Check your settings and save again.</source>
        <translation>Ostatni zapis do %1 nie został dokończony, więc Vantrim przywrócił pliki sprzed niego (%2). Sprawdź ustawienia i zapisz ponownie.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish before it changed any file; the files are as they were. Check your settings and save again.</source>
        <translation>Ostatni zapis do %1 został przerwany, zanim zmienił jakikolwiek plik; pliki są bez zmian. Sprawdź ustawienia i zapisz ponownie.</translation>
    </message>
    <message>
        <source>Damaged: it is not a folder.</source>
        <translation>Uszkodzona: to nie jest folder.</translation>
    </message>
    <message>
        <source>Damaged: it holds a symbolic link (%1), which Vantrim never makes.</source>
        <translation>Uszkodzona: zawiera dowiązanie symboliczne (%1), a Vantrim nigdy ich nie tworzy.</translation>
    </message>
    <message>
        <source>Damaged: it has no manifest that can be read.</source>
        <translation>Uszkodzona: brak czytelnego manifestu.</translation>
    </message>
    <message>
        <source>Damaged: its manifest names a file Vantrim does not write.</source>
        <translation>Uszkodzona: jej manifest wymienia plik, którego Vantrim nie zapisuje.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing or cut short.</source>
        <translation>Uszkodzona: brak jej kopii pliku %1 albo kopia jest ucięta.</translation>
    </message>
    <message>
        <source>Damaged: its manifest cannot be read.</source>
        <translation>Uszkodzona: nie można odczytać jej manifestu.</translation>
    </message>
    <message>
        <source>Made for another game folder: %1</source>
        <translation>Utworzona dla innego folderu gry: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The backup of %1 is restored in %2.</source>
        <translation>Przywrócono kopię zapasową z %1 w %2.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1.</source>
        <translation>Nic nie zostało przywrócone: %1.</translation>
    </message>
    <message>
        <source>The game folder %1 is as it was.</source>
        <translation>Folder gry %1 pozostał bez zmian.</translation>
    </message>
    <message>
        <source>The current files could not be backed up to %1.</source>
        <translation>Nie udało się zrobić kopii zapasowej obecnych plików w %1.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1.</source>
        <translation>Nie udało się zapisać preferencji w %1.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: there is no such file in the game folder.</source>
        <translation>%1: &quot;exec %2&quot; nie jest wykonywane: w folderze gry nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: the file cannot be read.</source>
        <translation>%1: &quot;exec %2&quot; nie jest wykonywane: nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is no file but a folder or a special file.</source>
        <translation>%1: &quot;exec %2&quot; nie jest wykonywane: to nie plik, lecz folder lub plik specjalny.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it leads outside the game folder.</source>
        <translation>%1: &quot;exec %2&quot; nie jest wykonywane: prowadzi poza folder gry.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is a link to another account&apos;s file.</source>
        <translation>%1: &quot;exec %2&quot; nie jest wykonywane: to dowiązanie do pliku innego konta.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: that script is running already (a loop).</source>
        <translation>%1: &quot;exec %2&quot; nie jest wykonywane: ten skrypt już działa (pętla).</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: more than %3 scripts run inside each other.</source>
        <translation>%1: &quot;exec %2&quot; nie jest wykonywane: ponad %3 skryptów uruchamia się jeden w drugim.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which Vantrim never makes</source>
        <translation>to dowiązanie symboliczne, a Vantrim nigdy ich nie tworzy</translation>
    </message>
    <message>
        <source>it, or the backups folder, belongs to another account</source>
        <translation>on lub folder kopii zapasowych należy do innego konta</translation>
    </message>
    <message>
        <source>the backups folder can be written by other accounts</source>
        <translation>inne konta mogą zapisywać w folderze kopii zapasowych</translation>
    </message>
    <message>
        <source>Vantrim cannot lock %1: %2.</source>
        <translation>Vantrim nie może zablokować %1: %2.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read: %3.</source>
        <translation>Nie można odczytać %1 w %2: %3.</translation>
    </message>
    <message>
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>Inny program zmienił na dysku, już po wczytaniu przez Vantrim: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>it belongs to another account</source>
        <translation>należy do innego konta</translation>
    </message>
    <message>
        <source>the folder at %1 is no longer the one that Save wrote into</source>
        <translation>folder %1 nie jest już tym, do którego pisał tamten zapis</translation>
    </message>
    <message>
        <source>Vantrim did not use the record of an unfinished Save into %1 (%2): %3.</source>
        <translation>Vantrim nie użył dziennika niedokończonego zapisu do %1 (%2): %3.</translation>
    </message>
    <message>
        <source>The record of an unfinished Save into %1 (%2) cannot be read: %3. Vantrim cannot tell whether the files are whole; check your settings and save, or restore a backup.</source>
        <translation>Nie można odczytać dziennika niedokończonego zapisu do %1 (%2): %3. Vantrim nie może stwierdzić, czy pliki są kompletne; sprawdź ustawienia i zapisz albo przywróć kopię zapasową.</translation>
    </message>
    <message>
        <source>it is cut short or damaged</source>
        <translation>jest niepełny lub uszkodzony</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its files are not put back yet. Vantrim puts them back before it saves, restores or opens the folder in its window.</source>
        <translation>Ostatni zapis do %1 nie został dokończony, a jego pliki nie zostały jeszcze przywrócone. Vantrim przywraca je, zanim zapisze, przywróci kopię lub otworzy folder w swoim oknie.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish.</source>
        <translation>Ostatni zapis do %1 nie został dokończony.</translation>
    </message>
    <message>
        <source>%1 changed since that Save, so Vantrim left it as it is now.</source>
        <translation>%1 zmieniono od tamtego zapisu, więc Vantrim zostawił to w obecnym stanie.</translation>
    </message>
    <message>
        <source>%1 belongs to another account, so Vantrim does not use it.</source>
        <translation>%1 należy do innego konta, więc Vantrim z tego nie korzysta.</translation>
    </message>
    <message>
        <source>%1 can be written by other accounts, so Vantrim does not use it.</source>
        <translation>Inne konta mogą zapisywać w %1, więc Vantrim z tego nie korzysta.</translation>
    </message>
    <message>
        <source>Damaged: its folder is missing.</source>
        <translation>Uszkodzona: brak jej folderu.</translation>
    </message>
    <message>
        <source>Damaged: its folder is a symbolic link, which Vantrim never makes.</source>
        <translation>Uszkodzona: jej folder to dowiązanie symboliczne, a Vantrim nigdy ich nie tworzy.</translation>
    </message>
    <message>
        <source>Damaged: its folder belongs to another account, so Vantrim did not make it.</source>
        <translation>Uszkodzona: jej folder należy do innego konta, więc nie pochodzi od programu Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its folder cannot be read.</source>
        <translation>Uszkodzona: jej folderu nie da się odczytać.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is missing.</source>
        <translation>Uszkodzona: brak jej manifestu.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is a symbolic link, which Vantrim never makes.</source>
        <translation>Uszkodzona: jej manifest to dowiązanie symboliczne, a Vantrim nigdy ich nie tworzy.</translation>
    </message>
    <message>
        <source>Damaged: its manifest belongs to another account, so Vantrim did not make it.</source>
        <translation>Uszkodzona: jej manifest należy do innego konta, więc nie pochodzi od programu Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing.</source>
        <translation>Uszkodzona: brak jej kopii pliku %1.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is a symbolic link, which Vantrim never makes.</source>
        <translation>Uszkodzona: jej kopia pliku %1 to dowiązanie symboliczne, a Vantrim nigdy ich nie tworzy.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 belongs to another account, so Vantrim did not make it.</source>
        <translation>Uszkodzona: jej kopia pliku %1 należy do innego konta, więc nie pochodzi od programu Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 cannot be read.</source>
        <translation>Uszkodzona: jej kopii pliku %1 nie da się odczytać.</translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1: %2.</source>
        <translation>Nie udało się zrobić kopii zapasowej starych plików w %1: %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source> %1 has %2 %3, beyond this control: kept until you change it.</source>
        <translation> %1 zawiera %2 %3, poza zakresem tej kontrolki: wartość zostaje, dopóki jej nie zmienisz.</translation>
    </message>
    <message>
        <source>You must enter a valid Counter -Strike installation path. Example: &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Musisz podać prawidłową ścieżkę instalacji Counter-Strike. Przykład: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>Enter CS path</source>
        <translation>Podaj ścieżkę CS</translation>
    </message>
    <message>
        <source> The game ends this differently: a listen server with %1 (%2), a dedicated server with %3 (%4).</source>
        <translation> Ostateczna wartość w grze jest różna: serwer lokalny – %1 (%2), serwer dedykowany – %3 (%4).</translation>
    </message>
    <message>
        <source> The game ends this differently: your game with %1 (%2), a listen server with %3 (%4).</source>
        <translation> Ostateczna wartość w grze jest różna: twoja gra – %1 (%2), serwer lokalny – %3 (%4).</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>no files</source>
        <translation>brak plików</translation>
    </message>
    <message>
        <source>(cannot be restored: %1)</source>
        <translation>(nie można przywrócić: %1)</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>&amp;Backups of this game folder, newest first:</source>
        <translation>&amp;Kopie zapasowe tego folderu gry, od najnowszej:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message>
        <source>No backups of this game folder yet.</source>
        <translation>Ten folder gry nie ma jeszcze kopii zapasowych.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source> Set maps to be included in the mapcycle.txt. If there are some maps you don&apos;t like, simply remove them</source>
        <translation> Wybierz mapy, które trafią do mapcycle.txt. Jeśli jakichś map nie lubisz, po prostu je odznacz.</translation>
    </message>
    <message>
        <source> Show weapon in front of you.</source>
        <translation> Pokazuje broń trzymaną w rękach.</translation>
    </message>
    <message>
        <source> Show you Frames Per Second in the upper left corner.</source>
        <translation> Pokazuje liczbę klatek na sekundę (FPS) w lewym górnym rogu.</translation>
    </message>
    <message>
        <source> Show radar.</source>
        <translation> Pokazuje radar.</translation>
    </message>
    <message>
        <source> Enable high quality actors. Might be buggy on some systems.</source>
        <translation> Włącza modele postaci w wysokiej jakości. Na niektórych systemach mogą być błędy.</translation>
    </message>
    <message>
        <source> Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled.</source>
        <translation> Oszczędza fillrate, ale na kartach TNT i lepszych zysk może być niezauważalny. Tekstury mogą migotać.</translation>
    </message>
    <message>
        <source> Enable trilinear filtering for better image quality. Slight performance loss.</source>
        <translation> Włącza filtrowanie trójliniowe dla lepszej jakości obrazu. Lekki spadek wydajności.</translation>
    </message>
    <message>
        <source> Try to enable this if you have problems with decal-flickering. Otherwise, leave off.</source>
        <translation> Włącz, jeśli decale migoczą. W przeciwnym razie zostaw wyłączone.</translation>
    </message>
    <message>
        <source> Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance hit!</source>
        <translation> Pokazuje netgraph z mnóstwem przydatnych informacji o połączeniu. Ale _mocno_ obniża wydajność!</translation>
    </message>
    <message>
        <source> Set where you want the netgraph to be displayed</source>
        <translation> Wybierz, gdzie ma być wyświetlany netgraph.</translation>
    </message>
    <message>
        <source> If not enabled, no connection settings will be saved, and older preferences set with this program will go away =).</source>
        <translation> Gdy wyłączone, ustawienia połączenia nie są zapisywane, a te ustawione wcześniej tym programem znikną =).</translation>
    </message>
    <message>
        <source> Sets the amount of red in the text-color</source>
        <translation> Ustala ilość czerwieni w kolorze tekstu.</translation>
    </message>
    <message>
        <source> Sets the amount of green in the text-color</source>
        <translation> Ustala ilość zieleni w kolorze tekstu.</translation>
    </message>
    <message>
        <source> Sets the amount of blue in the text-color</source>
        <translation> Ustala ilość niebieskiego w kolorze tekstu.</translation>
    </message>
    <message>
        <source> Set the datarate at any given time.</source>
        <translation> Ustala przepustowość (rate) połączenia.</translation>
    </message>
    <message>
        <source> Set the update rate from server.</source>
        <translation> Ustala, ile aktualizacji na sekundę przychodzi z serwera (updaterate).</translation>
    </message>
    <message>
        <source> Set the update rate to server.</source>
        <translation> Ustala, ile aktualizacji na sekundę idzie do serwera (cmdrate).</translation>
    </message>
    <message>
        <source> Use lag compensation.</source>
        <translation> Używa kompensacji lagów.</translation>
    </message>
    <message>
        <source> Determines whether the action must be validiated by server before it happens.</source>
        <translation> Określa, czy akcję musi najpierw zatwierdzić serwer, zanim nastąpi.</translation>
    </message>
    <message>
        <source> Use blod and gib prediction.</source>
        <translation> Przewiduje po stronie klienta krew i gibsy.</translation>
    </message>
    <message>
        <source> Allow upload to server.</source>
        <translation> Zezwala na wysyłanie plików na serwer.</translation>
    </message>
    <message>
        <source> Allow download from server.</source>
        <translation> Zezwala na pobieranie plików z serwera.</translation>
    </message>
    <message>
        <source> Allow download in-game from server. Modem users should disable this.</source>
        <translation> Zezwala na pobieranie z serwera w trakcie gry. Przy modemie lepiej to wyłączyć.</translation>
    </message>
    <message>
        <source> Change weapon instantly, instead of waiting until you press fire. Menu with more than 1 item will see no change.</source>
        <translation> Zmienia broń od razu, bez potwierdzania przyciskiem strzału. Nie dotyczy slotów z więcej niż jedną bronią.</translation>
    </message>
    <message>
        <source> Set how long messages will remain on screen before they dissapear.</source>
        <translation> Ustala, jak długo wiadomości zostają na ekranie, zanim znikną.</translation>
    </message>
    <message>
        <source> Set how long death massages will remain on screen before they dissapear.</source>
        <translation> Ustala, jak długo wpisy na liście zabójstw zostają na ekranie, zanim znikną.</translation>
    </message>
    <message>
        <source> Set max fps allowed to be rendered. Set to maximum.</source>
        <translation> Ustala maksymalną liczbę renderowanych klatek na sekundę. Ustaw na maksimum.</translation>
    </message>
    <message>
        <source> Set the name of your server</source>
        <translation> Ustala nazwę serwera.</translation>
    </message>
    <message>
        <source> Set how many shells that can be visible.</source>
        <translation> Ustala, ile łusek może być widocznych naraz.</translation>
    </message>
    <message>
        <source> Set how many smokepuffs that can be visible.</source>
        <translation> Ustala, ile obłoków dymu może być widocznych naraz.</translation>
    </message>
    <message>
        <source> Set how often ghostposition shall be updated. Higher rate reduce lag.</source>
        <translation> Ustala, jak często aktualizowana jest pozycja duchów. Wyższa wartość zmniejsza lagi.</translation>
    </message>
    <message>
        <source> Set how many decals (bulletholes, explosions etc.) that can be visible.</source>
        <translation> Ustala, ile decali (dziur po kulach, śladów wybuchów itp.) może być widocznych.</translation>
    </message>
    <message>
        <source> Enable advanced decals/physics. Use this only if you&apos;ve got a fast server with a good connection.</source>
        <translation> Włącza zaawansowane decale i fizykę. Tylko na szybkim serwerze z dobrym łączem.</translation>
    </message>
    <message>
        <source> Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.</source>
        <translation> Ogranicza iskry od kul. Zalecane dla serwerów na łączu kablowym lub wolniejszym.</translation>
    </message>
    <message>
        <source> Toggle friendly fire. If enabled, you can kill or injure team-mates</source>
        <translation> Włącza friendly fire. Gdy włączone, można zabić lub zranić kolegów z drużyny.</translation>
    </message>
    <message>
        <source> Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.</source>
        <translation> Włącza obrażenia od własnych granatów. Gdy włączone, granatem można zabić lub zranić kolegów z drużyny.</translation>
    </message>
    <message>
        <source> Let clients use flashlight.</source>
        <translation> Pozwala graczom używać latarki.</translation>
    </message>
    <message>
        <source> Toggle realistic falling damage.</source>
        <translation> Włącza realistyczne obrażenia od upadku.</translation>
    </message>
    <message>
        <source> If enabled clients will hear other players footsteps.</source>
        <translation> Gdy włączone, gracze słyszą kroki innych graczy.</translation>
    </message>
    <message>
        <source> Force chasecam makes it possible to follow only your own team&apos;s players, preventing cheating in LAN games.</source>
        <translation> Wymuszony chasecam pozwala obserwować tylko graczy własnej drużyny, co utrudnia oszukiwanie w grach LAN.</translation>
    </message>
    <message>
        <source>Limit observers to chasemode, not allowing them to &apos;ghost&apos; around.</source>
        <translation>Ogranicza widzów do trybu chasecam, nie pozwalając im swobodnie latać jako &apos;duch&apos;.</translation>
    </message>
    <message>
        <source> Log events on your server.</source>
        <translation> Zapisuje zdarzenia na serwerze w logach.</translation>
    </message>
    <message>
        <source> Include chatmessages in log.</source>
        <translation> Zapisuje w logach także wiadomości z czatu.</translation>
    </message>
    <message>
        <source> Set the time from C4 bomb placement until detonation.</source>
        <translation> Ustala czas od podłożenia bomby C4 do wybuchu.</translation>
    </message>
    <message>
        <source> Set the time players are frozen at start of round. Allowing you to buy weapons and equipment before action.</source>
        <translation> Ustala, jak długo gracze stoją zamrożeni na początku rundy. W tym czasie można kupić broń i sprzęt.</translation>
    </message>
    <message>
        <source> Set how many percent of players must vote for a map before the server changes to that map.</source>
        <translation> Ustala, jaki procent graczy musi zagłosować na mapę, zanim serwer ją załaduje.</translation>
    </message>
    <message>
        <source> Set how often clients can spray their logo.</source>
        <translation> Ustala, jak często gracze mogą używać spraya (logo).</translation>
    </message>
    <message>
        <source> Autokick disruptive players.</source>
        <translation> Automatycznie wyrzuca uciążliwych graczy.</translation>
    </message>
    <message>
        <source> Force clients to join team with less players.</source>
        <translation> Zmusza graczy do dołączania do drużyny z mniejszą liczbą graczy.</translation>
    </message>
    <message>
        <source> Force players that kill one or more team-mates to skip the next round.</source>
        <translation> Gracz, który zabije kolegę z drużyny, pauzuje następną rundę.</translation>
    </message>
    <message>
        <source> Allow clients to use cheats. Not recommended.</source>
        <translation> Pozwala graczom używać cheatów. Niezalecane.</translation>
    </message>
    <message>
        <source> Allow users to pause game. Not recommended.</source>
        <translation> Pozwala graczom pauzować grę. Niezalecane.</translation>
    </message>
    <message>
        <source> Enable client auto-aim. Not recommended.</source>
        <translation> Włącza graczom automatyczne celowanie. Niezalecane.</translation>
    </message>
    <message>
        <source> Use lag compensation to make gameplay less choppy. Leave on.</source>
        <translation> Kompensacja lagów sprawia, że gra jest płynniejsza. Zostaw włączone.</translation>
    </message>
    <message>
        <source> Set how many hostagekills a client can do before kicked from server.</source>
        <translation> Ustala, ilu zakładników gracz może zabić, zanim zostanie wyrzucony z serwera.</translation>
    </message>
    <message>
        <source> Set how many players team1 can have more than team2, or vice versa.</source>
        <translation> Ustala, o ilu graczy jedna drużyna może przewyższać drugą.</translation>
    </message>
    <message>
        <source> Set how long between total re-setting of the game, including frags, money etc.</source>
        <translation> Ustala odstęp między pełnymi resetami gry (także fragów, pieniędzy itd.).</translation>
    </message>
    <message>
        <source> Set the time between forcing level change.</source>
        <translation> Ustala czas, po którym wymuszana jest zmiana mapy.</translation>
    </message>
    <message>
        <source> Set roundtime.</source>
        <translation> Ustala czas rundy.</translation>
    </message>
    <message>
        <source> Set the maximum time CS&apos; &apos;anti-lag&apos; code will attempt to avoid lag.</source>
        <translation> Ustala maksymalny czas, w jakim kod &apos;anti-lag&apos; w CS próbuje kompensować lagi.</translation>
    </message>
    <message>
        <source> Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.</source>
        <translation> Ustala, z ilu pakietów CS liczy ping graczy. Optymalnie zwykle 1 lub 2.</translation>
    </message>
    <message>
        <source> Set &apos;Message of the day&apos;. That means the message clients get when they join your server.</source>
        <translation> Ustala wiadomość dnia (MOTD), czyli wiadomość, którą gracze widzą po wejściu na serwer.</translation>
    </message>
    <message>
        <source> Toggle playing LAN game or internet game.</source>
        <translation> Przełącza między grą w sieci LAN a grą przez internet.</translation>
    </message>
    <message>
        <source> Register server at WON. Uncheck if you play LAN game.</source>
        <translation> Rejestruje serwer w WON. Odznacz, jeśli grasz w sieci LAN.</translation>
    </message>
    <message>
        <source> Use 32-bit rendering. Performance hit for older video cards.</source>
        <translation> Renderuje w kolorze 32-bitowym. Obniża wydajność na starszych kartach graficznych.</translation>
    </message>
    <message>
        <source> Show numeric ping instead if the dots that are default.</source>
        <translation> Pokazuje ping jako liczbę zamiast domyślnych kropek.</translation>
    </message>
    <message>
        <source> Disable IPX support.</source>
        <translation> Wyłącza obsługę IPX.</translation>
    </message>
    <message>
        <source> Disable joystick support.</source>
        <translation> Wyłącza obsługę joysticka.</translation>
    </message>
    <message>
        <source> Enable console/disable intro movies.</source>
        <translation> Włącza konsolę i wyłącza filmy wprowadzające.</translation>
    </message>
    <message>
        <source> Set the IP address. Optional.</source>
        <translation> Ustala adres IP. Opcjonalnie.</translation>
    </message>
    <message>
        <source> Set the port number. Optional.</source>
        <translation> Ustala numer portu. Opcjonalnie.</translation>
    </message>
    <message>
        <source> Set the default startup map. Optional.</source>
        <translation> Ustala mapę startową. Opcjonalnie.</translation>
    </message>
    <message>
        <source> Set the maximum number of players.</source>
        <translation> Ustala maksymalną liczbę graczy.</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Na dole z prawej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Na środku</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source> register server at WON. Uncheck if you play LAN game.</source>
        <translation> Rejestruje serwer w WON. Odznacz, jeśli grasz w sieci LAN.</translation>
    </message>
    <message>
        <source> Tune your video settings</source>
        <translation> Dostosuj ustawienia wideo.</translation>
    </message>
    <message>
        <source> Setup client side settings</source>
        <translation> Ustaw opcje po stronie klienta.</translation>
    </message>
    <message>
        <source> Setup your server.</source>
        <translation> Skonfiguruj swój serwer.</translation>
    </message>
    <message>
        <source> Choose your maps.</source>
        <translation> Wybierz mapy.</translation>
    </message>
    <message>
        <source> Set command-line options.</source>
        <translation> Ustaw parametry uruchamiania.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Browse for folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Counter - Strike path</source>
        <translation>Ścieżka Counter-Strike</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>More server</source>
        <translation>Serwer – więcej</translation>
    </message>
    <message>
        <source>Commandline / Launch options</source>
        <translation>Wiersz poleceń / opcje uruchamiania</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Zaawansowane </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Connection / Advanced</source>
        <translation>Połączenie / zaawansowane</translation>
    </message>
    <message>
        <source>Hud / ingame text color</source>
        <translation>Kolor tekstu HUD / w grze</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Główne</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Ograniczenia</translation>
    </message>
    <message>
        <source>Message Of The Day</source>
        <translation>Wiadomość dnia (MOTD)</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Maps to cycle</source>
        <translation>Mapy w rotacji</translation>
    </message>
    <message>
        <source>Info / Objectives</source>
        <translation>Opis / cele</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Opcje uruchamiania</translation>
    </message>
    <message>
        <source>Show weapon</source>
        <translation>Pokaż broń</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Pokaż FPS</translation>
    </message>
    <message>
        <source>Show radar</source>
        <translation>Pokaż radar</translation>
    </message>
    <message>
        <source>High quality actors</source>
        <translation>Modele wysokiej jakości</translation>
    </message>
    <message>
        <source>Z-buffer halflength</source>
        <translation>Połowa Z-bufora</translation>
    </message>
    <message>
        <source>Trilinear (instead of bilinear)</source>
        <translation>Filtrowanie trójliniowe</translation>
    </message>
    <message>
        <source>Decal flicker fix</source>
        <translation>Bez migotania decali</translation>
    </message>
    <message>
        <source>Show netgraph</source>
        <translation>Pokaż netgraph</translation>
    </message>
    <message>
        <source>Enable connection settings</source>
        <translation>Włącz ustawienia połączenia</translation>
    </message>
    <message>
        <source>Lag compensation</source>
        <translation>Kompensacja lagów</translation>
    </message>
    <message>
        <source>Client side animation</source>
        <translation>Animacja po stronie klienta</translation>
    </message>
    <message>
        <source>Blood prediction</source>
        <translation>Przewidywanie krwi</translation>
    </message>
    <message>
        <source>Allow upload</source>
        <translation>Zezwól na wysyłanie</translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation>Zezwól na pobieranie</translation>
    </message>
    <message>
        <source>Allow download in-game</source>
        <translation>Pobieranie w trakcie gry</translation>
    </message>
    <message>
        <source>Fastswitch weapons</source>
        <translation>Szybka zmiana broni</translation>
    </message>
    <message>
        <source>Advanced decals/physics</source>
        <translation>Zaaw. decale/fizyka</translation>
    </message>
    <message>
        <source>Restrict bulletsparks</source>
        <translation>Ogranicz iskry od kul</translation>
    </message>
    <message>
        <source>Friendly fire</source>
        <translation>Friendly fire</translation>
    </message>
    <message>
        <source>Friendly grenade damage</source>
        <translation>Granaty ranią swoich</translation>
    </message>
    <message>
        <source>Allow flashlight</source>
        <translation>Zezwól na latarkę</translation>
    </message>
    <message>
        <source>Falling damage</source>
        <translation>Obrażenia od upadku</translation>
    </message>
    <message>
        <source>Hear client footsteps</source>
        <translation>Słychać kroki graczy</translation>
    </message>
    <message>
        <source>Force chasecam</source>
        <translation>Wymuś chasecam</translation>
    </message>
    <message>
        <source>Limit observers to chasemode</source>
        <translation>Widzowie tylko w chasecam</translation>
    </message>
    <message>
        <source>Log </source>
        <translation>Logi </translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Logi czatu</translation>
    </message>
    <message>
        <source>Autokick</source>
        <translation>Autokick</translation>
    </message>
    <message>
        <source>Auto team balance</source>
        <translation>Autobalans drużyn</translation>
    </message>
    <message>
        <source>Team mate kill penalty</source>
        <translation>Kara za teamkill</translation>
    </message>
    <message>
        <source>Enable cheats</source>
        <translation>Włącz cheaty</translation>
    </message>
    <message>
        <source>Allow pause game</source>
        <translation>Zezwól na pauzę</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Autocelowanie</translation>
    </message>
    <message>
        <source>LAN game</source>
        <translation>Gra w sieci LAN</translation>
    </message>
    <message>
        <source>Register at masterserver (WON)</source>
        <translation>Rejestruj na masterze (WON)</translation>
    </message>
    <message>
        <source>Use 32-bit colors</source>
        <translation>Kolory 32-bitowe</translation>
    </message>
    <message>
        <source>Show numeric ping</source>
        <translation>Ping jako liczba</translation>
    </message>
    <message>
        <source>Disable IPX support</source>
        <translation>Wyłącz obsługę IPX</translation>
    </message>
    <message>
        <source>Disable joystick support</source>
        <translation>Wyłącz obsługę joysticka</translation>
    </message>
    <message>
        <source>Enable console</source>
        <translation>Włącz konsolę</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Updates from server rate</source>
        <translation>Aktualizacje z serwera</translation>
    </message>
    <message>
        <source>Updates to server rate</source>
        <translation>Aktualizacje do serwera</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Message time</source>
        <translation>Czas wiadomości</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Death message time</source>
        <translation>Czas listy zabójstw</translation>
    </message>
    <message>
        <source>Max FPS</source>
        <translation>Maks. FPS</translation>
    </message>
    <message>
        <source>Max visible shells</source>
        <translation>Maks. widocznych łusek</translation>
    </message>
    <message>
        <source>Max visible smokepuffs</source>
        <translation>Maks. obłoków dymu</translation>
    </message>
    <message>
        <source>Ghostfrequency</source>
        <translation>Częstotliwość duchów</translation>
    </message>
    <message>
        <source>Max decals</source>
        <translation>Maks. decali</translation>
    </message>
    <message>
        <source>Bomb timer</source>
        <translation>Czas do wybuchu C4</translation>
    </message>
    <message>
        <source>Freezetime</source>
        <translation>Czas zamrożenia</translation>
    </message>
    <message>
        <source>Map vote ratio</source>
        <translation>Próg głosów na mapę</translation>
    </message>
    <message>
        <source>Decal frequency</source>
        <translation>Częstotliwość sprayów</translation>
    </message>
    <message>
        <source>Max hostagekills</source>
        <translation>Limit zabić zakładników</translation>
    </message>
    <message>
        <source>Max team1 &lt;&gt; team2</source>
        <translation>Maks. różnica drużyn</translation>
    </message>
    <message>
        <source>Reset interval</source>
        <translation>Reset gry co</translation>
    </message>
    <message>
        <source>Map rotation time</source>
        <translation>Limit czasu mapy</translation>
    </message>
    <message>
        <source>Roundtime</source>
        <translation>Czas rundy</translation>
    </message>
    <message>
        <source>Compensate up to</source>
        <translation>Kompensuj do</translation>
    </message>
    <message>
        <source>Calculate ping on last</source>
        <translation>Licz ping z ostatnich</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Wideo</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>&amp;Klient</translation>
    </message>
    <message>
        <source>Se&amp;rver</source>
        <translation>&amp;Serwer</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation>&amp;Mapy</translation>
    </message>
    <message>
        <source>C&amp;ommandline</source>
        <translation>Pa&amp;rametry</translation>
    </message>
    <message>
        <source>Delete Custom.hpk</source>
        <translation>Usuń Custom.hpk</translation>
    </message>
    <message>
        <source>Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be created by Counter-Strike</source>
        <translation>Usuwa plik ze starymi sprayami (logo) i innymi danymi z dawnych sesji gry. Counter-Strike utworzy nowy, czysty plik.</translation>
    </message>
    <message>
        <source>** Fire in the hole! **</source>
        <translation>** Uwaga, granat! **</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Nazwa serwera</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Więcej...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Unoffical maps (one at each line)</source>
        <translation>Mapy nieoficjalne (jedna w wierszu)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>IP address (optional)</source>
        <translation>Adres IP (opcjonalnie)</translation>
    </message>
    <message>
        <source>Port (optional)</source>
        <translation>Port (opcjonalnie)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Commands to add  to HL shortcut</source>
        <translation>Polecenia do dodania do skrótu HL</translation>
    </message>
    <message>
        <source>Update shortcut</source>
        <translation>Aktualizuj skrót</translation>
    </message>
    <message>
        <source>New Counter - Strike path</source>
        <translation>Nowa ścieżka Counter-Strike</translation>
    </message>
    <message>
        <source>Enter your CS path. Example &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Podaj ścieżkę do CS. Przykład: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n pakiet</numerusform>
            <numerusform>%n pakiety</numerusform>
            <numerusform>%n pakietów</numerusform>
        </translation>
    </message>
</context>
</TS>
