<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChangesDialog</name>
    <message>
        <source>No changes</source>
        <translation>Изменений нет</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Показать изменения</translation>
    </message>
    <message>
        <source>&amp;What Save would change in the game folder:</source>
        <translation>&amp;Что изменит сохранение в папке игры:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Показать версию программы и выйти.</translation>
    </message>
    <message>
        <source>Open the game folder DIR (the cstrike folder) for this run instead of the one in the preferences. It is stored only when you accept it with OK on the game folder page or save. Without a window: the game folder to work on (it is not stored).</source>
        <translation>Открыть на этот запуск папку игры DIR (папку cstrike) вместо указанной в настройках программы. Она запоминается, только если вы подтвердите её кнопкой «ОК» на странице папки игры или сохраните настройки. Без окна: папка игры, с которой нужно работать (не запоминается).</translation>
    </message>
    <message>
        <source>Print every setting of the game folder as a line of key, value and allowed range (separated by tabs), without opening a window.</source>
        <translation>Вывести все настройки папки игры, по строке на каждую: ключ, значение и допустимый диапазон (через табуляцию), не открывая окна.</translation>
    </message>
    <message>
        <source>Print the value of the setting KEY, without opening a window (motd and maps: the text as stored).</source>
        <translation>Вывести значение настройки KEY, не открывая окна (для motd и maps — текст в том виде, в каком он сохранён).</translation>
    </message>
    <message>
        <source>Change the setting KEY to VALUE (may be given more than once); nothing is written without --save. On/off settings take 0 or 1 (or true, false, on, off).</source>
        <translation>Задать настройке KEY значение VALUE (можно указывать несколько раз); без --save ничего не записывается. Настройки-переключатели принимают 0 или 1 (или true, false, on, off).</translation>
    </message>
    <message>
        <source>Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the text of the file PATH; - reads standard input.</source>
        <translation>Взять сообщение дня (motd=PATH) или дополнительные карты ротации (maps=PATH) из файла PATH; если PATH равен -, читается стандартный ввод.</translation>
    </message>
    <message>
        <source>Put the setting KEY back to its default (may be given more than once).</source>
        <translation>Вернуть настройке KEY значение по умолчанию (можно указывать несколько раз).</translation>
    </message>
    <message>
        <source>Give every setting its default, as Settings &gt; Default settings does, without asking.</source>
        <translation>Вернуть всем настройкам значения по умолчанию, как это делает «Настройки &gt; Настройки по умолчанию», без вопросов.</translation>
    </message>
    <message>
        <source>Show what --save would change in each game file, as a unified diff of the files&apos; own bytes, and write nothing. Exit status: 0 when nothing would change, 1 when something would.</source>
        <translation>Показать, что --save изменит в каждом файле игры, в виде unified diff по байтам самих файлов, ничего не записывая. Код выхода: 0, если ничего не изменится, 1, если что-то изменится.</translation>
    </message>
    <message>
        <source>Write the settings as File &gt; Save does (backup first), without opening a window or asking; say which files changed, or &quot;No changes&quot;.</source>
        <translation>Записать настройки, как это делает «Файл &gt; Сохранить» (сначала резервная копия), не открывая окна и без вопросов; сообщить, какие файлы изменились, или «Изменений нет».</translation>
    </message>
    <message>
        <source>List the backup sets of the game folder, newest first: name, time, files and, for one that cannot be restored, why (separated by tabs).</source>
        <translation>Вывести список резервных копий папки игры, сначала новые: имя, время, файлы и — для тех, что нельзя восстановить, — причину (через табуляцию).</translation>
    </message>
    <message>
        <source>Put back the backup set SET (its name as --backups prints it, or its path) as Settings &gt; Restore backup... does: the files it covers are backed up first, and no other file is touched.</source>
        <translation>Восстановить резервную копию SET (по имени, как его выводит --backups, или по пути к ней), как это делает «Настройки &gt; Восстановить из копии...»: сначала создаётся резервная копия затрагиваемых файлов, остальные файлы не трогаются.</translation>
    </message>
    <message>
        <source>With --list, --get, --diff, --save or --backups: print one JSON document instead of lines.</source>
        <translation>Вместе с --list, --get, --diff, --save или --backups: вывести один документ JSON вместо строк.</translation>
    </message>
    <message>
        <source>Print no message when all went well.</source>
        <translation>Ничего не выводить, если всё прошло успешно.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Попробуйте &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Edit the settings, map rotation and message of the day of Counter-Strike
in the game&apos;s cstrike folder.</source>
        <translation>Редактирование настроек, ротации карт и сообщения дня Counter-Strike
в папке игры cstrike.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>Для --folder нужно указать папку.</translation>
    </message>
    <message>
        <source>--unset needs a key.</source>
        <translation>Для --unset нужно указать ключ.</translation>
    </message>
    <message>
        <source>--set-file needs motd=PATH or maps=PATH, not &apos;%1&apos;.</source>
        <translation>Для --set-file нужно motd=PATH или maps=PATH, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--set-file can read standard input (-) only once.</source>
        <translation>--set-file может читать стандартный ввод (-) только один раз.</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, not &apos;%1&apos;.</source>
        <translation>Для --set нужно KEY=VALUE, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restore needs a backup set (--backups lists them).</source>
        <translation>Для --restore нужно указать резервную копию (их список выводит --backups).</translation>
    </message>
    <message>
        <source>--backups and --restore go alone (with --folder, --json and --quiet at most).</source>
        <translation>--backups и --restore указываются без других параметров (допускаются только --folder, --json и --quiet).</translation>
    </message>
    <message>
        <source>%1 changes nothing without --save (or --diff to see the change).</source>
        <translation>%1 ничего не меняет без --save (или --diff, чтобы увидеть изменения).</translation>
    </message>
    <message>
        <source>--json goes with --list, --get, --diff, --save or --backups.</source>
        <translation>--json используется только с --list, --get, --diff, --save или --backups.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without a window use --list, --get, --set, --diff or --save (see --help)</source>
        <translation>нет дисплея, на котором можно открыть окно (DISPLAY и WAYLAND_DISPLAY не заданы); без окна используйте --list, --get, --set, --diff или --save (см. --help)</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 вне допустимого диапазона (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number (%2)</source>
        <translation>%1 — не целое число (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number in tenths (%2)</source>
        <translation>%1 — не число с точностью до десятых (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long (%2)</source>
        <translation>«%1» — слишком длинный текст (%2)</translation>
    </message>
    <message>
        <source>the message of the day starts empty</source>
        <translation>сообщение дня будет пустым</translation>
    </message>
    <message>
        <source>the map rotation starts from its defaults</source>
        <translation>для ротации карт берутся значения по умолчанию</translation>
    </message>
    <message>
        <source>its settings start from their defaults</source>
        <translation>для его настроек берутся значения по умолчанию</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 yet; %3</source>
        <translation>предупреждение: в %1 ещё нет %2; %3</translation>
    </message>
    <message>
        <source>warning: %1 cannot be read; %2</source>
        <translation>предупреждение: не удаётся прочитать %1; %2</translation>
    </message>
    <message>
        <source>No changes in %1; no file was written.</source>
        <translation>В %1 изменений нет; ни один файл не записан.</translation>
    </message>
    <message>
        <source>Saved in %1: %2.</source>
        <translation>Сохранено в %1: %2.</translation>
    </message>
    <message>
        <source>Preferences saved in %1.</source>
        <translation>Настройки программы сохранены в %1.</translation>
    </message>
    <message>
        <source>%1: no such setting (--list shows them all)</source>
        <translation>%1: нет такой настройки (полный список выводит --list)</translation>
    </message>
    <message>
        <source>no game folder is stored yet; name one with --folder DIR</source>
        <translation>папка игры ещё не задана; укажите её через --folder DIR</translation>
    </message>
    <message>
        <source>%1 is not a game folder (it holds no cl_dlls)</source>
        <translation>%1 — не папка игры (в ней нет cl_dlls)</translation>
    </message>
    <message>
        <source>%1: has no default (Default settings leaves it as it is)</source>
        <translation>%1: нет значения по умолчанию («Настройки по умолчанию» его не меняют)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: не удаётся прочитать</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>another Vantrim is saving into %1; nothing was saved, try again</source>
        <translation>другой экземпляр Vantrim сейчас сохраняет в %1; ничего не сохранено, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>%1: the connection settings are off, so it would not be written; add --set showconnection=1</source>
        <translation>%1: настройки соединения выключены, поэтому это значение не будет записано; добавьте --set showconnection=1</translation>
    </message>
    <message>
        <source>the files in %1 cannot all be read; nothing can be compared</source>
        <translation>не все файлы в %1 удаётся прочитать; сравнить ничего нельзя</translation>
    </message>
    <message>
        <source>the preferences (%1) would change as well; --diff --json shows how</source>
        <translation>настройки программы (%1) тоже изменятся; как именно — покажет --diff --json</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Изменений нет</translation>
    </message>
    <message>
        <source>no backups of %1 yet</source>
        <translation>резервных копий %1 пока нет</translation>
    </message>
    <message>
        <source>%1: no such backup set (--backups lists them)</source>
        <translation>%1: нет такой резервной копии (их список выводит --backups)</translation>
    </message>
    <message>
        <source>%1 cannot be restored: %2</source>
        <translation>%1 нельзя восстановить: %2</translation>
    </message>
    <message>
        <source>%1: a server name cannot hold a double quote (&quot;)</source>
        <translation>%1: имя сервера не может содержать двойную кавычку (&quot;)</translation>
    </message>
    <message>
        <source>%1 changed on disk by another program; nothing was saved, run again</source>
        <translation>%1 изменён на диске другой программой; ничего не сохранено, запустите ещё раз</translation>
    </message>
    <message>
        <source>%1 is not a fraction in hundredths, or a whole percentage (%2)</source>
        <translation>%1 — не дробь в сотых и не целое число процентов (%2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>This will overwrite your old:</source>
        <translation>Будут перезаписаны ваши старые файлы:</translation>
    </message>
    <message>
        <source>If you want to keep them, please make a backup of these files now.</source>
        <translation>Если хотите их сохранить, сделайте резервную копию этих файлов прямо сейчас.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>
            <numerusform>Файл %1 был изменён на диске другой программой после того, как Vantrim его прочитал.</numerusform>
            <numerusform>Файлы %1 были изменены на диске другой программой после того, как Vantrim их прочитал.</numerusform>
            <numerusform>Файлы %1 были изменены на диске другой программой после того, как Vantrim их прочитал.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway: your settings are written over it; what it holds now is kept in a backup set.</source>
        <translation>Всё равно сохранить: ваши настройки будут записаны поверх, а его нынешнее содержимое сохранится в резервной копии.</translation>
    </message>
    <message>
        <source>Reload: the window shows the folder as it is now; your changes in the window are dropped.</source>
        <translation>Перечитать: окно покажет папку в её нынешнем виде, а ваши изменения в окне будут отброшены.</translation>
    </message>
    <message>
        <source>Cancel: nothing happens.</source>
        <translation>Отмена: ничего не произойдёт.</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Файл изменён на диске</translation>
    </message>
    <message>
        <source>This will delete the files created or modified by Vantrim, so that Counter-Strike can generate new, fresh files. Continue?</source>
        <translation>Будут удалены файлы, созданные или изменённые Vantrim, чтобы Counter-Strike создал новые, чистые файлы. Продолжить?</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Ничего не удалено.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Custom.hpk file deleted</source>
        <translation>Файл Custom.hpk удалён</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>There is no file to delete, or file already deleted.</source>
        <translation>Удалять нечего: файла нет или он уже удалён.</translation>
    </message>
    <message>
        <source>Vantrim sets up Counter-Strike for you: video, client and server settings, the map rotation and the message of the day, all in one window. Written by the Vantrim developers, December 2026. See the README for information and updates, and for the other work of the project.</source>
        <translation>Vantrim настраивает Counter-Strike за вас: видео, клиент, сервер, ротация карт и сообщение дня — всё в одном окне. Написано разработчиками Vantrim, декабрь 2026. Информацию, обновления и другие работы проекта ищите в README.</translation>
    </message>
    <message>
        <source>Greetings and thanks to all players, server hosts, mappers and modders!</source>
        <translation>Привет и спасибо всем игрокам, админам серверов, мапперам и моддерам!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>HelpLine</name>
    <message>
        <source>Help</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>- Cannot open Autoexec.cfg.</source>
        <translation>- Не удаётся открыть Autoexec.cfg.</translation>
    </message>
    <message>
        <source>NOTE: If this is the first time you run this program, the autoexec.cfg  may not have been created yet. Default settings loaded</source>
        <translation>ПРИМЕЧАНИЕ: если вы запускаете программу впервые, autoexec.cfg, возможно, ещё не создан. Загружены настройки по умолчанию</translation>
    </message>
    <message>
        <source>- Cannot open mapcycle.txt.</source>
        <translation>- Не удаётся открыть mapcycle.txt.</translation>
    </message>
    <message>
        <source>Cannot find motd.txt</source>
        <translation>Не найден motd.txt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Show &amp;changes...</source>
        <translation>&amp;Показать изменения...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&lt;&lt; !&amp;Panic button! &gt;&gt;</source>
        <translation>&lt;&lt; !&amp;Тревожная кнопка! &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Default settings</source>
        <translation>&amp;Настройки по умолчанию</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Восстановить из копии...</translation>
    </message>
    <message>
        <source>&amp;Change path</source>
        <translation>&amp;Сменить путь</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Error loading settings</source>
        <translation>Ошибка загрузки настроек</translation>
    </message>
    <message>
        <source>Invalid path. Please enter a valid path. Example: &apos;c:\games\half-life\cstrike&apos;.</source>
        <translation>Неверный путь. Введите правильный путь. Пример: &apos;c:\games\half-life\cstrike&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t find the &apos;img&apos; folder provided with this program. Please re-install</source>
        <translation>Не найдена папка &apos;img&apos;, которая поставляется с программой. Переустановите программу</translation>
    </message>
    <message>
        <source>Enter CS installation path</source>
        <translation>Укажите путь к установленной CS</translation>
    </message>
    <message>
        <source>Are you sure you want to load the default settings</source>
        <translation>Вы уверены, что хотите загрузить настройки по умолчанию?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>This will put back the files as they were on %1. The current files are backed up first.</source>
        <translation>Файлы будут возвращены в состояние на %1. Перед этим будет сделана резервная копия текущих файлов.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продолжить?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Всё равно сохранить</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перечитать</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a symbolic link that belongs to another account</source>
        <translation>%1 — символическая ссылка, принадлежащая другой учётной записи</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 не удаётся прочитать</translation>
    </message>
    <message>
        <source>%1 cannot be made, since the game folder takes no new files</source>
        <translation>%1 не удаётся создать: в папку игры нельзя добавлять новые файлы</translation>
    </message>
    <message>
        <source>%1 is not a file (a folder or something else is in its place)</source>
        <translation>%1 — не файл (на его месте папка или что-то другое)</translation>
    </message>
    <message>
        <source>%1 is write-protected</source>
        <translation>%1 защищён от записи</translation>
    </message>
    <message>
        <source>%1 cannot be written by you</source>
        <translation>у вас нет прав на запись в %1</translation>
    </message>
    <message>
        <source>%1 cannot be deleted, since the game folder takes no changes</source>
        <translation>%1 не удаётся удалить: папку игры нельзя изменять</translation>
    </message>
    <message>
        <source>This Save is already under way.</source>
        <translation>Это сохранение уже выполняется.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Не удаётся прочитать резервную копию %1.</translation>
    </message>
    <message>
        <source>The backup %1 holds no whole copy of %2.</source>
        <translation>В резервной копии %1 нет полной копии %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed after the backup was made.</source>
        <translation>
            <numerusform>После создания резервной копии изменился файл %1.</numerusform>
            <numerusform>После создания резервной копии изменились файлы %1.</numerusform>
            <numerusform>После создания резервной копии изменились файлы %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record of this Save could not be written to %1: %2.</source>
        <translation>Не удалось записать журнал этого сохранения в %1: %2.</translation>
    </message>
    <message>
        <source>Another Save into %1 is under way.</source>
        <translation>В %1 уже идёт другое сохранение.</translation>
    </message>
    <message>
        <source>An earlier Save into %1 did not finish; Vantrim puts its files back when it starts again.</source>
        <translation>Предыдущее сохранение в %1 не завершилось; Vantrim вернёт его файлы при следующем запуске.</translation>
    </message>
    <message>
        <source>The files could not be flushed to the disk: %1.</source>
        <translation>Не удалось сбросить файлы на диск: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be put back.</source>
        <translation>
            <numerusform>Не удалось вернуть файл %1.</numerusform>
            <numerusform>Не удалось вернуть файлы %1.</numerusform>
            <numerusform>Не удалось вернуть файлы %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1.</source>
        <translation>Не удалось сделать резервную копию старых файлов в %1.</translation>
    </message>
    <message>
        <source>nothing went wrong</source>
        <translation>ошибок не было</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk it is on is mounted read-only</source>
        <translation>диск смонтирован только для чтения</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>файл защищён от записи</translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation>у вас нет прав на его изменение</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>это ссылка, принадлежащая другому пользователю</translation>
    </message>
    <message>
        <source>a folder or other special file stands in its place</source>
        <translation>на его месте папка или другой особый файл</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>система не сообщила причину</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>The files in %1 are as they were.</source>
        <translation>Файлы в %1 остались прежними.</translation>
    </message>
    <message>
        <source>Some of the files in %1 could not be put back as they were. Their old versions are in %2; Settings &gt; Restore backup... puts them back.</source>
        <translation>Некоторые файлы в %1 не удалось вернуть в прежнее состояние. Их старые версии лежат в %2; вернуть их можно через «Настройки &gt; Восстановить из копии...».</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Ошибка сохранения файла</translation>
    </message>
    <message>
        <source>Vantrim was for some reason unable to save your settings.</source>
        <translation>Vantrim по какой-то причине не смог сохранить ваши настройки.</translation>
    </message>
    <message>
        <source>Most likely one or more of the files in %1 are writeprotected</source>
        <translation>Скорее всего, один или несколько файлов в %1 защищены от записи</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Показать изменения</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so Vantrim cannot show what Save would change.</source>
        <translation>Не удаётся прочитать %1 в %2, поэтому Vantrim не может показать, что изменит сохранение.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Settings saved!</source>
        <translation>Настройки сохранены!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Ничего не сохранено.</translation>
    </message>
    <message>
        <source>Save did not finish</source>
        <translation>Сохранение не завершено</translation>
    </message>
    <message>
        <source>A Save into %1 did not finish and left unfinished files behind (%2). Vantrim removed them; the game&apos;s files are whole, but may not hold your last changes. Check your settings and save again.</source>
        <translation>Сохранение в %1 не завершилось и оставило недописанные файлы (%2). Vantrim их удалил; файлы игры целы, но в них может не быть ваших последних изменений. Проверьте настройки и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its backup %2 cannot be read, so its files could not be put back as they were. Check your settings and save again.</source>
        <translation>Последнее сохранение в %1 не завершилось, а его резервную копию %2 не удаётся прочитать, поэтому файлы не удалось вернуть в прежнее состояние. Проверьте настройки и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2.</source>
        <translation>Последнее сохранение в %1 не завершилось, и Vantrim не смог вернуть %2.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2: %3.</source>
        <translation>Последнее сохранение в %1 не завершилось, и Vantrim не смог вернуть %2: %3.</translation>
    </message>
    <message>
        <source>The files as they were before that Save are in %1; Settings &gt; Restore backup... puts them back. Vantrim tries again when it next starts.</source>
        <translation>Файлы в том виде, какими они были до этого сохранения, лежат в %1; вернуть их можно через «Настройки &gt; Восстановить из копии...». Vantrim попробует ещё раз при следующем запуске.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, so Vantrim put back the files as they were before it (%2). Check your settings and save again.</source>
        <translation>Последнее сохранение в %1 не завершилось, поэтому Vantrim вернул файлы в состояние до него (%2). Проверьте настройки и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish before it changed any file; the files are as they were. Check your settings and save again.</source>
        <translation>Последнее сохранение в %1 прервалось раньше, чем изменило хоть один файл; файлы остались прежними. Проверьте настройки и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Damaged: it is not a folder.</source>
        <translation>Повреждено: это не папка.</translation>
    </message>
    <message>
        <source>Damaged: it holds a symbolic link (%1), which Vantrim never makes.</source>
        <translation>Повреждено: внутри есть символическая ссылка (%1), а Vantrim их никогда не создаёт.</translation>
    </message>
    <message>
        <source>Damaged: it has no manifest that can be read.</source>
        <translation>Повреждено: нет читаемого манифеста.</translation>
    </message>
    <message>
        <source>Damaged: its manifest names a file Vantrim does not write.</source>
        <translation>Повреждено: в манифесте указан файл, который Vantrim не записывает.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing or cut short.</source>
        <translation>Повреждено: копия файла %1 отсутствует или обрезана.</translation>
    </message>
    <message>
        <source>Damaged: its manifest cannot be read.</source>
        <translation>Повреждено: манифест не читается.</translation>
    </message>
    <message>
        <source>Made for another game folder: %1</source>
        <translation>Относится к другой папке игры: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The backup of %1 is restored in %2.</source>
        <translation>Резервная копия от %1 восстановлена в %2.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1.</source>
        <translation>Ничего не восстановлено: %1.</translation>
    </message>
    <message>
        <source>The game folder %1 is as it was.</source>
        <translation>Папка игры %1 не изменилась.</translation>
    </message>
    <message>
        <source>The current files could not be backed up to %1.</source>
        <translation>Не удалось сделать резервную копию текущих файлов в %1.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Ничего не восстановлено.</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1.</source>
        <translation>Не удалось записать настройки программы в %1.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: there is no such file in the game folder.</source>
        <translation>%1: &quot;exec %2&quot; не выполняется: в папке игры нет такого файла.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: the file cannot be read.</source>
        <translation>%1: &quot;exec %2&quot; не выполняется: не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is no file but a folder or a special file.</source>
        <translation>%1: &quot;exec %2&quot; не выполняется: это не файл, а папка или специальный файл.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it leads outside the game folder.</source>
        <translation>%1: &quot;exec %2&quot; не выполняется: путь ведёт за пределы папки игры.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is a link to another account&apos;s file.</source>
        <translation>%1: &quot;exec %2&quot; не выполняется: это ссылка на файл другой учётной записи.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: that script is running already (a loop).</source>
        <translation>%1: &quot;exec %2&quot; не выполняется: этот скрипт уже выполняется (зацикливание).</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: more than %3 scripts run inside each other.</source>
        <translation>%1: &quot;exec %2&quot; не выполняется: больше %3 скриптов вложены друг в друга.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which Vantrim never makes</source>
        <translation>это символическая ссылка, а Vantrim их никогда не создаёт</translation>
    </message>
    <message>
        <source>it, or the backups folder, belongs to another account</source>
        <translation>он или папка резервных копий принадлежит другой учётной записи</translation>
    </message>
    <message>
        <source>the backups folder can be written by other accounts</source>
        <translation>в папку резервных копий могут записывать другие учётные записи</translation>
    </message>
    <message>
        <source>Vantrim cannot lock %1: %2.</source>
        <translation>Vantrim не может заблокировать %1: %2.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read: %3.</source>
        <translation>Не удаётся прочитать %1 в %2: %3.</translation>
    </message>
    <message>
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>Другая программа изменила на диске уже прочитанное Vantrim: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it belongs to another account</source>
        <translation>он принадлежит другой учётной записи</translation>
    </message>
    <message>
        <source>the folder at %1 is no longer the one that Save wrote into</source>
        <translation>папка %1 уже не та, в которую писало то сохранение</translation>
    </message>
    <message>
        <source>Vantrim did not use the record of an unfinished Save into %1 (%2): %3.</source>
        <translation>Vantrim не стал использовать журнал незавершённого сохранения в %1 (%2): %3.</translation>
    </message>
    <message>
        <source>The record of an unfinished Save into %1 (%2) cannot be read: %3. Vantrim cannot tell whether the files are whole; check your settings and save, or restore a backup.</source>
        <translation>Не удаётся прочитать журнал незавершённого сохранения в %1 (%2): %3. Vantrim не может определить, целы ли файлы; проверьте настройки и сохраните или восстановите резервную копию.</translation>
    </message>
    <message>
        <source>it is cut short or damaged</source>
        <translation>он обрезан или повреждён</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its files are not put back yet. Vantrim puts them back before it saves, restores or opens the folder in its window.</source>
        <translation>Последнее сохранение в %1 не завершилось, и его файлы ещё не возвращены. Vantrim вернёт их перед тем, как сохранить, восстановить копию или открыть папку в своём окне.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish.</source>
        <translation>Последнее сохранение в %1 не завершилось.</translation>
    </message>
    <message>
        <source>%1 changed since that Save, so Vantrim left it as it is now.</source>
        <translation>После того сохранения изменено: %1, поэтому Vantrim оставил это как есть.</translation>
    </message>
    <message>
        <source>%1 belongs to another account, so Vantrim does not use it.</source>
        <translation>%1 принадлежит другой учётной записи, поэтому Vantrim это не использует.</translation>
    </message>
    <message>
        <source>%1 can be written by other accounts, so Vantrim does not use it.</source>
        <translation>В %1 могут записывать другие учётные записи, поэтому Vantrim это не использует.</translation>
    </message>
    <message>
        <source>Damaged: its folder is missing.</source>
        <translation>Повреждено: отсутствует папка копии.</translation>
    </message>
    <message>
        <source>Damaged: its folder is a symbolic link, which Vantrim never makes.</source>
        <translation>Повреждено: папка копии — символическая ссылка, а Vantrim их никогда не создаёт.</translation>
    </message>
    <message>
        <source>Damaged: its folder belongs to another account, so Vantrim did not make it.</source>
        <translation>Повреждено: папка копии принадлежит другой учётной записи, то есть её создал не Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its folder cannot be read.</source>
        <translation>Повреждено: папка копии не читается.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is missing.</source>
        <translation>Повреждено: отсутствует манифест копии.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is a symbolic link, which Vantrim never makes.</source>
        <translation>Повреждено: манифест копии — символическая ссылка, а Vantrim их никогда не создаёт.</translation>
    </message>
    <message>
        <source>Damaged: its manifest belongs to another account, so Vantrim did not make it.</source>
        <translation>Повреждено: манифест копии принадлежит другой учётной записи, то есть его создал не Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing.</source>
        <translation>Повреждено: отсутствует копия файла %1.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is a symbolic link, which Vantrim never makes.</source>
        <translation>Повреждено: копия файла %1 — символическая ссылка, а Vantrim их никогда не создаёт.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 belongs to another account, so Vantrim did not make it.</source>
        <translation>Повреждено: копия файла %1 принадлежит другой учётной записи, то есть её создал не Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 cannot be read.</source>
        <translation>Повреждено: копия файла %1 не читается.</translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1: %2.</source>
        <translation>Не удалось сделать резервную копию старых файлов в %1: %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source> %1 has %2 %3, beyond this control: kept until you change it.</source>
        <translation> В %1 задано %2 %3 — этот элемент не может его показать; значение сохранится, пока вы его не измените.</translation>
    </message>
    <message>
        <source>You must enter a valid Counter -Strike installation path. Example: &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Нужно указать правильный путь к установленной Counter-Strike. Пример: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>Enter CS path</source>
        <translation>Укажите путь к CS</translation>
    </message>
    <message>
        <source> The game ends this differently: a listen server with %1 (%2), a dedicated server with %3 (%4).</source>
        <translation> Итоговое значение в игре разное: локальный сервер — %1 (%2), выделенный сервер — %3 (%4).</translation>
    </message>
    <message>
        <source> The game ends this differently: your game with %1 (%2), a listen server with %3 (%4).</source>
        <translation> Итоговое значение в игре разное: ваша игра — %1 (%2), локальный сервер — %3 (%4).</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>no files</source>
        <translation>нет файлов</translation>
    </message>
    <message>
        <source>(cannot be restored: %1)</source>
        <translation>(восстановить нельзя: %1)</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Восстановить из копии</translation>
    </message>
    <message>
        <source>&amp;Backups of this game folder, newest first:</source>
        <translation>&amp;Резервные копии этой папки игры, сначала новые:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>No backups of this game folder yet.</source>
        <translation>Резервных копий этой папки игры пока нет.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source> Set maps to be included in the mapcycle.txt. If there are some maps you don&apos;t like, simply remove them</source>
        <translation> Выберите карты для mapcycle.txt. Если какие-то карты вам не нравятся, просто снимите с них галочку</translation>
    </message>
    <message>
        <source> Show weapon in front of you.</source>
        <translation> Показывать оружие в руках.</translation>
    </message>
    <message>
        <source> Show you Frames Per Second in the upper left corner.</source>
        <translation> Показывать FPS (кадры в секунду) в левом верхнем углу.</translation>
    </message>
    <message>
        <source> Show radar.</source>
        <translation> Показывать радар.</translation>
    </message>
    <message>
        <source> Enable high quality actors. Might be buggy on some systems.</source>
        <translation> Модели игроков высокого качества. На некоторых системах возможны сбои.</translation>
    </message>
    <message>
        <source> Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled.</source>
        <translation> Экономит fillrate, но на TNT и более мощных видеокартах разница может быть незаметна. Текстуры могут мерцать.</translation>
    </message>
    <message>
        <source> Enable trilinear filtering for better image quality. Slight performance loss.</source>
        <translation> Трилинейная фильтрация для более качественной картинки. Немного снижает FPS.</translation>
    </message>
    <message>
        <source> Try to enable this if you have problems with decal-flickering. Otherwise, leave off.</source>
        <translation> Включите, если мерцают декали. В остальных случаях оставьте выключенным.</translation>
    </message>
    <message>
        <source> Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance hit!</source>
        <translation> Показывать netgraph — много полезной информации о соединении. Но _сильно_ снижает производительность!</translation>
    </message>
    <message>
        <source> Set where you want the netgraph to be displayed</source>
        <translation> Где показывать netgraph</translation>
    </message>
    <message>
        <source> If not enabled, no connection settings will be saved, and older preferences set with this program will go away =).</source>
        <translation> Если выключено, настройки соединения не сохраняются, а заданные ранее этой программой пропадут =).</translation>
    </message>
    <message>
        <source> Sets the amount of red in the text-color</source>
        <translation> Доля красного в цвете текста</translation>
    </message>
    <message>
        <source> Sets the amount of green in the text-color</source>
        <translation> Доля зелёного в цвете текста</translation>
    </message>
    <message>
        <source> Sets the amount of blue in the text-color</source>
        <translation> Доля синего в цвете текста</translation>
    </message>
    <message>
        <source> Set the datarate at any given time.</source>
        <translation> Скорость передачи данных (rate).</translation>
    </message>
    <message>
        <source> Set the update rate from server.</source>
        <translation> Сколько обновлений в секунду получать от сервера.</translation>
    </message>
    <message>
        <source> Set the update rate to server.</source>
        <translation> Сколько обновлений в секунду отправлять на сервер.</translation>
    </message>
    <message>
        <source> Use lag compensation.</source>
        <translation> Использовать компенсацию лагов.</translation>
    </message>
    <message>
        <source> Determines whether the action must be validiated by server before it happens.</source>
        <translation> Должен ли сервер подтверждать действие до того, как оно произойдёт.</translation>
    </message>
    <message>
        <source> Use blod and gib prediction.</source>
        <translation> Предсказывать кровь и разлетающиеся куски тел.</translation>
    </message>
    <message>
        <source> Allow upload to server.</source>
        <translation> Разрешить отправку файлов на сервер.</translation>
    </message>
    <message>
        <source> Allow download from server.</source>
        <translation> Разрешить загрузку файлов с сервера.</translation>
    </message>
    <message>
        <source> Allow download in-game from server. Modem users should disable this.</source>
        <translation> Разрешить загрузку с сервера прямо во время игры. С модемом лучше выключить.</translation>
    </message>
    <message>
        <source> Change weapon instantly, instead of waiting until you press fire. Menu with more than 1 item will see no change.</source>
        <translation> Мгновенная смена оружия, без подтверждения выстрелом. Если в слоте больше одного оружия, ничего не меняется.</translation>
    </message>
    <message>
        <source> Set how long messages will remain on screen before they dissapear.</source>
        <translation> Как долго сообщения остаются на экране, прежде чем исчезнуть.</translation>
    </message>
    <message>
        <source> Set how long death massages will remain on screen before they dissapear.</source>
        <translation> Как долго сообщения об убийствах остаются на экране, прежде чем исчезнуть.</translation>
    </message>
    <message>
        <source> Set max fps allowed to be rendered. Set to maximum.</source>
        <translation> Максимальный FPS. Ставьте на максимум.</translation>
    </message>
    <message>
        <source> Set the name of your server</source>
        <translation> Имя вашего сервера</translation>
    </message>
    <message>
        <source> Set how many shells that can be visible.</source>
        <translation> Сколько гильз может быть видно одновременно.</translation>
    </message>
    <message>
        <source> Set how many smokepuffs that can be visible.</source>
        <translation> Сколько клубов дыма может быть видно одновременно.</translation>
    </message>
    <message>
        <source> Set how often ghostposition shall be updated. Higher rate reduce lag.</source>
        <translation> Как часто обновляется позиция призраков. Чем чаще, тем меньше лаг.</translation>
    </message>
    <message>
        <source> Set how many decals (bulletholes, explosions etc.) that can be visible.</source>
        <translation> Сколько декалей (дырки от пуль, следы взрывов и т. п.) может быть видно.</translation>
    </message>
    <message>
        <source> Enable advanced decals/physics. Use this only if you&apos;ve got a fast server with a good connection.</source>
        <translation> Расширенные декали и физика. Включайте, только если у вас быстрый сервер с хорошим каналом.</translation>
    </message>
    <message>
        <source> Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.</source>
        <translation> Меньше искр от пуль. Стоит включить серверам с каналом на уровне кабельного модема и медленнее.</translation>
    </message>
    <message>
        <source> Toggle friendly fire. If enabled, you can kill or injure team-mates</source>
        <translation> Огонь по своим. Если включено, можно ранить или убить товарищей по команде</translation>
    </message>
    <message>
        <source> Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.</source>
        <translation> Урон своим от гранат. Если включено, гранатами можно ранить или убить товарищей по команде.</translation>
    </message>
    <message>
        <source> Let clients use flashlight.</source>
        <translation> Разрешить игрокам фонарик.</translation>
    </message>
    <message>
        <source> Toggle realistic falling damage.</source>
        <translation> Реалистичный урон от падения.</translation>
    </message>
    <message>
        <source> If enabled clients will hear other players footsteps.</source>
        <translation> Если включено, игроки слышат шаги других игроков.</translation>
    </message>
    <message>
        <source> Force chasecam makes it possible to follow only your own team&apos;s players, preventing cheating in LAN games.</source>
        <translation> Принудительная камера слежения: зрители видят только игроков своей команды, чтобы в LAN-играх не подсказывали.</translation>
    </message>
    <message>
        <source>Limit observers to chasemode, not allowing them to &apos;ghost&apos; around.</source>
        <translation>Зрители только в режиме слежения: свободно «летать» по карте нельзя.</translation>
    </message>
    <message>
        <source> Log events on your server.</source>
        <translation> Записывать события сервера в лог.</translation>
    </message>
    <message>
        <source> Include chatmessages in log.</source>
        <translation> Записывать в лог сообщения чата.</translation>
    </message>
    <message>
        <source> Set the time from C4 bomb placement until detonation.</source>
        <translation> Время от установки бомбы C4 до взрыва.</translation>
    </message>
    <message>
        <source> Set the time players are frozen at start of round. Allowing you to buy weapons and equipment before action.</source>
        <translation> Сколько игроки стоят на месте в начале раунда, чтобы успеть закупить оружие и снаряжение до боя.</translation>
    </message>
    <message>
        <source> Set how many percent of players must vote for a map before the server changes to that map.</source>
        <translation> Сколько процентов игроков должны проголосовать за карту, чтобы сервер переключился на неё.</translation>
    </message>
    <message>
        <source> Set how often clients can spray their logo.</source>
        <translation> Как часто игроки могут наносить спрей (свой логотип).</translation>
    </message>
    <message>
        <source> Autokick disruptive players.</source>
        <translation> Автоматически кикать нарушителей.</translation>
    </message>
    <message>
        <source> Force clients to join team with less players.</source>
        <translation> Заставлять игроков заходить в команду, где меньше людей.</translation>
    </message>
    <message>
        <source> Force players that kill one or more team-mates to skip the next round.</source>
        <translation> Игрок, убивший одного или нескольких товарищей по команде, пропускает следующий раунд.</translation>
    </message>
    <message>
        <source> Allow clients to use cheats. Not recommended.</source>
        <translation> Разрешить игрокам читы. Не рекомендуется.</translation>
    </message>
    <message>
        <source> Allow users to pause game. Not recommended.</source>
        <translation> Разрешить игрокам ставить игру на паузу. Не рекомендуется.</translation>
    </message>
    <message>
        <source> Enable client auto-aim. Not recommended.</source>
        <translation> Включить игрокам автоприцел. Не рекомендуется.</translation>
    </message>
    <message>
        <source> Use lag compensation to make gameplay less choppy. Leave on.</source>
        <translation> Компенсация лагов, чтобы игра шла плавнее. Оставьте включённой.</translation>
    </message>
    <message>
        <source> Set how many hostagekills a client can do before kicked from server.</source>
        <translation> Сколько заложников может убить игрок, прежде чем его кикнут с сервера.</translation>
    </message>
    <message>
        <source> Set how many players team1 can have more than team2, or vice versa.</source>
        <translation> На сколько игроков одна команда может превосходить другую.</translation>
    </message>
    <message>
        <source> Set how long between total re-setting of the game, including frags, money etc.</source>
        <translation> Через сколько времени игра полностью сбрасывается, включая фраги, деньги и т. д.</translation>
    </message>
    <message>
        <source> Set the time between forcing level change.</source>
        <translation> Через сколько времени карта принудительно сменится.</translation>
    </message>
    <message>
        <source> Set roundtime.</source>
        <translation> Время раунда.</translation>
    </message>
    <message>
        <source> Set the maximum time CS&apos; &apos;anti-lag&apos; code will attempt to avoid lag.</source>
        <translation> Максимальное время, в пределах которого «антилаг» CS пытается компенсировать задержку.</translation>
    </message>
    <message>
        <source> Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.</source>
        <translation> По скольким пакетам CS считает пинг игроков. Обычно оптимально 1 или 2.</translation>
    </message>
    <message>
        <source> Set &apos;Message of the day&apos;. That means the message clients get when they join your server.</source>
        <translation> «Сообщение дня» (MOTD) — то, что видят игроки при входе на ваш сервер.</translation>
    </message>
    <message>
        <source> Toggle playing LAN game or internet game.</source>
        <translation> Игра по локальной сети (LAN) или через интернет.</translation>
    </message>
    <message>
        <source> Register server at WON. Uncheck if you play LAN game.</source>
        <translation> Регистрировать сервер в WON. Снимите галочку, если играете по LAN.</translation>
    </message>
    <message>
        <source> Use 32-bit rendering. Performance hit for older video cards.</source>
        <translation> 32-битная цветопередача. На старых видеокартах снижает производительность.</translation>
    </message>
    <message>
        <source> Show numeric ping instead if the dots that are default.</source>
        <translation> Показывать пинг числом вместо стандартных точек.</translation>
    </message>
    <message>
        <source> Disable IPX support.</source>
        <translation> Отключить поддержку IPX.</translation>
    </message>
    <message>
        <source> Disable joystick support.</source>
        <translation> Отключить поддержку джойстика.</translation>
    </message>
    <message>
        <source> Enable console/disable intro movies.</source>
        <translation> Включить консоль и отключить вступительные ролики.</translation>
    </message>
    <message>
        <source> Set the IP address. Optional.</source>
        <translation> IP-адрес. Необязательно.</translation>
    </message>
    <message>
        <source> Set the port number. Optional.</source>
        <translation> Номер порта. Необязательно.</translation>
    </message>
    <message>
        <source> Set the default startup map. Optional.</source>
        <translation> Карта при запуске. Необязательно.</translation>
    </message>
    <message>
        <source> Set the maximum number of players.</source>
        <translation> Максимальное число игроков.</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source> register server at WON. Uncheck if you play LAN game.</source>
        <translation> Регистрировать сервер в WON. Снимите галочку, если играете по LAN.</translation>
    </message>
    <message>
        <source> Tune your video settings</source>
        <translation> Настройте видео</translation>
    </message>
    <message>
        <source> Setup client side settings</source>
        <translation> Настройте клиент</translation>
    </message>
    <message>
        <source> Setup your server.</source>
        <translation> Настройте свой сервер.</translation>
    </message>
    <message>
        <source> Choose your maps.</source>
        <translation> Выберите карты.</translation>
    </message>
    <message>
        <source> Set command-line options.</source>
        <translation> Параметры командной строки для запуска игры.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Browse for folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Counter - Strike path</source>
        <translation>Путь к Counter-Strike</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>More server</source>
        <translation>Сервер: дополнительно</translation>
    </message>
    <message>
        <source>Commandline / Launch options</source>
        <translation>Командная строка / Параметры запуска</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Дополнительно </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Connection / Advanced</source>
        <translation>Соединение / Дополнительно</translation>
    </message>
    <message>
        <source>Hud / ingame text color</source>
        <translation>HUD / цвет текста в игре</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Message Of The Day</source>
        <translation>Сообщение дня (MOTD)</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Maps to cycle</source>
        <translation>Карты в ротации</translation>
    </message>
    <message>
        <source>Info / Objectives</source>
        <translation>Описание / Задачи</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Show weapon</source>
        <translation>Показывать оружие</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Показывать FPS</translation>
    </message>
    <message>
        <source>Show radar</source>
        <translation>Показывать радар</translation>
    </message>
    <message>
        <source>High quality actors</source>
        <translation>Качественные модели</translation>
    </message>
    <message>
        <source>Z-buffer halflength</source>
        <translation>Половинный Z-буфер</translation>
    </message>
    <message>
        <source>Trilinear (instead of bilinear)</source>
        <translation>Трилинейная фильтрация</translation>
    </message>
    <message>
        <source>Decal flicker fix</source>
        <translation>Убрать мерцание декалей</translation>
    </message>
    <message>
        <source>Show netgraph</source>
        <translation>Показывать netgraph</translation>
    </message>
    <message>
        <source>Enable connection settings</source>
        <translation>Задавать настройки соединения</translation>
    </message>
    <message>
        <source>Lag compensation</source>
        <translation>Компенсация лагов</translation>
    </message>
    <message>
        <source>Client side animation</source>
        <translation>Анимация на клиенте</translation>
    </message>
    <message>
        <source>Blood prediction</source>
        <translation>Предсказание крови</translation>
    </message>
    <message>
        <source>Allow upload</source>
        <translation>Отправка на сервер</translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation>Загрузка с сервера</translation>
    </message>
    <message>
        <source>Allow download in-game</source>
        <translation>Загрузка во время игры</translation>
    </message>
    <message>
        <source>Fastswitch weapons</source>
        <translation>Быстрая смена оружия</translation>
    </message>
    <message>
        <source>Advanced decals/physics</source>
        <translation>Расш. декали и физика</translation>
    </message>
    <message>
        <source>Restrict bulletsparks</source>
        <translation>Меньше искр от пуль</translation>
    </message>
    <message>
        <source>Friendly fire</source>
        <translation>Огонь по своим</translation>
    </message>
    <message>
        <source>Friendly grenade damage</source>
        <translation>Урон своим от гранат</translation>
    </message>
    <message>
        <source>Allow flashlight</source>
        <translation>Разрешить фонарик</translation>
    </message>
    <message>
        <source>Falling damage</source>
        <translation>Урон от падения</translation>
    </message>
    <message>
        <source>Hear client footsteps</source>
        <translation>Слышны шаги игроков</translation>
    </message>
    <message>
        <source>Force chasecam</source>
        <translation>Камера только за своими</translation>
    </message>
    <message>
        <source>Limit observers to chasemode</source>
        <translation>Зрителям только слежение</translation>
    </message>
    <message>
        <source>Log </source>
        <translation>Лог </translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Лог чата</translation>
    </message>
    <message>
        <source>Autokick</source>
        <translation>Автокик</translation>
    </message>
    <message>
        <source>Auto team balance</source>
        <translation>Автобаланс команд</translation>
    </message>
    <message>
        <source>Team mate kill penalty</source>
        <translation>Наказание за тимкилл</translation>
    </message>
    <message>
        <source>Enable cheats</source>
        <translation>Разрешить читы</translation>
    </message>
    <message>
        <source>Allow pause game</source>
        <translation>Разрешить паузу</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Автоприцел</translation>
    </message>
    <message>
        <source>LAN game</source>
        <translation>Игра по LAN</translation>
    </message>
    <message>
        <source>Register at masterserver (WON)</source>
        <translation>Регистрация в WON</translation>
    </message>
    <message>
        <source>Use 32-bit colors</source>
        <translation>32-битный цвет</translation>
    </message>
    <message>
        <source>Show numeric ping</source>
        <translation>Пинг числом</translation>
    </message>
    <message>
        <source>Disable IPX support</source>
        <translation>Отключить IPX</translation>
    </message>
    <message>
        <source>Disable joystick support</source>
        <translation>Отключить джойстик</translation>
    </message>
    <message>
        <source>Enable console</source>
        <translation>Включить консоль</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Скорость (rate)</translation>
    </message>
    <message>
        <source>Updates from server rate</source>
        <translation>Обновления с сервера</translation>
    </message>
    <message>
        <source>Updates to server rate</source>
        <translation>Обновления на сервер</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Message time</source>
        <translation>Время сообщений</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> сек</translation>
    </message>
    <message>
        <source>Death message time</source>
        <translation>Время показа убийств</translation>
    </message>
    <message>
        <source>Max FPS</source>
        <translation>Макс. FPS</translation>
    </message>
    <message>
        <source>Max visible shells</source>
        <translation>Макс. гильз</translation>
    </message>
    <message>
        <source>Max visible smokepuffs</source>
        <translation>Макс. клубов дыма</translation>
    </message>
    <message>
        <source>Ghostfrequency</source>
        <translation>Частота призраков</translation>
    </message>
    <message>
        <source>Max decals</source>
        <translation>Макс. декалей</translation>
    </message>
    <message>
        <source>Bomb timer</source>
        <translation>Таймер бомбы</translation>
    </message>
    <message>
        <source>Freezetime</source>
        <translation>Время заморозки</translation>
    </message>
    <message>
        <source>Map vote ratio</source>
        <translation>Доля голосов за карту</translation>
    </message>
    <message>
        <source>Decal frequency</source>
        <translation>Частота спреев</translation>
    </message>
    <message>
        <source>Max hostagekills</source>
        <translation>Макс. убитых заложников</translation>
    </message>
    <message>
        <source>Max team1 &lt;&gt; team2</source>
        <translation>Макс. разница команд</translation>
    </message>
    <message>
        <source>Reset interval</source>
        <translation>Интервал рестарта</translation>
    </message>
    <message>
        <source>Map rotation time</source>
        <translation>Время на карту</translation>
    </message>
    <message>
        <source>Roundtime</source>
        <translation>Время раунда</translation>
    </message>
    <message>
        <source>Compensate up to</source>
        <translation>Компенсировать до</translation>
    </message>
    <message>
        <source>Calculate ping on last</source>
        <translation>Пинг по последним</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Видео</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>&amp;Клиент</translation>
    </message>
    <message>
        <source>Se&amp;rver</source>
        <translation>Се&amp;рвер</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation>К&amp;арты</translation>
    </message>
    <message>
        <source>C&amp;ommandline</source>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>Delete Custom.hpk</source>
        <translation>Удалить Custom.hpk</translation>
    </message>
    <message>
        <source>Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be created by Counter-Strike</source>
        <translation>Удалить файл со старыми логотипами (спреями) и прочим от прошлых игр. Counter-Strike создаст новый, чистый файл</translation>
    </message>
    <message>
        <source>** Fire in the hole! **</source>
        <translation>** Граната! **</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Ещё...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Unoffical maps (one at each line)</source>
        <translation>Доп. карты (по одной в строке)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>IP address (optional)</source>
        <translation>IP-адрес (необязательно)</translation>
    </message>
    <message>
        <source>Port (optional)</source>
        <translation>Порт (необязательно)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Commands to add  to HL shortcut</source>
        <translation>Параметры для ярлыка HL</translation>
    </message>
    <message>
        <source>Update shortcut</source>
        <translation>Обновить ярлык</translation>
    </message>
    <message>
        <source>New Counter - Strike path</source>
        <translation>Новый путь к CS</translation>
    </message>
    <message>
        <source>Enter your CS path. Example &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Введите путь к CS. Пример: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n пакет</numerusform>
            <numerusform>%n пакета</numerusform>
            <numerusform>%n пакетов</numerusform>
        </translation>
    </message>
</context>
</TS>
