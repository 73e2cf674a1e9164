<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>bv::AddFolder</name>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="+129"/>
        <source>Cannot hide this folder because it is a sub-folder of <byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;<byte value="xd"/>
<byte value="xd"/>
which has existed in the private folders list, <byte value="xd"/>
<byte value="xd"/>
you need to first remove the parent-folder from the private folders list.   </source>
        <translation>No se puede ocultar esta carpeta porque es una subcarpeta de <byte value="xd"/>
<byte value="xd"/>
«%1»<byte value="xd"/>
<byte value="xd"/>
que ya está en la lista de carpetas privadas; <byte value="xd"/>
<byte value="xd"/>
quite primero la carpeta superior de la lista de carpetas privadas.   </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot hide this folder because it is a parent-folder of <byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;<byte value="xd"/>
<byte value="xd"/>
which has existed in the private folders list, <byte value="xd"/>
<byte value="xd"/>
you need to first remove the sub-folder from the private folders list.   </source>
        <translation>No se puede ocultar esta carpeta porque contiene la carpeta <byte value="xd"/>
<byte value="xd"/>
«%1»<byte value="xd"/>
<byte value="xd"/>
que ya está en la lista de carpetas privadas; <byte value="xd"/>
<byte value="xd"/>
quite primero la subcarpeta de la lista de carpetas privadas.   </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This is a holding folder of hidden folders, or lies inside one, so it cannot be listed: </source>
        <translation>Esta es una carpeta de resguardo de carpetas ocultas, o está dentro de una, así que no se puede añadir a la lista: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This folder keeps the private folders list, or lies inside it, so it cannot be listed: </source>
        <translation>Esta carpeta guarda la lista de carpetas privadas, o está dentro de ella, así que no se puede añadir a la lista: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of this folder, or of a folder above it, is not UTF-8 text, so it cannot be listed: </source>
        <translation>El nombre de esta carpeta, o el de una carpeta superior, no es texto UTF-8, así que no se puede añadir a la lista: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of this folder is longer than the system allows, so it cannot be listed: </source>
        <translation>La ruta de esta carpeta es más larga de lo que permite el sistema, así que no se puede añadir a la lista: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no folder at this place (it was moved, renamed or deleted), so it cannot be hidden: </source>
        <translation>No hay ninguna carpeta en este lugar (se movió, se renombró o se eliminó), así que no se puede ocultar: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This place is already in the private folders list, so a new folder cannot be made there: </source>
        <translation>Este lugar ya está en la lista de carpetas privadas, así que no se puede crear allí una carpeta nueva: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a file, not a folder, so it cannot be hidden: </source>
        <translation>Esto es un archivo, no una carpeta, así que no se puede ocultar: </translation>
    </message>
</context>
<context>
    <name>bv::Backup</name>
    <message>
        <location filename="../../store/backup.cpp" line="+23"/>
        <source>The file is not a Brackenvale backup: %1</source>
        <translation>El archivo no es una copia de seguridad de Brackenvale: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it holds no master password.</source>
        <translation>no contiene ninguna contraseña maestra.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>it holds a %1 of its own, &quot;%2&quot;.</source>
        <translation>contiene un objeto %1 propio, «%2».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its table %1 has a column of its own, &quot;%2&quot;.</source>
        <translation>su tabla %1 tiene una columna propia, «%2».</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The backup file changed after its password was entered.</source>
        <translation>El archivo de copia de seguridad cambió después de introducir su contraseña.</translation>
    </message>
</context>
<context>
    <name>bv::ChangeEncryptedPasswordForm</name>
    <message>
        <location filename="../../ui/encryptedforms_change.cpp" line="+17"/>
        <source>Change Encrypted Folder Password</source>
        <translation>Cambiar la contraseña de la carpeta cifrada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the password of the encrypted folder %1, then its new password twice.</source>
        <translation>Introduzca la contraseña de la carpeta cifrada %1 y después su contraseña nueva dos veces.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New password:</source>
        <translation>Contraseña &amp;nueva:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New password &amp;again:</source>
        <translation>&amp;Repita la contraseña nueva:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please enter the password the folder has now.</source>
        <translation>Introduzca la contraseña que tiene ahora la carpeta.</translation>
    </message>
</context>
<context>
    <name>bv::CommandLine</name>
    <message>
        <location filename="../../startup/commandline.cpp" line="+75"/>
        <source>The documents folder cannot be found.</source>
        <translation>No se encuentra la carpeta de documentos.</translation>
    </message>
</context>
<context>
    <name>bv::DialogEmail</name>
    <message>
        <location filename="../../ui/dialogemail.cpp" line="+29"/>
        <source> Customer Support</source>
        <translation> Atención al cliente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you have any further questions, Please direct questions to :</source>
        <translation>Si tiene más preguntas, diríjalas a:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Copy Email Address</source>
        <translation>Copiar la dirección de correo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>bv::DialogLocked</name>
    <message>
        <location filename="../../contextmenu/dialoglocked.cpp" line="+49"/>
        <source>Succeed</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The follwoing folder <byte value="xd"/>
has been hidden.</source>
        <translation>La siguiente carpeta <byte value="xd"/>
se ha ocultado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Please select a folder on %1   </source>
        <translation>Seleccione una carpeta en %1   </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>bv::EncryptedDialogs</name>
    <message>
        <location filename="../../ui/encrypteddialogs.cpp" line="+55"/>
        <source>Please enter a password.</source>
        <translation>Introduzca una contraseña.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The two passwords are not the same. Please type the same password twice.</source>
        <translation>Las dos contraseñas no coinciden. Escriba la misma contraseña dos veces.</translation>
    </message>
</context>
<context>
    <name>bv::EntryOrigin</name>
    <message>
        <location filename="../../hiding/entryorigin.cpp" line="+70"/>
        <source>%1  (its holding folder names %2)</source>
        <translation>%1  (su carpeta de resguardo indica %2)</translation>
    </message>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="-152"/>
        <source>The hidden folder %1 was hidden from %2 by another private folders list, so this list does not move it to %3. It stays where it is.</source>
        <translation>La carpeta oculta %1 la ocultó desde %2 otra lista de carpetas privadas, así que esta lista no la mueve a %3. Se queda donde está.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The hidden folder %1 was hidden from %2, but the private folders list names %3 as its place, so it is not moved there. It stays where it is; if the list was restored from a backup, that backup may have been changed.</source>
        <translation>La carpeta oculta %1 se ocultó desde %2, pero la lista de carpetas privadas indica %3 como su lugar, así que no se mueve allí. Se queda donde está; si la lista se restauró desde una copia de seguridad, puede que esa copia se haya modificado.</translation>
    </message>
</context>
<context>
    <name>bv::Errors</name>
    <message>
        <location filename="../../platform/database.cpp" line="+123"/>
        <source>The changes were lost: the connection closed before they were committed.</source>
        <translation>Se perdieron los cambios: la conexión se cerró antes de confirmarlos.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Object invalid or no longer set.</source>
        <translation>El objeto no es válido o ya no está establecido.</translation>
    </message>
    <message>
        <location filename="../../platform/databasecopy.cpp" line="+153"/>
        <source>The copy could not leave its write-ahead log.</source>
        <translation>La copia no pudo dejar de usar su registro de escritura anticipada.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The database file is damaged: %1</source>
        <translation>El archivo de la base de datos está dañado: %1</translation>
    </message>
    <message>
        <location filename="../../platform/recordset.cpp" line="+59"/>
        <location line="+15"/>
        <source>No current record.</source>
        <translation>No hay ningún registro actual.</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+18"/>
        <location line="+15"/>
        <source>Item not found in this collection.</source>
        <translation>No se encontró el elemento en esta colección.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+29"/>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update o CancelUpdate sin AddNew o Edit.</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+9"/>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>No se puede actualizar. La base de datos o el objeto es de solo lectura.</translation>
    </message>
    <message>
        <location filename="../../security/cipher.cpp" line="+42"/>
        <location filename="../../security/scramble.cpp" line="+51"/>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../security/classsc4.cpp" line="+147"/>
        <location filename="../../security/scramble.cpp" line="-13"/>
        <location filename="../../ui/foldergrid.cpp" line="+41"/>
        <location line="+5"/>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <location filename="../../security/dialogs/frmchangepassword.cpp" line="+71"/>
        <location filename="../../security/dialogs/passwordentry.cpp" line="+28"/>
        <location filename="../../ui/formlocker.cpp" line="+318"/>
        <source>Object variable not set</source>
        <translation>Variable de objeto no establecida</translation>
    </message>
    <message>
        <location filename="../../security/scramble.cpp" line="-10"/>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <location filename="../../store/masterpassword.cpp" line="+88"/>
        <source>Invalid use of Null</source>
        <translation>Uso no válido de Null</translation>
    </message>
</context>
<context>
    <name>bv::FolderStore</name>
    <message>
        <location filename="../../store/folderdb.cpp" line="+38"/>
        <source>The file is empty, or it is not a private folders list.</source>
        <translation>El archivo está vacío o no es una lista de carpetas privadas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The private folders list cannot be read:</source>
        <translation>No se puede leer la lista de carpetas privadas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is wrong: %1</source>
        <translation>El problema: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is left as it is. Move it to another folder and start Brackenvale again to begin a new list; then bring back your list with File | Restore from a backup, or your hidden folders with Operate | Resume All Hidden Folders.</source>
        <translation>El archivo se deja como está. Muévalo a otra carpeta e inicie Brackenvale de nuevo para empezar una lista nueva; después recupere su lista desde una copia de seguridad con Archivo | Restaurar, o sus carpetas ocultas con Operaciones | Recuperar todas las carpetas ocultas.</translation>
    </message>
</context>
<context>
    <name>bv::FormLocker</name>
    <message>
        <location filename="../../platform/widgets/help.cpp" line="+43"/>
        <location filename="../../ui/formlocker_help.cpp" line="+28"/>
        <location line="+9"/>
        <source>Can not open help file !</source>
        <translation>¡No se puede abrir el archivo de ayuda!</translation>
    </message>
    <message>
        <location filename="../../ui/foldercommands.cpp" line="+28"/>
        <location filename="../../ui/formlocker_backup.cpp" line="+124"/>
        <location filename="../../ui/formlocker_encrypted.cpp" line="+78"/>
        <location filename="../../ui/formlocker_watch.cpp" line="+37"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please select a folder in the %1 drive.   </source>
        <translation>Seleccione una carpeta de la unidad %1.   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This folder has exist in the private folders list.  </source>
        <translation>Esta carpeta ya está en la lista de carpetas privadas.  </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select source folder:</source>
        <translation>Seleccione la carpeta de origen:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please select a folder to be delete.  </source>
        <translation>Seleccione la carpeta que quiere quitar.  </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location line="+11"/>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+36"/>
        <source>Please first unhide this folder.  </source>
        <translation>Muestre primero esta carpeta.  </translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Are you sure want to remove the folder &apos;%1&apos; from private folders list ?</source>
        <translation>¿Seguro que quiere quitar la carpeta «%1» de la lista de carpetas privadas?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please select folder to be open on the privete folders list</source>
        <translation>Seleccione en la lista de carpetas privadas la carpeta que quiere abrir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder could not be opened:</source>
        <translation>No se pudo abrir la carpeta:</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker.cpp" line="-179"/>
        <source>Tips:<byte value="xd"/>
<byte value="xd"/>
Free Brackenvale has a recovery function, <byte value="xd"/>
this function is used to resume the folders <byte value="xd"/>
on the occasion that the system is <byte value="xd"/>
corrupted and the lock folder information <byte value="xd"/>
has lost. Just click the menu &quot;Operate --&gt; <byte value="xd"/>
Resume All Hidden Folders&quot;.<byte value="xd"/>
</source>
        <translation>Consejo:<byte value="xd"/>
<byte value="xd"/>
Free Brackenvale tiene una función de recuperación, <byte value="xd"/>
que sirve para recuperar las carpetas <byte value="xd"/>
en caso de que el sistema se haya <byte value="xd"/>
dañado y se haya perdido la información <byte value="xd"/>
de las carpetas ocultas. Pulse el menú <byte value="xd"/>
«Operaciones --&gt; <byte value="xd"/>
Recuperar todas las carpetas ocultas».<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&gt;&gt; How to use ?</source>
        <translation>&gt;&gt; ¿Cómo se usa?</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_warning.cpp" line="+16"/>
        <source>The initial password is still in use: anyone who reads it on the login window can open this list. Change it with File | Change Password.</source>
        <translation>La contraseña predeterminada sigue en uso: cualquiera que la lea en la ventana de inicio de sesión puede abrir esta lista. Cámbiela en Archivo | Cambiar contraseña.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker.cpp" line="+37"/>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_backup.cpp" line="-100"/>
        <source>Brackenvale Backup File (.prv)</source>
        <translation>Archivo de copia de seguridad de Brackenvale (.prv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Over Write</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WARNING !!</source>
        <translation>¡¡ADVERTENCIA!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will overwrite the current folder hide information. </source>
        <translation>Esta operación sobrescribirá la información de ocultación de carpetas actual. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The master Password will also be replaced.</source>
        <translation>También se sustituirá la contraseña maestra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to continue?</source>
        <translation>¿Quiere continuar?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restored list names other places for these hidden folders than their holding folders do. They stay hidden where they are, and Unhide leaves them there:</source>
        <translation>La lista restaurada indica para estas carpetas ocultas lugares distintos de los que indican sus carpetas de resguardo. Siguen ocultas donde están, y Mostrar las deja allí:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please enter the backup file name.</source>
        <translation>Introduzca el nombre del archivo de copia de seguridad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination file has existed, do you want to overwrite it ? </source>
        <translation>El archivo de destino ya existe. ¿Quiere sobrescribirlo? </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folder hide information had been backed up to &quot;%1&quot;</source>
        <translation>La información de ocultación de carpetas se ha guardado en «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Succeed !</source>
        <translation>¡Copia de seguridad hecha!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the backup file name</source>
        <translation>Introduzca el nombre del archivo de copia de seguridad</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Folder hide information and password have been restored. </source>
        <translation>Se han restaurado la información de ocultación de carpetas y la contraseña. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Succeed!</source>
        <translation>¡Restauración hecha!</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_buttons.cpp" line="+53"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide All</source>
        <translation>Ocultar todas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide All</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Open the selected folder.</source>
        <translation>Abre la carpeta seleccionada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the selected folder: %1</source>
        <translation>Abre la carpeta seleccionada: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the selected folder from private folders list.</source>
        <translation>Quita la carpeta seleccionada de la lista de carpetas privadas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the selected folder &apos;%1&apos; from private folders list.</source>
        <translation>Quita la carpeta seleccionada «%1» de la lista de carpetas privadas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide the selected folder, it will not visible in the file manager</source>
        <translation>Oculta la carpeta seleccionada: dejará de verse en el gestor de archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide the selected folder, it will visible in the file manager</source>
        <translation>Muestra la carpeta seleccionada: volverá a verse en el gestor de archivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a folder to private folders list.</source>
        <translation>Añade una carpeta a la lista de carpetas privadas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all folders in the private folders list.</source>
        <translation>Oculta todas las carpetas de la lista de carpetas privadas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide all folders in the private folders list.</source>
        <translation>Muestra todas las carpetas de la lista de carpetas privadas.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_encrypted.cpp" line="-13"/>
        <source>New Encrypted Folder</source>
        <translation>Nueva carpeta cifrada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please select an encrypted folder in the private folders list.</source>
        <translation>Seleccione una carpeta cifrada en la lista de carpetas privadas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change Encrypted Folder Password</source>
        <translation>Cambiar la contraseña de la carpeta cifrada</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_grid.cpp" line="+171"/>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unhidden</source>
        <translation>Visible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encrypted</source>
        <translation>Cifrada</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_help.cpp" line="+8"/>
        <source>The page could not be opened:</source>
        <translation>No se pudo abrir la página:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keeps your private folders out of sight, behind one master password.</source>
        <translation>Mantiene sus carpetas privadas fuera de la vista, tras una única contraseña maestra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code: %1</source>
        <translation>Código fuente: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Customer Support:</source>
        <translation>Atención al cliente:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail:  %1</source>
        <translation>Correo electrónico:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web site:  %1</source>
        <translation>Sitio web:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone:  %1</source>
        <translation>Teléfono:  %1</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_menu.cpp" line="+26"/>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup Folder Hide Information</source>
        <translation>Copia de seguridad de la información de ocultación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Encrypted Folder…</source>
        <translation>Nueva carpeta cifrada…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hide the Selected Folder</source>
        <translation>Ocultar la carpeta seleccionada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide the Selected Folder</source>
        <translation>Mostrar la carpeta seleccionada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open the Selected Folder</source>
        <translation>Abrir la carpeta seleccionada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a Folder to Private Folders List</source>
        <translation>Añadir una carpeta a la lista de carpetas privadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the Selected Folder from Private Folders List   </source>
        <translation>Quitar la carpeta seleccionada de la lista de carpetas privadas   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide All Folders</source>
        <translation>Ocultar todas las carpetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide All Folders   </source>
        <translation>Mostrar todas las carpetas   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Encrypted Folder Password…</source>
        <translation>Cambiar la contraseña de la carpeta cifrada…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume the Selected Folder</source>
        <translation>Recuperar la carpeta seleccionada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume All Hidden Folders</source>
        <translation>Recuperar todas las carpetas ocultas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide All When the Screen Locks</source>
        <translation>Ocultar todas al bloquearse la pantalla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customer Support</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go To Our Website</source>
        <translation>Visitar nuestro sitio web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Operate</source>
        <translation>&amp;Operaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hides every listed folder when the screen locks, before the computer sleeps and when you log out, and then closes Brackenvale&apos;s windows, so the list asks for the master password again.</source>
        <translation>Oculta todas las carpetas de la lista al bloquearse la pantalla, antes de que el equipo entre en suspensión y al cerrar la sesión, y después cierra las ventanas de Brackenvale, de modo que la lista vuelve a pedir la contraseña maestra.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_resume.cpp" line="+18"/>
        <source>The resume folder could not be opened:</source>
        <translation>No se pudo abrir la carpeta de recuperación:</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_watch.cpp" line="-3"/>
        <source>The entry that starts the watcher with every session could not be written or removed.

%1</source>
        <translation>No se pudo escribir o quitar la entrada que inicia el vigilante en cada sesión.

%1</translation>
    </message>
</context>
<context>
    <name>bv::HelpWindow</name>
    <message>
        <location filename="../../platform/widgets/helpwindow.cpp" line="+53"/>
        <source>Brackenvale Help</source>
        <translation>Ayuda de Brackenvale</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The folder for temporary files cannot be found</source>
        <translation>No se encuentra la carpeta de archivos temporales</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The help window&apos;s working folder cannot be made: %1</source>
        <translation>No se puede crear la carpeta de trabajo de la ventana de ayuda: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overview</source>
        <translation>Introducción</translation>
    </message>
</context>
<context>
    <name>bv::HideCommands</name>
    <message>
        <location filename="../../hiding/walklock.cpp" line="+40"/>
        <source>Another process of the program is hiding or unhiding all folders; please try again when it is done.</source>
        <translation>Otro proceso del programa está ocultando o mostrando todas las carpetas; inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <location filename="../../ui/outcomewords.cpp" line="+167"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These folders were found neither at their place nor in their holding folder, so the list keeps their state: </source>
        <translation>Estas carpetas no se encontraron ni en su lugar ni en su carpeta de resguardo, así que la lista mantiene su estado: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check that their drive is plugged in and mounted, then try again.</source>
        <translation>Compruebe que su unidad está conectada y montada, e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>bv::HideFolder</name>
    <message>
        <location filename="../../hiding/hidefolder.cpp" line="+70"/>
        <source>The holding entry of this folder holds a folder hidden by another private folders list, which is left as it is: %1</source>
        <translation>La entrada de resguardo de esta carpeta contiene una carpeta ocultada por otra lista de carpetas privadas, que se deja como está: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>This is a symbolic link; hide the folder it points to instead: %1</source>
        <translation>Esto es un enlace simbólico; oculte en su lugar la carpeta a la que apunta: %1</translation>
    </message>
    <message>
        <location filename="../../ui/outcomewords.cpp" line="-157"/>
        <source>Held open by:</source>
        <translation>Programas que la tienen abierta:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+89"/>
        <source>(ended)</source>
        <translation>(terminado)</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A program holds a file whose path is too long to check: %1 (%2)</source>
        <translation>Un programa tiene abierto un archivo cuya ruta es demasiado larga para comprobarla: %1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>One or more files in this folder is in using, <byte value="xd"/>
this folder cannot be hidden now, <byte value="xd"/>
please reboot the computer and try again. </source>
        <translation>Uno o más archivos de esta carpeta están en uso, <byte value="xd"/>
así que ahora no se puede ocultar la carpeta; <byte value="xd"/>
reinicie el equipo e inténtelo de nuevo. </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There are a same folder has existed, please rename it first: <byte value="xd"/>
<byte value="xd"/>
      %1<byte value="xd"/>
<byte value="xd"/>
 or use the following menu to resume this hidden folder to a new location. <byte value="xd"/>
<byte value="xd"/>
      Operate | Resume the Selected Folder</source>
        <translation>Ya existe una carpeta con el mismo nombre; cámbiele antes el nombre: <byte value="xd"/>
<byte value="xd"/>
      %1<byte value="xd"/>
<byte value="xd"/>
 o use el siguiente menú para recuperar esta carpeta oculta en un lugar nuevo. <byte value="xd"/>
<byte value="xd"/>
      Operaciones | Recuperar la carpeta seleccionada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This folder cannot be unhidden now, <byte value="xd"/>
please reboot the computer and try again. </source>
        <translation>Ahora no se puede mostrar esta carpeta; <byte value="xd"/>
reinicie el equipo e inténtelo de nuevo. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If the error continue, please use the menu &quot;Operate | Resume All Hidden Folder&quot;.</source>
        <translation>Si el error persiste, use el menú «Operaciones | Recuperar todas las carpetas ocultas».</translation>
    </message>
</context>
<context>
    <name>bv::HoldingCheck</name>
    <message>
        <location filename="../../hiding/holdingcheck.cpp" line="+45"/>
        <source>The holding folder is not safe to use (%1): %2</source>
        <translation>No es seguro usar la carpeta de resguardo (%1): %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This drive keeps no owners or permissions of its own, and it is mounted so that every account on this computer may write on it, so hidden folders cannot be kept there safely. Mount it with the option umask=022 (or dmask=022), or with uid= set to your account, to change that: %1</source>
        <translation>Esta unidad no guarda propietarios ni permisos propios, y está montada de forma que todas las cuentas de este equipo pueden escribir en ella, así que no se pueden guardar allí carpetas ocultas con seguridad. Para cambiarlo, móntela con la opción umask=022 (o dmask=022), o con uid= igual a su cuenta: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+120"/>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <location line="-118"/>
        <location line="+120"/>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+111"/>
        <source>it is owned by another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>it is open to other users</source>
        <translation>está abierta a otros usuarios</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The top folder of this drive is writable by other users and has no sticky bit, so hidden folders cannot be kept there safely: %1</source>
        <translation>Otros usuarios pueden escribir en la carpeta superior de esta unidad y no tiene el bit sticky, así que no se pueden guardar allí carpetas ocultas con seguridad: %1</translation>
    </message>
</context>
<context>
    <name>bv::Launch</name>
    <message>
        <location filename="../../startup/app/launch.cpp" line="+31"/>
        <source>The request names no folder, so nothing can be hidden or put in the private folders list.</source>
        <translation>La petición no indica ninguna carpeta, así que no se puede ocultar nada ni añadir nada a la lista de carpetas privadas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no folder at %1, so it cannot be hidden or put in the private folders list. It may have been moved, renamed or deleted.</source>
        <translation>No hay ninguna carpeta en %1, así que no se puede ocultar ni añadir a la lista de carpetas privadas. Puede que se haya movido, renombrado o eliminado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Brackenvale has running.    </source>
        <translation>Brackenvale ya se está ejecutando.    </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
</context>
<context>
    <name>bv::Layout</name>
    <message>
        <location filename="../../hiding/layout.cpp" line="+26"/>
        <source>Path not found: the folder is not on a drive</source>
        <translation>No se encontró la ruta: la carpeta no está en ninguna unidad</translation>
    </message>
</context>
<context>
    <name>bv::NewEncryptedFolderForm</name>
    <message>
        <location filename="../../ui/encryptedforms_new.cpp" line="+18"/>
        <source>New Encrypted Folder</source>
        <translation>Nueva carpeta cifrada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the path of the new folder, which must not exist yet, and choose its password.</source>
        <translation>Introduzca la ruta de la carpeta nueva, que aún no debe existir, y elija su contraseña.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Browse…</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password &amp;again:</source>
        <translation>&amp;Repita la contraseña:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Create</source>
        <translation>Cre&amp;ar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Please enter the path of the new encrypted folder.</source>
        <translation>Introduzca la ruta de la carpeta cifrada nueva.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose the folder in which to make the new encrypted folder.</source>
        <translation>Elija la carpeta en la que crear la carpeta cifrada nueva.</translation>
    </message>
</context>
<context>
    <name>bv::OkCancel</name>
    <message>
        <location filename="../../platform/widgets/dialogsupport.cpp" line="+36"/>
        <location filename="../../ui/encryptedforms_key.cpp" line="+55"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>bv::OutcomeWords</name>
    <message>
        <location filename="../../ui/outcomewords.cpp" line="+22"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is in use.</source>
        <translation>%1 está en uso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is in use by %2.</source>
        <translation>%2 está usando %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be moved: %2</source>
        <translation>No se pudo mover %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is taken by another folder of the same name.</source>
        <translation>%1 está ocupado por otra carpeta con el mismo nombre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 stays hidden: its holding entry %2 was hidden from another place.</source>
        <translation>%1 sigue oculta: su entrada de resguardo %2 se ocultó desde otro lugar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
</context>
<context>
    <name>bv::PasswordEntry</name>
    <message>
        <location filename="../../security/dialogs/passwordentry.cpp" line="+6"/>
        <source>Invalid Password, try again!</source>
        <translation>¡Contraseña incorrecta, inténtelo de nuevo!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>bv::RecordMove</name>
    <message>
        <location filename="../../hiding/recordmove.cpp" line="+34"/>
        <source>The list could not be updated, so the folder was moved back and left as it was:</source>
        <translation>No se pudo actualizar la lista, así que la carpeta se devolvió a su sitio y se dejó como estaba:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be updated, and the folder could not be moved back (%1). It is now at:</source>
        <translation>No se pudo actualizar la lista, y la carpeta no se pudo devolver a su sitio (%1). Ahora está en:</translation>
    </message>
</context>
<context>
    <name>bv::RecoveryKeyForm</name>
    <message>
        <location filename="../../ui/encryptedforms_key.cpp" line="-37"/>
        <source>Recovery Key</source>
        <translation>Clave de recuperación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is the recovery key of the encrypted folder %1.</source>
        <translation>Esta es la clave de recuperación de la carpeta cifrada %1.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Write the key down or print it, and keep it apart from this computer.</source>
        <translation>Anote la clave o imprímala, y guárdela lejos de este equipo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With this key the folder opens even if its password is lost.</source>
        <translation>Con esta clave la carpeta se abre aunque se pierda su contraseña.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without both the password and this key, nothing can bring the files back.</source>
        <translation>Sin la contraseña y sin esta clave, nada puede recuperar los archivos.</translation>
    </message>
</context>
<context>
    <name>bv::Remove</name>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="+50"/>
        <source>The folder %1 is no longer in the private folders list, and it stays encrypted at its place. To open it, make an empty folder and run &quot;gocryptfs %1 &lt;empty folder&gt;&quot; with its password.</source>
        <translation>La carpeta %1 ya no está en la lista de carpetas privadas y sigue cifrada en su lugar. Para abrirla, cree una carpeta vacía y ejecute «gocryptfs %1 &lt;carpeta vacía&gt;» con su contraseña.</translation>
    </message>
</context>
<context>
    <name>bv::Repair</name>
    <message>
        <location filename="../../hiding/repair.cpp" line="+69"/>
        <source>%1  (from %2)</source>
        <translation>%1  (de %2)</translation>
    </message>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="+11"/>
        <source>The private folders list has been brought in line with the folders on the disk:</source>
        <translation>La lista de carpetas privadas se ha ajustado a las carpetas del disco:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Now hidden (found in their holding folder):</source>
        <translation>Ahora ocultas (encontradas en su carpeta de resguardo):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now unhidden (found at their place):</source>
        <translation>Ahora visibles (encontradas en su lugar):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Listed again (found in a holding folder without a row):</source>
        <translation>De nuevo en la lista (encontradas en una carpeta de resguardo sin fila en la lista):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resumed by &quot;Resume All Hidden Folders&quot;, which was stopped before it could empty the list (each folder is in the resume folder named):</source>
        <translation>Recuperadas por «Recuperar todas las carpetas ocultas», que se detuvo antes de poder vaciar la lista (cada carpeta está en la carpeta de recuperación indicada):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hidden by another private folders list, so left where they are:</source>
        <translation>Ocultadas por otra lista de carpetas privadas, así que se dejan donde están:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set aside in their holding folder under another name, as another folder stood in their place there:</source>
        <translation>Apartadas en su carpeta de resguardo con otro nombre, porque otra carpeta ocupaba allí su lugar:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted folders left locked, as something else stands at their place (move it away, then unhide them):</source>
        <translation>Carpetas cifradas que siguen bloqueadas, porque otra cosa ocupa su lugar (apártela y después muéstrelas):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If they are yours, use the menu &quot;Operate | Resume All Hidden Folders&quot; to bring them back.</source>
        <translation>Si son suyas, use el menú «Operaciones | Recuperar todas las carpetas ocultas» para recuperarlas.</translation>
    </message>
</context>
<context>
    <name>bv::Resume</name>
    <message>
        <location filename="../../hiding/resume.cpp" line="+85"/>
        <source>The holding folder was replaced while it was being resumed: %1</source>
        <translation>La carpeta de resguardo se sustituyó mientras se recuperaba: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The encrypted folder %1 could not be locked, so its holding folder was not resumed: %2</source>
        <translation>No se pudo bloquear la carpeta cifrada %1, así que su carpeta de resguardo no se recuperó: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The encrypted folder %1 is in use by %2, so it could not be locked and its holding folder was not resumed.</source>
        <translation>La carpeta cifrada %1 está en uso por %2, así que no se pudo bloquear y su carpeta de resguardo no se recuperó.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_resume.cpp" line="+7"/>
        <source>Resume Failed</source>
        <translation>Falló la recuperación</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+17"/>
        <source>Resume</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume Folders</source>
        <translation>Recuperar carpetas</translation>
    </message>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="-87"/>
        <source>This operation will search all drives to find the hidden folders, <byte value="xd"/>
<byte value="xd"/>
resume them to the folder: <byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;     <byte value="xd"/>
<byte value="xd"/>
which is located at the root directory of each drive.</source>
        <translation>Esta operación buscará las carpetas ocultas en todas las unidades <byte value="xd"/>
<byte value="xd"/>
y las recuperará en la carpeta: <byte value="xd"/>
<byte value="xd"/>
«%1»     <byte value="xd"/>
<byte value="xd"/>
situada en la carpeta raíz de cada unidad.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to continue ?</source>
        <translation>¿Quiere continuar?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This program will resume the hidden folder to a new location:</source>
        <translation>Este programa recuperará la carpeta oculta en un lugar nuevo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to continue?</source>
        <translation>¿Quiere continuar?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resume this following folder failed:</source>
        <translation>No se pudo recuperar la siguiente carpeta:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>These resumed folders are encrypted, and they stay encrypted as they were:%1To open one, make an empty folder and run &quot;gocryptfs &lt;folder&gt; &lt;empty folder&gt;&quot; with its password.</source>
        <translation>Estas carpetas recuperadas están cifradas y siguen cifradas como estaban:%1Para abrir una, cree una carpeta vacía y ejecute «gocryptfs &lt;carpeta&gt; &lt;carpeta vacía&gt;» con su contraseña.</translation>
    </message>
</context>
<context>
    <name>bv::UnlockEncryptedForm</name>
    <message>
        <location filename="../../ui/encryptedforms_unlock.cpp" line="+19"/>
        <source>Unlock Encrypted Folder</source>
        <translation>Desbloquear carpeta cifrada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the password of the encrypted folder %1 at %2.</source>
        <translation>Introduzca la contraseña de la carpeta cifrada %1 en %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remember in the keyring</source>
        <translation>&amp;Recordar en el depósito de claves</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Unlock</source>
        <translation>&amp;Desbloquear</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter the password.</source>
        <translation>Introduzca la contraseña.</translation>
    </message>
</context>
<context>
    <name>bv::WalkLock</name>
    <message>
        <location filename="../../hiding/walklock.cpp" line="-9"/>
        <source>The lock file %1 cannot be made, so no folders are hidden or unhidden all at once now. Take away what stands under that name and try again.</source>
        <translation>No se puede crear el archivo de bloqueo %1, así que ahora no se ocultan ni se muestran todas las carpetas a la vez. Quite lo que haya con ese nombre e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>bv::Watch</name>
    <message>
        <location filename="../../startup/app/watch.cpp" line="+40"/>
        <source>These listed folders are in use or could not be hidden, so they stay visible:</source>
        <translation>Estas carpetas de la lista están en uso o no se pudieron ocultar, así que siguen visibles:</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Folders left in view</source>
        <translation>Carpetas que siguen visibles</translation>
    </message>
    <message>
        <location filename="../../startup/watchoption.cpp" line="+80"/>
        <source>The file %1 could not be removed.</source>
        <translation>No se pudo eliminar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>bv::WindowTitles</name>
    <message>
        <location filename="../../startup/state.h" line="+30"/>
        <source>Free Brackenvale  12.03</source>
        <translation>Free Brackenvale  12.03</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Login to Brackenvale</source>
        <translation> Iniciar sesión en Brackenvale</translation>
    </message>
</context>
<context>
    <name>bv::frmChangePassword</name>
    <message>
        <location filename="../../security/dialogs/frmchangepassword.cpp" line="-46"/>
        <source>  Master Password Setting</source>
        <translation>  Configuración de la contraseña maestra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Choose a New Password:</source>
        <translation>Elija una contraseña nueva:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Password:</source>
        <translation>Contraseña &amp;nueva:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Confirm:</source>
        <translation>&amp;Confirmar:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Password can not be empty. </source>
        <translation>La contraseña no puede estar vacía. </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Your new password entries did not match. </source>
        <translation>Las contraseñas nuevas introducidas no coinciden. </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change Password Failure.   </source>
        <translation>No se pudo cambiar la contraseña.   </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have successfully chosen a new Password. </source>
        <translation>Ha elegido una contraseña nueva correctamente. </translation>
    </message>
</context>
<context>
    <name>bv::frmLogin</name>
    <message>
        <location filename="../../security/dialogs/frmlogin.cpp" line="+29"/>
        <source>Enter Password:</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>( Default password is:  47251 )</source>
        <translation>( La contraseña predeterminada es:  47251 )</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> How to use this software </source>
        <translation> Cómo usar este programa </translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Can not open help file !</source>
        <translation>¡No se puede abrir el archivo de ayuda!</translation>
    </message>
</context>
<context>
    <name>bv::frmLogin2</name>
    <message>
        <location filename="../../security/dialogs/frmlogin2.cpp" line="+22"/>
        <source>Hide Folder</source>
        <translation>Ocultar carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to Brackenvale:</source>
        <translation>Inicie sesión en Brackenvale:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>( Default password is:  47251 )</source>
        <translation>( La contraseña predeterminada es:  47251 )</translation>
    </message>
</context>
<context>
    <name>bv::frmLogin3</name>
    <message>
        <location filename="../../security/dialogs/frmlogin3.cpp" line="+19"/>
        <source>Validate Password</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the backup file&apos;s Password:</source>
        <translation>Introduzca la contraseña del archivo de copia de seguridad:</translation>
    </message>
</context>
<context>
    <name>bv::fs</name>
    <message>
        <location filename="../../platform/writefile.cpp" line="+20"/>
        <source>A folder stands at %1, where a file belongs, so the file was not written. Move the folder away and try again.</source>
        <translation>Hay una carpeta en %1, donde corresponde un archivo, así que el archivo no se escribió. Aparte la carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written: %2.</source>
        <translation>No se pudo escribir el archivo %1: %2.</translation>
    </message>
</context>
<context>
    <name>bv::integrate</name>
    <message>
        <location filename="../../contextmenu/integrate/entries.cpp" line="+176"/>
        <source>Could not create the folder of %1</source>
        <translation>No se pudo crear la carpeta de %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: already in place: %2</source>
        <translation>%1: ya está en su sitio: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: installed %2</source>
        <translation>%1: se instaló %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: removed %2</source>
        <translation>%1: se quitó %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: could not remove %2</source>
        <translation>%1: no se pudo quitar %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+69"/>
        <source>Thunar: could not read %1: %2</source>
        <translation>Thunar: no se pudo leer %1: %2</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+29"/>
        <source>Thunar: %1 left unchanged, it cannot be read (%2)</source>
        <translation>Thunar: %1 se deja sin cambios, no se puede leer (%2)</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Thunar: already in place: %1</source>
        <translation>Thunar: ya está en su sitio: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thunar: added two actions to %1</source>
        <translation>Thunar: se añadieron dos acciones a %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Thunar: took our actions out of %1</source>
        <translation>Thunar: se quitaron nuestras acciones de %1</translation>
    </message>
    <message>
        <location filename="../../contextmenu/integrate/main.cpp" line="+14"/>
        <source>Usage: brackenvale-integrate [--remove]
Puts the context-menu entries &quot;Hide with Brackenvale&quot; and &quot;Open Brackenvale&quot;
for one selected folder in place for the current user, in GNOME Files and
Caja (scripts), Thunar (custom actions) and, where the system-wide ones are
not found, Dolphin and Nemo.

  --remove   take these entries away again
  --help     show this text
</source>
        <translation>Uso: brackenvale-integrate [--remove]
Instala para el usuario actual las entradas del menú contextual «Ocultar con
Brackenvale» y «Abrir Brackenvale» para una carpeta seleccionada, en Archivos
de GNOME y Caja (scripts), Thunar (acciones personalizadas) y, donde no se
encuentran las del sistema, Dolphin y Nemo.

  --remove   quita de nuevo estas entradas
  --help     muestra este texto
</translation>
    </message>
</context>
<context>
    <name>bv::main</name>
    <message>
        <location filename="../../startup/app/main.cpp" line="+30"/>
        <source>Usage: brackenvale
       brackenvale &lt;folder&gt;..L
       brackenvale &lt;folder&gt;..O
Hides folders behind a master password.

Without arguments the program asks for the master password and shows the
list of private folders. &quot;&lt;folder&gt;..L&quot; asks for the password and offers to
hide that folder; &quot;&lt;folder&gt;..O&quot; starts the program as without arguments.
These two are what the file manager&apos;s context menu runs.

  --watch     hide all listed folders whenever the screen locks (started by
              the session while Operate | Hide All When the Screen Locks is on)
  --help      show this text
  --version   show the version
</source>
        <translation>Uso: brackenvale
     brackenvale &lt;carpeta&gt;..L
     brackenvale &lt;carpeta&gt;..O
Oculta carpetas tras una contraseña maestra.

Sin argumentos, el programa pide la contraseña maestra y muestra la lista
de carpetas privadas. «&lt;carpeta&gt;..L» pide la contraseña y ofrece ocultar
esa carpeta; «&lt;carpeta&gt;..O» inicia el programa como sin argumentos.
Estas dos son las que ejecuta el menú contextual del gestor de archivos.

  --watch     oculta todas las carpetas de la lista al bloquearse la pantalla (lo
              inicia la sesión con Operaciones | Ocultar todas al bloquearse la pantalla)
  --help      muestra este texto
  --version   muestra la versión
</translation>
    </message>
</context>
<context>
    <name>bv::shell</name>
    <message>
        <location filename="../../platform/widgets/pickers.cpp" line="+87"/>
        <source>The desktop&apos;s opener stopped before it could open it.</source>
        <translation>El programa de apertura del escritorio se detuvo antes de poder abrirlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop could not find it.</source>
        <translation>El escritorio no lo encontró.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+43"/>
        <source>No program is set up on this desktop to open it.</source>
        <translation>No hay ningún programa configurado en este escritorio para abrirlo.</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>The program that opens it on this desktop failed (status %1).</source>
        <translation>Falló el programa que lo abre en este escritorio (estado %1).</translation>
    </message>
</context>
</TS>
