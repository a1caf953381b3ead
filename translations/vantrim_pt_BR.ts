<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChangesDialog</name>
    <message>
        <source>No changes</source>
        <translation>Nenhuma alteração</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostrar alterações</translation>
    </message>
    <message>
        <source>&amp;What Save would change in the game folder:</source>
        <translation>&amp;O que Salvar mudaria na pasta do jogo:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
    <message>
        <source>Open the game folder DIR (the cstrike folder) for this run instead of the one in the preferences. It is stored only when you accept it with OK on the game folder page or save. Without a window: the game folder to work on (it is not stored).</source>
        <translation>Abre a pasta do jogo DIR (a pasta cstrike) nesta execução, em vez da que está nas preferências. Ela só fica guardada quando você a aceita com OK na página da pasta do jogo ou quando salva. Sem janela: a pasta do jogo em que trabalhar (não fica guardada).</translation>
    </message>
    <message>
        <source>Print every setting of the game folder as a line of key, value and allowed range (separated by tabs), without opening a window.</source>
        <translation>Imprime cada configuração da pasta do jogo em uma linha com chave, valor e faixa permitida (separados por tabulação), sem abrir a janela.</translation>
    </message>
    <message>
        <source>Print the value of the setting KEY, without opening a window (motd and maps: the text as stored).</source>
        <translation>Imprime o valor da configuração KEY, sem abrir a janela (motd e maps: o texto como está guardado).</translation>
    </message>
    <message>
        <source>Change the setting KEY to VALUE (may be given more than once); nothing is written without --save. On/off settings take 0 or 1 (or true, false, on, off).</source>
        <translation>Muda a configuração KEY para VALUE (pode ser usado mais de uma vez); nada é gravado sem --save. Configurações de ligar/desligar aceitam 0 ou 1 (ou true, false, on, off).</translation>
    </message>
    <message>
        <source>Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the text of the file PATH; - reads standard input.</source>
        <translation>Define a mensagem do dia (motd=PATH) ou os mapas extras da rotação (maps=PATH) com o texto do arquivo PATH; - lê a entrada padrão.</translation>
    </message>
    <message>
        <source>Put the setting KEY back to its default (may be given more than once).</source>
        <translation>Volta a configuração KEY ao valor padrão (pode ser usado mais de uma vez).</translation>
    </message>
    <message>
        <source>Give every setting its default, as Settings &gt; Default settings does, without asking.</source>
        <translation>Volta todas as configurações ao valor padrão, como faz Configurações &gt; Configurações padrão, sem perguntar.</translation>
    </message>
    <message>
        <source>Show what --save would change in each game file, as a unified diff of the files&apos; own bytes, and write nothing. Exit status: 0 when nothing would change, 1 when something would.</source>
        <translation>Mostra o que --save mudaria em cada arquivo do jogo, como um diff unificado dos bytes dos próprios arquivos, sem gravar nada. Código de saída: 0 quando nada mudaria, 1 quando algo mudaria.</translation>
    </message>
    <message>
        <source>Write the settings as File &gt; Save does (backup first), without opening a window or asking; say which files changed, or &quot;No changes&quot;.</source>
        <translation>Grava as configurações como faz Arquivo &gt; Salvar (fazendo backup antes), sem abrir a janela nem perguntar; informa quais arquivos mudaram, ou &quot;Nenhuma alteração&quot;.</translation>
    </message>
    <message>
        <source>List the backup sets of the game folder, newest first: name, time, files and, for one that cannot be restored, why (separated by tabs).</source>
        <translation>Lista os conjuntos de backup da pasta do jogo, do mais recente ao mais antigo: nome, data e hora, arquivos e, para os que não podem ser restaurados, o motivo (separados por tabulação).</translation>
    </message>
    <message>
        <source>Put back the backup set SET (its name as --backups prints it, or its path) as Settings &gt; Restore backup... does: the files it covers are backed up first, and no other file is touched.</source>
        <translation>Restaura o conjunto de backup SET (pelo nome que --backups mostra, ou pelo caminho) como faz Configurações &gt; Restaurar backup...: antes é feito backup dos arquivos que ele abrange, e nenhum outro arquivo é tocado.</translation>
    </message>
    <message>
        <source>With --list, --get, --diff, --save or --backups: print one JSON document instead of lines.</source>
        <translation>Com --list, --get, --diff, --save ou --backups: imprime um único documento JSON em vez de linhas.</translation>
    </message>
    <message>
        <source>Print no message when all went well.</source>
        <translation>Não imprime nenhuma mensagem quando tudo dá certo.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Tente &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Edit the settings, map rotation and message of the day of Counter-Strike
in the game&apos;s cstrike folder.</source>
        <translation>Edita as configurações, a rotação de mapas e a mensagem do dia do Counter-Strike
na pasta cstrike do jogo.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder precisa de uma pasta.</translation>
    </message>
    <message>
        <source>--unset needs a key.</source>
        <translation>--unset precisa de uma chave.</translation>
    </message>
    <message>
        <source>--set-file needs motd=PATH or maps=PATH, not &apos;%1&apos;.</source>
        <translation>--set-file precisa de motd=PATH ou maps=PATH, não de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--set-file can read standard input (-) only once.</source>
        <translation>--set-file só pode ler a entrada padrão (-) uma vez.</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE, not &apos;%1&apos;.</source>
        <translation>--set precisa de KEY=VALUE, não de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restore needs a backup set (--backups lists them).</source>
        <translation>--restore precisa de um conjunto de backup (--backups lista todos).</translation>
    </message>
    <message>
        <source>--backups and --restore go alone (with --folder, --json and --quiet at most).</source>
        <translation>--backups e --restore são usados sozinhos (no máximo com --folder, --json e --quiet).</translation>
    </message>
    <message>
        <source>%1 changes nothing without --save (or --diff to see the change).</source>
        <translation>%1 não muda nada sem --save (ou --diff para ver a mudança).</translation>
    </message>
    <message>
        <source>--json goes with --list, --get, --diff, --save or --backups.</source>
        <translation>--json só funciona com --list, --get, --diff, --save ou --backups.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without a window use --list, --get, --set, --diff or --save (see --help)</source>
        <translation>não há tela para abrir a janela (DISPLAY e WAYLAND_DISPLAY não estão definidas); sem janela, use --list, --get, --set, --diff ou --save (veja --help)</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 está fora da faixa (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number (%2)</source>
        <translation>%1 não é um número inteiro (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number in tenths (%2)</source>
        <translation>%1 não é um número em décimos (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long (%2)</source>
        <translation>&quot;%1&quot; é longo demais (%2)</translation>
    </message>
    <message>
        <source>the message of the day starts empty</source>
        <translation>a mensagem do dia começa vazia</translation>
    </message>
    <message>
        <source>the map rotation starts from its defaults</source>
        <translation>a rotação de mapas começa com o padrão</translation>
    </message>
    <message>
        <source>its settings start from their defaults</source>
        <translation>as configurações dele começam com os valores padrão</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 yet; %3</source>
        <translation>aviso: %1 ainda não tem %2; %3</translation>
    </message>
    <message>
        <source>warning: %1 cannot be read; %2</source>
        <translation>aviso: não é possível ler %1; %2</translation>
    </message>
    <message>
        <source>No changes in %1; no file was written.</source>
        <translation>Nenhuma alteração em %1; nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>Saved in %1: %2.</source>
        <translation>Salvo em %1: %2.</translation>
    </message>
    <message>
        <source>Preferences saved in %1.</source>
        <translation>Preferências salvas em %1.</translation>
    </message>
    <message>
        <source>%1: no such setting (--list shows them all)</source>
        <translation>%1: configuração inexistente (--list mostra todas)</translation>
    </message>
    <message>
        <source>no game folder is stored yet; name one with --folder DIR</source>
        <translation>ainda não há nenhuma pasta do jogo guardada; indique uma com --folder DIR</translation>
    </message>
    <message>
        <source>%1 is not a game folder (it holds no cl_dlls)</source>
        <translation>%1 não é uma pasta do jogo (não contém cl_dlls)</translation>
    </message>
    <message>
        <source>%1: has no default (Default settings leaves it as it is)</source>
        <translation>%1: não tem valor padrão (Configurações padrão não mexe nele)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: não é possível ler</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>another Vantrim is saving into %1; nothing was saved, try again</source>
        <translation>outro Vantrim está salvando em %1; nada foi salvo, tente de novo</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1: the connection settings are off, so it would not be written; add --set showconnection=1</source>
        <translation>%1: as configurações de conexão estão desativadas, então isso não seria gravado; adicione --set showconnection=1</translation>
    </message>
    <message>
        <source>the files in %1 cannot all be read; nothing can be compared</source>
        <translation>nem todos os arquivos em %1 podem ser lidos; nada pode ser comparado</translation>
    </message>
    <message>
        <source>the preferences (%1) would change as well; --diff --json shows how</source>
        <translation>as preferências (%1) também mudariam; --diff --json mostra como</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Nenhuma alteração</translation>
    </message>
    <message>
        <source>no backups of %1 yet</source>
        <translation>ainda não há backups de %1</translation>
    </message>
    <message>
        <source>%1: no such backup set (--backups lists them)</source>
        <translation>%1: conjunto de backup inexistente (--backups lista todos)</translation>
    </message>
    <message>
        <source>%1 cannot be restored: %2</source>
        <translation>%1 não pode ser restaurado: %2</translation>
    </message>
    <message>
        <source>%1: a server name cannot hold a double quote (&quot;)</source>
        <translation>%1: um nome de servidor não pode conter aspas duplas (&quot;)</translation>
    </message>
    <message>
        <source>%1 changed on disk by another program; nothing was saved, run again</source>
        <translation>%1 foi alterado no disco por outro programa; nada foi salvo, execute de novo</translation>
    </message>
    <message>
        <source>%1 is not a fraction in hundredths, or a whole percentage (%2)</source>
        <translation>%1 não é uma fração em centésimos nem uma porcentagem inteira (%2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>This will overwrite your old:</source>
        <translation>Isto vai sobrescrever os seus arquivos antigos:</translation>
    </message>
    <message>
        <source>If you want to keep them, please make a backup of these files now.</source>
        <translation>Se quiser mantê-los, faça agora um backup desses arquivos.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuar?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>
            <numerusform>%1 foi alterado no disco por outro programa depois que o Vantrim o leu.</numerusform>
            <numerusform>%1 foram alterados no disco por outro programa depois que o Vantrim os leu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway: your settings are written over it; what it holds now is kept in a backup set.</source>
        <translation>Salvar mesmo assim: suas configurações são gravadas por cima; o conteúdo atual fica guardado em um conjunto de backup.</translation>
    </message>
    <message>
        <source>Reload: the window shows the folder as it is now; your changes in the window are dropped.</source>
        <translation>Recarregar: a janela mostra a pasta como ela está agora; as alterações que você fez na janela são descartadas.</translation>
    </message>
    <message>
        <source>Cancel: nothing happens.</source>
        <translation>Cancelar: nada acontece.</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Alterado no disco</translation>
    </message>
    <message>
        <source>This will delete the files created or modified by Vantrim, so that Counter-Strike can generate new, fresh files. Continue?</source>
        <translation>Isto vai apagar os arquivos criados ou modificados pelo Vantrim, para que o Counter-Strike gere arquivos novos. Continuar?</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nada foi apagado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Custom.hpk file deleted</source>
        <translation>Arquivo Custom.hpk apagado</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>There is no file to delete, or file already deleted.</source>
        <translation>Não há arquivo para apagar, ou ele já foi apagado.</translation>
    </message>
    <message>
        <source>Vantrim sets up Counter-Strike for you: video, client and server settings, the map rotation and the message of the day, all in one window. Written by the Vantrim developers, December 2026. See the README for information and updates, and for the other work of the project.</source>
        <translation>O Vantrim configura o Counter-Strike para você: vídeo, cliente e servidor, a rotação de mapas e a mensagem do dia, tudo em uma só janela. Escrito pelos desenvolvedores do Vantrim, dezembro de 2026. Veja o README para informações e atualizações, e para os outros trabalhos do projeto.</translation>
    </message>
    <message>
        <source>Greetings and thanks to all players, server hosts, mappers and modders!</source>
        <translation>Um abraço e obrigado a todos os jogadores, donos de servidor, mappers e modders!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
</context>
<context>
    <name>HelpLine</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>- Cannot open Autoexec.cfg.</source>
        <translation>- Não foi possível abrir o Autoexec.cfg.</translation>
    </message>
    <message>
        <source>NOTE: If this is the first time you run this program, the autoexec.cfg  may not have been created yet. Default settings loaded</source>
        <translation>OBS.: se esta é a primeira vez que você usa este programa, talvez o autoexec.cfg ainda não tenha sido criado. Configurações padrão carregadas</translation>
    </message>
    <message>
        <source>- Cannot open mapcycle.txt.</source>
        <translation>- Não foi possível abrir o mapcycle.txt.</translation>
    </message>
    <message>
        <source>Cannot find motd.txt</source>
        <translation>motd.txt não encontrado</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Show &amp;changes...</source>
        <translation>&amp;Mostrar alterações...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&lt;&lt; !&amp;Panic button! &gt;&gt;</source>
        <translation>&lt;&lt; !&amp;Botão de pânico! &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Default settings</source>
        <translation>&amp;Configurações padrão</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Restaurar backup...</translation>
    </message>
    <message>
        <source>&amp;Change path</source>
        <translation>&amp;Alterar pasta</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Error loading settings</source>
        <translation>Erro ao carregar as configurações</translation>
    </message>
    <message>
        <source>Invalid path. Please enter a valid path. Example: &apos;c:\games\half-life\cstrike&apos;.</source>
        <translation>Pasta inválida. Informe uma pasta válida. Exemplo: &apos;c:\games\half-life\cstrike&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can&apos;t find the &apos;img&apos; folder provided with this program. Please re-install</source>
        <translation>Não foi possível encontrar a pasta &apos;img&apos; que vem com este programa. Reinstale o programa</translation>
    </message>
    <message>
        <source>Enter CS installation path</source>
        <translation>Informe a pasta de instalação do CS</translation>
    </message>
    <message>
        <source>Are you sure you want to load the default settings</source>
        <translation>Tem certeza de que deseja carregar as configurações padrão?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>This will put back the files as they were on %1. The current files are backed up first.</source>
        <translation>Isto vai restaurar os arquivos como estavam em %1. Antes, é feito backup dos arquivos atuais.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuar?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Salvar mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a symbolic link that belongs to another account</source>
        <translation>%1 é um link simbólico que pertence a outra conta</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>%1 cannot be made, since the game folder takes no new files</source>
        <translation>não é possível criar %1, pois a pasta do jogo não aceita arquivos novos</translation>
    </message>
    <message>
        <source>%1 is not a file (a folder or something else is in its place)</source>
        <translation>%1 não é um arquivo (há uma pasta ou outra coisa no lugar dele)</translation>
    </message>
    <message>
        <source>%1 is write-protected</source>
        <translation>%1 está protegido contra gravação</translation>
    </message>
    <message>
        <source>%1 cannot be written by you</source>
        <translation>você não tem permissão para gravar %1</translation>
    </message>
    <message>
        <source>%1 cannot be deleted, since the game folder takes no changes</source>
        <translation>não é possível apagar %1, pois a pasta do jogo não aceita alterações</translation>
    </message>
    <message>
        <source>This Save is already under way.</source>
        <translation>Este salvamento já está em andamento.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Não é possível ler o backup %1.</translation>
    </message>
    <message>
        <source>The backup %1 holds no whole copy of %2.</source>
        <translation>O backup %1 não contém uma cópia completa de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed after the backup was made.</source>
        <translation>
            <numerusform>%1 foi alterado depois que o backup foi feito.</numerusform>
            <numerusform>%1 foram alterados depois que o backup foi feito.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record of this Save could not be written to %1: %2.</source>
        <translation>Não foi possível gravar o registro deste salvamento em %1: %2.</translation>
    </message>
    <message>
        <source>Another Save into %1 is under way.</source>
        <translation>Outro salvamento em %1 está em andamento.</translation>
    </message>
    <message>
        <source>An earlier Save into %1 did not finish; Vantrim puts its files back when it starts again.</source>
        <translation>Um salvamento anterior em %1 não terminou; o Vantrim restaura os arquivos dele quando for iniciado de novo.</translation>
    </message>
    <message>
        <source>The files could not be flushed to the disk: %1.</source>
        <translation>Não foi possível gravar os arquivos de fato no disco: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be put back.</source>
        <translation>
            <numerusform>Não foi possível restaurar %1.</numerusform>
            <numerusform>Não foi possível restaurar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1.</source>
        <translation>Não foi possível fazer backup dos arquivos antigos em %1.</translation>
    </message>
    <message>
        <source>nothing went wrong</source>
        <translation>nada deu errado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk it is on is mounted read-only</source>
        <translation>o disco em que ele está foi montado como somente leitura</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>o arquivo está protegido contra gravação</translation>
    </message>
    <message>
        <source>you have no permission to change it</source>
        <translation>você não tem permissão para alterá-lo</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>é um link que pertence a outro usuário</translation>
    </message>
    <message>
        <source>a folder or other special file stands in its place</source>
        <translation>há uma pasta ou outro arquivo especial no lugar dele</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>o sistema não informou o motivo</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>The files in %1 are as they were.</source>
        <translation>Os arquivos em %1 continuam como estavam.</translation>
    </message>
    <message>
        <source>Some of the files in %1 could not be put back as they were. Their old versions are in %2; Settings &gt; Restore backup... puts them back.</source>
        <translation>Alguns arquivos em %1 não puderam voltar a ser como eram. As versões antigas estão em %2; Configurações &gt; Restaurar backup... as restaura.</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Erro ao salvar o arquivo</translation>
    </message>
    <message>
        <source>Vantrim was for some reason unable to save your settings.</source>
        <translation>Por algum motivo, o Vantrim não conseguiu salvar as suas configurações.</translation>
    </message>
    <message>
        <source>Most likely one or more of the files in %1 are writeprotected</source>
        <translation>Provavelmente um ou mais arquivos em %1 estão protegidos contra gravação</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostrar alterações</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so Vantrim cannot show what Save would change.</source>
        <translation>Não é possível ler %1 em %2, então o Vantrim não tem como mostrar o que Salvar mudaria.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Settings saved!</source>
        <translation>Configurações salvas!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nada foi salvo.</translation>
    </message>
    <message>
        <source>Save did not finish</source>
        <translation>O salvamento não terminou</translation>
    </message>
    <message>
        <source>A Save into %1 did not finish and left unfinished files behind (%2). Vantrim removed them; the game&apos;s files are whole, but may not hold your last changes. Check your settings and save again.</source>
        <translation>Um salvamento em %1 não terminou e deixou arquivos incompletos para trás (%2). O Vantrim os removeu; os arquivos do jogo estão inteiros, mas talvez não tenham as suas últimas alterações. Confira as suas configurações e salve de novo.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its backup %2 cannot be read, so its files could not be put back as they were. Check your settings and save again.</source>
        <translation>O último salvamento em %1 não terminou, e o backup dele (%2) não pode ser lido; por isso os arquivos não puderam voltar a ser como eram. Confira as suas configurações e salve de novo.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2.</source>
        <translation>O último salvamento em %1 não terminou, e o Vantrim não conseguiu restaurar %2.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and Vantrim could not put back %2: %3.</source>
        <translation>O último salvamento em %1 não terminou, e o Vantrim não conseguiu restaurar %2: %3.</translation>
    </message>
    <message>
        <source>The files as they were before that Save are in %1; Settings &gt; Restore backup... puts them back. Vantrim tries again when it next starts.</source>
        <translation>Os arquivos como eram antes desse salvamento estão em %1; Configurações &gt; Restaurar backup... os restaura. O Vantrim tenta de novo na próxima vez que for iniciado.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, so Vantrim put back the files as they were before it (%2). Check your settings and save again.</source>
        <translation>O último salvamento em %1 não terminou, então o Vantrim restaurou os arquivos como eram antes dele (%2). Confira as suas configurações e salve de novo.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish before it changed any file; the files are as they were. Check your settings and save again.</source>
        <translation>O último salvamento em %1 não terminou antes de alterar qualquer arquivo; os arquivos continuam como estavam. Confira as suas configurações e salve de novo.</translation>
    </message>
    <message>
        <source>Damaged: it is not a folder.</source>
        <translation>Danificado: não é uma pasta.</translation>
    </message>
    <message>
        <source>Damaged: it holds a symbolic link (%1), which Vantrim never makes.</source>
        <translation>Danificado: contém um link simbólico (%1), coisa que o Vantrim nunca cria.</translation>
    </message>
    <message>
        <source>Damaged: it has no manifest that can be read.</source>
        <translation>Danificado: não tem um manifesto legível.</translation>
    </message>
    <message>
        <source>Damaged: its manifest names a file Vantrim does not write.</source>
        <translation>Danificado: o manifesto cita um arquivo que o Vantrim não grava.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing or cut short.</source>
        <translation>Danificado: a cópia de %1 está faltando ou incompleta.</translation>
    </message>
    <message>
        <source>Damaged: its manifest cannot be read.</source>
        <translation>Danificado: não é possível ler o manifesto.</translation>
    </message>
    <message>
        <source>Made for another game folder: %1</source>
        <translation>Feito para outra pasta do jogo: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The backup of %1 is restored in %2.</source>
        <translation>O backup de %1 foi restaurado em %2.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1.</source>
        <translation>Nada foi restaurado: %1.</translation>
    </message>
    <message>
        <source>The game folder %1 is as it was.</source>
        <translation>A pasta do jogo %1 continua como estava.</translation>
    </message>
    <message>
        <source>The current files could not be backed up to %1.</source>
        <translation>Não foi possível fazer backup dos arquivos atuais em %1.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1.</source>
        <translation>Não foi possível gravar as preferências em %1.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: there is no such file in the game folder.</source>
        <translation>%1: &quot;exec %2&quot; não é seguido: não há esse arquivo na pasta do jogo.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: the file cannot be read.</source>
        <translation>%1: &quot;exec %2&quot; não é seguido: não é possível ler o arquivo.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is no file but a folder or a special file.</source>
        <translation>%1: &quot;exec %2&quot; não é seguido: não é um arquivo, e sim uma pasta ou um arquivo especial.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it leads outside the game folder.</source>
        <translation>%1: &quot;exec %2&quot; não é seguido: leva para fora da pasta do jogo.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: it is a link to another account&apos;s file.</source>
        <translation>%1: &quot;exec %2&quot; não é seguido: é um link para um arquivo de outra conta.</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: that script is running already (a loop).</source>
        <translation>%1: &quot;exec %2&quot; não é seguido: esse script já está em execução (um laço).</translation>
    </message>
    <message>
        <source>%1: &quot;exec %2&quot; is not followed: more than %3 scripts run inside each other.</source>
        <translation>%1: &quot;exec %2&quot; não é seguido: mais de %3 scripts rodam um dentro do outro.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which Vantrim never makes</source>
        <translation>é um link simbólico, coisa que o Vantrim nunca cria</translation>
    </message>
    <message>
        <source>it, or the backups folder, belongs to another account</source>
        <translation>o arquivo, ou a pasta de backups, pertence a outra conta</translation>
    </message>
    <message>
        <source>the backups folder can be written by other accounts</source>
        <translation>outras contas podem gravar na pasta de backups</translation>
    </message>
    <message>
        <source>Vantrim cannot lock %1: %2.</source>
        <translation>O Vantrim não consegue bloquear %1: %2.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read: %3.</source>
        <translation>Não é possível ler %1 em %2: %3.</translation>
    </message>
    <message>
        <source>%1 changed on disk after Vantrim read it, by another program.</source>
        <translation>Outro programa alterou no disco o que o Vantrim já tinha lido: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it belongs to another account</source>
        <translation>pertence a outra conta</translation>
    </message>
    <message>
        <source>the folder at %1 is no longer the one that Save wrote into</source>
        <translation>a pasta em %1 não é mais aquela em que esse salvamento gravou</translation>
    </message>
    <message>
        <source>Vantrim did not use the record of an unfinished Save into %1 (%2): %3.</source>
        <translation>O Vantrim não usou o registro de um salvamento não terminado em %1 (%2): %3.</translation>
    </message>
    <message>
        <source>The record of an unfinished Save into %1 (%2) cannot be read: %3. Vantrim cannot tell whether the files are whole; check your settings and save, or restore a backup.</source>
        <translation>Não é possível ler o registro de um salvamento não terminado em %1 (%2): %3. O Vantrim não consegue saber se os arquivos estão inteiros; confira as suas configurações e salve, ou restaure um backup.</translation>
    </message>
    <message>
        <source>it is cut short or damaged</source>
        <translation>está incompleto ou danificado</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish, and its files are not put back yet. Vantrim puts them back before it saves, restores or opens the folder in its window.</source>
        <translation>O último salvamento em %1 não terminou, e os arquivos dele ainda não foram restaurados. O Vantrim os restaura antes de salvar, restaurar ou abrir a pasta na sua janela.</translation>
    </message>
    <message>
        <source>The last Save into %1 did not finish.</source>
        <translation>O último salvamento em %1 não terminou.</translation>
    </message>
    <message>
        <source>%1 changed since that Save, so Vantrim left it as it is now.</source>
        <translation>O Vantrim deixou como está o que mudou depois desse salvamento: %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another account, so Vantrim does not use it.</source>
        <translation>%1 pertence a outra conta, então o Vantrim não o usa.</translation>
    </message>
    <message>
        <source>%1 can be written by other accounts, so Vantrim does not use it.</source>
        <translation>Outras contas podem gravar em %1, então o Vantrim não o usa.</translation>
    </message>
    <message>
        <source>Damaged: its folder is missing.</source>
        <translation>Danificado: a pasta do backup está faltando.</translation>
    </message>
    <message>
        <source>Damaged: its folder is a symbolic link, which Vantrim never makes.</source>
        <translation>Danificado: a pasta do backup é um link simbólico, coisa que o Vantrim nunca cria.</translation>
    </message>
    <message>
        <source>Damaged: its folder belongs to another account, so Vantrim did not make it.</source>
        <translation>Danificado: a pasta do backup pertence a outra conta, então não é obra do Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its folder cannot be read.</source>
        <translation>Danificado: não é possível ler a pasta do backup.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is missing.</source>
        <translation>Danificado: o manifesto do backup está faltando.</translation>
    </message>
    <message>
        <source>Damaged: its manifest is a symbolic link, which Vantrim never makes.</source>
        <translation>Danificado: o manifesto do backup é um link simbólico, coisa que o Vantrim nunca cria.</translation>
    </message>
    <message>
        <source>Damaged: its manifest belongs to another account, so Vantrim did not make it.</source>
        <translation>Danificado: o manifesto do backup pertence a outra conta, então não é obra do Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is missing.</source>
        <translation>Danificado: a cópia de %1 no backup está faltando.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 is a symbolic link, which Vantrim never makes.</source>
        <translation>Danificado: a cópia de %1 no backup é um link simbólico, coisa que o Vantrim nunca cria.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 belongs to another account, so Vantrim did not make it.</source>
        <translation>Danificado: a cópia de %1 no backup pertence a outra conta, então não é obra do Vantrim.</translation>
    </message>
    <message>
        <source>Damaged: its copy of %1 cannot be read.</source>
        <translation>Danificado: não é possível ler a cópia de %1 no backup.</translation>
    </message>
    <message>
        <source>The old files could not be backed up to %1: %2.</source>
        <translation>Não foi possível fazer backup dos arquivos antigos em %1: %2.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source> %1 has %2 %3, beyond this control: kept until you change it.</source>
        <translation> %1 tem %2 %3, fora da faixa deste controle: fica assim até você mudar.</translation>
    </message>
    <message>
        <source>You must enter a valid Counter -Strike installation path. Example: &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Informe uma pasta de instalação válida do Counter-Strike. Exemplo: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>Enter CS path</source>
        <translation>Informe a pasta do CS</translation>
    </message>
    <message>
        <source> The game ends this differently: a listen server with %1 (%2), a dedicated server with %3 (%4).</source>
        <translation> O jogo acaba com valores diferentes: servidor local com %1 (%2), servidor dedicado com %3 (%4).</translation>
    </message>
    <message>
        <source> The game ends this differently: your game with %1 (%2), a listen server with %3 (%4).</source>
        <translation> O jogo acaba com valores diferentes: seu jogo com %1 (%2), servidor local com %3 (%4).</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>no files</source>
        <translation>nenhum arquivo</translation>
    </message>
    <message>
        <source>(cannot be restored: %1)</source>
        <translation>(não pode ser restaurado: %1)</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>&amp;Backups of this game folder, newest first:</source>
        <translation>&amp;Backups desta pasta do jogo, do mais recente ao mais antigo:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>No backups of this game folder yet.</source>
        <translation>Ainda não há backups desta pasta do jogo.</translation>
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
        <translation> Define os mapas que entram no mapcycle.txt. Se não gostar de algum mapa, é só desmarcá-lo</translation>
    </message>
    <message>
        <source> Show weapon in front of you.</source>
        <translation> Mostra a arma na sua frente.</translation>
    </message>
    <message>
        <source> Show you Frames Per Second in the upper left corner.</source>
        <translation> Mostra os quadros por segundo (FPS) no canto superior esquerdo.</translation>
    </message>
    <message>
        <source> Show radar.</source>
        <translation> Mostra o radar.</translation>
    </message>
    <message>
        <source> Enable high quality actors. Might be buggy on some systems.</source>
        <translation> Ativa modelos em alta qualidade. Pode dar bug em alguns sistemas.</translation>
    </message>
    <message>
        <source> Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled.</source>
        <translation> Economiza fillrate, mas talvez não faça diferença em placas TNT ou melhores. As texturas podem piscar se ativado.</translation>
    </message>
    <message>
        <source> Enable trilinear filtering for better image quality. Slight performance loss.</source>
        <translation> Ativa a filtragem trilinear para melhor qualidade de imagem. Leve perda de desempenho.</translation>
    </message>
    <message>
        <source> Try to enable this if you have problems with decal-flickering. Otherwise, leave off.</source>
        <translation> Ative se tiver problemas com decals piscando. Caso contrário, deixe desligado.</translation>
    </message>
    <message>
        <source> Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance hit!</source>
        <translation> Mostra o netgraph, com muita informação útil sobre a sua conexão. Mas derruba _muito_ o desempenho!</translation>
    </message>
    <message>
        <source> Set where you want the netgraph to be displayed</source>
        <translation> Define onde o netgraph aparece na tela</translation>
    </message>
    <message>
        <source> If not enabled, no connection settings will be saved, and older preferences set with this program will go away =).</source>
        <translation> Se desativado, nenhuma configuração de conexão é salva, e as que este programa salvou antes somem =).</translation>
    </message>
    <message>
        <source> Sets the amount of red in the text-color</source>
        <translation> Define a quantidade de vermelho na cor do texto</translation>
    </message>
    <message>
        <source> Sets the amount of green in the text-color</source>
        <translation> Define a quantidade de verde na cor do texto</translation>
    </message>
    <message>
        <source> Sets the amount of blue in the text-color</source>
        <translation> Define a quantidade de azul na cor do texto</translation>
    </message>
    <message>
        <source> Set the datarate at any given time.</source>
        <translation> Define a taxa de dados (rate) da conexão.</translation>
    </message>
    <message>
        <source> Set the update rate from server.</source>
        <translation> Define a taxa de atualizações vindas do servidor.</translation>
    </message>
    <message>
        <source> Set the update rate to server.</source>
        <translation> Define a taxa de atualizações enviadas ao servidor.</translation>
    </message>
    <message>
        <source> Use lag compensation.</source>
        <translation> Usa compensação de lag.</translation>
    </message>
    <message>
        <source> Determines whether the action must be validiated by server before it happens.</source>
        <translation> Define se a ação precisa ser validada pelo servidor antes de acontecer.</translation>
    </message>
    <message>
        <source> Use blod and gib prediction.</source>
        <translation> Usa predição de sangue e de pedaços de corpo (gibs).</translation>
    </message>
    <message>
        <source> Allow upload to server.</source>
        <translation> Permite upload para o servidor.</translation>
    </message>
    <message>
        <source> Allow download from server.</source>
        <translation> Permite download do servidor.</translation>
    </message>
    <message>
        <source> Allow download in-game from server. Modem users should disable this.</source>
        <translation> Permite download do servidor durante a partida. Quem usa modem deve desativar.</translation>
    </message>
    <message>
        <source> Change weapon instantly, instead of waiting until you press fire. Menu with more than 1 item will see no change.</source>
        <translation> Troca de arma na hora, sem esperar você apertar o botão de tiro. Em menus com mais de 1 item, nada muda.</translation>
    </message>
    <message>
        <source> Set how long messages will remain on screen before they dissapear.</source>
        <translation> Define quanto tempo as mensagens ficam na tela antes de sumir.</translation>
    </message>
    <message>
        <source> Set how long death massages will remain on screen before they dissapear.</source>
        <translation> Define quanto tempo as mensagens de morte ficam na tela antes de sumir.</translation>
    </message>
    <message>
        <source> Set max fps allowed to be rendered. Set to maximum.</source>
        <translation> Define o máximo de FPS que pode ser renderizado. Deixe no máximo.</translation>
    </message>
    <message>
        <source> Set the name of your server</source>
        <translation> Define o nome do seu servidor</translation>
    </message>
    <message>
        <source> Set how many shells that can be visible.</source>
        <translation> Define quantas cápsulas podem ficar visíveis.</translation>
    </message>
    <message>
        <source> Set how many smokepuffs that can be visible.</source>
        <translation> Define quantas nuvens de fumaça podem ficar visíveis.</translation>
    </message>
    <message>
        <source> Set how often ghostposition shall be updated. Higher rate reduce lag.</source>
        <translation> Define com que frequência a posição dos ghosts é atualizada. Taxa maior reduz o lag.</translation>
    </message>
    <message>
        <source> Set how many decals (bulletholes, explosions etc.) that can be visible.</source>
        <translation> Define quantos decals (buracos de bala, explosões etc.) podem ficar visíveis.</translation>
    </message>
    <message>
        <source> Enable advanced decals/physics. Use this only if you&apos;ve got a fast server with a good connection.</source>
        <translation> Ativa decals/física avançados. Use só se tiver um servidor rápido com uma boa conexão.</translation>
    </message>
    <message>
        <source> Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.</source>
        <translation> Limita as faíscas de bala. Servidores com conexão a cabo ou mais lenta devem usar.</translation>
    </message>
    <message>
        <source> Toggle friendly fire. If enabled, you can kill or injure team-mates</source>
        <translation> Liga/desliga o fogo amigo. Se ativado, você pode matar ou ferir companheiros de time</translation>
    </message>
    <message>
        <source> Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.</source>
        <translation> Liga/desliga o dano de granada aliada. Se ativado, você pode matar ou ferir companheiros de time com granadas.</translation>
    </message>
    <message>
        <source> Let clients use flashlight.</source>
        <translation> Deixa os jogadores usarem a lanterna.</translation>
    </message>
    <message>
        <source> Toggle realistic falling damage.</source>
        <translation> Liga/desliga o dano de queda realista.</translation>
    </message>
    <message>
        <source> If enabled clients will hear other players footsteps.</source>
        <translation> Se ativado, os jogadores ouvem os passos dos outros jogadores.</translation>
    </message>
    <message>
        <source> Force chasecam makes it possible to follow only your own team&apos;s players, preventing cheating in LAN games.</source>
        <translation> Com a chasecam forçada, só dá para seguir jogadores do próprio time, o que evita trapaça em jogos de LAN.</translation>
    </message>
    <message>
        <source>Limit observers to chasemode, not allowing them to &apos;ghost&apos; around.</source>
        <translation>Limita os espectadores à chasecam, sem deixá-los voar livres pelo mapa como &apos;ghost&apos;.</translation>
    </message>
    <message>
        <source> Log events on your server.</source>
        <translation> Registra em log os eventos do seu servidor.</translation>
    </message>
    <message>
        <source> Include chatmessages in log.</source>
        <translation> Inclui as mensagens do chat no log.</translation>
    </message>
    <message>
        <source> Set the time from C4 bomb placement until detonation.</source>
        <translation> Define o tempo entre plantar a bomba C4 e ela explodir.</translation>
    </message>
    <message>
        <source> Set the time players are frozen at start of round. Allowing you to buy weapons and equipment before action.</source>
        <translation> Define quanto tempo os jogadores ficam congelados no início do round, para comprar armas e equipamentos antes da ação.</translation>
    </message>
    <message>
        <source> Set how many percent of players must vote for a map before the server changes to that map.</source>
        <translation> Define a porcentagem de jogadores que precisa votar em um mapa para o servidor trocar para ele.</translation>
    </message>
    <message>
        <source> Set how often clients can spray their logo.</source>
        <translation> Define de quanto em quanto tempo os jogadores podem usar o spray.</translation>
    </message>
    <message>
        <source> Autokick disruptive players.</source>
        <translation> Expulsa automaticamente os jogadores que atrapalham o jogo.</translation>
    </message>
    <message>
        <source> Force clients to join team with less players.</source>
        <translation> Obriga os jogadores a entrar no time com menos gente.</translation>
    </message>
    <message>
        <source> Force players that kill one or more team-mates to skip the next round.</source>
        <translation> Quem matar um ou mais companheiros de time fica de fora do próximo round.</translation>
    </message>
    <message>
        <source> Allow clients to use cheats. Not recommended.</source>
        <translation> Permite que os jogadores usem cheats. Não recomendado.</translation>
    </message>
    <message>
        <source> Allow users to pause game. Not recommended.</source>
        <translation> Permite que os jogadores pausem o jogo. Não recomendado.</translation>
    </message>
    <message>
        <source> Enable client auto-aim. Not recommended.</source>
        <translation> Ativa a mira automática dos jogadores. Não recomendado.</translation>
    </message>
    <message>
        <source> Use lag compensation to make gameplay less choppy. Leave on.</source>
        <translation> Usa compensação de lag para o jogo travar menos. Deixe ligado.</translation>
    </message>
    <message>
        <source> Set how many hostagekills a client can do before kicked from server.</source>
        <translation> Define quantos reféns um jogador pode matar antes de ser expulso do servidor.</translation>
    </message>
    <message>
        <source> Set how many players team1 can have more than team2, or vice versa.</source>
        <translation> Define quantos jogadores o time 1 pode ter a mais que o time 2, ou vice-versa.</translation>
    </message>
    <message>
        <source> Set how long between total re-setting of the game, including frags, money etc.</source>
        <translation> Define o tempo entre cada reinício total do jogo, que zera frags, dinheiro etc.</translation>
    </message>
    <message>
        <source> Set the time between forcing level change.</source>
        <translation> Define o tempo até forçar a troca de mapa.</translation>
    </message>
    <message>
        <source> Set roundtime.</source>
        <translation> Define o tempo do round.</translation>
    </message>
    <message>
        <source> Set the maximum time CS&apos; &apos;anti-lag&apos; code will attempt to avoid lag.</source>
        <translation> Define o tempo máximo que o código &apos;anti-lag&apos; do CS tenta compensar o lag.</translation>
    </message>
    <message>
        <source> Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.</source>
        <translation> Define em quantos pacotes o CS calcula o ping dos jogadores. O ideal costuma ser 1 ou 2.</translation>
    </message>
    <message>
        <source> Set &apos;Message of the day&apos;. That means the message clients get when they join your server.</source>
        <translation> Define a &apos;Mensagem do dia&apos;, que os jogadores veem ao entrar no seu servidor.</translation>
    </message>
    <message>
        <source> Toggle playing LAN game or internet game.</source>
        <translation> Alterna entre jogo em LAN e jogo pela internet.</translation>
    </message>
    <message>
        <source> Register server at WON. Uncheck if you play LAN game.</source>
        <translation> Registra o servidor na WON. Desmarque se for jogar em LAN.</translation>
    </message>
    <message>
        <source> Use 32-bit rendering. Performance hit for older video cards.</source>
        <translation> Usa renderização em 32 bits. Pesa em placas de vídeo antigas.</translation>
    </message>
    <message>
        <source> Show numeric ping instead if the dots that are default.</source>
        <translation> Mostra o ping em números em vez dos pontinhos padrão.</translation>
    </message>
    <message>
        <source> Disable IPX support.</source>
        <translation> Desativa o suporte a IPX.</translation>
    </message>
    <message>
        <source> Disable joystick support.</source>
        <translation> Desativa o suporte a joystick.</translation>
    </message>
    <message>
        <source> Enable console/disable intro movies.</source>
        <translation> Ativa o console e desativa os vídeos de abertura.</translation>
    </message>
    <message>
        <source> Set the IP address. Optional.</source>
        <translation> Define o endereço IP. Opcional.</translation>
    </message>
    <message>
        <source> Set the port number. Optional.</source>
        <translation> Define o número da porta. Opcional.</translation>
    </message>
    <message>
        <source> Set the default startup map. Optional.</source>
        <translation> Define o mapa inicial padrão. Opcional.</translation>
    </message>
    <message>
        <source> Set the maximum number of players.</source>
        <translation> Define o número máximo de jogadores.</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Embaixo à direita</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source> register server at WON. Uncheck if you play LAN game.</source>
        <translation> Registra o servidor na WON. Desmarque se for jogar em LAN.</translation>
    </message>
    <message>
        <source> Tune your video settings</source>
        <translation> Ajuste as suas configurações de vídeo</translation>
    </message>
    <message>
        <source> Setup client side settings</source>
        <translation> Configure o lado do cliente</translation>
    </message>
    <message>
        <source> Setup your server.</source>
        <translation> Configure o seu servidor.</translation>
    </message>
    <message>
        <source> Choose your maps.</source>
        <translation> Escolha os seus mapas.</translation>
    </message>
    <message>
        <source> Set command-line options.</source>
        <translation> Defina os parâmetros de inicialização.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Browse for folder</source>
        <translation>Procurar pasta</translation>
    </message>
    <message>
        <source>Counter - Strike path</source>
        <translation>Pasta do Counter-Strike</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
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
        <translation>Mais opções de servidor</translation>
    </message>
    <message>
        <source>Commandline / Launch options</source>
        <translation>Linha de comando / Parâmetros de inicialização</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Avançado </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Connection / Advanced</source>
        <translation>Conexão / Avançado</translation>
    </message>
    <message>
        <source>Hud / ingame text color</source>
        <translation>HUD / cor do texto no jogo</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Restrições</translation>
    </message>
    <message>
        <source>Message Of The Day</source>
        <translation>Mensagem do dia</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tempos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Maps to cycle</source>
        <translation>Mapas na rotação</translation>
    </message>
    <message>
        <source>Info / Objectives</source>
        <translation>Info / Objetivos</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Parâmetros de inicialização</translation>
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
        <translation>Modelos em alta qualidade</translation>
    </message>
    <message>
        <source>Z-buffer halflength</source>
        <translation>Z-buffer pela metade</translation>
    </message>
    <message>
        <source>Trilinear (instead of bilinear)</source>
        <translation>Trilinear (em vez de bilinear)</translation>
    </message>
    <message>
        <source>Decal flicker fix</source>
        <translation>Corrigir decals piscando</translation>
    </message>
    <message>
        <source>Show netgraph</source>
        <translation>Mostrar netgraph</translation>
    </message>
    <message>
        <source>Enable connection settings</source>
        <translation>Ativar config. de conexão</translation>
    </message>
    <message>
        <source>Lag compensation</source>
        <translation>Compensação de lag</translation>
    </message>
    <message>
        <source>Client side animation</source>
        <translation>Animação no cliente</translation>
    </message>
    <message>
        <source>Blood prediction</source>
        <translation>Predição de sangue</translation>
    </message>
    <message>
        <source>Allow upload</source>
        <translation>Permitir upload</translation>
    </message>
    <message>
        <source>Allow download</source>
        <translation>Permitir download</translation>
    </message>
    <message>
        <source>Allow download in-game</source>
        <translation>Permitir download no jogo</translation>
    </message>
    <message>
        <source>Fastswitch weapons</source>
        <translation>Troca rápida de arma</translation>
    </message>
    <message>
        <source>Advanced decals/physics</source>
        <translation>Decals/física avançados</translation>
    </message>
    <message>
        <source>Restrict bulletsparks</source>
        <translation>Limitar faíscas de bala</translation>
    </message>
    <message>
        <source>Friendly fire</source>
        <translation>Fogo amigo</translation>
    </message>
    <message>
        <source>Friendly grenade damage</source>
        <translation>Dano de granada aliada</translation>
    </message>
    <message>
        <source>Allow flashlight</source>
        <translation>Permitir lanterna</translation>
    </message>
    <message>
        <source>Falling damage</source>
        <translation>Dano de queda</translation>
    </message>
    <message>
        <source>Hear client footsteps</source>
        <translation>Ouvir passos</translation>
    </message>
    <message>
        <source>Force chasecam</source>
        <translation>Forçar chasecam</translation>
    </message>
    <message>
        <source>Limit observers to chasemode</source>
        <translation>Espectador só em chasecam</translation>
    </message>
    <message>
        <source>Log </source>
        <translation>Log </translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Log do chat</translation>
    </message>
    <message>
        <source>Autokick</source>
        <translation>Autokick</translation>
    </message>
    <message>
        <source>Auto team balance</source>
        <translation>Balanceamento automático</translation>
    </message>
    <message>
        <source>Team mate kill penalty</source>
        <translation>Punição por TK</translation>
    </message>
    <message>
        <source>Enable cheats</source>
        <translation>Ativar cheats</translation>
    </message>
    <message>
        <source>Allow pause game</source>
        <translation>Permitir pausar</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Mira automática</translation>
    </message>
    <message>
        <source>LAN game</source>
        <translation>Jogo em LAN</translation>
    </message>
    <message>
        <source>Register at masterserver (WON)</source>
        <translation>Registrar no master (WON)</translation>
    </message>
    <message>
        <source>Use 32-bit colors</source>
        <translation>Usar cores de 32 bits</translation>
    </message>
    <message>
        <source>Show numeric ping</source>
        <translation>Mostrar ping em números</translation>
    </message>
    <message>
        <source>Disable IPX support</source>
        <translation>Desativar suporte a IPX</translation>
    </message>
    <message>
        <source>Disable joystick support</source>
        <translation>Desativar joystick</translation>
    </message>
    <message>
        <source>Enable console</source>
        <translation>Ativar console</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Updates from server rate</source>
        <translation>Atualizações do servidor</translation>
    </message>
    <message>
        <source>Updates to server rate</source>
        <translation>Atualizações ao servidor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Tempo das mensagens</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> seg</translation>
    </message>
    <message>
        <source>Death message time</source>
        <translation>Tempo msg. de morte</translation>
    </message>
    <message>
        <source>Max FPS</source>
        <translation>FPS máximo</translation>
    </message>
    <message>
        <source>Max visible shells</source>
        <translation>Máx. cápsulas visíveis</translation>
    </message>
    <message>
        <source>Max visible smokepuffs</source>
        <translation>Máx. nuvens de fumaça</translation>
    </message>
    <message>
        <source>Ghostfrequency</source>
        <translation>Frequência de ghost</translation>
    </message>
    <message>
        <source>Max decals</source>
        <translation>Máx. decals</translation>
    </message>
    <message>
        <source>Bomb timer</source>
        <translation>Timer da C4</translation>
    </message>
    <message>
        <source>Freezetime</source>
        <translation>Freeze time</translation>
    </message>
    <message>
        <source>Map vote ratio</source>
        <translation>Votos p/ trocar mapa</translation>
    </message>
    <message>
        <source>Decal frequency</source>
        <translation>Intervalo do spray</translation>
    </message>
    <message>
        <source>Max hostagekills</source>
        <translation>Máx. reféns mortos</translation>
    </message>
    <message>
        <source>Max team1 &lt;&gt; team2</source>
        <translation>Máx. time1 &lt;&gt; time2</translation>
    </message>
    <message>
        <source>Reset interval</source>
        <translation>Intervalo de reinício</translation>
    </message>
    <message>
        <source>Map rotation time</source>
        <translation>Tempo por mapa</translation>
    </message>
    <message>
        <source>Roundtime</source>
        <translation>Tempo de round</translation>
    </message>
    <message>
        <source>Compensate up to</source>
        <translation>Compensar até</translation>
    </message>
    <message>
        <source>Calculate ping on last</source>
        <translation>Calc. ping nos últimos</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Vídeo</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>C&amp;liente</translation>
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
        <translation>&amp;Parâmetros</translation>
    </message>
    <message>
        <source>Delete Custom.hpk</source>
        <translation>Apagar Custom.hpk</translation>
    </message>
    <message>
        <source>Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be created by Counter-Strike</source>
        <translation>Apaga o arquivo com logos (sprays) e outras coisas de partidas antigas. O Counter-Strike cria um arquivo novo</translation>
    </message>
    <message>
        <source>** Fire in the hole! **</source>
        <translation>** Lá vai granada! **</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Nome do servidor</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mais...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Unoffical maps (one at each line)</source>
        <translation>Mapas não oficiais (um por linha)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Vagas</translation>
    </message>
    <message>
        <source>IP address (optional)</source>
        <translation>Endereço IP (opcional)</translation>
    </message>
    <message>
        <source>Port (optional)</source>
        <translation>Porta (opcional)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Commands to add  to HL shortcut</source>
        <translation>Comandos para o atalho do HL</translation>
    </message>
    <message>
        <source>Update shortcut</source>
        <translation>Atualizar atalho</translation>
    </message>
    <message>
        <source>New Counter - Strike path</source>
        <translation>Nova pasta do Counter-Strike</translation>
    </message>
    <message>
        <source>Enter your CS path. Example &apos;c:\games\half-life\cstrike&apos;</source>
        <translation>Informe a pasta do CS. Exemplo: &apos;c:\games\half-life\cstrike&apos;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desl.</translation>
    </message>
    <message numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n pacote</numerusform>
            <numerusform>%n pacotes</numerusform>
        </translation>
    </message>
</context>
</TS>
