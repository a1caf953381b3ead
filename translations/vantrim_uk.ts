<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ChangesDialog</name>
    <message>
        <source>No changes</source>
        <translation>Змін немає</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Показати зміни</translation>
    </message>
    <message>
        <source>&amp;What Save would change in the game folder:</source>
        <translation>&amp;Що змінить збереження в теці гри:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Зміни</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Показати версію програми й вийти.</translation>
    </message>
    <message>
        <source>Open the game folder DIR (the cstrike folder) for this run instead of the one in the preferences. It is stored only when you accept it with OK on the game folder page or save. Without a window: the game folder to work on (it is not stored).</source>
        <translation>Відкрити для цього запуску теку гри DIR (теку cstrike) замість тієї, що вказана в налаштуваннях програми. Її буде збережено, лише якщо ви підтвердите її кнопкою «Гаразд» на сторінці теки гри або збережете налаштування. Без вікна: тека гри, з якою треба працювати (її не буде збережено).</translation>
    </message>
    <message>
        <source>Print every setting of the game folder as a line of key, value and allowed range (separated by tabs), without opening a window.</source>
        <translation>Вивести всі параметри теки гри, кожен окремим рядком: ключ, значення й допустимий діапазон (через табуляцію), не відкриваючи вікна.</translation>
    </message>
    <message>
        <source>Print the value of the setting KEY, without opening a window (motd and maps: the text as stored).</source>
        <translation>Вивести значення параметра KEY, не відкриваючи вікна (для motd і maps — текст у тому вигляді, в якому його збережено).</translation>
    </message>
    <message>
        <source>Change the setting KEY to VALUE (may be given more than once); nothing is written without --save. On/off settings take 0 or 1 (or true, false, on, off).</source>
        <translation>Змінити параметр KEY на VALUE (можна вказувати кілька разів); без --save нічого не записується. Параметри «увімк./вимк.» приймають 0 або 1 (чи true, false, on, off).</translation>
    </message>
    <message>
        <source>Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the text of the file PATH; - reads standard input.</source>
        <translation>Замінити повідомлення дня (motd=PATH) або додаткові мапи ротації (maps=PATH) текстом файлу PATH; «-» означає читання зі стандартного введення.</translation>
    </message>
    <message>
        <source>Put the setting KEY back to its default (may be given more than once).</source>
        <translation>Повернути параметру KEY стандартне значення (можна вказувати кілька разів).</translation>
    </message>
    <message>
        <source>Give every setting its default, as Settings &gt; Default settings does, without asking.</source>
        <translation>Повернути всім параметрам стандартні значення, як це робить «Налаштування &gt; Стандартні налаштування», без запитань.</translation>
    </message>
    <message>
        <source>Show what --save would change in each game file, as a unified diff of the files&apos; own bytes, and write nothing. Exit status: 0 when nothing would change, 1 when something would.</source>
        <translation>Показати, що --save змінить у кожному файлі гри, у вигляді unified diff за байтами самих файлів, і нічого не записувати. Код завершення: 0, якщо нічого не зміниться, 1 — якщо щось зміниться.</translation>
    </message>
    <message>
        <source>Write the settings as File &gt; Save does (backup first), without opening a window or asking; say which files changed, or &quot;No changes&quot;.</source>
        <translation>Записати налаштування, як це робить «Файл &gt; Зберегти» (спершу резервна копія), не відкриваючи вікна й без запитань; повідомити, які файли змінено, або «Змін немає».</translation>
    </message>
    <message>
        <source>List the backup sets of the game folder, newest first: name, time, files and, for one that cannot be restored, why (separated by tabs).</source>
        <translation>Перелічити резервні копії теки гри, спершу новіші: назва, час, файли, а для копії, яку не можна відновити, — причина (через табуляцію).</translation>
    </message>
    <message>
        <source>Put back the backup set SET (its name as --backups prints it, or its path) as Settings &gt; Restore backup... does: the files it covers are backed up first, and no other file is touched.</source>
        <translation>Відновити резервну копію SET (її назва, як її виводить --backups, або шлях до неї), як це робить «Налаштування &gt; Відновити резервну копію...»: спершу створюється резервна копія файлів, які вона охоплює, а інші файли не зачіпаються.</translation>
    </message>
    <message>
        <source>With --list, --get, --diff, --save or --backups: print one JSON document instead of lines.</source>
        <translation>З --list, --get, --diff, --save або --backups: вивести один документ JSON замість рядків.</translation>
    </message>
    <message>
        <source>Print no message when all went well.</source>
        <translation>Нічого не виводити, якщо все пройшло успішно.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Спробуйте &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Edit the settings, map rotation and message of the day of Counter-Strike
in the game&apos;s cstrike folder.</source>
        <translation>Редагує налаштування, ротацію мап і повідомлення дня Counter-Strike
у теці гри cstrike.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>Для --folder потрібно вказати теку.</translation>
    </message>
    <message>
        <source>--unset needs a key.</source>
        <translation>Для --unset потрібно вказати ключ.</translation>
    </message>
    <message>
        <source>--set-file needs motd=PATH or maps=PATH, not &apos;%1&apos;.</source>
        <translation>Для --set-file потрібно motd=PATH або maps=PATH, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--set-file can read standard input (-) only once.</source>
        <translation>--set-file може читати зі стандартного введення (-) лише один раз.</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, not &apos;%1&apos;.</source>
        <translation>Для --set потрібно KEY=VALUE, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restore needs a backup set (--backups lists them).</source>
        <translation>Для --restore потрібно вказати резервну копію (їх перелічує --backups).</translation>
    </message>
    <message>
        <source>--backups and --restore go alone (with --folder, --json and --quiet at most).</source>
        <translation>--backups і --restore використовуються окремо (хіба що разом із --folder, --json і --quiet).</translation>
    </message>
    <message>
        <source>%1 changes nothing without --save (or --diff to see the change).</source>
        <translation>%1 нічого не змінює без --save (або --diff, щоб побачити зміни).</translation>
    </message>
    <message>
        <source>--json goes with --list, --get, --diff, --save or --backups.</source>
        <translation>--json використовується лише з --list, --get, --diff, --save або --backups.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without a window use --list, --get, --set, --diff or --save (see --help)</source>
        <translation>немає дисплея, на якому можна відкрити вікно (DISPLAY і WAYLAND_DISPLAY не задано); без вікна використовуйте --list, --get, --set, --diff або --save (див. --help)</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 поза допустимим діапазоном (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number (%2)</source>
        <translation>%1 — не ціле число (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number in tenths (%2)</source>
        <translation>%1 — не число з точністю до десятих (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long (%2)</source>
        <translation>текст «%1» задовгий (%2)</translation>
    </message>
    <message>
        <source>the message of the day starts empty</source>
        <translation>повідомлення дня спочатку порожнє</translation>
    </message>
    <message>
        <source>the map rotation starts from its defaults</source>
        <translation>для ротації мап узято стандартні значення</translation>
    </message>
    <message>
        <source>its settings start from their defaults</source>
        <translation>для налаштувань узято стандартні значення</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 yet; %3</source>
        <translation>попередження: у %1 ще немає %2; %3</translation>
    </message>
    <message>
        <source>warning: %1 cannot be read; %2</source>
        <translation>попередження: не вдається прочитати %1; %2</translation>
    </message>
    <message>
        <source>No changes in %1; no file was written.</source>
        <translation>У %1 змін немає; жодного файлу не записано.</translation>
    </message>
    <message>
        <source>Saved in %1: %2.</source>
        <translation>Збережено в %1: %2.</translation>
    </message>
    <message>
        <source>Preferences saved in %1.</source>
        <translation>Налаштування програми збережено в %1.</translation>
    </message>
    <message>
        <source>%1: no such setting (--list shows them all)</source>
        <translation>%1: такого параметра немає (--list показує всі)</translation>
    </message>
    <message>
        <source>no game folder is stored yet; name one with --folder DIR</source>
        <translation>теку гри ще не збережено; вкажіть її за допомогою --folder DIR</translation>
    </message>
    <message>
        <source>%1 is not a game folder (it holds no cl_dlls)</source>
        <translation>%1 — не тека гри (у ній немає cl_dlls)</translation>
    </message>
    <message>
        <source>%1: has no default (Default settings leaves it as it is)</source>
        <translation>%1: немає стандартного значення («Стандартні налаштування» залишають його як є)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: не вдається прочитати</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартне введення</translation>
    </message>
    <message>
        <source>another Vantrim is saving into %1; nothing was saved, try again</source>
        <translation>інший Vantrim саме зберігає в %1; нічого не збережено, спробуйте ще раз</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>попередження: %1</translation>
    </message>
    <message>
        <source>%1: the connection settings are off, so it would not be written; add --set showconnection=1</source>
        <translation>%1: налаштування з’єднання вимкнено, тому це значення не буде записано; додайте --set showconnection=1</translation>
    </message>
    <message>
        <source>the files in %1 cannot all be read; nothing can be compared</source>
        <translation>не всі файли в %1 вдається прочитати; порівняти нічого не можна</translation>
    </message>
    <message>
        <source>the preferences (%1) would change as well; --diff --json shows how</source>
        <translation>налаштування програми (%1) теж зміняться; як саме — показує --diff --json</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Змін немає</translation>
    </message>
    <message>
        <source>no backups of %1 yet</source>
        <translation>резервних копій %1 ще немає</translation>
    </message>
    <message>
        <source>%1: no such backup set (--backups lists them)</source>
        <translation>%1: такої резервної копії немає (їх перелічує --backups)</translation>
    </message>
    <message>
        <source>%1 cannot be restored: %2</source>
        <translation>%1 не можна відновити: %2</translation>
    </message>
    <message>
        <source>%1: a server name cannot hold a double quote (&quot;)</source>
        <translation>%1: назва сервера не може містити подвійні лапки (&quot;)</translation>
    </message>
    <message>
        <source>%1 changed on disk by another program; nothing was saved, run again</source>
        <translation>%1 змінено на диску іншою програмою; нічого не збережено, запустіть ще раз</translation>
    </message>
    <message>
        <source>%1 is not a fraction in hundredths, or a whole percentage (%2)</source>
        <translation>%1 — не дріб у сотих і не ціле число відсотків (%2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>This will overwrite your old:</source>
        <translation>Буде перезаписано ваші старі файли:</translation>
    </message>
    <message>
        <source>If you want to keep them, please make a backup of these files now.</source>
        <translation>Якщо хочете їх зберегти, створіть резервну копію цих файлів зараз.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продовжити?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>
            <numerusform>Після того як Vantrim прочитав файл, інша програма змінила на диску %1.</numerusform>
            <numerusform>Після того як Vantrim прочитав файли, інша програма змінила на диску %1.</numerusform>
            <numerusform>Після того як Vantrim прочитав файли, інша програма змінила на диску %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway: your settings are written over it; what it holds now is kept in a backup set.</source>
        <translation>Усе одно зберегти: ваші налаштування буде записано поверх; поточний вміст буде збережено в резервній копії.</translation>
    </message>
    <message>
        <source>Reload: the window shows the folder as it is now; your changes in the window are dropped.</source>
        <translation>Перезавантажити: вікно покаже теку в її поточному стані; ваші зміни у вікні буде відкинуто.</translation>
    </message>
    <message>
        <source>Cancel: nothing happens.</source>
        <translation>Скасувати: нічого не станеться.</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Змінено на диску</translation>
    </message>
    <message>
        <source>This will delete the files created or modified by Vantrim, so that Counter-Strike can generate new, fresh files. Continue?</source>
        <translation>Буде видалено файли, створені або змінені Vantrim, щоб Counter-Strike створив нові, чисті файли. Продовжити?</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Нічого не видалено.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Custom.hpk file deleted</source>
        <translation>Файл Custom.hpk видалено</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>There is no file to delete, or file already deleted.</source>
        <translation>Немає файлу для видалення, або його вже видалено.</translation>
    </message>
    <message>
        <source>Vantrim sets up Counter-Strike for you: video, client and server settings, the map rotation and the message of the day, all in one window. Written by the Vantrim developers, December 2026. See the README for information and updates, and for the other work of the project.</source>
        <translation>Vantrim налаштує Counter-Strike за вас: відео, клієнт і сервер, ротацію мап і повідомлення дня — усе в одному вікні. Створено розробниками Vantrim, грудень 2026. Відомості, оновлення та інші роботи проєкту шукайте у файлі README.</translation>
    </message>
    <message>
        <source>Greetings and thanks to all players, server hosts, mappers and modders!</source>
        <translation>Вітання й подяка всім гравцям, власникам серверів, маперам і модерам!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інформація</translation>
    </message>
</context>
<context>
    <name>HelpLine</name>
    <message>
        <source>Help</source>
        <translation>Підказка</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>- Cannot open Autoexec.cfg.</source>
        <translation>- Не вдається відкрити Autoexec.cfg.</translation>
    </message>
    <message>
        <source>NOTE: If this is the first time you run this program, the autoexec.cfg  may not have been created yet. Default settings loaded</source>
        <translation>ПРИМІТКА: якщо ви запускаєте програму вперше, autoexec.cfg, можливо, ще не створено. Завантажено стандартні налаштування</translation>
    </message>
    <message>
        <source>- Cannot open mapcycle.txt.</source>
        <translation>- Не вдається відкрити mapcycle.txt.</translation>
    </message>
    <message>
        <source>Cannot find motd.txt</source>
        <translation>Не вдається знайти motd.txt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Show &amp;changes...</source>
        <translation>&amp;Показати зміни...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&lt;&lt; !&amp;Panic button! &gt;&gt;</source>
        <translation>&lt;&lt; !&amp;Тривожна кнопка! &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Default settings</source>
        <translation>&amp;Стандартні налаштування</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Відновити резервну копію...</translation>
    </message>
    <message>
        <source>&amp;Change path</source>
        <translation>&amp;Змінити шлях</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Error loading settings</source>
        <translation>Помилка завантаження налаштувань</translation>
    </message>
    <message>
        <source>Invalid path. Please enter a valid path. Example: &apos;c:\games\half-life\cstrike&apos;.</source>
        <translation>Неправильний шлях. Введіть правильний шлях. Приклад: &apos;c:\games\half-life\cstrike&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Can&apos;t find the &apos;img&apos; folder provided with this program. Please re-install</source>
        <translation>Не вдається знайти теку &apos;img&apos;, що постачається з програмою. Перевстановіть програму</translation>
    </message>
    <message>
        <source>Enter CS installation path</source>
        <translation>Введіть шлях до теки CS</translation>
    </message>
    <message>
        <source>Are you sure you want to load the default settings</source>
        <translation>Ви справді хочете завантажити стандартні налаштування?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>This will put back the files as they were on %1. The current files are backed up first.</source>
        <translation>Файли буде повернуто до стану на %1. Спершу буде створено резервну копію поточних файлів.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продовжити?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Усе одно зберегти</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезавантажити</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a symbolic link that belongs to another account</source>
        <translation>%1 — символьне посилання, що належить іншому обліковому запису</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>не вдається прочитати %1</translation>
    </message>
    <message>
        <source>%1 cannot be made, since the game folder takes no new files</source>
        <translation>не вдається створити %1, бо тека гри не приймає нових файлів</translation>
    </message>
    <message>
        <source>%1 is not a file (a folder or something else is in its place)</source>
        <translation>%1 — не файл (на його місці тека чи щось інше)</translation>
    </message>
    <message>
        <source>%1 is write-protected</source>
        <translation>%1 захищено від запису</translation>
    </message>
    <message>
        <source>%1 cannot be written by you</source>
        <translation>у вас немає прав на запис %1</translation>
    </message>
    <message>
        <source>%1 cannot be deleted, since the game folder takes no changes</source>
        <translation>не вдається видалити %1, бо тека гри не приймає змін</translation>
    </message>
    <message>
        <source>This Save is already under way.</source>
        <translation>Це збереження вже триває.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Не вдається прочитати резервну копію %1.</translation>
    </message>
    <message>
        <source>The backup %1 holds no whole copy of %2.</source>
        <translation>Резервна копія %1 не містить повної копії %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed after the backup was made.</source>
        <translation>
            <numerusform>Файл %1 змінено після створення резервної копії.</numerusform>
            <numerusform>Файли %1 змінено після створення резервної копії.</numerusform>
            <numerusform>Файли %1 змінено після створення резервної копії.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record of this Save could not be written to %1: %2.</source>
        <translation>Не вдалося записати відомості про це збереження в %1: %2.</translation>
    </message>
    <message>
        <source>Another Save into %1 is under way.</source>
        <translation>Уже триває інше збереження в %1.</translation>
    </message>
    <message>
        <source>An earlier Save into %1 did not finish; Vantrim puts its files back when it starts again.</source>
        <translation>Попереднє збереження в %1 не завершилося; Vantrim поверне файли до попереднього стану під час наступного запуску.</translation>
    </message>
    <message>
        <source>The files could not be flushed to the disk: %1.</source>
        <translation>Не вдалося остаточно записати файли на диск: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be put back.</source>
        <translation>
            <numerusform>Не вдалося повернути файл %1.</numerusform>
            <numerusform>Не вдалося повернути файли %1.</numerusform>
            <numerusform>Не вдалося повернути файли %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1.</source>
        <translation>Не вдалося створити резервну копію старих файлів у %1.</translation>
    </message>
    <message>
        <source>nothing went wrong</source>
        <translation>помилок не було</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <source>the disk it is on is mounted read-only</source>
        <translation>диск змонтовано лише для читання</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>файл захищено від запису</translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation>у вас немає прав змінювати його</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>це посилання, що належить іншому користувачеві</translation>
    </message>
    <message>
        <source>a folder or other special file stands in its place</source>
        <translation>на його місці тека або інший спеціальний файл</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>система не вказала причини</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Не вдалося записати %1: %2.</translation>
    </message>
    <message>
        <source>The files in %1 are as they were.</source>
        <translation>Файли в %1 залишилися без змін.</translation>
    </message>
    <message>
        <source>Some of the files in %1 could not be put back as they were. Their old versions are in %2; Settings &gt; Restore backup... puts them back.</source>
        <translation>Деякі файли в %1 не вдалося повернути до попереднього стану. Їхні старі версії лежать у %2; їх повертає «Налаштування &gt; Відновити резервну копію...».</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Помилка збереження файлу</translation>
    </message>
    <message>
        <source>Vantrim was for some reason unable to save your settings.</source>
        <translation>Vantrim чомусь не зміг зберегти ваші налаштування.</translation>
    </message>
    <message>
        <source>Most likely one or more of the files in %1 are writeprotected</source>
        <translation>Найімовірніше, один чи кілька файлів у %1 захищено від запису</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Показати зміни</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so Vantrim cannot show what Save would change.</source>
        <translation>Не вдається прочитати %1 у %2, тому Vantrim не може показати, що змінить збереження.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Settings saved!</source>
        <translation>Налаштування збережено!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Нічого не збережено.</translation>
    </message>
    <message>
        <source>Save did not finish</source>
        <translation>Збереження не завершилося</translation>
    </message>
    <message>
        <source>A Save into %1 did not finish and left unfinished files behind (%2). Vantrim removed them; the game&apos;s files are whole, but may not hold your last changes. Check your settings and save again.</source>
        <translation>Збереження в %1 не завершилося й залишило недописані файли (%2). Vantrim їх видалив; файли гри цілі, але можуть не містити ваших останніх змін. Перевірте налаштування й збережіть знову.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its backup %2 cannot be read, so its files could not be put back as they were. Check your settings and save again.</source>
        <translation>Останнє збереження в %1 не завершилося, а його резервну копію %2 не вдається прочитати, тож файли не вдалося повернути до попереднього стану. Перевірте налаштування й збережіть знову.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2.</source>
        <translation>Останнє збереження в %1 не завершилося, і Vantrim не зміг повернути %2.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2: %3.</source>
        <translation>Останнє збереження в %1 не завершилося, і Vantrim не зміг повернути %2: %3.</translation>
    </message>
    <message>
        <source>The files as they were before that Save are in %1; Settings &gt; Restore backup... puts them back. Vantrim tries again when it next starts.</source>
        <translation>Файли в стані до того збереження лежать у %1; їх повертає «Налаштування &gt; Відновити резервну копію...». Vantrim спробує ще раз під час наступного запуску.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, so Vantrim put back the files as they were before it (%2). Check your settings and save again.</source>
        <translation>Останнє збереження в %1 не завершилося, тому Vantrim повернув файли до стану перед ним (%2). Перевірте налаштування й збережіть знову.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish before it changed any file; the files are as they were. Check your settings and save again.</source>
        <translation>Останнє збереження в %1 не завершилося, не встигнувши змінити жодного файлу; файли залишилися без змін. Перевірте налаштування й збережіть знову.</translation>
    </message>
    <message>
        <source>Damaged: it is not a folder.</source>
        <translation>Пошкоджено: це не тека.</translation>
    </message>
    <message>
        <source>Damaged: it holds a symbolic link (%1), which Vantrim never makes.</source>
        <translation>Пошкоджено: містить символьне посилання (%1), а Vantrim таких ніколи не створює.</translation>
    </message>
    <message>
        <source>Damaged: it has no manifest that can be read.</source>
        <translation>Пошкоджено: немає маніфесту, який можна прочитати.</translation>
    </message>
    <message>
        <source>Damaged: its manifest names a file Vantrim does not write.</source>
        <translation>Пошкоджено: у маніфесті вказано файл, який Vantrim не записує.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing or cut short.</source>
        <translation>Пошкоджено: збережена копія %1 відсутня або обрізана.</translation>
    </message>
    <message>
        <source>Damaged: its manifest cannot be read.</source>
        <translation>Пошкоджено: не вдається прочитати маніфест.</translation>
    </message>
    <message>
        <source>Made for another game folder: %1</source>
        <translation>Створено для іншої теки гри: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>The backup of %1 is restored in %2.</source>
        <translation>Резервну копію від %1 відновлено в %2.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1.</source>
        <translation>Нічого не відновлено: %1.</translation>
    </message>
    <message>
        <source>The game folder %1 is as it was.</source>
        <translation>Тека гри %1 залишилася без змін.</translation>
    </message>
    <message>
        <source>The current files could not be backed up to %1.</source>
        <translation>Не вдалося створити резервну копію поточних файлів у %1.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Нічого не відновлено.</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1.</source>
        <translation>Не вдалося записати налаштування програми в %1.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: there is no such file in the game folder.</source>
        <translation>%1: &quot;exec %2&quot; не виконується: у теці гри немає такого файлу.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: the file cannot be read.</source>
        <translation>%1: &quot;exec %2&quot; не виконується: не вдається прочитати файл.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is no file but a folder or a special file.</source>
        <translation>%1: &quot;exec %2&quot; не виконується: це не файл, а тека або спеціальний файл.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it leads outside the game folder.</source>
        <translation>%1: &quot;exec %2&quot; не виконується: шлях веде за межі теки гри.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is a link to another account&apos;s file.</source>
        <translation>%1: &quot;exec %2&quot; не виконується: це посилання на файл іншого облікового запису.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: that script is running already (a loop).</source>
        <translation>%1: &quot;exec %2&quot; не виконується: цей скрипт уже виконується (зациклення).</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: more than %3 scripts run inside each other.</source>
        <translation>%1: &quot;exec %2&quot; не виконується: понад %3 скриптів вкладено один в одний.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which Vantrim never makes</source>
        <translation>це символьне посилання, а Vantrim таких ніколи не створює</translation>
    </message>
    <message>
        <source>it, or the backups folder, belongs to another account</source>
        <translation>цей файл або тека резервних копій належить іншому обліковому запису</translation>
    </message>
    <message>
        <source>the backups folder can be written by other accounts</source>
        <translation>до теки резервних копій можуть записувати інші облікові записи</translation>
    </message>
    <message>
        <source>Vantrim cannot lock %1: %2.</source>
        <translation>Vantrim не може заблокувати %1: %2.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read: %3.</source>
        <translation>Не вдається прочитати %1 у %2: %3.</translation>
    </message>
    <message>
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>Після того як Vantrim прочитав файли, інша програма змінила на диску: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>it belongs to another account</source>
        <translation>цей файл належить іншому обліковому запису</translation>
    </message>
    <message>
        <source>the folder at %1 is no longer the one that Save wrote into</source>
        <translation>тека %1 уже не та, до якої писало те збереження</translation>
    </message>
    <message>
        <source>Vantrim did not use the record of an unfinished Save into %1 (%2): %3.</source>
        <translation>Vantrim не використав відомості про незавершене збереження в %1 (%2): %3.</translation>
    </message>
    <message>
        <source>The record of an unfinished Save into %1 (%2) cannot be read: %3. Vantrim cannot tell whether the files are whole; check your settings and save, or restore a backup.</source>
        <translation>Не вдається прочитати відомості про незавершене збереження в %1 (%2): %3. Vantrim не може визначити, чи файли цілі; перевірте налаштування й збережіть або відновіть резервну копію.</translation>
    </message>
    <message>
        <source>it is cut short or damaged</source>
        <translation>їх обрізано або пошкоджено</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its files are not put back yet. Vantrim puts them back before it saves, restores or opens the folder in its window.</source>
        <translation>Останнє збереження в %1 не завершилося, і його файли ще не повернуто. Vantrim поверне їх перед тим, як зберегти, відновити копію чи відкрити теку у своєму вікні.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish.</source>
        <translation>Останнє збереження в %1 не завершилося.</translation>
    </message>
    <message>
        <source>%1 changed since that Save, so Vantrim left it as it is now.</source>
        <translation>%1 змінено після того збереження, тому Vantrim залишив як є.</translation>
    </message>
    <message>
        <source>%1 belongs to another account, so Vantrim does not use it.</source>
        <translation>%1 належить іншому обліковому запису, тому Vantrim цього не використовує.</translation>
    </message>
    <message>
        <source>%1 can be written by other accounts, so Vantrim does not use it.</source>
        <translation>До %1 можуть записувати інші облікові записи, тому Vantrim цього не використовує.</translation>
    </message>
    <message>
        <source>Damaged: its folder is missing.</source>
        <translation>Пошкоджено: відсутня тека резервної копії.</translation>
    </message>
    <message>
        <source>Damaged: its folder is a symbolic link, which Vantrim never makes.</source>
        <translation>Пошкоджено: тека резервної копії — символьне посилання, а Vantrim таких ніколи не створює.</translation>
    </message>
    <message>
        <source>Damaged: its folder belongs to another account, so Vantrim did not make it.</source>
        <translation>Пошкоджено: тека резервної копії належить іншому обліковому запису, отже, її створив не Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its folder cannot be read.</source>
        <translation>Пошкоджено: не вдається прочитати теку резервної копії.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is missing.</source>
        <translation>Пошкоджено: відсутній маніфест резервної копії.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is a symbolic link, which Vantrim never makes.</source>
        <translation>Пошкоджено: маніфест резервної копії — символьне посилання, а Vantrim таких ніколи не створює.</translation>
    </message>
    <message>
        <source>Damaged: its manifest belongs to another account, so Vantrim did not make it.</source>
        <translation>Пошкоджено: маніфест резервної копії належить іншому обліковому запису, отже, його створив не Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing.</source>
        <translation>Пошкоджено: відсутня збережена копія %1.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is a symbolic link, which Vantrim never makes.</source>
        <translation>Пошкоджено: збережена копія %1 — символьне посилання, а Vantrim таких ніколи не створює.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 belongs to another account, so Vantrim did not make it.</source>
        <translation>Пошкоджено: збережена копія %1 належить іншому обліковому запису, отже, її створив не Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 cannot be read.</source>
        <translation>Пошкоджено: не вдається прочитати збережену копію %1.</translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1: %2.</source>
        <translation>Не вдалося створити резервну копію старих файлів у %1: %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source> %1 has %2 %3, beyond this control: kept until you change it.</source>
        <translation> У %1 задано %2 %3 — поза діапазоном цього елемента; значення залишиться, доки ви його не зміните.</translation>
    </message>
    <message>
        <source>You must enter a valid Counter -Strike installation path. Example: &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Потрібно ввести правильний шлях до теки Counter-Strike. Приклад: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>Enter CS path</source>
        <translation>Введіть шлях до CS</translation>
    </message>
    <message>
        <source> The game ends this differently: a listen server with %1 (%2), a dedicated server with %3 (%4).</source>
        <translation> Підсумкове значення в грі різне: локальний сервер — %1 (%2), виділений сервер — %3 (%4).</translation>
    </message>
    <message>
        <source> The game ends this differently: your game with %1 (%2), a listen server with %3 (%4).</source>
        <translation> Підсумкове значення в грі різне: ваша гра — %1 (%2), локальний сервер — %3 (%4).</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>no files</source>
        <translation>немає файлів</translation>
    </message>
    <message>
        <source>(cannot be restored: %1)</source>
        <translation>(не можна відновити: %1)</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Відновити резервну копію</translation>
    </message>
    <message>
        <source>&amp;Backups of this game folder, newest first:</source>
        <translation>&amp;Резервні копії цієї теки гри, спершу новіші:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Резервні копії</translation>
    </message>
    <message>
        <source>No backups of this game folder yet.</source>
        <translation>Резервних копій цієї теки гри ще немає.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Відновити</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source> Set maps to be included in the mapcycle.txt. If there are some maps you don&apos;t like, simply remove them</source>
        <translation> Виберіть мапи, які потраплять до mapcycle.txt. Якщо якісь мапи вам не подобаються, просто зніміть з них позначку</translation>
    </message>
    <message>
        <source> Show weapon in front of you.</source>
        <translation> Показувати зброю в руках.</translation>
    </message>
    <message>
        <source> Show you Frames Per Second in the upper left corner.</source>
        <translation> Показувати кількість кадрів за секунду (FPS) у верхньому лівому куті.</translation>
    </message>
    <message>
        <source> Show radar.</source>
        <translation> Показувати радар.</translation>
    </message>
    <message>
        <source> Enable high quality actors. Might be buggy on some systems.</source>
        <translation> Увімкнути моделі високої якості. На деяких системах можливі збої.</translation>
    </message>
    <message>
        <source> Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled.</source>
        <translation> Заощаджує fillrate, але на TNT і кращих відеокартах це може бути непомітно. Якщо увімкнено, текстури можуть мерехтіти.</translation>
    </message>
    <message>
        <source> Enable trilinear filtering for better image quality. Slight performance loss.</source>
        <translation> Увімкнути трилінійну фільтрацію для кращої якості зображення. Трохи знижує продуктивність.</translation>
    </message>
    <message>
        <source> Try to enable this if you have problems with decal-flickering. Otherwise, leave off.</source>
        <translation> Спробуйте увімкнути, якщо декалі мерехтять. Інакше залиште вимкненим.</translation>
    </message>
    <message>
        <source> Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance hit!</source>
        <translation> Показувати netgraph — багато корисних відомостей про з’єднання. Але це _дуже_ знижує продуктивність!</translation>
    </message>
    <message>
        <source> Set where you want the netgraph to be displayed</source>
        <translation> Виберіть, де показувати netgraph</translation>
    </message>
    <message>
        <source> If not enabled, no connection settings will be saved, and older preferences set with this program will go away =).</source>
        <translation> Якщо вимкнено, налаштування з’єднання не зберігаються, а задані раніше цією програмою зникнуть =).</translation>
    </message>
    <message>
        <source> Sets the amount of red in the text-color</source>
        <translation> Частка червоного в кольорі тексту</translation>
    </message>
    <message>
        <source> Sets the amount of green in the text-color</source>
        <translation> Частка зеленого в кольорі тексту</translation>
    </message>
    <message>
        <source> Sets the amount of blue in the text-color</source>
        <translation> Частка синього в кольорі тексту</translation>
    </message>
    <message>
        <source> Set the datarate at any given time.</source>
        <translation> Задає швидкість обміну даними (rate).</translation>
    </message>
    <message>
        <source> Set the update rate from server.</source>
        <translation> Задає частоту оновлень від сервера.</translation>
    </message>
    <message>
        <source> Set the update rate to server.</source>
        <translation> Задає частоту оновлень на сервер.</translation>
    </message>
    <message>
        <source> Use lag compensation.</source>
        <translation> Використовувати компенсацію лагів.</translation>
    </message>
    <message>
        <source> Determines whether the action must be validiated by server before it happens.</source>
        <translation> Визначає, чи має сервер підтвердити дію, перш ніж вона відбудеться.</translation>
    </message>
    <message>
        <source> Use blod and gib prediction.</source>
        <translation> Передбачати на клієнті кров і шматки тіл.</translation>
    </message>
    <message>
        <source> Allow upload to server.</source>
        <translation> Дозволити вивантаження на сервер.</translation>
    </message>
    <message>
        <source> Allow download from server.</source>
        <translation> Дозволити завантаження з сервера.</translation>
    </message>
    <message>
        <source> Allow download in-game from server. Modem users should disable this.</source>
        <translation> Дозволити завантаження з сервера під час гри. Якщо у вас модем, краще вимкніть.</translation>
    </message>
    <message>
        <source> Change weapon instantly, instead of waiting until you press fire. Menu with more than 1 item will see no change.</source>
        <translation> Змінювати зброю одразу, не чекаючи натискання кнопки пострілу. Меню з кількома предметами працює як раніше.</translation>
    </message>
    <message>
        <source> Set how long messages will remain on screen before they dissapear.</source>
        <translation> Задає, скільки часу повідомлення залишаються на екрані, перш ніж зникнути.</translation>
    </message>
    <message>
        <source> Set how long death massages will remain on screen before they dissapear.</source>
        <translation> Задає, скільки часу повідомлення про вбивства залишаються на екрані, перш ніж зникнути.</translation>
    </message>
    <message>
        <source> Set max fps allowed to be rendered. Set to maximum.</source>
        <translation> Задає максимальний FPS. Ставте максимум.</translation>
    </message>
    <message>
        <source> Set the name of your server</source>
        <translation> Задає назву вашого сервера</translation>
    </message>
    <message>
        <source> Set how many shells that can be visible.</source>
        <translation> Задає, скільки гільз може бути видно.</translation>
    </message>
    <message>
        <source> Set how many smokepuffs that can be visible.</source>
        <translation> Задає, скільки клубів диму може бути видно.</translation>
    </message>
    <message>
        <source> Set how often ghostposition shall be updated. Higher rate reduce lag.</source>
        <translation> Задає, як часто оновлюється позиція «привидів». Вища частота зменшує лаги.</translation>
    </message>
    <message>
        <source> Set how many decals (bulletholes, explosions etc.) that can be visible.</source>
        <translation> Задає, скільки декалей (дірок від куль, слідів вибухів тощо) може бути видно.</translation>
    </message>
    <message>
        <source> Enable advanced decals/physics. Use this only if you&apos;ve got a fast server with a good connection.</source>
        <translation> Увімкнути розширені декалі/фізику. Лише якщо у вас швидкий сервер із добрим з’єднанням.</translation>
    </message>
    <message>
        <source> Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.</source>
        <translation> Обмежити іскри від куль. Варто вмикати серверам, чиє з’єднання не швидше за кабельний інтернет.</translation>
    </message>
    <message>
        <source> Toggle friendly fire. If enabled, you can kill or injure team-mates</source>
        <translation> Вмикає вогонь по своїх. Якщо увімкнено, можна вбити чи поранити товаришів по команді</translation>
    </message>
    <message>
        <source> Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.</source>
        <translation> Вмикає шкоду своїм від гранат. Якщо увімкнено, гранатами можна вбити чи поранити товаришів по команді.</translation>
    </message>
    <message>
        <source> Let clients use flashlight.</source>
        <translation> Дозволити гравцям користуватися ліхтариком.</translation>
    </message>
    <message>
        <source> Toggle realistic falling damage.</source>
        <translation> Вмикає реалістичну шкоду від падіння.</translation>
    </message>
    <message>
        <source> If enabled clients will hear other players footsteps.</source>
        <translation> Якщо увімкнено, гравці чують кроки інших гравців.</translation>
    </message>
    <message>
        <source> Force chasecam makes it possible to follow only your own team&apos;s players, preventing cheating in LAN games.</source>
        <translation> Примусова камера стеження дозволяє стежити лише за гравцями своєї команди, що запобігає нечесній грі в LAN.</translation>
    </message>
    <message>
        <source>Limit observers to chasemode, not allowing them to &apos;ghost&apos; around.</source>
        <translation>Обмежити глядачів режимом стеження, щоб вони не літали мапою, як «привиди».</translation>
    </message>
    <message>
        <source> Log events on your server.</source>
        <translation> Записувати події сервера в лог.</translation>
    </message>
    <message>
        <source> Include chatmessages in log.</source>
        <translation> Записувати в лог повідомлення чату.</translation>
    </message>
    <message>
        <source> Set the time from C4 bomb placement until detonation.</source>
        <translation> Задає час від закладання бомби C4 до вибуху.</translation>
    </message>
    <message>
        <source> Set the time players are frozen at start of round. Allowing you to buy weapons and equipment before action.</source>
        <translation> Задає час заморозки гравців на початку раунду. За цей час можна купити зброю та спорядження.</translation>
    </message>
    <message>
        <source> Set how many percent of players must vote for a map before the server changes to that map.</source>
        <translation> Задає, який відсоток гравців має проголосувати за мапу, щоб сервер перейшов на неї.</translation>
    </message>
    <message>
        <source> Set how often clients can spray their logo.</source>
        <translation> Задає, як часто гравці можуть наносити свій спрей.</translation>
    </message>
    <message>
        <source> Autokick disruptive players.</source>
        <translation> Автоматично кікати гравців, які заважають грі.</translation>
    </message>
    <message>
        <source> Force clients to join team with less players.</source>
        <translation> Примушувати гравців приєднуватися до команди, де менше гравців.</translation>
    </message>
    <message>
        <source> Force players that kill one or more team-mates to skip the next round.</source>
        <translation> Гравці, які вбили одного чи кількох товаришів по команді, пропускають наступний раунд.</translation>
    </message>
    <message>
        <source> Allow clients to use cheats. Not recommended.</source>
        <translation> Дозволити гравцям використовувати чити. Не рекомендовано.</translation>
    </message>
    <message>
        <source> Allow users to pause game. Not recommended.</source>
        <translation> Дозволити гравцям ставити гру на паузу. Не рекомендовано.</translation>
    </message>
    <message>
        <source> Enable client auto-aim. Not recommended.</source>
        <translation> Увімкнути автоприціл для гравців. Не рекомендовано.</translation>
    </message>
    <message>
        <source> Use lag compensation to make gameplay less choppy. Leave on.</source>
        <translation> Компенсація лагів робить гру плавнішою. Залиште увімкненою.</translation>
    </message>
    <message>
        <source> Set how many hostagekills a client can do before kicked from server.</source>
        <translation> Задає, скільки заручників гравець може вбити, перш ніж його кікнуть із сервера.</translation>
    </message>
    <message>
        <source> Set how many players team1 can have more than team2, or vice versa.</source>
        <translation> Задає, на скільки гравців одна команда може переважати іншу.</translation>
    </message>
    <message>
        <source> Set how long between total re-setting of the game, including frags, money etc.</source>
        <translation> Задає проміжок між повними скиданнями гри, зокрема фрагів, грошей тощо.</translation>
    </message>
    <message>
        <source> Set the time between forcing level change.</source>
        <translation> Задає час до примусової зміни мапи.</translation>
    </message>
    <message>
        <source> Set roundtime.</source>
        <translation> Задає час раунду.</translation>
    </message>
    <message>
        <source> Set the maximum time CS&apos; &apos;anti-lag&apos; code will attempt to avoid lag.</source>
        <translation> Задає максимальний час, у межах якого «антилаг» CS намагатиметься компенсувати лаги.</translation>
    </message>
    <message>
        <source> Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.</source>
        <translation> Задає, за скількома пакетами CS обчислює пінг гравців. Зазвичай оптимально 1 або 2.</translation>
    </message>
    <message>
        <source> Set &apos;Message of the day&apos;. That means the message clients get when they join your server.</source>
        <translation> Задає «Повідомлення дня» — текст, який гравці бачать, коли заходять на ваш сервер.</translation>
    </message>
    <message>
        <source> Toggle playing LAN game or internet game.</source>
        <translation> Перемикає між грою в локальній мережі (LAN) та в інтернеті.</translation>
    </message>
    <message>
        <source> Register server at WON. Uncheck if you play LAN game.</source>
        <translation> Реєструвати сервер у WON. Зніміть позначку, якщо граєте в LAN.</translation>
    </message>
    <message>
        <source> Use 32-bit rendering. Performance hit for older video cards.</source>
        <translation> Використовувати 32-бітний колір. На старих відеокартах знижує продуктивність.</translation>
    </message>
    <message>
        <source> Show numeric ping instead if the dots that are default.</source>
        <translation> Показувати пінг числом замість стандартних крапок.</translation>
    </message>
    <message>
        <source> Disable IPX support.</source>
        <translation> Вимкнути підтримку IPX.</translation>
    </message>
    <message>
        <source> Disable joystick support.</source>
        <translation> Вимкнути підтримку джойстика.</translation>
    </message>
    <message>
        <source> Enable console/disable intro movies.</source>
        <translation> Увімкнути консоль / вимкнути вступні ролики.</translation>
    </message>
    <message>
        <source> Set the IP address. Optional.</source>
        <translation> Задає IP-адресу. Необов’язково.</translation>
    </message>
    <message>
        <source> Set the port number. Optional.</source>
        <translation> Задає номер порту. Необов’язково.</translation>
    </message>
    <message>
        <source> Set the default startup map. Optional.</source>
        <translation> Задає стартову мапу. Необов’язково.</translation>
    </message>
    <message>
        <source> Set the maximum number of players.</source>
        <translation> Задає максимальну кількість гравців.</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Праворуч унизу</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source> register server at WON. Uncheck if you play LAN game.</source>
        <translation> Реєструвати сервер у WON. Зніміть позначку, якщо граєте в LAN.</translation>
    </message>
    <message>
        <source> Tune your video settings</source>
        <translation> Налаштуйте відео</translation>
    </message>
    <message>
        <source> Setup client side settings</source>
        <translation> Налаштуйте клієнт</translation>
    </message>
    <message>
        <source> Setup your server.</source>
        <translation> Налаштуйте свій сервер.</translation>
    </message>
    <message>
        <source> Choose your maps.</source>
        <translation> Виберіть мапи.</translation>
    </message>
    <message>
        <source> Set command-line options.</source>
        <translation> Задайте параметри командного рядка.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Browse for folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Counter - Strike path</source>
        <translation>Шлях до Counter-Strike</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клієнт</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>More server</source>
        <translation>Сервер (додатково)</translation>
    </message>
    <message>
        <source>Commandline / Launch options</source>
        <translation>Командний рядок / Параметри запуску</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Додатково </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Різне</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Connection / Advanced</source>
        <translation>З’єднання / Додатково</translation>
    </message>
    <message>
        <source>Hud / ingame text color</source>
        <translation>Колір тексту HUD / у грі</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основне</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Обмеження</translation>
    </message>
    <message>
        <source>Message Of The Day</source>
        <translation>Повідомлення дня</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Maps to cycle</source>
        <translation>Мапи в ротації</translation>
    </message>
    <message>
        <source>Info / Objectives</source>
        <translation>Опис / Завдання</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Параметри запуску</translation>
    </message>
    <message>
        <source>Show weapon</source>
        <translation>Показувати зброю</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Показувати FPS</translation>
    </message>
    <message>
        <source>Show radar</source>
        <translation>Показувати радар</translation>
    </message>
    <message>
        <source>High quality actors</source>
        <translation>Моделі високої якості</translation>
    </message>
    <message>
        <source>Z-buffer halflength</source>
        <translation>Половинний Z-буфер</translation>
    </message>
    <message>
        <source>Trilinear (instead of bilinear)</source>
        <translation>Трилінійна фільтрація</translation>
    </message>
    <message>
        <source>Decal flicker fix</source>
        <translation>Без мерехтіння декалей</translation>
    </message>
    <message>
        <source>Show netgraph</source>
        <translation>Показувати netgraph</translation>
    </message>
    <message>
        <source>Enable connection settings</source>
        <translation>Задавати налаштування з’єднання</translation>
    </message>
    <message>
        <source>Lag compensation</source>
        <translation>Компенсація лагів</translation>
    </message>
    <message>
        <source>Client side animation</source>
        <translation>Клієнтська анімація</translation>
    </message>
    <message>
        <source>Blood prediction</source>
        <translation>Передбачення крові</translation>
    </message>
    <message>
        <source>Allow upload</source>
        <translation>Дозволити вивантаження</translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation>Дозволити завантаження</translation>
    </message>
    <message>
        <source>Allow download in-game</source>
        <translation>Завантаження під час гри</translation>
    </message>
    <message>
        <source>Fastswitch weapons</source>
        <translation>Швидка зміна зброї</translation>
    </message>
    <message>
        <source>Advanced decals/physics</source>
        <translation>Розширені декалі/фізика</translation>
    </message>
    <message>
        <source>Restrict bulletsparks</source>
        <translation>Обмежити іскри від куль</translation>
    </message>
    <message>
        <source>Friendly fire</source>
        <translation>Вогонь по своїх</translation>
    </message>
    <message>
        <source>Friendly grenade damage</source>
        <translation>Шкода своїм від гранат</translation>
    </message>
    <message>
        <source>Allow flashlight</source>
        <translation>Дозволити ліхтарик</translation>
    </message>
    <message>
        <source>Falling damage</source>
        <translation>Шкода від падіння</translation>
    </message>
    <message>
        <source>Hear client footsteps</source>
        <translation>Чути кроки гравців</translation>
    </message>
    <message>
        <source>Force chasecam</source>
        <translation>Примусова камера стеження</translation>
    </message>
    <message>
        <source>Limit observers to chasemode</source>
        <translation>Глядачам лише стеження</translation>
    </message>
    <message>
        <source>Log </source>
        <translation>Лог </translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Лог чату</translation>
    </message>
    <message>
        <source>Autokick</source>
        <translation>Автокік</translation>
    </message>
    <message>
        <source>Auto team balance</source>
        <translation>Автобаланс команд</translation>
    </message>
    <message>
        <source>Team mate kill penalty</source>
        <translation>Штраф за вбивство своїх</translation>
    </message>
    <message>
        <source>Enable cheats</source>
        <translation>Дозволити чити</translation>
    </message>
    <message>
        <source>Allow pause game</source>
        <translation>Дозволити паузу</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Автоприціл</translation>
    </message>
    <message>
        <source>LAN game</source>
        <translation>LAN-гра</translation>
    </message>
    <message>
        <source>Register at masterserver (WON)</source>
        <translation>Реєстрація в WON</translation>
    </message>
    <message>
        <source>Use 32-bit colors</source>
        <translation>32-бітний колір</translation>
    </message>
    <message>
        <source>Show numeric ping</source>
        <translation>Показувати пінг числом</translation>
    </message>
    <message>
        <source>Disable IPX support</source>
        <translation>Вимкнути підтримку IPX</translation>
    </message>
    <message>
        <source>Disable joystick support</source>
        <translation>Вимкнути джойстик</translation>
    </message>
    <message>
        <source>Enable console</source>
        <translation>Увімкнути консоль</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Швидкість (rate)</translation>
    </message>
    <message>
        <source>Updates from server rate</source>
        <translation>Оновлення від сервера</translation>
    </message>
    <message>
        <source>Updates to server rate</source>
        <translation>Оновлення на сервер</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Message time</source>
        <translation>Час повідомлень</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Death message time</source>
        <translation>Час показу вбивств</translation>
    </message>
    <message>
        <source>Max FPS</source>
        <translation>Макс. FPS</translation>
    </message>
    <message>
        <source>Max visible shells</source>
        <translation>Макс. видимих гільз</translation>
    </message>
    <message>
        <source>Max visible smokepuffs</source>
        <translation>Макс. клубів диму</translation>
    </message>
    <message>
        <source>Ghostfrequency</source>
        <translation>Частота «привидів»</translation>
    </message>
    <message>
        <source>Max decals</source>
        <translation>Макс. декалей</translation>
    </message>
    <message>
        <source>Bomb timer</source>
        <translation>Таймер бомби</translation>
    </message>
    <message>
        <source>Freezetime</source>
        <translation>Час заморозки</translation>
    </message>
    <message>
        <source>Map vote ratio</source>
        <translation>Частка голосів за мапу</translation>
    </message>
    <message>
        <source>Decal frequency</source>
        <translation>Частота спреїв</translation>
    </message>
    <message>
        <source>Max hostagekills</source>
        <translation>Ліміт убитих заручників</translation>
    </message>
    <message>
        <source>Max team1 &lt;&gt; team2</source>
        <translation>Макс. різниця команд</translation>
    </message>
    <message>
        <source>Reset interval</source>
        <translation>Інтервал скидання</translation>
    </message>
    <message>
        <source>Map rotation time</source>
        <translation>Час на мапу</translation>
    </message>
    <message>
        <source>Roundtime</source>
        <translation>Час раунду</translation>
    </message>
    <message>
        <source>Compensate up to</source>
        <translation>Компенсувати до</translation>
    </message>
    <message>
        <source>Calculate ping on last</source>
        <translation>Пінг за останні</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Відео</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>&amp;Клієнт</translation>
    </message>
    <message>
        <source>Se&amp;rver</source>
        <translation>&amp;Сервер</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation>&amp;Мапи</translation>
    </message>
    <message>
        <source>C&amp;ommandline</source>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>Delete Custom.hpk</source>
        <translation>Видалити Custom.hpk</translation>
    </message>
    <message>
        <source>Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be created by Counter-Strike</source>
        <translation>Видалити файл зі старими логотипами та іншим непотребом із минулих ігор. Counter-Strike створить новий, чистий файл</translation>
    </message>
    <message>
        <source>** Fire in the hole! **</source>
        <translation>** Граната! **</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Назва сервера</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Більше...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Unoffical maps (one at each line)</source>
        <translation>Неофіційні мапи (по одній у рядку)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Вибрати всі</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>IP address (optional)</source>
        <translation>IP-адреса (необов’язково)</translation>
    </message>
    <message>
        <source>Port (optional)</source>
        <translation>Порт (необов’язково)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Мапа</translation>
    </message>
    <message>
        <source>Commands to add  to HL shortcut</source>
        <translation>Команди для ярлика HL</translation>
    </message>
    <message>
        <source>Update shortcut</source>
        <translation>Оновити ярлик</translation>
    </message>
    <message>
        <source>New Counter - Strike path</source>
        <translation>Новий шлях до Counter-Strike</translation>
    </message>
    <message>
        <source>Enter your CS path. Example &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Введіть шлях до CS. Приклад: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n пакет</numerusform>
            <numerusform>%n пакети</numerusform>
            <numerusform>%n пакетів</numerusform>
        </translation>
    </message>
</context>
</TS>
