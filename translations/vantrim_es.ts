<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChangesDialog</name>
    <message>
        <source>No changes</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostrar cambios</translation>
    </message>
    <message>
        <source>&amp;What Save would change in the game folder:</source>
        <translation>Lo que &amp;Guardar cambiaría en la carpeta del juego:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Muestra la versión del programa y sale.</translation>
    </message>
    <message>
        <source>Open the game folder DIR (the cstrike folder) for this run instead of the one in the preferences. It is stored only when you accept it with OK on the game folder page or save. Without a window: the game folder to work on (it is not stored).</source>
        <translation>Abre la carpeta del juego DIR (la carpeta cstrike) en esta ejecución, en lugar de la de las preferencias. Solo se guarda si la aceptas con Aceptar en la página de la carpeta del juego o si guardas. Sin ventana: la carpeta del juego con la que trabajar (no se guarda).</translation>
    </message>
    <message>
        <source>Print every setting of the game folder as a line of key, value and allowed range (separated by tabs), without opening a window.</source>
        <translation>Muestra cada ajuste de la carpeta del juego en una línea con clave, valor y rango permitido (separados por tabuladores), sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>Print the value of the setting KEY, without opening a window (motd and maps: the text as stored).</source>
        <translation>Muestra el valor del ajuste KEY, sin abrir ninguna ventana (motd y maps: el texto tal como está guardado).</translation>
    </message>
    <message>
        <source>Change the setting KEY to VALUE (may be given more than once); nothing is written without --save. On/off settings take 0 or 1 (or true, false, on, off).</source>
        <translation>Cambia el ajuste KEY a VALUE (se puede indicar más de una vez); sin --save no se escribe nada. Los ajustes de activar/desactivar aceptan 0 o 1 (o true, false, on, off).</translation>
    </message>
    <message>
        <source>Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the text of the file PATH; - reads standard input.</source>
        <translation>Pone como mensaje del día (motd=PATH) o como mapas adicionales de la rotación (maps=PATH) el texto del archivo PATH; - lee la entrada estándar.</translation>
    </message>
    <message>
        <source>Put the setting KEY back to its default (may be given more than once).</source>
        <translation>Devuelve el ajuste KEY a su valor predeterminado (se puede indicar más de una vez).</translation>
    </message>
    <message>
        <source>Give every setting its default, as Settings &gt; Default settings does, without asking.</source>
        <translation>Da a cada ajuste su valor predeterminado, como hace Ajustes &gt; Ajustes predeterminados, sin preguntar.</translation>
    </message>
    <message>
        <source>Show what --save would change in each game file, as a unified diff of the files&apos; own bytes, and write nothing. Exit status: 0 when nothing would change, 1 when something would.</source>
        <translation>Muestra lo que --save cambiaría en cada archivo del juego, como un diff unificado de los bytes de los propios archivos, y no escribe nada. Código de salida: 0 si no cambiaría nada, 1 si cambiaría algo.</translation>
    </message>
    <message>
        <source>Write the settings as File &gt; Save does (backup first), without opening a window or asking; say which files changed, or &quot;No changes&quot;.</source>
        <translation>Escribe los ajustes como hace Archivo &gt; Guardar (primero una copia de seguridad), sin abrir ninguna ventana ni preguntar; indica qué archivos cambiaron, o &quot;Sin cambios&quot;.</translation>
    </message>
    <message>
        <source>List the backup sets of the game folder, newest first: name, time, files and, for one that cannot be restored, why (separated by tabs).</source>
        <translation>Lista las copias de seguridad de la carpeta del juego, de la más reciente a la más antigua: nombre, fecha, archivos y, si no se puede restaurar, el motivo (separados por tabuladores).</translation>
    </message>
    <message>
        <source>Put back the backup set SET (its name as --backups prints it, or its path) as Settings &gt; Restore backup... does: the files it covers are backed up first, and no other file is touched.</source>
        <translation>Restaura la copia de seguridad SET (su nombre tal como lo muestra --backups, o su ruta) como hace Ajustes &gt; Restaurar copia de seguridad...: antes se hace una copia de seguridad de los archivos que incluye, y no se toca ningún otro archivo.</translation>
    </message>
    <message>
        <source>With --list, --get, --diff, --save or --backups: print one JSON document instead of lines.</source>
        <translation>Con --list, --get, --diff, --save o --backups: muestra un único documento JSON en lugar de líneas.</translation>
    </message>
    <message>
        <source>Print no message when all went well.</source>
        <translation>No muestra ningún mensaje si todo sale bien.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prueba &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Edit the settings, map rotation and message of the day of Counter-Strike
in the game&apos;s cstrike folder.</source>
        <translation>Edita los ajustes, la rotación de mapas y el mensaje del día de Counter-Strike
en la carpeta cstrike del juego.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder necesita una carpeta.</translation>
    </message>
    <message>
        <source>--unset needs a key.</source>
        <translation>--unset necesita una clave.</translation>
    </message>
    <message>
        <source>--set-file needs motd=PATH or maps=PATH, not &apos;%1&apos;.</source>
        <translation>--set-file necesita motd=PATH o maps=PATH, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--set-file can read standard input (-) only once.</source>
        <translation>--set-file solo puede leer la entrada estándar (-) una vez.</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, not &apos;%1&apos;.</source>
        <translation>--set necesita KEY=VALUE, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restore needs a backup set (--backups lists them).</source>
        <translation>--restore necesita una copia de seguridad (--backups las lista).</translation>
    </message>
    <message>
        <source>--backups and --restore go alone (with --folder, --json and --quiet at most).</source>
        <translation>--backups y --restore van solos (como mucho con --folder, --json y --quiet).</translation>
    </message>
    <message>
        <source>%1 changes nothing without --save (or --diff to see the change).</source>
        <translation>%1 no cambia nada sin --save (o --diff para ver el cambio).</translation>
    </message>
    <message>
        <source>--json goes with --list, --get, --diff, --save or --backups.</source>
        <translation>--json va con --list, --get, --diff, --save o --backups.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without a window use --list, --get, --set, --diff or --save (see --help)</source>
        <translation>no hay ninguna pantalla donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas); sin ventana, usa --list, --get, --set, --diff o --save (consulta --help)</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 está fuera de rango (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number (%2)</source>
        <translation>%1 no es un número entero (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number in tenths (%2)</source>
        <translation>%1 no es un número en décimas (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long (%2)</source>
        <translation>&quot;%1&quot; es demasiado largo (%2)</translation>
    </message>
    <message>
        <source>the message of the day starts empty</source>
        <translation>el mensaje del día empieza vacío</translation>
    </message>
    <message>
        <source>the map rotation starts from its defaults</source>
        <translation>la rotación de mapas parte de sus valores predeterminados</translation>
    </message>
    <message>
        <source>its settings start from their defaults</source>
        <translation>sus ajustes parten de sus valores predeterminados</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 yet; %3</source>
        <translation>aviso: %1 todavía no tiene %2; %3</translation>
    </message>
    <message>
        <source>warning: %1 cannot be read; %2</source>
        <translation>aviso: no se puede leer %1; %2</translation>
    </message>
    <message>
        <source>No changes in %1; no file was written.</source>
        <translation>Sin cambios en %1; no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Saved in %1: %2.</source>
        <translation>Guardado en %1: %2.</translation>
    </message>
    <message>
        <source>Preferences saved in %1.</source>
        <translation>Preferencias guardadas en %1.</translation>
    </message>
    <message>
        <source>%1: no such setting (--list shows them all)</source>
        <translation>%1: no existe ese ajuste (--list los muestra todos)</translation>
    </message>
    <message>
        <source>no game folder is stored yet; name one with --folder DIR</source>
        <translation>todavía no hay ninguna carpeta del juego guardada; indica una con --folder DIR</translation>
    </message>
    <message>
        <source>%1 is not a game folder (it holds no cl_dlls)</source>
        <translation>%1 no es una carpeta del juego (no contiene cl_dlls)</translation>
    </message>
    <message>
        <source>%1: has no default (Default settings leaves it as it is)</source>
        <translation>%1: no tiene valor predeterminado (Ajustes predeterminados lo deja como está)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: no se puede leer</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>another Vantrim is saving into %1; nothing was saved, try again</source>
        <translation>otro Vantrim está guardando en %1; no se guardó nada, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1: the connection settings are off, so it would not be written; add --set showconnection=1</source>
        <translation>%1: los ajustes de conexión están desactivados, así que no se escribiría; añade --set showconnection=1</translation>
    </message>
    <message>
        <source>the files in %1 cannot all be read; nothing can be compared</source>
        <translation>no se pueden leer todos los archivos de %1; no se puede comparar nada</translation>
    </message>
    <message>
        <source>the preferences (%1) would change as well; --diff --json shows how</source>
        <translation>las preferencias (%1) también cambiarían; --diff --json muestra cómo</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>no backups of %1 yet</source>
        <translation>todavía no hay copias de seguridad de %1</translation>
    </message>
    <message>
        <source>%1: no such backup set (--backups lists them)</source>
        <translation>%1: no existe esa copia de seguridad (--backups las lista)</translation>
    </message>
    <message>
        <source>%1 cannot be restored: %2</source>
        <translation>no se puede restaurar %1: %2</translation>
    </message>
    <message>
        <source>%1: a server name cannot hold a double quote (&quot;)</source>
        <translation>%1: un nombre de servidor no puede contener comillas dobles (&quot;)</translation>
    </message>
    <message>
        <source>%1 changed on disk by another program; nothing was saved, run again</source>
        <translation>otro programa cambió %1 en el disco; no se guardó nada, vuelve a ejecutarlo</translation>
    </message>
    <message>
        <source>%1 is not a fraction in hundredths, or a whole percentage (%2)</source>
        <translation>%1 no es una fracción en centésimas ni un porcentaje entero (%2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>This will overwrite your old:</source>
        <translation>Esto sobrescribirá tus archivos anteriores:</translation>
    </message>
    <message>
        <source>If you want to keep them, please make a backup of these files now.</source>
        <translation>Si quieres conservarlos, haz ahora una copia de seguridad de estos archivos.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>
            <numerusform>Otro programa cambió %1 en el disco después de que Vantrim lo leyera.</numerusform>
            <numerusform>Otro programa cambió %1 en el disco después de que Vantrim los leyera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway: your settings are written over it; what it holds now is kept in a backup set.</source>
        <translation>Guardar igualmente: tus ajustes se escriben encima; lo que contiene ahora se conserva en una copia de seguridad.</translation>
    </message>
    <message>
        <source>Reload: the window shows the folder as it is now; your changes in the window are dropped.</source>
        <translation>Recargar: la ventana muestra la carpeta tal como está ahora; se descartan los cambios que hiciste en la ventana.</translation>
    </message>
    <message>
        <source>Cancel: nothing happens.</source>
        <translation>Cancelar: no pasa nada.</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Cambiado en el disco</translation>
    </message>
    <message>
        <source>This will delete the files created or modified by Vantrim, so that Counter-Strike can generate new, fresh files. Continue?</source>
        <translation>Esto borrará los archivos creados o modificados por Vantrim para que Counter-Strike pueda generar archivos nuevos. ¿Continuar?</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>No se borró nada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Custom.hpk file deleted</source>
        <translation>Archivo Custom.hpk borrado</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>There is no file to delete, or file already deleted.</source>
        <translation>No hay ningún archivo que borrar, o ya se había borrado.</translation>
    </message>
    <message>
        <source>Vantrim sets up Counter-Strike for you: video, client and server settings, the map rotation and the message of the day, all in one window. Written by the Vantrim developers, December 2026. See the README for information and updates, and for the other work of the project.</source>
        <translation>Vantrim configura Counter-Strike por ti: los ajustes de gráficos, cliente y servidor, la rotación de mapas y el mensaje del día, todo en una sola ventana. Escrito por los desarrolladores de Vantrim, diciembre de 2026. Consulta el README para obtener información y actualizaciones, y para conocer los demás trabajos del proyecto.</translation>
    </message>
    <message>
        <source>Greetings and thanks to all players, server hosts, mappers and modders!</source>
        <translation>¡Saludos y gracias a todos los jugadores, administradores de servidores, mappers y modders!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>HelpLine</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>- Cannot open Autoexec.cfg.</source>
        <translation>- No se puede abrir Autoexec.cfg.</translation>
    </message>
    <message>
        <source>NOTE: If this is the first time you run this program, the autoexec.cfg  may not have been created yet. Default settings loaded</source>
        <translation>NOTA: si es la primera vez que usas este programa, puede que autoexec.cfg todavía no exista. Se cargaron los ajustes predeterminados</translation>
    </message>
    <message>
        <source>- Cannot open mapcycle.txt.</source>
        <translation>- No se puede abrir mapcycle.txt.</translation>
    </message>
    <message>
        <source>Cannot find motd.txt</source>
        <translation>No se encuentra motd.txt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Show &amp;changes...</source>
        <translation>Mostrar &amp;cambios...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&lt;&lt; !&amp;Panic button! &gt;&gt;</source>
        <translation>&lt;&lt; ¡&amp;Botón del pánico! &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Default settings</source>
        <translation>Ajustes &amp;predeterminados</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Change path</source>
        <translation>&amp;Cambiar ruta</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Error loading settings</source>
        <translation>Error al cargar los ajustes</translation>
    </message>
    <message>
        <source>Invalid path. Please enter a valid path. Example: &apos;c:\games\half-life\cstrike&apos;.</source>
        <translation>Ruta no válida. Escribe una ruta válida. Ejemplo: &apos;c:\games\half-life\cstrike&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t find the &apos;img&apos; folder provided with this program. Please re-install</source>
        <translation>No se encuentra la carpeta &apos;img&apos; que viene con este programa. Vuelve a instalarlo</translation>
    </message>
    <message>
        <source>Enter CS installation path</source>
        <translation>Escribe la ruta de instalación de CS</translation>
    </message>
    <message>
        <source>Are you sure you want to load the default settings</source>
        <translation>¿Seguro que quieres cargar los ajustes predeterminados?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>This will put back the files as they were on %1. The current files are backed up first.</source>
        <translation>Esto devolverá los archivos al estado que tenían el %1. Antes se hace una copia de seguridad de los archivos actuales.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Guardar igualmente</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a symbolic link that belongs to another account</source>
        <translation>%1 es un enlace simbólico que pertenece a otra cuenta</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>%1 cannot be made, since the game folder takes no new files</source>
        <translation>no se puede crear %1, porque la carpeta del juego no admite archivos nuevos</translation>
    </message>
    <message>
        <source>%1 is not a file (a folder or something else is in its place)</source>
        <translation>%1 no es un archivo (en su lugar hay una carpeta u otra cosa)</translation>
    </message>
    <message>
        <source>%1 is write-protected</source>
        <translation>%1 está protegido contra escritura</translation>
    </message>
    <message>
        <source>%1 cannot be written by you</source>
        <translation>no tienes permiso para escribir en %1</translation>
    </message>
    <message>
        <source>%1 cannot be deleted, since the game folder takes no changes</source>
        <translation>no se puede borrar %1, porque la carpeta del juego no admite cambios</translation>
    </message>
    <message>
        <source>This Save is already under way.</source>
        <translation>Este guardado ya está en curso.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>No se puede leer la copia de seguridad %1.</translation>
    </message>
    <message>
        <source>The backup %1 holds no whole copy of %2.</source>
        <translation>La copia de seguridad %1 no contiene una copia completa de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed after the backup was made.</source>
        <translation>
            <numerusform>%1 cambió después de hacerse la copia de seguridad.</numerusform>
            <numerusform>%1 cambiaron después de hacerse la copia de seguridad.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record of this Save could not be written to %1: %2.</source>
        <translation>No se pudo escribir el registro de este guardado en %1: %2.</translation>
    </message>
    <message>
        <source>Another Save into %1 is under way.</source>
        <translation>Hay otro guardado en curso en %1.</translation>
    </message>
    <message>
        <source>An earlier Save into %1 did not finish; Vantrim puts its files back when it starts again.</source>
        <translation>Un guardado anterior en %1 no terminó; Vantrim restaurará sus archivos la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>The files could not be flushed to the disk: %1.</source>
        <translation>No se pudieron volcar los archivos al disco: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be put back.</source>
        <translation>
            <numerusform>No se pudo restaurar %1.</numerusform>
            <numerusform>No se pudieron restaurar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1.</source>
        <translation>No se pudo hacer una copia de seguridad de los archivos anteriores en %1.</translation>
    </message>
    <message>
        <source>nothing went wrong</source>
        <translation>no hubo ningún error</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk it is on is mounted read-only</source>
        <translation>el disco donde está se montó en modo de solo lectura</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>el archivo está protegido contra escritura</translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation>no tienes permiso para cambiarlo</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>es un enlace que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>a folder or other special file stands in its place</source>
        <translation>en su lugar hay una carpeta u otro archivo especial</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no indicó ningún motivo</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>The files in %1 are as they were.</source>
        <translation>Los archivos de %1 siguen como estaban.</translation>
    </message>
    <message>
        <source>Some of the files in %1 could not be put back as they were. Their old versions are in %2; Settings &gt; Restore backup... puts them back.</source>
        <translation>Algunos archivos de %1 no se pudieron restaurar como estaban. Sus versiones anteriores están en %2; Ajustes &gt; Restaurar copia de seguridad... las restaura.</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>Vantrim was for some reason unable to save your settings.</source>
        <translation>Por algún motivo, Vantrim no pudo guardar tus ajustes.</translation>
    </message>
    <message>
        <source>Most likely one or more of the files in %1 are writeprotected</source>
        <translation>Lo más probable es que uno o más archivos de %1 estén protegidos contra escritura</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostrar cambios</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so Vantrim cannot show what Save would change.</source>
        <translation>No se puede leer %1 en %2, así que Vantrim no puede mostrar lo que cambiaría Guardar.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Settings saved!</source>
        <translation>¡Ajustes guardados!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>Save did not finish</source>
        <translation>El guardado no terminó</translation>
    </message>
    <message>
        <source>A Save into %1 did not finish and left unfinished files behind (%2). Vantrim removed them; the game&apos;s files are whole, but may not hold your last changes. Check your settings and save again.</source>
        <translation>Un guardado en %1 no terminó y dejó archivos a medias (%2). Vantrim los borró; los archivos del juego están completos, pero puede que no tengan tus últimos cambios. Revisa tus ajustes y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its backup %2 cannot be read, so its files could not be put back as they were. Check your settings and save again.</source>
        <translation>El último guardado en %1 no terminó y no se puede leer su copia de seguridad %2, así que sus archivos no se pudieron restaurar como estaban. Revisa tus ajustes y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2.</source>
        <translation>El último guardado en %1 no terminó y Vantrim no pudo restaurar %2.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2: %3.</source>
        <translation>El último guardado en %1 no terminó y Vantrim no pudo restaurar %2: %3.</translation>
    </message>
    <message>
        <source>The files as they were before that Save are in %1; Settings &gt; Restore backup... puts them back. Vantrim tries again when it next starts.</source>
        <translation>Los archivos tal como estaban antes de ese guardado están en %1; Ajustes &gt; Restaurar copia de seguridad... los restaura. Vantrim lo volverá a intentar la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, so Vantrim put back the files as they were before it (%2). Check your settings and save again.</source>
        <translation>El último guardado en %1 no terminó, así que Vantrim dejó los archivos como estaban antes de él (%2). Revisa tus ajustes y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish before it changed any file; the files are as they were. Check your settings and save again.</source>
        <translation>El último guardado en %1 no terminó, pero no llegó a cambiar ningún archivo; los archivos siguen como estaban. Revisa tus ajustes y vuelve a guardar.</translation>
    </message>
    <message>
        <source>Damaged: it is not a folder.</source>
        <translation>Dañada: no es una carpeta.</translation>
    </message>
    <message>
        <source>Damaged: it holds a symbolic link (%1), which Vantrim never makes.</source>
        <translation>Dañada: contiene un enlace simbólico (%1), y Vantrim nunca crea enlaces.</translation>
    </message>
    <message>
        <source>Damaged: it has no manifest that can be read.</source>
        <translation>Dañada: no tiene un manifiesto legible.</translation>
    </message>
    <message>
        <source>Damaged: its manifest names a file Vantrim does not write.</source>
        <translation>Dañada: su manifiesto nombra un archivo que Vantrim no escribe.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing or cut short.</source>
        <translation>Dañada: su copia de %1 falta o está incompleta.</translation>
    </message>
    <message>
        <source>Damaged: its manifest cannot be read.</source>
        <translation>Dañada: no se puede leer su manifiesto.</translation>
    </message>
    <message>
        <source>Made for another game folder: %1</source>
        <translation>Es de otra carpeta del juego: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The backup of %1 is restored in %2.</source>
        <translation>Se restauró en %2 la copia de seguridad de %1.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1.</source>
        <translation>No se restauró nada: %1.</translation>
    </message>
    <message>
        <source>The game folder %1 is as it was.</source>
        <translation>La carpeta del juego %1 sigue como estaba.</translation>
    </message>
    <message>
        <source>The current files could not be backed up to %1.</source>
        <translation>No se pudo hacer una copia de seguridad de los archivos actuales en %1.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>No se restauró nada.</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1.</source>
        <translation>No se pudieron escribir las preferencias en %1.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: there is no such file in the game folder.</source>
        <translation>%1: &quot;exec %2&quot; no se sigue: no hay ningún archivo así en la carpeta del juego.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: the file cannot be read.</source>
        <translation>%1: &quot;exec %2&quot; no se sigue: no se puede leer el archivo.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is no file but a folder or a special file.</source>
        <translation>%1: &quot;exec %2&quot; no se sigue: no es un archivo, sino una carpeta o un archivo especial.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it leads outside the game folder.</source>
        <translation>%1: &quot;exec %2&quot; no se sigue: lleva fuera de la carpeta del juego.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is a link to another account&apos;s file.</source>
        <translation>%1: &quot;exec %2&quot; no se sigue: es un enlace a un archivo de otra cuenta.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: that script is running already (a loop).</source>
        <translation>%1: &quot;exec %2&quot; no se sigue: ese script ya se está ejecutando (un bucle).</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: more than %3 scripts run inside each other.</source>
        <translation>%1: &quot;exec %2&quot; no se sigue: más de %3 scripts se ejecutan uno dentro de otro.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which Vantrim never makes</source>
        <translation>es un enlace simbólico, y Vantrim nunca crea enlaces</translation>
    </message>
    <message>
        <source>it, or the backups folder, belongs to another account</source>
        <translation>el archivo, o la carpeta de copias de seguridad, pertenece a otra cuenta</translation>
    </message>
    <message>
        <source>the backups folder can be written by other accounts</source>
        <translation>otras cuentas pueden escribir en la carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Vantrim cannot lock %1: %2.</source>
        <translation>Vantrim no puede bloquear %1: %2.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read: %3.</source>
        <translation>No se puede leer %1 en %2: %3.</translation>
    </message>
    <message>
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>Otro programa cambió en el disco lo que Vantrim ya había leído: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it belongs to another account</source>
        <translation>pertenece a otra cuenta</translation>
    </message>
    <message>
        <source>the folder at %1 is no longer the one that Save wrote into</source>
        <translation>la carpeta de %1 ya no es aquella en la que escribió ese guardado</translation>
    </message>
    <message>
        <source>Vantrim did not use the record of an unfinished Save into %1 (%2): %3.</source>
        <translation>Vantrim no usó el registro de un guardado sin terminar en %1 (%2): %3.</translation>
    </message>
    <message>
        <source>The record of an unfinished Save into %1 (%2) cannot be read: %3. Vantrim cannot tell whether the files are whole; check your settings and save, or restore a backup.</source>
        <translation>No se puede leer el registro de un guardado sin terminar en %1 (%2): %3. Vantrim no puede saber si los archivos están completos; revisa tus ajustes y guarda, o restaura una copia de seguridad.</translation>
    </message>
    <message>
        <source>it is cut short or damaged</source>
        <translation>está incompleto o dañado</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its files are not put back yet. Vantrim puts them back before it saves, restores or opens the folder in its window.</source>
        <translation>El último guardado en %1 no terminó y sus archivos aún no se han devuelto a su estado anterior. Vantrim lo hace antes de guardar, de restaurar o de abrir la carpeta en su ventana.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish.</source>
        <translation>El último guardado en %1 no terminó.</translation>
    </message>
    <message>
        <source>%1 changed since that Save, so Vantrim left it as it is now.</source>
        <translation>Vantrim dejó como está ahora lo que cambió después de ese guardado: %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another account, so Vantrim does not use it.</source>
        <translation>%1 pertenece a otra cuenta, así que Vantrim no lo usa.</translation>
    </message>
    <message>
        <source>%1 can be written by other accounts, so Vantrim does not use it.</source>
        <translation>Otras cuentas pueden escribir en %1, así que Vantrim no lo usa.</translation>
    </message>
    <message>
        <source>Damaged: its folder is missing.</source>
        <translation>Dañada: falta su carpeta.</translation>
    </message>
    <message>
        <source>Damaged: its folder is a symbolic link, which Vantrim never makes.</source>
        <translation>Dañada: su carpeta es un enlace simbólico, y Vantrim nunca crea enlaces.</translation>
    </message>
    <message>
        <source>Damaged: its folder belongs to another account, so Vantrim did not make it.</source>
        <translation>Dañada: su carpeta pertenece a otra cuenta, así que no es obra de Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its folder cannot be read.</source>
        <translation>Dañada: no se puede leer su carpeta.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is missing.</source>
        <translation>Dañada: falta su manifiesto.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is a symbolic link, which Vantrim never makes.</source>
        <translation>Dañada: su manifiesto es un enlace simbólico, y Vantrim nunca crea enlaces.</translation>
    </message>
    <message>
        <source>Damaged: its manifest belongs to another account, so Vantrim did not make it.</source>
        <translation>Dañada: su manifiesto pertenece a otra cuenta, así que no es obra de Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing.</source>
        <translation>Dañada: falta su copia de %1.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is a symbolic link, which Vantrim never makes.</source>
        <translation>Dañada: su copia de %1 es un enlace simbólico, y Vantrim nunca crea enlaces.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 belongs to another account, so Vantrim did not make it.</source>
        <translation>Dañada: su copia de %1 pertenece a otra cuenta, así que no es obra de Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 cannot be read.</source>
        <translation>Dañada: no se puede leer su copia de %1.</translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1: %2.</source>
        <translation>No se pudo hacer una copia de seguridad de los archivos anteriores en %1: %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source> %1 has %2 %3, beyond this control: kept until you change it.</source>
        <translation> %1 tiene %2 %3, fuera del rango de este control: se conserva hasta que lo cambies.</translation>
    </message>
    <message>
        <source>You must enter a valid Counter -Strike installation path. Example: &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Debes escribir una ruta de instalación de Counter-Strike válida. Ejemplo: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>Enter CS path</source>
        <translation>Escribe la ruta de CS</translation>
    </message>
    <message>
        <source> The game ends this differently: a listen server with %1 (%2), a dedicated server with %3 (%4).</source>
        <translation> El juego acaba con valores distintos: un servidor local con %1 (%2), un servidor dedicado con %3 (%4).</translation>
    </message>
    <message>
        <source> The game ends this differently: your game with %1 (%2), a listen server with %3 (%4).</source>
        <translation> El juego acaba con valores distintos: tu juego con %1 (%2), un servidor local con %3 (%4).</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>no files</source>
        <translation>sin archivos</translation>
    </message>
    <message>
        <source>(cannot be restored: %1)</source>
        <translation>(no se puede restaurar: %1)</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>&amp;Backups of this game folder, newest first:</source>
        <translation>&amp;Copias de seguridad de esta carpeta del juego, de la más reciente a la más antigua:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>No backups of this game folder yet.</source>
        <translation>Todavía no hay copias de seguridad de esta carpeta del juego.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source> Set maps to be included in the mapcycle.txt. If there are some maps you don&apos;t like, simply remove them</source>
        <translation> Elige los mapas que se incluyen en mapcycle.txt. Si hay alguno que no te guste, simplemente quítalo</translation>
    </message>
    <message>
        <source> Show weapon in front of you.</source>
        <translation> Muestra el arma delante de ti.</translation>
    </message>
    <message>
        <source> Show you Frames Per Second in the upper left corner.</source>
        <translation> Muestra los fotogramas por segundo (FPS) en la esquina superior izquierda.</translation>
    </message>
    <message>
        <source> Show radar.</source>
        <translation> Muestra el radar.</translation>
    </message>
    <message>
        <source> Enable high quality actors. Might be buggy on some systems.</source>
        <translation> Activa los modelos de alta calidad. Puede dar fallos en algunos equipos.</translation>
    </message>
    <message>
        <source> Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled.</source>
        <translation> Ahorra tasa de relleno (fillrate), aunque puede no notarse en tarjetas TNT o mejores. Si se activa, las texturas pueden parpadear.</translation>
    </message>
    <message>
        <source> Enable trilinear filtering for better image quality. Slight performance loss.</source>
        <translation> Activa el filtrado trilineal para mejorar la calidad de imagen. Pierde algo de rendimiento.</translation>
    </message>
    <message>
        <source> Try to enable this if you have problems with decal-flickering. Otherwise, leave off.</source>
        <translation> Actívalo si tienes problemas de parpadeo de decals. Si no, déjalo desactivado.</translation>
    </message>
    <message>
        <source> Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance hit!</source>
        <translation> Muestra el netgraph, con mucha información útil sobre tu conexión. ¡Pero reduce _muchísimo_ el rendimiento!</translation>
    </message>
    <message>
        <source> Set where you want the netgraph to be displayed</source>
        <translation> Elige dónde quieres que se muestre el netgraph</translation>
    </message>
    <message>
        <source> If not enabled, no connection settings will be saved, and older preferences set with this program will go away =).</source>
        <translation> Si está desactivado, no se guarda ningún ajuste de conexión, y desaparecen los que guardaste antes con este programa =).</translation>
    </message>
    <message>
        <source> Sets the amount of red in the text-color</source>
        <translation> Define la cantidad de rojo del color del texto</translation>
    </message>
    <message>
        <source> Sets the amount of green in the text-color</source>
        <translation> Define la cantidad de verde del color del texto</translation>
    </message>
    <message>
        <source> Sets the amount of blue in the text-color</source>
        <translation> Define la cantidad de azul del color del texto</translation>
    </message>
    <message>
        <source> Set the datarate at any given time.</source>
        <translation> Define la tasa de datos (rate) máxima de tu conexión.</translation>
    </message>
    <message>
        <source> Set the update rate from server.</source>
        <translation> Define la tasa de actualización desde el servidor.</translation>
    </message>
    <message>
        <source> Set the update rate to server.</source>
        <translation> Define la tasa de actualización hacia el servidor.</translation>
    </message>
    <message>
        <source> Use lag compensation.</source>
        <translation> Usa la compensación de lag.</translation>
    </message>
    <message>
        <source> Determines whether the action must be validiated by server before it happens.</source>
        <translation> Determina si el servidor debe validar la acción antes de que ocurra.</translation>
    </message>
    <message>
        <source> Use blod and gib prediction.</source>
        <translation> Usa la predicción de sangre y vísceras.</translation>
    </message>
    <message>
        <source> Allow upload to server.</source>
        <translation> Permite subir archivos al servidor.</translation>
    </message>
    <message>
        <source> Allow download from server.</source>
        <translation> Permite descargar archivos del servidor.</translation>
    </message>
    <message>
        <source> Allow download in-game from server. Modem users should disable this.</source>
        <translation> Permite descargar del servidor durante la partida. Si usas módem, desactívalo.</translation>
    </message>
    <message>
        <source> Change weapon instantly, instead of waiting until you press fire. Menu with more than 1 item will see no change.</source>
        <translation> Cambia de arma al instante, sin esperar a que dispares. No afecta a las ranuras con más de un arma.</translation>
    </message>
    <message>
        <source> Set how long messages will remain on screen before they dissapear.</source>
        <translation> Define cuánto tiempo permanecen los mensajes en pantalla antes de desaparecer.</translation>
    </message>
    <message>
        <source> Set how long death massages will remain on screen before they dissapear.</source>
        <translation> Define cuánto tiempo permanecen los avisos de muerte en pantalla antes de desaparecer.</translation>
    </message>
    <message>
        <source> Set max fps allowed to be rendered. Set to maximum.</source>
        <translation> Define el máximo de FPS que se renderizan. Ponlo al máximo.</translation>
    </message>
    <message>
        <source> Set the name of your server</source>
        <translation> Define el nombre de tu servidor</translation>
    </message>
    <message>
        <source> Set how many shells that can be visible.</source>
        <translation> Define cuántos casquillos pueden verse a la vez.</translation>
    </message>
    <message>
        <source> Set how many smokepuffs that can be visible.</source>
        <translation> Define cuántas nubes de humo pueden verse a la vez.</translation>
    </message>
    <message>
        <source> Set how often ghostposition shall be updated. Higher rate reduce lag.</source>
        <translation> Define cada cuánto se actualiza la posición de los fantasmas. Una frecuencia mayor reduce el lag.</translation>
    </message>
    <message>
        <source> Set how many decals (bulletholes, explosions etc.) that can be visible.</source>
        <translation> Define cuántos decals (agujeros de bala, explosiones, etc.) pueden verse a la vez.</translation>
    </message>
    <message>
        <source> Enable advanced decals/physics. Use this only if you&apos;ve got a fast server with a good connection.</source>
        <translation> Activa decals y física avanzados. Úsalo solo si tienes un servidor rápido con buena conexión.</translation>
    </message>
    <message>
        <source> Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.</source>
        <translation> Limita las chispas de las balas. Recomendado para servidores con cable módem o conexiones más lentas.</translation>
    </message>
    <message>
        <source> Toggle friendly fire. If enabled, you can kill or injure team-mates</source>
        <translation> Activa o desactiva el fuego amigo. Si está activado, puedes matar o herir a tus aliados</translation>
    </message>
    <message>
        <source> Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.</source>
        <translation> Activa o desactiva el fuego amigo con granadas. Si está activado, puedes matar o herir a tus aliados con granadas.</translation>
    </message>
    <message>
        <source> Let clients use flashlight.</source>
        <translation> Permite a los jugadores usar la linterna.</translation>
    </message>
    <message>
        <source> Toggle realistic falling damage.</source>
        <translation> Activa o desactiva el daño realista por caída.</translation>
    </message>
    <message>
        <source> If enabled clients will hear other players footsteps.</source>
        <translation> Si está activado, los jugadores oyen los pasos de los demás.</translation>
    </message>
    <message>
        <source> Force chasecam makes it possible to follow only your own team&apos;s players, preventing cheating in LAN games.</source>
        <translation> Forzar la cámara de persecución solo permite seguir a jugadores de tu equipo, lo que evita trampas en partidas LAN.</translation>
    </message>
    <message>
        <source>Limit observers to chasemode, not allowing them to &apos;ghost&apos; around.</source>
        <translation>Limita a los espectadores a la cámara de persecución, sin dejarlos moverse libremente como &apos;fantasmas&apos;.</translation>
    </message>
    <message>
        <source> Log events on your server.</source>
        <translation> Guarda en el log los eventos de tu servidor.</translation>
    </message>
    <message>
        <source> Include chatmessages in log.</source>
        <translation> Incluye los mensajes del chat en el log.</translation>
    </message>
    <message>
        <source> Set the time from C4 bomb placement until detonation.</source>
        <translation> Define el tiempo desde que se planta la bomba C4 hasta que explota.</translation>
    </message>
    <message>
        <source> Set the time players are frozen at start of round. Allowing you to buy weapons and equipment before action.</source>
        <translation> Define el tiempo que los jugadores están congelados al inicio de la ronda, para comprar armas y equipo antes de la acción.</translation>
    </message>
    <message>
        <source> Set how many percent of players must vote for a map before the server changes to that map.</source>
        <translation> Define qué porcentaje de jugadores debe votar un mapa para que el servidor cambie a ese mapa.</translation>
    </message>
    <message>
        <source> Set how often clients can spray their logo.</source>
        <translation> Define cada cuánto pueden los jugadores usar su spray.</translation>
    </message>
    <message>
        <source> Autokick disruptive players.</source>
        <translation> Expulsa automáticamente a los jugadores problemáticos.</translation>
    </message>
    <message>
        <source> Force clients to join team with less players.</source>
        <translation> Obliga a los jugadores a unirse al equipo con menos jugadores.</translation>
    </message>
    <message>
        <source> Force players that kill one or more team-mates to skip the next round.</source>
        <translation> Los jugadores que maten a uno o más aliados se pierden la siguiente ronda.</translation>
    </message>
    <message>
        <source> Allow clients to use cheats. Not recommended.</source>
        <translation> Permite a los jugadores usar trucos. No recomendado.</translation>
    </message>
    <message>
        <source> Allow users to pause game. Not recommended.</source>
        <translation> Permite a los jugadores pausar la partida. No recomendado.</translation>
    </message>
    <message>
        <source> Enable client auto-aim. Not recommended.</source>
        <translation> Activa el autoapuntado de los jugadores. No recomendado.</translation>
    </message>
    <message>
        <source> Use lag compensation to make gameplay less choppy. Leave on.</source>
        <translation> Usa la compensación de lag para que el juego vaya más fluido. Déjalo activado.</translation>
    </message>
    <message>
        <source> Set how many hostagekills a client can do before kicked from server.</source>
        <translation> Define cuántos rehenes puede matar un jugador antes de ser expulsado del servidor.</translation>
    </message>
    <message>
        <source> Set how many players team1 can have more than team2, or vice versa.</source>
        <translation> Define cuántos jugadores más puede tener un equipo que el otro.</translation>
    </message>
    <message>
        <source> Set how long between total re-setting of the game, including frags, money etc.</source>
        <translation> Define cada cuánto se reinicia la partida por completo, incluidos frags, dinero, etc.</translation>
    </message>
    <message>
        <source> Set the time between forcing level change.</source>
        <translation> Define el tiempo que pasa hasta que se fuerza el cambio de mapa.</translation>
    </message>
    <message>
        <source> Set roundtime.</source>
        <translation> Define el tiempo de ronda.</translation>
    </message>
    <message>
        <source> Set the maximum time CS&apos; &apos;anti-lag&apos; code will attempt to avoid lag.</source>
        <translation> Define el tiempo máximo que el código &apos;antilag&apos; de CS intentará compensar el lag.</translation>
    </message>
    <message>
        <source> Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.</source>
        <translation> Define con cuántos paquetes calcula CS el ping de los jugadores. Lo óptimo suele ser 1 o 2.</translation>
    </message>
    <message>
        <source> Set &apos;Message of the day&apos;. That means the message clients get when they join your server.</source>
        <translation> Define el &apos;Mensaje del día&apos;: el mensaje que ven los jugadores al entrar en tu servidor.</translation>
    </message>
    <message>
        <source> Toggle playing LAN game or internet game.</source>
        <translation> Elige entre partida LAN o partida por internet.</translation>
    </message>
    <message>
        <source> Register server at WON. Uncheck if you play LAN game.</source>
        <translation> Registra el servidor en el servidor maestro de WON. Desmárcalo si juegas en LAN.</translation>
    </message>
    <message>
        <source> Use 32-bit rendering. Performance hit for older video cards.</source>
        <translation> Usa color de 32 bits. Reduce el rendimiento en tarjetas gráficas antiguas.</translation>
    </message>
    <message>
        <source> Show numeric ping instead if the dots that are default.</source>
        <translation> Muestra el ping en números en lugar de los puntos predeterminados.</translation>
    </message>
    <message>
        <source> Disable IPX support.</source>
        <translation> Desactiva el soporte de IPX.</translation>
    </message>
    <message>
        <source> Disable joystick support.</source>
        <translation> Desactiva el soporte de joystick.</translation>
    </message>
    <message>
        <source> Enable console/disable intro movies.</source>
        <translation> Activa la consola y desactiva la intro.</translation>
    </message>
    <message>
        <source> Set the IP address. Optional.</source>
        <translation> Define la dirección IP. Opcional.</translation>
    </message>
    <message>
        <source> Set the port number. Optional.</source>
        <translation> Define el número de puerto. Opcional.</translation>
    </message>
    <message>
        <source> Set the default startup map. Optional.</source>
        <translation> Define el mapa inicial. Opcional.</translation>
    </message>
    <message>
        <source> Set the maximum number of players.</source>
        <translation> Define el número máximo de jugadores.</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source> register server at WON. Uncheck if you play LAN game.</source>
        <translation> Registra el servidor en el servidor maestro de WON. Desmárcalo si juegas en LAN.</translation>
    </message>
    <message>
        <source> Tune your video settings</source>
        <translation> Ajusta los gráficos</translation>
    </message>
    <message>
        <source> Setup client side settings</source>
        <translation> Configura los ajustes del cliente</translation>
    </message>
    <message>
        <source> Setup your server.</source>
        <translation> Configura tu servidor.</translation>
    </message>
    <message>
        <source> Choose your maps.</source>
        <translation> Elige tus mapas.</translation>
    </message>
    <message>
        <source> Set command-line options.</source>
        <translation> Define los parámetros de la línea de comandos.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Browse for folder</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>Counter - Strike path</source>
        <translation>Ruta de Counter-Strike</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>More server</source>
        <translation>Más opciones de servidor</translation>
    </message>
    <message>
        <source>Commandline / Launch options</source>
        <translation>Línea de comandos / Parámetros de lanzamiento</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Avanzado </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>Connection / Advanced</source>
        <translation>Conexión / Avanzado</translation>
    </message>
    <message>
        <source>Hud / ingame text color</source>
        <translation>HUD / Color del texto en el juego</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Restricciones</translation>
    </message>
    <message>
        <source>Message Of The Day</source>
        <translation>Mensaje del día</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Maps to cycle</source>
        <translation>Mapas en rotación</translation>
    </message>
    <message>
        <source>Info / Objectives</source>
        <translation>Info / Objetivos</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Parámetros de lanzamiento</translation>
    </message>
    <message>
        <source>Show weapon</source>
        <translation>Mostrar arma</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Mostrar FPS</translation>
    </message>
    <message>
        <source>Show radar</source>
        <translation>Mostrar radar</translation>
    </message>
    <message>
        <source>High quality actors</source>
        <translation>Modelos de alta calidad</translation>
    </message>
    <message>
        <source>Z-buffer halflength</source>
        <translation>Z-buffer de media longitud</translation>
    </message>
    <message>
        <source>Trilinear (instead of bilinear)</source>
        <translation>Trilineal (en vez de bilineal)</translation>
    </message>
    <message>
        <source>Decal flicker fix</source>
        <translation>Corregir parpadeo de decals</translation>
    </message>
    <message>
        <source>Show netgraph</source>
        <translation>Mostrar netgraph</translation>
    </message>
    <message>
        <source>Enable connection settings</source>
        <translation>Activar ajustes de conexión</translation>
    </message>
    <message>
        <source>Lag compensation</source>
        <translation>Compensación de lag</translation>
    </message>
    <message>
        <source>Client side animation</source>
        <translation>Animación del cliente</translation>
    </message>
    <message>
        <source>Blood prediction</source>
        <translation>Predicción de sangre</translation>
    </message>
    <message>
        <source>Allow upload</source>
        <translation>Permitir subidas</translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation>Permitir descargas</translation>
    </message>
    <message>
        <source>Allow download in-game</source>
        <translation>Permitir descargas en partida</translation>
    </message>
    <message>
        <source>Fastswitch weapons</source>
        <translation>Cambio rápido de arma</translation>
    </message>
    <message>
        <source>Advanced decals/physics</source>
        <translation>Física/decals avanzados</translation>
    </message>
    <message>
        <source>Restrict bulletsparks</source>
        <translation>Limitar chispas de balas</translation>
    </message>
    <message>
        <source>Friendly fire</source>
        <translation>Fuego amigo</translation>
    </message>
    <message>
        <source>Friendly grenade damage</source>
        <translation>Fuego amigo con granadas</translation>
    </message>
    <message>
        <source>Allow flashlight</source>
        <translation>Permitir linterna</translation>
    </message>
    <message>
        <source>Falling damage</source>
        <translation>Daño por caída</translation>
    </message>
    <message>
        <source>Hear client footsteps</source>
        <translation>Oír pasos de jugadores</translation>
    </message>
    <message>
        <source>Force chasecam</source>
        <translation>Forzar cámara de persecución</translation>
    </message>
    <message>
        <source>Limit observers to chasemode</source>
        <translation>Espectadores solo en persecución</translation>
    </message>
    <message>
        <source>Log </source>
        <translation>Log </translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Chat en el log</translation>
    </message>
    <message>
        <source>Autokick</source>
        <translation>Expulsión automática</translation>
    </message>
    <message>
        <source>Auto team balance</source>
        <translation>Autoequilibrio de equipos</translation>
    </message>
    <message>
        <source>Team mate kill penalty</source>
        <translation>Castigo por matar aliados</translation>
    </message>
    <message>
        <source>Enable cheats</source>
        <translation>Activar trucos</translation>
    </message>
    <message>
        <source>Allow pause game</source>
        <translation>Permitir pausar</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Autoapuntado</translation>
    </message>
    <message>
        <source>LAN game</source>
        <translation>Partida LAN</translation>
    </message>
    <message>
        <source>Register at masterserver (WON)</source>
        <translation>Registrar servidor en WON</translation>
    </message>
    <message>
        <source>Use 32-bit colors</source>
        <translation>Usar color de 32 bits</translation>
    </message>
    <message>
        <source>Show numeric ping</source>
        <translation>Mostrar ping numérico</translation>
    </message>
    <message>
        <source>Disable IPX support</source>
        <translation>Desactivar IPX</translation>
    </message>
    <message>
        <source>Disable joystick support</source>
        <translation>Desactivar joystick</translation>
    </message>
    <message>
        <source>Enable console</source>
        <translation>Activar consola</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Updates from server rate</source>
        <translation>Actualiz. del servidor</translation>
    </message>
    <message>
        <source>Updates to server rate</source>
        <translation>Actualiz. al servidor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Message time</source>
        <translation>Tiempo de mensajes</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Death message time</source>
        <translation>Avisos de muerte</translation>
    </message>
    <message>
        <source>Max FPS</source>
        <translation>FPS máximos</translation>
    </message>
    <message>
        <source>Max visible shells</source>
        <translation>Máx. casquillos visibles</translation>
    </message>
    <message>
        <source>Max visible smokepuffs</source>
        <translation>Máx. nubes de humo</translation>
    </message>
    <message>
        <source>Ghostfrequency</source>
        <translation>Frecuencia de fantasmas</translation>
    </message>
    <message>
        <source>Max decals</source>
        <translation>Máx. decals</translation>
    </message>
    <message>
        <source>Bomb timer</source>
        <translation>Tiempo de la bomba</translation>
    </message>
    <message>
        <source>Freezetime</source>
        <translation>Tiempo de congelación</translation>
    </message>
    <message>
        <source>Map vote ratio</source>
        <translation>Porcentaje de votos</translation>
    </message>
    <message>
        <source>Decal frequency</source>
        <translation>Frecuencia de spray</translation>
    </message>
    <message>
        <source>Max hostagekills</source>
        <translation>Máx. rehenes muertos</translation>
    </message>
    <message>
        <source>Max team1 &lt;&gt; team2</source>
        <translation>Dif. máx. entre equipos</translation>
    </message>
    <message>
        <source>Reset interval</source>
        <translation>Intervalo de reinicio</translation>
    </message>
    <message>
        <source>Map rotation time</source>
        <translation>Tiempo por mapa</translation>
    </message>
    <message>
        <source>Roundtime</source>
        <translation>Tiempo de ronda</translation>
    </message>
    <message>
        <source>Compensate up to</source>
        <translation>Compensar hasta</translation>
    </message>
    <message>
        <source>Calculate ping on last</source>
        <translation>Ping con los últimos</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>Se&amp;rver</source>
        <translation>&amp;Servidor</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation>&amp;Mapas</translation>
    </message>
    <message>
        <source>C&amp;ommandline</source>
        <translation>&amp;Parámetros</translation>
    </message>
    <message>
        <source>Delete Custom.hpk</source>
        <translation>Borrar Custom.hpk</translation>
    </message>
    <message>
        <source>Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be created by Counter-Strike</source>
        <translation>Borra el archivo con los logos antiguos y otros restos de partidas anteriores. Counter-Strike creará uno nuevo</translation>
    </message>
    <message>
        <source>** Fire in the hole! **</source>
        <translation>** ¡Granada! **</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Unoffical maps (one at each line)</source>
        <translation>Mapas no oficiales (uno por línea)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Máx. jug.</translation>
    </message>
    <message>
        <source>IP address (optional)</source>
        <translation>Dirección IP (opcional)</translation>
    </message>
    <message>
        <source>Port (optional)</source>
        <translation>Puerto (opcional)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Commands to add  to HL shortcut</source>
        <translation>Parámetros para el acceso directo de HL</translation>
    </message>
    <message>
        <source>Update shortcut</source>
        <translation>Actualizar acceso directo</translation>
    </message>
    <message>
        <source>New Counter - Strike path</source>
        <translation>Nueva ruta de CS</translation>
    </message>
    <message>
        <source>Enter your CS path. Example &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Escribe la ruta de CS. Ejemplo: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desact.</translation>
    </message>
    <message numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n paquete</numerusform>
            <numerusform>%n paquetes</numerusform>
        </translation>
    </message>
</context>
</TS>
