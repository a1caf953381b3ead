<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChangesDialog</name>
    <message>
        <source>No changes</source>
        <translation>Keine Änderungen</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Änderungen anzeigen</translation>
    </message>
    <message>
        <source>&amp;What Save would change in the game folder:</source>
        <translation>&amp;Was das Speichern im Spielordner ändern würde:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Open the game folder DIR (the cstrike folder) for this run instead of the one in the preferences. It is stored only when you accept it with OK on the game folder page or save. Without a window: the game folder to work on (it is not stored).</source>
        <translation>Für diesen Aufruf den Spielordner DIR (den Ordner cstrike) statt des in den Programmeinstellungen hinterlegten öffnen. Er wird nur gespeichert, wenn Sie ihn auf der Spielordner-Seite mit OK bestätigen oder speichern. Ohne Fenster: der Spielordner, mit dem gearbeitet wird (er wird nicht gespeichert).</translation>
    </message>
    <message>
        <source>Print every setting of the game folder as a line of key, value and allowed range (separated by tabs), without opening a window.</source>
        <translation>Jede Einstellung des Spielordners als Zeile aus Schlüssel, Wert und erlaubtem Bereich ausgeben (durch Tabulatoren getrennt), ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>Print the value of the setting KEY, without opening a window (motd and maps: the text as stored).</source>
        <translation>Den Wert der Einstellung KEY ausgeben, ohne ein Fenster zu öffnen (motd und maps: der Text, wie er gespeichert ist).</translation>
    </message>
    <message>
        <source>Change the setting KEY to VALUE (may be given more than once); nothing is written without --save. On/off settings take 0 or 1 (or true, false, on, off).</source>
        <translation>Die Einstellung KEY auf VALUE setzen (mehrfach möglich); ohne --save wird nichts geschrieben. Ein/Aus-Einstellungen akzeptieren 0 oder 1 (oder true, false, on, off).</translation>
    </message>
    <message>
        <source>Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the text of the file PATH; - reads standard input.</source>
        <translation>Die Begrüßungsnachricht (motd=PATH) oder die weiteren Maps der Maprotation (maps=PATH) auf den Text der Datei PATH setzen; - liest von der Standardeingabe.</translation>
    </message>
    <message>
        <source>Put the setting KEY back to its default (may be given more than once).</source>
        <translation>Die Einstellung KEY auf ihren Standardwert zurücksetzen (mehrfach möglich).</translation>
    </message>
    <message>
        <source>Give every setting its default, as Settings &gt; Default settings does, without asking.</source>
        <translation>Alle Einstellungen ohne Rückfrage auf ihre Standardwerte setzen, wie es Einstellungen &gt; Standardeinstellungen tut.</translation>
    </message>
    <message>
        <source>Show what --save would change in each game file, as a unified diff of the files&apos; own bytes, and write nothing. Exit status: 0 when nothing would change, 1 when something would.</source>
        <translation>Anzeigen, was --save in jeder Spieldatei ändern würde, als Unified Diff der Bytes der Dateien selbst, und nichts schreiben. Exit-Status: 0, wenn sich nichts ändern würde, 1, wenn sich etwas ändern würde.</translation>
    </message>
    <message>
        <source>Write the settings as File &gt; Save does (backup first), without opening a window or asking; say which files changed, or &quot;No changes&quot;.</source>
        <translation>Die Einstellungen schreiben wie Datei &gt; Speichern (vorher wird gesichert), ohne ein Fenster zu öffnen oder nachzufragen; melden, welche Dateien sich geändert haben, oder „Keine Änderungen“.</translation>
    </message>
    <message>
        <source>List the backup sets of the game folder, newest first: name, time, files and, for one that cannot be restored, why (separated by tabs).</source>
        <translation>Die Sicherungen des Spielordners auflisten, die neueste zuerst: Name, Zeit, Dateien und, bei einer nicht wiederherstellbaren, der Grund (durch Tabulatoren getrennt).</translation>
    </message>
    <message>
        <source>Put back the backup set SET (its name as --backups prints it, or its path) as Settings &gt; Restore backup... does: the files it covers are backed up first, and no other file is touched.</source>
        <translation>Die Sicherung SET (ihr Name, wie --backups ihn ausgibt, oder ihr Pfad) zurückspielen, wie es Einstellungen &gt; Sicherung wiederherstellen... tut: Die betroffenen Dateien werden vorher gesichert, keine andere Datei wird angefasst.</translation>
    </message>
    <message>
        <source>With --list, --get, --diff, --save or --backups: print one JSON document instead of lines.</source>
        <translation>Mit --list, --get, --diff, --save oder --backups: ein einziges JSON-Dokument statt einzelner Zeilen ausgeben.</translation>
    </message>
    <message>
        <source>Print no message when all went well.</source>
        <translation>Keine Meldung ausgeben, wenn alles geklappt hat.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Versuchen Sie &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Edit the settings, map rotation and message of the day of Counter-Strike
in the game&apos;s cstrike folder.</source>
        <translation>Bearbeitet die Einstellungen, die Maprotation und die Begrüßungsnachricht von Counter-Strike
im Ordner cstrike des Spiels.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder benötigt einen Ordner.</translation>
    </message>
    <message>
        <source>--unset needs a key.</source>
        <translation>--unset benötigt einen Schlüssel.</translation>
    </message>
    <message>
        <source>--set-file needs motd=PATH or maps=PATH, not &apos;%1&apos;.</source>
        <translation>--set-file benötigt motd=PATH oder maps=PATH, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--set-file can read standard input (-) only once.</source>
        <translation>--set-file kann die Standardeingabe (-) nur einmal lesen.</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, not &apos;%1&apos;.</source>
        <translation>--set benötigt KEY=VALUE, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restore needs a backup set (--backups lists them).</source>
        <translation>--restore benötigt eine Sicherung (--backups listet sie auf).</translation>
    </message>
    <message>
        <source>--backups and --restore go alone (with --folder, --json and --quiet at most).</source>
        <translation>--backups und --restore sind nur allein zulässig (höchstens zusammen mit --folder, --json und --quiet).</translation>
    </message>
    <message>
        <source>%1 changes nothing without --save (or --diff to see the change).</source>
        <translation>%1 ändert nichts ohne --save (oder --diff, um die Änderung zu sehen).</translation>
    </message>
    <message>
        <source>--json goes with --list, --get, --diff, --save or --backups.</source>
        <translation>--json geht nur zusammen mit --list, --get, --diff, --save oder --backups.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without a window use --list, --get, --set, --diff or --save (see --help)</source>
        <translation>kein Bildschirm, auf dem sich das Fenster öffnen ließe (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); ohne Fenster --list, --get, --set, --diff oder --save verwenden (siehe --help)</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 liegt außerhalb des erlaubten Bereichs (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number (%2)</source>
        <translation>%1 ist keine ganze Zahl (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number in tenths (%2)</source>
        <translation>%1 ist keine Zahl in Zehnteln (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long (%2)</source>
        <translation>„%1“ ist zu lang (%2)</translation>
    </message>
    <message>
        <source>the message of the day starts empty</source>
        <translation>die Begrüßungsnachricht beginnt leer</translation>
    </message>
    <message>
        <source>the map rotation starts from its defaults</source>
        <translation>die Maprotation beginnt mit den Standardwerten</translation>
    </message>
    <message>
        <source>its settings start from their defaults</source>
        <translation>die Einstellungen beginnen mit ihren Standardwerten</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 yet; %3</source>
        <translation>Warnung: In %1 gibt es noch keine %2; %3</translation>
    </message>
    <message>
        <source>warning: %1 cannot be read; %2</source>
        <translation>Warnung: %1 kann nicht gelesen werden; %2</translation>
    </message>
    <message>
        <source>No changes in %1; no file was written.</source>
        <translation>Keine Änderungen in %1; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Saved in %1: %2.</source>
        <translation>Gespeichert in %1: %2.</translation>
    </message>
    <message>
        <source>Preferences saved in %1.</source>
        <translation>Programmeinstellungen gespeichert in %1.</translation>
    </message>
    <message>
        <source>%1: no such setting (--list shows them all)</source>
        <translation>%1: Diese Einstellung gibt es nicht (--list zeigt alle)</translation>
    </message>
    <message>
        <source>no game folder is stored yet; name one with --folder DIR</source>
        <translation>es ist noch kein Spielordner hinterlegt; geben Sie einen mit --folder DIR an</translation>
    </message>
    <message>
        <source>%1 is not a game folder (it holds no cl_dlls)</source>
        <translation>%1 ist kein Spielordner (cl_dlls fehlt darin)</translation>
    </message>
    <message>
        <source>%1: has no default (Default settings leaves it as it is)</source>
        <translation>%1: hat keinen Standardwert (Standardeinstellungen lässt sie unverändert)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>another Vantrim is saving into %1; nothing was saved, try again</source>
        <translation>ein anderes Vantrim speichert gerade in %1; es wurde nichts gespeichert, versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1: the connection settings are off, so it would not be written; add --set showconnection=1</source>
        <translation>%1: Die Verbindungseinstellungen sind aus, daher würde der Wert nicht geschrieben; fügen Sie --set showconnection=1 hinzu</translation>
    </message>
    <message>
        <source>the files in %1 cannot all be read; nothing can be compared</source>
        <translation>nicht alle Dateien in %1 können gelesen werden; es lässt sich nichts vergleichen</translation>
    </message>
    <message>
        <source>the preferences (%1) would change as well; --diff --json shows how</source>
        <translation>die Programmeinstellungen (%1) würden sich ebenfalls ändern; --diff --json zeigt, wie</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Keine Änderungen</translation>
    </message>
    <message>
        <source>no backups of %1 yet</source>
        <translation>noch keine Sicherungen von %1</translation>
    </message>
    <message>
        <source>%1: no such backup set (--backups lists them)</source>
        <translation>%1: Diese Sicherung gibt es nicht (--backups listet alle auf)</translation>
    </message>
    <message>
        <source>%1 cannot be restored: %2</source>
        <translation>%1 kann nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>%1: a server name cannot hold a double quote (&quot;)</source>
        <translation>%1: Ein Servername kann kein doppeltes Anführungszeichen (&quot;) enthalten</translation>
    </message>
    <message>
        <source>%1 changed on disk by another program; nothing was saved, run again</source>
        <translation>%1 wurde von einem anderen Programm auf dem Datenträger geändert; es wurde nichts gespeichert, führen Sie den Befehl erneut aus</translation>
    </message>
    <message>
        <source>%1 is not a fraction in hundredths, or a whole percentage (%2)</source>
        <translation>%1 ist kein Bruch in Hundertsteln und kein ganzer Prozentwert (%2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>This will overwrite your old:</source>
        <translation>Dadurch werden folgende alte Dateien überschrieben:</translation>
    </message>
    <message>
        <source>If you want to keep them, please make a backup of these files now.</source>
        <translation>Wenn Sie sie behalten möchten, sichern Sie diese Dateien bitte jetzt.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>
            <numerusform>%1 wurde auf dem Datenträger von einem anderen Programm geändert, nachdem Vantrim die Datei gelesen hatte.</numerusform>
            <numerusform>%1 wurden auf dem Datenträger von einem anderen Programm geändert, nachdem Vantrim die Dateien gelesen hatte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway: your settings are written over it; what it holds now is kept in a backup set.</source>
        <translation>Trotzdem speichern: Ihre Einstellungen überschreiben die Datei; ihr jetziger Inhalt wird in einer Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>Reload: the window shows the folder as it is now; your changes in the window are dropped.</source>
        <translation>Neu laden: Das Fenster zeigt den Ordner so, wie er jetzt ist; Ihre Änderungen im Fenster werden verworfen.</translation>
    </message>
    <message>
        <source>Cancel: nothing happens.</source>
        <translation>Abbrechen: Es passiert nichts.</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>This will delete the files created or modified by Vantrim, so that Counter-Strike can generate new, fresh files. Continue?</source>
        <translation>Dadurch werden die von Vantrim erstellten oder geänderten Dateien gelöscht, damit Counter-Strike neue, frische Dateien anlegen kann. Fortfahren?</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Custom.hpk file deleted</source>
        <translation>Die Datei Custom.hpk wurde gelöscht.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>There is no file to delete, or file already deleted.</source>
        <translation>Es gibt keine Datei zum Löschen, oder sie wurde bereits gelöscht.</translation>
    </message>
    <message>
        <source>Vantrim sets up Counter-Strike for you: video, client and server settings, the map rotation and the message of the day, all in one window. Written by the Vantrim developers, December 2026. See the README for information and updates, and for the other work of the project.</source>
        <translation>Vantrim richtet Counter-Strike für Sie ein: Video-, Client- und Servereinstellungen, die Maprotation und die Begrüßungsnachricht, alles in einem Fenster. Geschrieben von den Vantrim-Entwicklern, Dezember 2026. Informationen und Updates sowie die weiteren Arbeiten des Projekts finden Sie in der README.</translation>
    </message>
    <message>
        <source>Greetings and thanks to all players, server hosts, mappers and modders!</source>
        <translation>Grüße und Dank an alle Spieler, Serverbetreiber, Mapper und Modder!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>HelpLine</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>- Cannot open Autoexec.cfg.</source>
        <translation>- Autoexec.cfg kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>NOTE: If this is the first time you run this program, the autoexec.cfg  may not have been created yet. Default settings loaded</source>
        <translation>HINWEIS: Wenn Sie dieses Programm zum ersten Mal starten, gibt es die autoexec.cfg vielleicht noch nicht. Standardeinstellungen geladen</translation>
    </message>
    <message>
        <source>- Cannot open mapcycle.txt.</source>
        <translation>- mapcycle.txt kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot find motd.txt</source>
        <translation>motd.txt nicht gefunden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Show &amp;changes...</source>
        <translation>&amp;Änderungen anzeigen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&lt;&lt; !&amp;Panic button! &gt;&gt;</source>
        <translation>&lt;&lt; !&amp;Panikknopf! &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Default settings</source>
        <translation>&amp;Standardeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Change path</source>
        <translation>Pfad &amp;ändern</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Vantrim</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Error loading settings</source>
        <translation>Fehler beim Laden der Einstellungen</translation>
    </message>
    <message>
        <source>Invalid path. Please enter a valid path. Example: &apos;c:\games\half-life\cstrike&apos;.</source>
        <translation>Ungültiger Pfad. Bitte geben Sie einen gültigen Pfad ein. Beispiel: &apos;c:\games\half-life\cstrike&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t find the &apos;img&apos; folder provided with this program. Please re-install</source>
        <translation>Der Ordner &apos;img&apos;, der zu diesem Programm gehört, wurde nicht gefunden. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Enter CS installation path</source>
        <translation>CS-Installationspfad eingeben</translation>
    </message>
    <message>
        <source>Are you sure you want to load the default settings</source>
        <translation>Möchten Sie wirklich die Standardeinstellungen laden?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>This will put back the files as they were on %1. The current files are backed up first.</source>
        <translation>Dadurch werden die Dateien auf den Stand vom %1 zurückgesetzt. Die aktuellen Dateien werden vorher gesichert.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Trotzdem speichern</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a symbolic link that belongs to another account</source>
        <translation>%1 ist ein symbolischer Link, der einem anderen Benutzerkonto gehört</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be made, since the game folder takes no new files</source>
        <translation>%1 kann nicht angelegt werden, da der Spielordner keine neuen Dateien zulässt</translation>
    </message>
    <message>
        <source>%1 is not a file (a folder or something else is in its place)</source>
        <translation>%1 ist keine Datei (an ihrer Stelle steht ein Ordner oder etwas anderes)</translation>
    </message>
    <message>
        <source>%1 is write-protected</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 cannot be written by you</source>
        <translation>Sie haben keine Schreibrechte für %1</translation>
    </message>
    <message>
        <source>%1 cannot be deleted, since the game folder takes no changes</source>
        <translation>%1 kann nicht gelöscht werden, da der Spielordner keine Änderungen zulässt</translation>
    </message>
    <message>
        <source>This Save is already under way.</source>
        <translation>Dieser Speichervorgang läuft bereits.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The backup %1 holds no whole copy of %2.</source>
        <translation>Die Sicherung %1 enthält keine vollständige Kopie von %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed after the backup was made.</source>
        <translation>
            <numerusform>%1 wurde nach dem Anlegen der Sicherung geändert.</numerusform>
            <numerusform>%1 wurden nach dem Anlegen der Sicherung geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record of this Save could not be written to %1: %2.</source>
        <translation>Das Protokoll dieses Speichervorgangs konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Another Save into %1 is under way.</source>
        <translation>Ein anderer Speichervorgang in %1 läuft gerade.</translation>
    </message>
    <message>
        <source>An earlier Save into %1 did not finish; Vantrim puts its files back when it starts again.</source>
        <translation>Ein früherer Speichervorgang in %1 wurde nicht abgeschlossen; Vantrim stellt dessen Dateien beim nächsten Start wieder her.</translation>
    </message>
    <message>
        <source>The files could not be flushed to the disk: %1.</source>
        <translation>Die Dateien konnten nicht vollständig auf den Datenträger geschrieben werden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be put back.</source>
        <translation>
            <numerusform>%1 konnte nicht wiederhergestellt werden.</numerusform>
            <numerusform>%1 konnten nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1.</source>
        <translation>Die alten Dateien konnten nicht nach %1 gesichert werden.</translation>
    </message>
    <message>
        <source>nothing went wrong</source>
        <translation>es ist kein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk it is on is mounted read-only</source>
        <translation>der Datenträger ist schreibgeschützt eingehängt</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation>Ihnen fehlt die Berechtigung, sie zu ändern</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>sie ist ein Link, der einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>a folder or other special file stands in its place</source>
        <translation>an ihrer Stelle steht ein Ordner oder eine andere Spezialdatei</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The files in %1 are as they were.</source>
        <translation>Die Dateien in %1 sind unverändert.</translation>
    </message>
    <message>
        <source>Some of the files in %1 could not be put back as they were. Their old versions are in %2; Settings &gt; Restore backup... puts them back.</source>
        <translation>Einige Dateien in %1 konnten nicht in ihren vorherigen Zustand zurückversetzt werden. Ihre alten Versionen liegen in %2; Einstellungen &gt; Sicherung wiederherstellen... stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>Vantrim was for some reason unable to save your settings.</source>
        <translation>Vantrim konnte Ihre Einstellungen aus irgendeinem Grund nicht speichern.</translation>
    </message>
    <message>
        <source>Most likely one or more of the files in %1 are writeprotected</source>
        <translation>Wahrscheinlich sind eine oder mehrere Dateien in %1 schreibgeschützt.</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Änderungen anzeigen</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so Vantrim cannot show what Save would change.</source>
        <translation>%1 in %2 kann nicht gelesen werden, daher kann Vantrim nicht anzeigen, was das Speichern ändern würde.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Settings saved!</source>
        <translation>Einstellungen gespeichert!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Save did not finish</source>
        <translation>Speichern nicht abgeschlossen</translation>
    </message>
    <message>
        <source>A Save into %1 did not finish and left unfinished files behind (%2). Vantrim removed them; the game&apos;s files are whole, but may not hold your last changes. Check your settings and save again.</source>
        <translation>Ein Speichervorgang in %1 wurde nicht abgeschlossen und hat unfertige Dateien hinterlassen (%2). Vantrim hat sie entfernt; die Dateien des Spiels sind vollständig, enthalten aber möglicherweise nicht Ihre letzten Änderungen. Prüfen Sie Ihre Einstellungen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its backup %2 cannot be read, so its files could not be put back as they were. Check your settings and save again.</source>
        <translation>Der letzte Speichervorgang in %1 wurde nicht abgeschlossen, und seine Sicherung %2 kann nicht gelesen werden, daher konnten die Dateien nicht in ihren vorherigen Zustand zurückversetzt werden. Prüfen Sie Ihre Einstellungen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2.</source>
        <translation>Der letzte Speichervorgang in %1 wurde nicht abgeschlossen, und Vantrim konnte %2 nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2: %3.</source>
        <translation>Der letzte Speichervorgang in %1 wurde nicht abgeschlossen, und Vantrim konnte %2 nicht wiederherstellen: %3.</translation>
    </message>
    <message>
        <source>The files as they were before that Save are in %1; Settings &gt; Restore backup... puts them back. Vantrim tries again when it next starts.</source>
        <translation>Die Dateien im Zustand vor diesem Speichervorgang liegen in %1; Einstellungen &gt; Sicherung wiederherstellen... stellt sie wieder her. Vantrim versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, so Vantrim put back the files as they were before it (%2). Check your settings and save again.</source>
        <translation>Der letzte Speichervorgang in %1 wurde nicht abgeschlossen, daher hat Vantrim die Dateien auf den Stand davor zurückgesetzt (%2). Prüfen Sie Ihre Einstellungen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish before it changed any file; the files are as they were. Check your settings and save again.</source>
        <translation>Der letzte Speichervorgang in %1 brach ab, bevor er eine Datei geändert hatte; die Dateien sind unverändert. Prüfen Sie Ihre Einstellungen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Damaged: it is not a folder.</source>
        <translation>Beschädigt: Das ist kein Ordner.</translation>
    </message>
    <message>
        <source>Damaged: it holds a symbolic link (%1), which Vantrim never makes.</source>
        <translation>Beschädigt: Darin liegt ein symbolischer Link (%1), und solche legt Vantrim nie an.</translation>
    </message>
    <message>
        <source>Damaged: it has no manifest that can be read.</source>
        <translation>Beschädigt: Es gibt kein lesbares Manifest.</translation>
    </message>
    <message>
        <source>Damaged: its manifest names a file Vantrim does not write.</source>
        <translation>Beschädigt: Das Manifest nennt eine Datei, die Vantrim nicht schreibt.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing or cut short.</source>
        <translation>Beschädigt: Die Kopie von %1 fehlt oder ist unvollständig.</translation>
    </message>
    <message>
        <source>Damaged: its manifest cannot be read.</source>
        <translation>Beschädigt: Das Manifest kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Made for another game folder: %1</source>
        <translation>Für einen anderen Spielordner angelegt: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The backup of %1 is restored in %2.</source>
        <translation>Die Sicherung vom %1 wurde in %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1.</source>
        <translation>Es wurde nichts wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>The game folder %1 is as it was.</source>
        <translation>Der Spielordner %1 ist unverändert.</translation>
    </message>
    <message>
        <source>The current files could not be backed up to %1.</source>
        <translation>Die aktuellen Dateien konnten nicht nach %1 gesichert werden.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1.</source>
        <translation>Die Programmeinstellungen konnten nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: there is no such file in the game folder.</source>
        <translation>%1: &quot;exec %2&quot; wird nicht ausgeführt: Im Spielordner gibt es keine solche Datei.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: the file cannot be read.</source>
        <translation>%1: &quot;exec %2&quot; wird nicht ausgeführt: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is no file but a folder or a special file.</source>
        <translation>%1: &quot;exec %2&quot; wird nicht ausgeführt: Das ist keine Datei, sondern ein Ordner oder eine Sonderdatei.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it leads outside the game folder.</source>
        <translation>%1: &quot;exec %2&quot; wird nicht ausgeführt: Der Name führt aus dem Spielordner hinaus.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is a link to another account&apos;s file.</source>
        <translation>%1: &quot;exec %2&quot; wird nicht ausgeführt: Das ist ein Link auf die Datei eines anderen Benutzerkontos.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: that script is running already (a loop).</source>
        <translation>%1: &quot;exec %2&quot; wird nicht ausgeführt: Dieses Skript läuft bereits (eine Schleife).</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: more than %3 scripts run inside each other.</source>
        <translation>%1: &quot;exec %2&quot; wird nicht ausgeführt: Mehr als %3 Skripte laufen ineinander.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which Vantrim never makes</source>
        <translation>das ist ein symbolischer Link, und solche legt Vantrim nie an</translation>
    </message>
    <message>
        <source>it, or the backups folder, belongs to another account</source>
        <translation>die Datei oder der Sicherungsordner gehört einem anderen Benutzerkonto</translation>
    </message>
    <message>
        <source>the backups folder can be written by other accounts</source>
        <translation>in den Sicherungsordner können andere Benutzerkonten schreiben</translation>
    </message>
    <message>
        <source>Vantrim cannot lock %1: %2.</source>
        <translation>Vantrim kann %1 nicht sperren: %2.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read: %3.</source>
        <translation>%1 in %2 kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>Nach dem Lesen durch Vantrim von einem anderen Programm auf dem Datenträger geändert: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>das ist keine Datei</translation>
    </message>
    <message>
        <source>it belongs to another account</source>
        <translation>die Datei gehört einem anderen Benutzerkonto</translation>
    </message>
    <message>
        <source>the folder at %1 is no longer the one that Save wrote into</source>
        <translation>der Ordner unter %1 ist nicht mehr der, in den dieser Speichervorgang geschrieben hat</translation>
    </message>
    <message>
        <source>Vantrim did not use the record of an unfinished Save into %1 (%2): %3.</source>
        <translation>Vantrim hat das Protokoll eines nicht abgeschlossenen Speichervorgangs in %1 (%2) nicht verwendet: %3.</translation>
    </message>
    <message>
        <source>The record of an unfinished Save into %1 (%2) cannot be read: %3. Vantrim cannot tell whether the files are whole; check your settings and save, or restore a backup.</source>
        <translation>Das Protokoll eines nicht abgeschlossenen Speichervorgangs in %1 (%2) kann nicht gelesen werden: %3. Vantrim kann nicht feststellen, ob die Dateien vollständig sind; prüfen Sie Ihre Einstellungen und speichern Sie, oder stellen Sie eine Sicherung wieder her.</translation>
    </message>
    <message>
        <source>it is cut short or damaged</source>
        <translation>es ist unvollständig oder beschädigt</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its files are not put back yet. Vantrim puts them back before it saves, restores or opens the folder in its window.</source>
        <translation>Der letzte Speichervorgang in %1 wurde nicht abgeschlossen, und seine Dateien sind noch nicht wiederhergestellt. Vantrim stellt sie wieder her, bevor es speichert, eine Sicherung wiederherstellt oder den Ordner in seinem Fenster öffnet.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish.</source>
        <translation>Der letzte Speichervorgang in %1 wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 changed since that Save, so Vantrim left it as it is now.</source>
        <translation>Seit diesem Speichervorgang geändert und daher von Vantrim so belassen, wie es jetzt ist: %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another account, so Vantrim does not use it.</source>
        <translation>%1 gehört einem anderen Benutzerkonto, daher verwendet Vantrim es nicht.</translation>
    </message>
    <message>
        <source>%1 can be written by other accounts, so Vantrim does not use it.</source>
        <translation>In %1 können andere Benutzerkonten schreiben, daher verwendet Vantrim es nicht.</translation>
    </message>
    <message>
        <source>Damaged: its folder is missing.</source>
        <translation>Beschädigt: Der Ordner der Sicherung fehlt.</translation>
    </message>
    <message>
        <source>Damaged: its folder is a symbolic link, which Vantrim never makes.</source>
        <translation>Beschädigt: Der Ordner der Sicherung ist ein symbolischer Link, und solche legt Vantrim nie an.</translation>
    </message>
    <message>
        <source>Damaged: its folder belongs to another account, so Vantrim did not make it.</source>
        <translation>Beschädigt: Der Ordner der Sicherung gehört einem anderen Benutzerkonto, stammt also nicht von Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its folder cannot be read.</source>
        <translation>Beschädigt: Der Ordner der Sicherung kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is missing.</source>
        <translation>Beschädigt: Das Manifest der Sicherung fehlt.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is a symbolic link, which Vantrim never makes.</source>
        <translation>Beschädigt: Das Manifest der Sicherung ist ein symbolischer Link, und solche legt Vantrim nie an.</translation>
    </message>
    <message>
        <source>Damaged: its manifest belongs to another account, so Vantrim did not make it.</source>
        <translation>Beschädigt: Das Manifest der Sicherung gehört einem anderen Benutzerkonto, stammt also nicht von Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing.</source>
        <translation>Beschädigt: Die Kopie von %1 fehlt.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is a symbolic link, which Vantrim never makes.</source>
        <translation>Beschädigt: Die Kopie von %1 ist ein symbolischer Link, und solche legt Vantrim nie an.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 belongs to another account, so Vantrim did not make it.</source>
        <translation>Beschädigt: Die Kopie von %1 gehört einem anderen Benutzerkonto, stammt also nicht von Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 cannot be read.</source>
        <translation>Beschädigt: Die Kopie von %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1: %2.</source>
        <translation>Die alten Dateien konnten nicht nach %1 gesichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source> %1 has %2 %3, beyond this control: kept until you change it.</source>
        <translation> %1 enthält %2 %3, außerhalb des Einstellbereichs: bleibt erhalten, bis Sie den Wert ändern.</translation>
    </message>
    <message>
        <source>You must enter a valid Counter -Strike installation path. Example: &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Sie müssen einen gültigen Counter-Strike-Installationspfad eingeben. Beispiel: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>Enter CS path</source>
        <translation>CS-Pfad eingeben</translation>
    </message>
    <message>
        <source> The game ends this differently: a listen server with %1 (%2), a dedicated server with %3 (%4).</source>
        <translation> Je nach Start endet das Spiel hier verschieden: Listen-Server mit %1 (%2), dedizierter Server mit %3 (%4).</translation>
    </message>
    <message>
        <source> The game ends this differently: your game with %1 (%2), a listen server with %3 (%4).</source>
        <translation> Je nach Start endet das Spiel hier verschieden: Ihr Spiel mit %1 (%2), Listen-Server mit %3 (%4).</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>no files</source>
        <translation>keine Dateien</translation>
    </message>
    <message>
        <source>(cannot be restored: %1)</source>
        <translation>(nicht wiederherstellbar: %1)</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Backups of this game folder, newest first:</source>
        <translation>&amp;Sicherungen dieses Spielordners, neueste zuerst:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>No backups of this game folder yet.</source>
        <translation>Noch keine Sicherungen dieses Spielordners.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source> Set maps to be included in the mapcycle.txt. If there are some maps you don&apos;t like, simply remove them</source>
        <translation> Legt fest, welche Maps in die mapcycle.txt kommen. Maps, die Sie nicht mögen, entfernen Sie einfach</translation>
    </message>
    <message>
        <source> Show weapon in front of you.</source>
        <translation> Zeigt die Waffe in Ihrer Hand an.</translation>
    </message>
    <message>
        <source> Show you Frames Per Second in the upper left corner.</source>
        <translation> Zeigt die Bilder pro Sekunde (FPS) oben links an.</translation>
    </message>
    <message>
        <source> Show radar.</source>
        <translation> Zeigt das Radar an.</translation>
    </message>
    <message>
        <source> Enable high quality actors. Might be buggy on some systems.</source>
        <translation> Aktiviert hochwertige Modelle. Kann auf manchen Systemen Fehler verursachen.</translation>
    </message>
    <message>
        <source> Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled.</source>
        <translation> Spart Füllrate, auf TNT- oder besseren Karten aber kaum spürbar. Texturen können dann flackern.</translation>
    </message>
    <message>
        <source> Enable trilinear filtering for better image quality. Slight performance loss.</source>
        <translation> Aktiviert trilineare Filterung für bessere Bildqualität. Kostet etwas Leistung.</translation>
    </message>
    <message>
        <source> Try to enable this if you have problems with decal-flickering. Otherwise, leave off.</source>
        <translation> Aktivieren Sie dies, wenn Decals flackern. Sonst ausgeschaltet lassen.</translation>
    </message>
    <message>
        <source> Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance hit!</source>
        <translation> Zeigt den Netgraph mit vielen nützlichen Infos über Ihre Verbindung. Kostet allerdings _massiv_ Leistung!</translation>
    </message>
    <message>
        <source> Set where you want the netgraph to be displayed</source>
        <translation> Legt fest, wo der Netgraph angezeigt wird</translation>
    </message>
    <message>
        <source> If not enabled, no connection settings will be saved, and older preferences set with this program will go away =).</source>
        <translation> Wenn aus, werden keine Verbindungseinstellungen gespeichert, und ältere, mit diesem Programm gesetzte Werte verschwinden =).</translation>
    </message>
    <message>
        <source> Sets the amount of red in the text-color</source>
        <translation> Legt den Rotanteil der Textfarbe fest</translation>
    </message>
    <message>
        <source> Sets the amount of green in the text-color</source>
        <translation> Legt den Grünanteil der Textfarbe fest</translation>
    </message>
    <message>
        <source> Sets the amount of blue in the text-color</source>
        <translation> Legt den Blauanteil der Textfarbe fest</translation>
    </message>
    <message>
        <source> Set the datarate at any given time.</source>
        <translation> Legt die maximale Datenrate fest.</translation>
    </message>
    <message>
        <source> Set the update rate from server.</source>
        <translation> Legt die Updaterate vom Server fest.</translation>
    </message>
    <message>
        <source> Set the update rate to server.</source>
        <translation> Legt die Updaterate zum Server fest.</translation>
    </message>
    <message>
        <source> Use lag compensation.</source>
        <translation> Verwendet Lagkompensation.</translation>
    </message>
    <message>
        <source> Determines whether the action must be validiated by server before it happens.</source>
        <translation> Legt fest, ob eine Aktion vom Server bestätigt werden muss, bevor sie ausgeführt wird.</translation>
    </message>
    <message>
        <source> Use blod and gib prediction.</source>
        <translation> Verwendet Vorhersage für Blut und Gibs (Körperteile).</translation>
    </message>
    <message>
        <source> Allow upload to server.</source>
        <translation> Erlaubt Uploads zum Server.</translation>
    </message>
    <message>
        <source> Allow download from server.</source>
        <translation> Erlaubt Downloads vom Server.</translation>
    </message>
    <message>
        <source> Allow download in-game from server. Modem users should disable this.</source>
        <translation> Erlaubt Downloads vom Server während des Spiels. Modem-Nutzer sollten das abschalten.</translation>
    </message>
    <message>
        <source> Change weapon instantly, instead of waiting until you press fire. Menu with more than 1 item will see no change.</source>
        <translation> Wechselt die Waffe sofort, statt auf den Feuerknopf zu warten. Bei Menüs mit mehr als einem Eintrag ändert sich nichts.</translation>
    </message>
    <message>
        <source> Set how long messages will remain on screen before they dissapear.</source>
        <translation> Legt fest, wie lange Nachrichten auf dem Bildschirm bleiben, bevor sie verschwinden.</translation>
    </message>
    <message>
        <source> Set how long death massages will remain on screen before they dissapear.</source>
        <translation> Legt fest, wie lange Killmeldungen auf dem Bildschirm bleiben, bevor sie verschwinden.</translation>
    </message>
    <message>
        <source> Set max fps allowed to be rendered. Set to maximum.</source>
        <translation> Legt die maximal gerenderten FPS fest. Am besten auf Maximum stellen.</translation>
    </message>
    <message>
        <source> Set the name of your server</source>
        <translation> Legt den Namen Ihres Servers fest</translation>
    </message>
    <message>
        <source> Set how many shells that can be visible.</source>
        <translation> Legt fest, wie viele Patronenhülsen sichtbar sein können.</translation>
    </message>
    <message>
        <source> Set how many smokepuffs that can be visible.</source>
        <translation> Legt fest, wie viele Rauchwolken sichtbar sein können.</translation>
    </message>
    <message>
        <source> Set how often ghostposition shall be updated. Higher rate reduce lag.</source>
        <translation> Legt fest, wie oft die Ghost-Position aktualisiert wird. Eine höhere Rate verringert Lag.</translation>
    </message>
    <message>
        <source> Set how many decals (bulletholes, explosions etc.) that can be visible.</source>
        <translation> Legt fest, wie viele Decals (Einschusslöcher, Explosionsspuren usw.) sichtbar sein können.</translation>
    </message>
    <message>
        <source> Enable advanced decals/physics. Use this only if you&apos;ve got a fast server with a good connection.</source>
        <translation> Aktiviert erweiterte Decals/Physik. Nur mit einem schnellen Server und guter Anbindung verwenden.</translation>
    </message>
    <message>
        <source> Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.</source>
        <translation> Begrenzt die Einschlagfunken. Empfohlen für Server, die per Kabel oder langsamer angebunden sind.</translation>
    </message>
    <message>
        <source> Toggle friendly fire. If enabled, you can kill or injure team-mates</source>
        <translation> Schaltet Friendly Fire ein oder aus. Wenn an, können Teamkameraden verletzt oder getötet werden</translation>
    </message>
    <message>
        <source> Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.</source>
        <translation> Schaltet Granatenschaden im eigenen Team ein oder aus. Wenn an, können Teamkameraden durch Granaten verletzt oder getötet werden.</translation>
    </message>
    <message>
        <source> Let clients use flashlight.</source>
        <translation> Erlaubt den Spielern die Taschenlampe.</translation>
    </message>
    <message>
        <source> Toggle realistic falling damage.</source>
        <translation> Schaltet realistischen Fallschaden ein oder aus.</translation>
    </message>
    <message>
        <source> If enabled clients will hear other players footsteps.</source>
        <translation> Wenn an, hören die Spieler die Schritte anderer Spieler.</translation>
    </message>
    <message>
        <source> Force chasecam makes it possible to follow only your own team&apos;s players, preventing cheating in LAN games.</source>
        <translation> Mit erzwungener Chasecam lassen sich nur Spieler des eigenen Teams verfolgen; das verhindert Schummeln bei LAN-Spielen.</translation>
    </message>
    <message>
        <source>Limit observers to chasemode, not allowing them to &apos;ghost&apos; around.</source>
        <translation>Beschränkt Zuschauer auf die Chasecam, sodass sie nicht frei herumfliegen (&apos;ghosten&apos;) können.</translation>
    </message>
    <message>
        <source> Log events on your server.</source>
        <translation> Schreibt die Ereignisse auf Ihrem Server in ein Log.</translation>
    </message>
    <message>
        <source> Include chatmessages in log.</source>
        <translation> Nimmt Chatnachrichten ins Log auf.</translation>
    </message>
    <message>
        <source> Set the time from C4 bomb placement until detonation.</source>
        <translation> Legt die Zeit vom Legen der C4-Bombe bis zur Explosion fest.</translation>
    </message>
    <message>
        <source> Set the time players are frozen at start of round. Allowing you to buy weapons and equipment before action.</source>
        <translation> Legt fest, wie lange die Spieler zu Rundenbeginn eingefroren sind. So bleibt Zeit, Waffen und Ausrüstung zu kaufen.</translation>
    </message>
    <message>
        <source> Set how many percent of players must vote for a map before the server changes to that map.</source>
        <translation> Legt fest, wie viel Prozent der Spieler für eine Map stimmen müssen, bevor der Server zu ihr wechselt.</translation>
    </message>
    <message>
        <source> Set how often clients can spray their logo.</source>
        <translation> Legt fest, wie oft Spieler ihr Logo sprayen können.</translation>
    </message>
    <message>
        <source> Autokick disruptive players.</source>
        <translation> Kickt störende Spieler automatisch.</translation>
    </message>
    <message>
        <source> Force clients to join team with less players.</source>
        <translation> Zwingt Spieler, dem Team mit weniger Spielern beizutreten.</translation>
    </message>
    <message>
        <source> Force players that kill one or more team-mates to skip the next round.</source>
        <translation> Spieler, die einen oder mehrere Teamkameraden töten, müssen die nächste Runde aussetzen.</translation>
    </message>
    <message>
        <source> Allow clients to use cheats. Not recommended.</source>
        <translation> Erlaubt den Spielern Cheats. Nicht empfohlen.</translation>
    </message>
    <message>
        <source> Allow users to pause game. Not recommended.</source>
        <translation> Erlaubt den Spielern, das Spiel zu pausieren. Nicht empfohlen.</translation>
    </message>
    <message>
        <source> Enable client auto-aim. Not recommended.</source>
        <translation> Aktiviert Auto-Aim für die Spieler. Nicht empfohlen.</translation>
    </message>
    <message>
        <source> Use lag compensation to make gameplay less choppy. Leave on.</source>
        <translation> Lagkompensation macht das Spiel flüssiger. Eingeschaltet lassen.</translation>
    </message>
    <message>
        <source> Set how many hostagekills a client can do before kicked from server.</source>
        <translation> Legt fest, wie viele Geiseln ein Spieler töten darf, bevor er vom Server gekickt wird.</translation>
    </message>
    <message>
        <source> Set how many players team1 can have more than team2, or vice versa.</source>
        <translation> Legt fest, wie viele Spieler ein Team mehr haben darf als das andere.</translation>
    </message>
    <message>
        <source> Set how long between total re-setting of the game, including frags, money etc.</source>
        <translation> Legt die Zeit bis zum kompletten Neustart des Spiels fest, einschließlich Frags, Geld usw.</translation>
    </message>
    <message>
        <source> Set the time between forcing level change.</source>
        <translation> Legt die Zeit bis zum erzwungenen Mapwechsel fest.</translation>
    </message>
    <message>
        <source> Set roundtime.</source>
        <translation> Legt die Rundenzeit fest.</translation>
    </message>
    <message>
        <source> Set the maximum time CS&apos; &apos;anti-lag&apos; code will attempt to avoid lag.</source>
        <translation> Legt fest, wie viel Verzögerung der &apos;Anti-Lag&apos;-Code von CS höchstens ausgleicht.</translation>
    </message>
    <message>
        <source> Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.</source>
        <translation> Legt fest, aus wie vielen Paketen CS den Ping der Spieler berechnet. Optimal ist meist 1 oder 2.</translation>
    </message>
    <message>
        <source> Set &apos;Message of the day&apos;. That means the message clients get when they join your server.</source>
        <translation> Legt die Begrüßungsnachricht (MOTD) fest, also den Text, den Spieler beim Betreten Ihres Servers sehen.</translation>
    </message>
    <message>
        <source> Toggle playing LAN game or internet game.</source>
        <translation> Wechselt zwischen LAN-Spiel und Internetspiel.</translation>
    </message>
    <message>
        <source> Register server at WON. Uncheck if you play LAN game.</source>
        <translation> Meldet den Server bei WON an. Bei einem LAN-Spiel abschalten.</translation>
    </message>
    <message>
        <source> Use 32-bit rendering. Performance hit for older video cards.</source>
        <translation> Rendert mit 32 Bit. Kostet auf älteren Grafikkarten Leistung.</translation>
    </message>
    <message>
        <source> Show numeric ping instead if the dots that are default.</source>
        <translation> Zeigt den Ping als Zahl statt der üblichen Punkte.</translation>
    </message>
    <message>
        <source> Disable IPX support.</source>
        <translation> Schaltet die IPX-Unterstützung ab.</translation>
    </message>
    <message>
        <source> Disable joystick support.</source>
        <translation> Schaltet die Joystick-Unterstützung ab.</translation>
    </message>
    <message>
        <source> Enable console/disable intro movies.</source>
        <translation> Aktiviert die Konsole und schaltet die Intro-Videos ab.</translation>
    </message>
    <message>
        <source> Set the IP address. Optional.</source>
        <translation> Legt die IP-Adresse fest. Optional.</translation>
    </message>
    <message>
        <source> Set the port number. Optional.</source>
        <translation> Legt die Portnummer fest. Optional.</translation>
    </message>
    <message>
        <source> Set the default startup map. Optional.</source>
        <translation> Legt die Start-Map fest. Optional.</translation>
    </message>
    <message>
        <source> Set the maximum number of players.</source>
        <translation> Legt die maximale Spielerzahl fest.</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source> register server at WON. Uncheck if you play LAN game.</source>
        <translation> Meldet den Server bei WON an. Bei einem LAN-Spiel abschalten.</translation>
    </message>
    <message>
        <source> Tune your video settings</source>
        <translation> Passen Sie Ihre Videoeinstellungen an</translation>
    </message>
    <message>
        <source> Setup client side settings</source>
        <translation> Nehmen Sie die Einstellungen auf der Client-Seite vor</translation>
    </message>
    <message>
        <source> Setup your server.</source>
        <translation> Richten Sie Ihren Server ein.</translation>
    </message>
    <message>
        <source> Choose your maps.</source>
        <translation> Wählen Sie Ihre Maps aus.</translation>
    </message>
    <message>
        <source> Set command-line options.</source>
        <translation> Legen Sie die Startoptionen fest.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Browse for folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Counter - Strike path</source>
        <translation>Counter-Strike-Pfad</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>More server</source>
        <translation>Weitere Servereinstellungen</translation>
    </message>
    <message>
        <source>Commandline / Launch options</source>
        <translation>Kommandozeile / Startoptionen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Erweitert </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Connection / Advanced</source>
        <translation>Verbindung / Erweitert</translation>
    </message>
    <message>
        <source>Hud / ingame text color</source>
        <translation>HUD / Textfarbe im Spiel</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Einschränkungen</translation>
    </message>
    <message>
        <source>Message Of The Day</source>
        <translation>Begrüßungsnachricht (MOTD)</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Maps to cycle</source>
        <translation>Maps in der Rotation</translation>
    </message>
    <message>
        <source>Info / Objectives</source>
        <translation>Info / Missionsziele</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Startoptionen</translation>
    </message>
    <message>
        <source>Show weapon</source>
        <translation>Waffe anzeigen</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>FPS anzeigen</translation>
    </message>
    <message>
        <source>Show radar</source>
        <translation>Radar anzeigen</translation>
    </message>
    <message>
        <source>High quality actors</source>
        <translation>Hochwertige Modelle</translation>
    </message>
    <message>
        <source>Z-buffer halflength</source>
        <translation>Halber Z-Buffer</translation>
    </message>
    <message>
        <source>Trilinear (instead of bilinear)</source>
        <translation>Trilinear (statt bilinear)</translation>
    </message>
    <message>
        <source>Decal flicker fix</source>
        <translation>Decal-Flackerfix</translation>
    </message>
    <message>
        <source>Show netgraph</source>
        <translation>Netgraph anzeigen</translation>
    </message>
    <message>
        <source>Enable connection settings</source>
        <translation>Verbindungseinstellungen nutzen</translation>
    </message>
    <message>
        <source>Lag compensation</source>
        <translation>Lagkompensation</translation>
    </message>
    <message>
        <source>Client side animation</source>
        <translation>Clientseitige Animation</translation>
    </message>
    <message>
        <source>Blood prediction</source>
        <translation>Blutvorhersage</translation>
    </message>
    <message>
        <source>Allow upload</source>
        <translation>Upload erlauben</translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation>Download erlauben</translation>
    </message>
    <message>
        <source>Allow download in-game</source>
        <translation>Download im Spiel erlauben</translation>
    </message>
    <message>
        <source>Fastswitch weapons</source>
        <translation>Schneller Waffenwechsel</translation>
    </message>
    <message>
        <source>Advanced decals/physics</source>
        <translation>Erweiterte Decals/Physik</translation>
    </message>
    <message>
        <source>Restrict bulletsparks</source>
        <translation>Einschlagfunken begrenzen</translation>
    </message>
    <message>
        <source>Friendly fire</source>
        <translation>Friendly Fire</translation>
    </message>
    <message>
        <source>Friendly grenade damage</source>
        <translation>Granatenschaden im Team</translation>
    </message>
    <message>
        <source>Allow flashlight</source>
        <translation>Taschenlampe erlauben</translation>
    </message>
    <message>
        <source>Falling damage</source>
        <translation>Fallschaden</translation>
    </message>
    <message>
        <source>Hear client footsteps</source>
        <translation>Schritte hörbar</translation>
    </message>
    <message>
        <source>Force chasecam</source>
        <translation>Chasecam erzwingen</translation>
    </message>
    <message>
        <source>Limit observers to chasemode</source>
        <translation>Zuschauer nur mit Chasecam</translation>
    </message>
    <message>
        <source>Log </source>
        <translation>Log </translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Chat loggen</translation>
    </message>
    <message>
        <source>Autokick</source>
        <translation>Autokick</translation>
    </message>
    <message>
        <source>Auto team balance</source>
        <translation>Auto-Teamausgleich</translation>
    </message>
    <message>
        <source>Team mate kill penalty</source>
        <translation>Strafe für Teamkill</translation>
    </message>
    <message>
        <source>Enable cheats</source>
        <translation>Cheats erlauben</translation>
    </message>
    <message>
        <source>Allow pause game</source>
        <translation>Pause erlauben</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Auto-Aim</translation>
    </message>
    <message>
        <source>LAN game</source>
        <translation>LAN-Spiel</translation>
    </message>
    <message>
        <source>Register at masterserver (WON)</source>
        <translation>Bei WON registrieren</translation>
    </message>
    <message>
        <source>Use 32-bit colors</source>
        <translation>32-Bit-Farben verwenden</translation>
    </message>
    <message>
        <source>Show numeric ping</source>
        <translation>Ping als Zahl anzeigen</translation>
    </message>
    <message>
        <source>Disable IPX support</source>
        <translation>IPX deaktivieren</translation>
    </message>
    <message>
        <source>Disable joystick support</source>
        <translation>Joystick deaktivieren</translation>
    </message>
    <message>
        <source>Enable console</source>
        <translation>Konsole aktivieren</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Updates from server rate</source>
        <translation>Updaterate vom Server</translation>
    </message>
    <message>
        <source>Updates to server rate</source>
        <translation>Updaterate zum Server</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Message time</source>
        <translation>Nachrichtendauer</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> Sek.</translation>
    </message>
    <message>
        <source>Death message time</source>
        <translation>Killmeldungsdauer</translation>
    </message>
    <message>
        <source>Max FPS</source>
        <translation>Max. FPS</translation>
    </message>
    <message>
        <source>Max visible shells</source>
        <translation>Max. sichtbare Hülsen</translation>
    </message>
    <message>
        <source>Max visible smokepuffs</source>
        <translation>Max. Rauchwolken</translation>
    </message>
    <message>
        <source>Ghostfrequency</source>
        <translation>Ghost-Frequenz</translation>
    </message>
    <message>
        <source>Max decals</source>
        <translation>Max. Decals</translation>
    </message>
    <message>
        <source>Bomb timer</source>
        <translation>Bomben-Timer</translation>
    </message>
    <message>
        <source>Freezetime</source>
        <translation>Freezetime</translation>
    </message>
    <message>
        <source>Map vote ratio</source>
        <translation>Mapvote-Quote</translation>
    </message>
    <message>
        <source>Decal frequency</source>
        <translation>Spray-Intervall</translation>
    </message>
    <message>
        <source>Max hostagekills</source>
        <translation>Max. Geiselkills</translation>
    </message>
    <message>
        <source>Max team1 &lt;&gt; team2</source>
        <translation>Max. Team1 &lt;&gt; Team2</translation>
    </message>
    <message>
        <source>Reset interval</source>
        <translation>Neustart-Intervall</translation>
    </message>
    <message>
        <source>Map rotation time</source>
        <translation>Zeit pro Map</translation>
    </message>
    <message>
        <source>Roundtime</source>
        <translation>Rundenzeit</translation>
    </message>
    <message>
        <source>Compensate up to</source>
        <translation>Ausgleichen bis</translation>
    </message>
    <message>
        <source>Calculate ping on last</source>
        <translation>Ping über die letzten</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>Se&amp;rver</source>
        <translation>Se&amp;rver</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation>&amp;Maps</translation>
    </message>
    <message>
        <source>C&amp;ommandline</source>
        <translation>&amp;Startoptionen</translation>
    </message>
    <message>
        <source>Delete Custom.hpk</source>
        <translation>Custom.hpk löschen</translation>
    </message>
    <message>
        <source>Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be created by Counter-Strike</source>
        <translation>Löscht Ihre Datei mit alten Logos und anderem Kram aus früheren Spielsitzungen. Counter-Strike legt eine neue, frische Datei an.</translation>
    </message>
    <message>
        <source>** Fire in the hole! **</source>
        <translation>** Fire in the hole! **</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Unoffical maps (one at each line)</source>
        <translation>Inoffizielle Maps (eine pro Zeile)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>IP address (optional)</source>
        <translation>IP-Adresse (optional)</translation>
    </message>
    <message>
        <source>Port (optional)</source>
        <translation>Port (optional)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Start-Map</translation>
    </message>
    <message>
        <source>Commands to add  to HL shortcut</source>
        <translation>Befehle für die HL-Verknüpfung</translation>
    </message>
    <message>
        <source>Update shortcut</source>
        <translation>Verknüpfung aktualisieren</translation>
    </message>
    <message>
        <source>New Counter - Strike path</source>
        <translation>Neuer CS-Pfad</translation>
    </message>
    <message>
        <source>Enter your CS path. Example &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Geben Sie Ihren CS-Pfad ein. Beispiel: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n Paket</numerusform>
            <numerusform>%n Pakete</numerusform>
        </translation>
    </message>
</context>
</TS>
