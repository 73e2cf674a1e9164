<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Dieser Ordner kann nicht versteckt werden, weil er ein Unterordner von <byte value="xd"/>
<byte value="xd"/>
„%1“<byte value="xd"/>
<byte value="xd"/>
ist, der bereits in der Liste der privaten Ordner steht. <byte value="xd"/>
<byte value="xd"/>
Entfernen Sie zuerst den übergeordneten Ordner aus der Liste der privaten Ordner.   </translation>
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
        <translation>Dieser Ordner kann nicht versteckt werden, weil er den Ordner <byte value="xd"/>
<byte value="xd"/>
„%1“<byte value="xd"/>
<byte value="xd"/>
enthält, der bereits in der Liste der privaten Ordner steht. <byte value="xd"/>
<byte value="xd"/>
Entfernen Sie zuerst den Unterordner aus der Liste der privaten Ordner.   </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This is a holding folder of hidden folders, or lies inside one, so it cannot be listed: </source>
        <translation>Dies ist ein Aufbewahrungsordner für versteckte Ordner oder liegt in einem solchen, daher kann er nicht in die Liste aufgenommen werden: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This folder keeps the private folders list, or lies inside it, so it cannot be listed: </source>
        <translation>Dieser Ordner enthält die Liste der privaten Ordner oder liegt darin, daher kann er nicht in die Liste aufgenommen werden: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of this folder, or of a folder above it, is not UTF-8 text, so it cannot be listed: </source>
        <translation>Der Name dieses Ordners oder eines darüberliegenden Ordners ist kein UTF-8-Text, daher kann er nicht in die Liste aufgenommen werden: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of this folder is longer than the system allows, so it cannot be listed: </source>
        <translation>Der Pfad dieses Ordners ist länger, als das System erlaubt, daher kann er nicht in die Liste aufgenommen werden: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no folder at this place (it was moved, renamed or deleted), so it cannot be hidden: </source>
        <translation>An dieser Stelle gibt es keinen Ordner (er wurde verschoben, umbenannt oder gelöscht), daher kann er nicht versteckt werden: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This place is already in the private folders list, so a new folder cannot be made there: </source>
        <translation>Diese Stelle steht bereits in der Liste der privaten Ordner, daher kann dort kein neuer Ordner angelegt werden: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a file, not a folder, so it cannot be hidden: </source>
        <translation>Dies ist eine Datei, kein Ordner, daher kann sie nicht versteckt werden: </translation>
    </message>
</context>
<context>
    <name>bv::Backup</name>
    <message>
        <location filename="../../store/backup.cpp" line="+23"/>
        <source>The file is not a Brackenvale backup: %1</source>
        <translation>Die Datei ist keine Brackenvale-Sicherung: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it holds no master password.</source>
        <translation>sie enthält kein Master-Passwort.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>it holds a %1 of its own, &quot;%2&quot;.</source>
        <translation>sie enthält ein eigenes Element vom Typ %1, „%2“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its table %1 has a column of its own, &quot;%2&quot;.</source>
        <translation>ihre Tabelle %1 hat eine eigene Spalte, „%2“.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>it is not a regular file.</source>
        <translation>sie ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The backup file changed after its password was entered.</source>
        <translation>Die Sicherungsdatei wurde verändert, nachdem ihr Passwort eingegeben wurde.</translation>
    </message>
</context>
<context>
    <name>bv::ChangeEncryptedPasswordForm</name>
    <message>
        <location filename="../../ui/encryptedforms_change.cpp" line="+17"/>
        <source>Change Encrypted Folder Password</source>
        <translation>Passwort des verschlüsselten Ordners ändern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the password of the encrypted folder %1, then its new password twice.</source>
        <translation>Geben Sie das Passwort des verschlüsselten Ordners %1 ein, dann zweimal sein neues Passwort.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New password &amp;again:</source>
        <translation>Neues Passwort &amp;wiederholen:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please enter the password the folder has now.</source>
        <translation>Bitte geben Sie das jetzige Passwort des Ordners ein.</translation>
    </message>
</context>
<context>
    <name>bv::CommandLine</name>
    <message>
        <location filename="../../startup/commandline.cpp" line="+75"/>
        <source>The documents folder cannot be found.</source>
        <translation>Der Ordner „Dokumente“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>bv::DialogEmail</name>
    <message>
        <location filename="../../ui/dialogemail.cpp" line="+29"/>
        <source> Customer Support</source>
        <translation> Kundendienst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you have any further questions, Please direct questions to :</source>
        <translation>Wenn Sie weitere Fragen haben, richten Sie diese bitte an:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Copy Email Address</source>
        <translation>E-Mail-Adresse kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>bv::DialogLocked</name>
    <message>
        <location filename="../../contextmenu/dialoglocked.cpp" line="+49"/>
        <source>Succeed</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The follwoing folder <byte value="xd"/>
has been hidden.</source>
        <translation>Der folgende Ordner <byte value="xd"/>
wurde versteckt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Please select a folder on %1   </source>
        <translation>Bitte wählen Sie einen Ordner auf %1   </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>bv::EncryptedDialogs</name>
    <message>
        <location filename="../../ui/encrypteddialogs.cpp" line="+55"/>
        <source>Please enter a password.</source>
        <translation>Bitte geben Sie ein Passwort ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The two passwords are not the same. Please type the same password twice.</source>
        <translation>Die beiden Passwörter stimmen nicht überein. Bitte geben Sie zweimal dasselbe Passwort ein.</translation>
    </message>
</context>
<context>
    <name>bv::EntryOrigin</name>
    <message>
        <location filename="../../hiding/entryorigin.cpp" line="+70"/>
        <source>%1  (its holding folder names %2)</source>
        <translation>%1  (sein Aufbewahrungsordner nennt %2)</translation>
    </message>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="-152"/>
        <source>The hidden folder %1 was hidden from %2 by another private folders list, so this list does not move it to %3. It stays where it is.</source>
        <translation>Der versteckte Ordner %1 wurde von einer anderen Liste privater Ordner aus %2 versteckt, daher verschiebt diese Liste ihn nicht nach %3. Er bleibt, wo er ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The hidden folder %1 was hidden from %2, but the private folders list names %3 as its place, so it is not moved there. It stays where it is; if the list was restored from a backup, that backup may have been changed.</source>
        <translation>Der versteckte Ordner %1 wurde aus %2 versteckt, aber die Liste der privaten Ordner nennt %3 als seinen Ort, daher wird er nicht dorthin verschoben. Er bleibt, wo er ist; falls die Liste aus einer Sicherung wiederhergestellt wurde, wurde diese Sicherung möglicherweise verändert.</translation>
    </message>
</context>
<context>
    <name>bv::Errors</name>
    <message>
        <location filename="../../platform/database.cpp" line="+123"/>
        <source>The changes were lost: the connection closed before they were committed.</source>
        <translation>Die Änderungen gingen verloren: Die Verbindung wurde geschlossen, bevor sie gespeichert waren.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Object invalid or no longer set.</source>
        <translation>Objekt ungültig oder nicht mehr gesetzt.</translation>
    </message>
    <message>
        <location filename="../../platform/databasecopy.cpp" line="+153"/>
        <source>The copy could not leave its write-ahead log.</source>
        <translation>Die Kopie konnte ihr Write-Ahead-Protokoll nicht verlassen.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The database file is damaged: %1</source>
        <translation>Die Datenbankdatei ist beschädigt: %1</translation>
    </message>
    <message>
        <location filename="../../platform/recordset.cpp" line="+59"/>
        <location line="+15"/>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+18"/>
        <location line="+15"/>
        <source>Item not found in this collection.</source>
        <translation>Element in dieser Auflistung nicht gefunden.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+29"/>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update oder CancelUpdate ohne AddNew oder Edit.</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+9"/>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <location filename="../../security/cipher.cpp" line="+42"/>
        <location filename="../../security/scramble.cpp" line="+51"/>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../security/classsc4.cpp" line="+147"/>
        <location filename="../../security/scramble.cpp" line="-13"/>
        <location filename="../../ui/foldergrid.cpp" line="+41"/>
        <location line="+5"/>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <location filename="../../security/dialogs/frmchangepassword.cpp" line="+71"/>
        <location filename="../../security/dialogs/passwordentry.cpp" line="+28"/>
        <location filename="../../ui/formlocker.cpp" line="+318"/>
        <source>Object variable not set</source>
        <translation>Objektvariable nicht festgelegt</translation>
    </message>
    <message>
        <location filename="../../security/scramble.cpp" line="-10"/>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location filename="../../store/masterpassword.cpp" line="+88"/>
        <source>Invalid use of Null</source>
        <translation>Unzulässige Verwendung von Null</translation>
    </message>
</context>
<context>
    <name>bv::FolderStore</name>
    <message>
        <location filename="../../store/folderdb.cpp" line="+38"/>
        <source>The file is empty, or it is not a private folders list.</source>
        <translation>Die Datei ist leer oder keine Liste privater Ordner.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The private folders list cannot be read:</source>
        <translation>Die Liste der privaten Ordner kann nicht gelesen werden:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is wrong: %1</source>
        <translation>Was nicht stimmt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is left as it is. Move it to another folder and start Brackenvale again to begin a new list; then bring back your list with File | Restore from a backup, or your hidden folders with Operate | Resume All Hidden Folders.</source>
        <translation>Die Datei bleibt, wie sie ist. Verschieben Sie sie in einen anderen Ordner und starten Sie Brackenvale erneut, um eine neue Liste zu beginnen; holen Sie dann Ihre Liste mit „Datei | Wiederherstellen“ aus einer Sicherung zurück oder Ihre versteckten Ordner mit „Aktionen | Alle versteckten Ordner retten“.</translation>
    </message>
</context>
<context>
    <name>bv::FormLocker</name>
    <message>
        <location filename="../../platform/widgets/help.cpp" line="+43"/>
        <location filename="../../ui/formlocker_help.cpp" line="+28"/>
        <location line="+9"/>
        <source>Can not open help file !</source>
        <translation>Die Hilfedatei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <location filename="../../ui/foldercommands.cpp" line="+28"/>
        <location filename="../../ui/formlocker_backup.cpp" line="+124"/>
        <location filename="../../ui/formlocker_encrypted.cpp" line="+78"/>
        <location filename="../../ui/formlocker_watch.cpp" line="+37"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please select a folder in the %1 drive.   </source>
        <translation>Bitte wählen Sie einen Ordner auf dem Laufwerk %1.   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This folder has exist in the private folders list.  </source>
        <translation>Dieser Ordner steht bereits in der Liste der privaten Ordner.  </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select source folder:</source>
        <translation>Bitte wählen Sie den Quellordner:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please select a folder to be delete.  </source>
        <translation>Bitte wählen Sie einen Ordner zum Entfernen aus.  </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location line="+11"/>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+36"/>
        <source>Please first unhide this folder.  </source>
        <translation>Bitte machen Sie diesen Ordner zuerst sichtbar.  </translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Are you sure want to remove the folder &apos;%1&apos; from private folders list ?</source>
        <translation>Möchten Sie den Ordner „%1“ wirklich aus der Liste der privaten Ordner entfernen?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please select folder to be open on the privete folders list</source>
        <translation>Bitte wählen Sie in der Liste der privaten Ordner den Ordner, der geöffnet werden soll</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder could not be opened:</source>
        <translation>Der Ordner konnte nicht geöffnet werden:</translation>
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
        <translation>Tipps:<byte value="xd"/>
<byte value="xd"/>
Free Brackenvale hat eine Rettungsfunktion, <byte value="xd"/>
mit der sich die Ordner zurückholen lassen, <byte value="xd"/>
falls das System beschädigt wurde <byte value="xd"/>
und die Angaben zu den versteckten Ordnern <byte value="xd"/>
verloren sind. Klicken Sie einfach im Menü auf <byte value="xd"/>
„Aktionen --&gt; <byte value="xd"/>
Alle versteckten Ordner retten“.<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&gt;&gt; How to use ?</source>
        <translation>&gt;&gt; Wie wird es benutzt?</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_warning.cpp" line="+16"/>
        <source>The initial password is still in use: anyone who reads it on the login window can open this list. Change it with File | Change Password.</source>
        <translation>Das vorgegebene Passwort ist noch in Gebrauch: Wer es im Anmeldefenster liest, kann diese Liste öffnen. Ändern Sie es unter Datei | Passwort ändern.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker.cpp" line="+37"/>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_backup.cpp" line="-100"/>
        <source>Brackenvale Backup File (.prv)</source>
        <translation>Brackenvale-Sicherungsdatei (.prv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Over Write</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WARNING !!</source>
        <translation>WARNUNG!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will overwrite the current folder hide information. </source>
        <translation>Dieser Vorgang überschreibt die aktuellen Versteckinformationen der Ordner. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The master Password will also be replaced.</source>
        <translation>Auch das Master-Passwort wird ersetzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restored list names other places for these hidden folders than their holding folders do. They stay hidden where they are, and Unhide leaves them there:</source>
        <translation>Die wiederhergestellte Liste nennt für diese versteckten Ordner andere Orte als ihre Aufbewahrungsordner. Sie bleiben versteckt, wo sie sind, und „Sichtbar machen“ lässt sie dort:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please enter the backup file name.</source>
        <translation>Bitte geben Sie den Namen der Sicherungsdatei ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination file has existed, do you want to overwrite it ? </source>
        <translation>Die Zieldatei ist bereits vorhanden. Möchten Sie sie überschreiben? </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folder hide information had been backed up to &quot;%1&quot;</source>
        <translation>Die Versteckinformationen der Ordner wurden in „%1“ gesichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Succeed !</source>
        <translation>Sicherung erfolgreich!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the backup file name</source>
        <translation>Bitte geben Sie den Namen der Sicherungsdatei ein</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Folder hide information and password have been restored. </source>
        <translation>Die Versteckinformationen der Ordner und das Passwort wurden wiederhergestellt. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Succeed!</source>
        <translation>Wiederherstellung erfolgreich!</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_buttons.cpp" line="+53"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide</source>
        <translation>Verstecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide</source>
        <translation>Sichtbar machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide All</source>
        <translation>Alle verstecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide All</source>
        <translation>Alle sichtbar machen</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Open the selected folder.</source>
        <translation>Den ausgewählten Ordner öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the selected folder: %1</source>
        <translation>Den ausgewählten Ordner öffnen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the selected folder from private folders list.</source>
        <translation>Den ausgewählten Ordner aus der Liste der privaten Ordner entfernen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the selected folder &apos;%1&apos; from private folders list.</source>
        <translation>Den ausgewählten Ordner „%1“ aus der Liste der privaten Ordner entfernen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide the selected folder, it will not visible in the file manager</source>
        <translation>Den ausgewählten Ordner verstecken, er ist dann in der Dateiverwaltung nicht mehr zu sehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide the selected folder, it will visible in the file manager</source>
        <translation>Den ausgewählten Ordner sichtbar machen, er ist dann in der Dateiverwaltung wieder zu sehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a folder to private folders list.</source>
        <translation>Einen Ordner zur Liste der privaten Ordner hinzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all folders in the private folders list.</source>
        <translation>Alle Ordner in der Liste der privaten Ordner verstecken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide all folders in the private folders list.</source>
        <translation>Alle Ordner in der Liste der privaten Ordner sichtbar machen.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_encrypted.cpp" line="-13"/>
        <source>New Encrypted Folder</source>
        <translation>Neuer verschlüsselter Ordner</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please select an encrypted folder in the private folders list.</source>
        <translation>Bitte wählen Sie einen verschlüsselten Ordner in der Liste der privaten Ordner.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change Encrypted Folder Password</source>
        <translation>Passwort des verschlüsselten Ordners ändern</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_grid.cpp" line="+171"/>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unhidden</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encrypted</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_help.cpp" line="+8"/>
        <source>The page could not be opened:</source>
        <translation>Die Seite konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keeps your private folders out of sight, behind one master password.</source>
        <translation>Hält Ihre privaten Ordner hinter einem Master-Passwort verborgen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code: %1</source>
        <translation>Quellcode: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Customer Support:</source>
        <translation>Kundendienst:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail:  %1</source>
        <translation>E-Mail:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web site:  %1</source>
        <translation>Website:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone:  %1</source>
        <translation>Telefon:  %1</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_menu.cpp" line="+26"/>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup Folder Hide Information</source>
        <translation>Versteckinformationen sichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Encrypted Folder…</source>
        <translation>Neuer verschlüsselter Ordner …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hide the Selected Folder</source>
        <translation>Ausgewählten Ordner verstecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide the Selected Folder</source>
        <translation>Ausgewählten Ordner sichtbar machen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open the Selected Folder</source>
        <translation>Ausgewählten Ordner öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a Folder to Private Folders List</source>
        <translation>Ordner zur Liste der privaten Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the Selected Folder from Private Folders List   </source>
        <translation>Ausgewählten Ordner aus der Liste der privaten Ordner entfernen   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide All Folders</source>
        <translation>Alle Ordner verstecken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide All Folders   </source>
        <translation>Alle Ordner sichtbar machen   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Encrypted Folder Password…</source>
        <translation>Passwort des verschlüsselten Ordners ändern …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume the Selected Folder</source>
        <translation>Ausgewählten Ordner retten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume All Hidden Folders</source>
        <translation>Alle versteckten Ordner retten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide All When the Screen Locks</source>
        <translation>Alle verstecken, wenn der Bildschirm gesperrt wird</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customer Support</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go To Our Website</source>
        <translation>Zu unserer Website</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Über Brackenvale</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Operate</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hides every listed folder when the screen locks, before the computer sleeps and when you log out, and then closes Brackenvale&apos;s windows, so the list asks for the master password again.</source>
        <translation>Versteckt jeden Ordner der Liste, wenn der Bildschirm gesperrt wird, bevor der Rechner in den Ruhezustand geht und wenn Sie sich abmelden, und schließt dann die Fenster von Brackenvale, sodass die Liste wieder nach dem Master-Passwort fragt.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_resume.cpp" line="+18"/>
        <source>The resume folder could not be opened:</source>
        <translation>Der Rettungsordner konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_watch.cpp" line="-3"/>
        <source>The entry that starts the watcher with every session could not be written or removed.

%1</source>
        <translation>Der Eintrag, der die Überwachung mit jeder Sitzung startet, konnte nicht geschrieben oder entfernt werden.

%1</translation>
    </message>
</context>
<context>
    <name>bv::HelpWindow</name>
    <message>
        <location filename="../../platform/widgets/helpwindow.cpp" line="+53"/>
        <source>Brackenvale Help</source>
        <translation>Brackenvale-Hilfe</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The folder for temporary files cannot be found</source>
        <translation>Der Ordner für temporäre Dateien wurde nicht gefunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The help window&apos;s working folder cannot be made: %1</source>
        <translation>Der Arbeitsordner des Hilfefensters kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>bv::HideCommands</name>
    <message>
        <location filename="../../hiding/walklock.cpp" line="+40"/>
        <source>Another process of the program is hiding or unhiding all folders; please try again when it is done.</source>
        <translation>Ein anderer Prozess des Programms versteckt gerade alle Ordner oder macht sie sichtbar; bitte versuchen Sie es erneut, wenn er fertig ist.</translation>
    </message>
    <message>
        <location filename="../../ui/outcomewords.cpp" line="+167"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These folders were found neither at their place nor in their holding folder, so the list keeps their state: </source>
        <translation>Diese Ordner wurden weder an ihrem Ort noch in ihrem Aufbewahrungsordner gefunden, daher behält die Liste ihren Zustand bei: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check that their drive is plugged in and mounted, then try again.</source>
        <translation>Prüfen Sie, ob ihr Laufwerk angeschlossen und eingehängt ist, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>bv::HideFolder</name>
    <message>
        <location filename="../../hiding/hidefolder.cpp" line="+70"/>
        <source>The holding entry of this folder holds a folder hidden by another private folders list, which is left as it is: %1</source>
        <translation>Der Aufbewahrungseintrag dieses Ordners enthält einen Ordner, der von einer anderen Liste privater Ordner versteckt wurde; er bleibt, wie er ist: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>This is a symbolic link; hide the folder it points to instead: %1</source>
        <translation>Dies ist eine symbolische Verknüpfung; verstecken Sie stattdessen den Ordner, auf den sie zeigt: %1</translation>
    </message>
    <message>
        <location filename="../../ui/outcomewords.cpp" line="-157"/>
        <source>Held open by:</source>
        <translation>Geöffnet von:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+89"/>
        <source>(ended)</source>
        <translation>(beendet)</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A program holds a file whose path is too long to check: %1 (%2)</source>
        <translation>Ein Programm hält eine Datei geöffnet, deren Pfad zu lang für eine Prüfung ist: %1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>One or more files in this folder is in using, <byte value="xd"/>
this folder cannot be hidden now, <byte value="xd"/>
please reboot the computer and try again. </source>
        <translation>Eine oder mehrere Dateien in diesem Ordner werden gerade benutzt, <byte value="xd"/>
der Ordner kann jetzt nicht versteckt werden. <byte value="xd"/>
Bitte starten Sie den Rechner neu und versuchen Sie es erneut. </translation>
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
        <translation>Es gibt bereits einen Ordner mit demselben Namen, bitte benennen Sie ihn zuerst um: <byte value="xd"/>
<byte value="xd"/>
      %1<byte value="xd"/>
<byte value="xd"/>
 oder holen Sie diesen versteckten Ordner mit dem folgenden Menüeintrag an einen neuen Ort zurück: <byte value="xd"/>
<byte value="xd"/>
      Aktionen | Ausgewählten Ordner retten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This folder cannot be unhidden now, <byte value="xd"/>
please reboot the computer and try again. </source>
        <translation>Dieser Ordner kann jetzt nicht sichtbar gemacht werden. <byte value="xd"/>
Bitte starten Sie den Rechner neu und versuchen Sie es erneut. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If the error continue, please use the menu &quot;Operate | Resume All Hidden Folder&quot;.</source>
        <translation>Falls der Fehler weiterhin auftritt, verwenden Sie bitte den Menüeintrag „Aktionen | Alle versteckten Ordner retten“.</translation>
    </message>
</context>
<context>
    <name>bv::HoldingCheck</name>
    <message>
        <location filename="../../hiding/holdingcheck.cpp" line="+45"/>
        <source>The holding folder is not safe to use (%1): %2</source>
        <translation>Der Aufbewahrungsordner kann nicht sicher verwendet werden (%1): %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This drive keeps no owners or permissions of its own, and it is mounted so that every account on this computer may write on it, so hidden folders cannot be kept there safely. Mount it with the option umask=022 (or dmask=022), or with uid= set to your account, to change that: %1</source>
        <translation>Dieses Laufwerk speichert keine eigenen Besitzer oder Zugriffsrechte und ist so eingehängt, dass jedes Benutzerkonto auf diesem Rechner darauf schreiben darf, daher können versteckte Ordner dort nicht sicher aufbewahrt werden. Hängen Sie es mit der Option umask=022 (oder dmask=022) oder mit uid= auf Ihr Benutzerkonto gesetzt ein, um das zu ändern: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+120"/>
        <source>it is a symbolic link</source>
        <translation>er ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <location line="-118"/>
        <location line="+120"/>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+111"/>
        <source>it is owned by another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>it is open to other users</source>
        <translation>er ist für andere Benutzer offen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The top folder of this drive is writable by other users and has no sticky bit, so hidden folders cannot be kept there safely: %1</source>
        <translation>Der oberste Ordner dieses Laufwerks ist für andere Benutzer beschreibbar und hat kein Sticky-Bit, daher können versteckte Ordner dort nicht sicher aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>bv::Launch</name>
    <message>
        <location filename="../../startup/app/launch.cpp" line="+31"/>
        <source>The request names no folder, so nothing can be hidden or put in the private folders list.</source>
        <translation>Die Anfrage nennt keinen Ordner, daher kann nichts versteckt oder in die Liste der privaten Ordner aufgenommen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no folder at %1, so it cannot be hidden or put in the private folders list. It may have been moved, renamed or deleted.</source>
        <translation>Unter %1 gibt es keinen Ordner, daher kann er nicht versteckt oder in die Liste der privaten Ordner aufgenommen werden. Er wurde möglicherweise verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Brackenvale has running.    </source>
        <translation>Brackenvale läuft bereits.    </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running</source>
        <translation>Läuft bereits</translation>
    </message>
</context>
<context>
    <name>bv::Layout</name>
    <message>
        <location filename="../../hiding/layout.cpp" line="+26"/>
        <source>Path not found: the folder is not on a drive</source>
        <translation>Pfad nicht gefunden: Der Ordner liegt auf keinem Laufwerk</translation>
    </message>
</context>
<context>
    <name>bv::NewEncryptedFolderForm</name>
    <message>
        <location filename="../../ui/encryptedforms_new.cpp" line="+18"/>
        <source>New Encrypted Folder</source>
        <translation>Neuer verschlüsselter Ordner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the path of the new folder, which must not exist yet, and choose its password.</source>
        <translation>Geben Sie den Pfad des neuen Ordners ein, der noch nicht vorhanden sein darf, und wählen Sie sein Passwort.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Browse…</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password &amp;again:</source>
        <translation>Passwort &amp;wiederholen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Please enter the path of the new encrypted folder.</source>
        <translation>Bitte geben Sie den Pfad des neuen verschlüsselten Ordners ein.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose the folder in which to make the new encrypted folder.</source>
        <translation>Wählen Sie den Ordner, in dem der neue verschlüsselte Ordner angelegt werden soll.</translation>
    </message>
</context>
<context>
    <name>bv::OkCancel</name>
    <message>
        <location filename="../../platform/widgets/dialogsupport.cpp" line="+36"/>
        <location filename="../../ui/encryptedforms_key.cpp" line="+55"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>%1 wird gerade benutzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is in use by %2.</source>
        <translation>%1 wird gerade von %2 benutzt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be moved: %2</source>
        <translation>%1 konnte nicht verschoben werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is taken by another folder of the same name.</source>
        <translation>%1 ist von einem anderen Ordner mit demselben Namen belegt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 stays hidden: its holding entry %2 was hidden from another place.</source>
        <translation>%1 bleibt versteckt: Sein Aufbewahrungseintrag %2 wurde von einem anderen Ort aus versteckt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>bv::PasswordEntry</name>
    <message>
        <location filename="../../security/dialogs/passwordentry.cpp" line="+6"/>
        <source>Invalid Password, try again!</source>
        <translation>Ungültiges Passwort, bitte versuchen Sie es erneut!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>bv::RecordMove</name>
    <message>
        <location filename="../../hiding/recordmove.cpp" line="+34"/>
        <source>The list could not be updated, so the folder was moved back and left as it was:</source>
        <translation>Die Liste konnte nicht aktualisiert werden, daher wurde der Ordner zurückverschoben und so belassen, wie er war:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be updated, and the folder could not be moved back (%1). It is now at:</source>
        <translation>Die Liste konnte nicht aktualisiert werden, und der Ordner konnte nicht zurückverschoben werden (%1). Er liegt jetzt hier:</translation>
    </message>
</context>
<context>
    <name>bv::RecoveryKeyForm</name>
    <message>
        <location filename="../../ui/encryptedforms_key.cpp" line="-37"/>
        <source>Recovery Key</source>
        <translation>Wiederherstellungsschlüssel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is the recovery key of the encrypted folder %1.</source>
        <translation>Dies ist der Wiederherstellungsschlüssel des verschlüsselten Ordners %1.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Write the key down or print it, and keep it apart from this computer.</source>
        <translation>Schreiben Sie den Schlüssel auf oder drucken Sie ihn aus, und bewahren Sie ihn getrennt von diesem Rechner auf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With this key the folder opens even if its password is lost.</source>
        <translation>Mit diesem Schlüssel lässt sich der Ordner auch dann öffnen, wenn sein Passwort verloren ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without both the password and this key, nothing can bring the files back.</source>
        <translation>Ohne das Passwort und ohne diesen Schlüssel kann nichts die Dateien zurückbringen.</translation>
    </message>
</context>
<context>
    <name>bv::Remove</name>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="+50"/>
        <source>The folder %1 is no longer in the private folders list, and it stays encrypted at its place. To open it, make an empty folder and run &quot;gocryptfs %1 &lt;empty folder&gt;&quot; with its password.</source>
        <translation>Der Ordner %1 steht nicht mehr in der Liste der privaten Ordner und bleibt verschlüsselt an seinem Ort. Um ihn zu öffnen, legen Sie einen leeren Ordner an und führen Sie „gocryptfs %1 &lt;leerer Ordner&gt;“ mit seinem Passwort aus.</translation>
    </message>
</context>
<context>
    <name>bv::Repair</name>
    <message>
        <location filename="../../hiding/repair.cpp" line="+69"/>
        <source>%1  (from %2)</source>
        <translation>%1  (aus %2)</translation>
    </message>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="+11"/>
        <source>The private folders list has been brought in line with the folders on the disk:</source>
        <translation>Die Liste der privaten Ordner wurde an die Ordner auf dem Datenträger angeglichen:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Now hidden (found in their holding folder):</source>
        <translation>Jetzt versteckt (in ihrem Aufbewahrungsordner gefunden):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now unhidden (found at their place):</source>
        <translation>Jetzt sichtbar (an ihrem Ort gefunden):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Listed again (found in a holding folder without a row):</source>
        <translation>Wieder in der Liste (in einem Aufbewahrungsordner ohne Eintrag gefunden):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resumed by &quot;Resume All Hidden Folders&quot;, which was stopped before it could empty the list (each folder is in the resume folder named):</source>
        <translation>Gerettet durch „Alle versteckten Ordner retten“, das angehalten wurde, bevor es die Liste leeren konnte (jeder Ordner liegt im genannten Rettungsordner):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hidden by another private folders list, so left where they are:</source>
        <translation>Von einer anderen Liste privater Ordner versteckt, daher dort belassen, wo sie sind:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set aside in their holding folder under another name, as another folder stood in their place there:</source>
        <translation>In ihrem Aufbewahrungsordner unter einem anderen Namen beiseitegelegt, da dort ein anderer Ordner an ihrer Stelle stand:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted folders left locked, as something else stands at their place (move it away, then unhide them):</source>
        <translation>Verschlüsselte Ordner, die gesperrt bleiben, da etwas anderes an ihrem Ort steht (verschieben Sie es, und machen Sie sie dann sichtbar):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If they are yours, use the menu &quot;Operate | Resume All Hidden Folders&quot; to bring them back.</source>
        <translation>Wenn sie Ihnen gehören, holen Sie sie mit dem Menüeintrag „Aktionen | Alle versteckten Ordner retten“ zurück.</translation>
    </message>
</context>
<context>
    <name>bv::Resume</name>
    <message>
        <location filename="../../hiding/resume.cpp" line="+85"/>
        <source>The holding folder was replaced while it was being resumed: %1</source>
        <translation>Der Aufbewahrungsordner wurde ersetzt, während er gerettet wurde: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The encrypted folder %1 could not be locked, so its holding folder was not resumed: %2</source>
        <translation>Der verschlüsselte Ordner %1 konnte nicht gesperrt werden, daher wurde sein Aufbewahrungsordner nicht gerettet: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The encrypted folder %1 is in use by %2, so it could not be locked and its holding folder was not resumed.</source>
        <translation>Der verschlüsselte Ordner %1 wird gerade von %2 benutzt, daher konnte er nicht gesperrt werden, und sein Aufbewahrungsordner wurde nicht gerettet.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_resume.cpp" line="+7"/>
        <source>Resume Failed</source>
        <translation>Rettung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+17"/>
        <source>Resume</source>
        <translation>Retten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume Folders</source>
        <translation>Ordner retten</translation>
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
        <translation>Dieser Vorgang durchsucht alle Laufwerke nach den versteckten Ordnern <byte value="xd"/>
<byte value="xd"/>
und holt sie in den Ordner: <byte value="xd"/>
<byte value="xd"/>
„%1“     <byte value="xd"/>
<byte value="xd"/>
zurück, der im obersten Ordner jedes Laufwerks liegt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to continue ?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This program will resume the hidden folder to a new location:</source>
        <translation>Dieses Programm holt den versteckten Ordner an einen neuen Ort zurück:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resume this following folder failed:</source>
        <translation>Das Retten des folgenden Ordners ist fehlgeschlagen:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>These resumed folders are encrypted, and they stay encrypted as they were:%1To open one, make an empty folder and run &quot;gocryptfs &lt;folder&gt; &lt;empty folder&gt;&quot; with its password.</source>
        <translation>Diese geretteten Ordner sind verschlüsselt und bleiben so verschlüsselt, wie sie waren:%1Um einen davon zu öffnen, legen Sie einen leeren Ordner an und führen Sie „gocryptfs &lt;Ordner&gt; &lt;leerer Ordner&gt;“ mit seinem Passwort aus.</translation>
    </message>
</context>
<context>
    <name>bv::UnlockEncryptedForm</name>
    <message>
        <location filename="../../ui/encryptedforms_unlock.cpp" line="+19"/>
        <source>Unlock Encrypted Folder</source>
        <translation>Verschlüsselten Ordner entsperren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the password of the encrypted folder %1 at %2.</source>
        <translation>Geben Sie das Passwort des verschlüsselten Ordners %1 in %2 ein.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remember in the keyring</source>
        <translation>Im Schlüsselbund &amp;merken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Unlock</source>
        <translation>&amp;Entsperren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter the password.</source>
        <translation>Bitte geben Sie das Passwort ein.</translation>
    </message>
</context>
<context>
    <name>bv::WalkLock</name>
    <message>
        <location filename="../../hiding/walklock.cpp" line="-9"/>
        <source>The lock file %1 cannot be made, so no folders are hidden or unhidden all at once now. Take away what stands under that name and try again.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden, daher werden jetzt keine Ordner gemeinsam versteckt oder sichtbar gemacht. Entfernen Sie, was unter diesem Namen liegt, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>bv::Watch</name>
    <message>
        <location filename="../../startup/app/watch.cpp" line="+40"/>
        <source>These listed folders are in use or could not be hidden, so they stay visible:</source>
        <translation>Diese Ordner aus der Liste werden gerade benutzt oder konnten nicht versteckt werden, daher bleiben sie sichtbar:</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Folders left in view</source>
        <translation>Sichtbar gebliebene Ordner</translation>
    </message>
    <message>
        <location filename="../../startup/watchoption.cpp" line="+80"/>
        <source>The file %1 could not be removed.</source>
        <translation>Die Datei %1 konnte nicht entfernt werden.</translation>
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
        <translation> Bei Brackenvale anmelden</translation>
    </message>
</context>
<context>
    <name>bv::frmChangePassword</name>
    <message>
        <location filename="../../security/dialogs/frmchangepassword.cpp" line="-46"/>
        <source>  Master Password Setting</source>
        <translation>  Master-Passwort festlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Choose a New Password:</source>
        <translation>Bitte wählen Sie ein neues Passwort:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Confirm:</source>
        <translation>&amp;Bestätigen:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Password can not be empty. </source>
        <translation>Das Passwort darf nicht leer sein. </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Your new password entries did not match. </source>
        <translation>Ihre Eingaben für das neue Passwort stimmen nicht überein. </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change Password Failure.   </source>
        <translation>Das Passwort konnte nicht geändert werden.   </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have successfully chosen a new Password. </source>
        <translation>Sie haben erfolgreich ein neues Passwort gewählt. </translation>
    </message>
</context>
<context>
    <name>bv::frmLogin</name>
    <message>
        <location filename="../../security/dialogs/frmlogin.cpp" line="+29"/>
        <source>Enter Password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>( Default password is:  47251 )</source>
        <translation>( Das vorgegebene Passwort lautet:  47251 )</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> How to use this software </source>
        <translation> Wie dieses Programm benutzt wird </translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Can not open help file !</source>
        <translation>Die Hilfedatei kann nicht geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>bv::frmLogin2</name>
    <message>
        <location filename="../../security/dialogs/frmlogin2.cpp" line="+22"/>
        <source>Hide Folder</source>
        <translation>Ordner verstecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to Brackenvale:</source>
        <translation>Bei Brackenvale anmelden:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>( Default password is:  47251 )</source>
        <translation>( Das vorgegebene Passwort lautet:  47251 )</translation>
    </message>
</context>
<context>
    <name>bv::frmLogin3</name>
    <message>
        <location filename="../../security/dialogs/frmlogin3.cpp" line="+19"/>
        <source>Validate Password</source>
        <translation>Passwort prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the backup file&apos;s Password:</source>
        <translation>Geben Sie das Passwort der Sicherungsdatei ein:</translation>
    </message>
</context>
<context>
    <name>bv::fs</name>
    <message>
        <location filename="../../platform/writefile.cpp" line="+20"/>
        <source>A folder stands at %1, where a file belongs, so the file was not written. Move the folder away and try again.</source>
        <translation>Unter %1, wo eine Datei hingehört, steht ein Ordner, daher wurde die Datei nicht geschrieben. Verschieben Sie den Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>bv::integrate</name>
    <message>
        <location filename="../../contextmenu/integrate/entries.cpp" line="+176"/>
        <source>Could not create the folder of %1</source>
        <translation>Der Ordner von %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: already in place: %2</source>
        <translation>%1: bereits vorhanden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: installed %2</source>
        <translation>%1: installiert: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: removed %2</source>
        <translation>%1: entfernt: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: could not remove %2</source>
        <translation>%1: konnte %2 nicht entfernen</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+69"/>
        <source>Thunar: could not read %1: %2</source>
        <translation>Thunar: %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+29"/>
        <source>Thunar: %1 left unchanged, it cannot be read (%2)</source>
        <translation>Thunar: %1 bleibt unverändert, es kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Thunar: already in place: %1</source>
        <translation>Thunar: bereits vorhanden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thunar: added two actions to %1</source>
        <translation>Thunar: zwei Aktionen zu %1 hinzugefügt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Thunar: took our actions out of %1</source>
        <translation>Thunar: unsere Aktionen aus %1 entfernt</translation>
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
        <translation>Aufruf: brackenvale-integrate [--remove]
Richtet die Kontextmenü-Einträge „Mit Brackenvale verstecken“ und „Brackenvale öffnen“
für einen ausgewählten Ordner für den aktuellen Benutzer ein, in GNOME Dateien und
Caja (Skripte), Thunar (benutzerdefinierte Aktionen) und, wo die systemweiten
nicht gefunden werden, in Dolphin und Nemo.

  --remove   diese Einträge wieder entfernen
  --help     diesen Text anzeigen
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
        <translation>Aufruf: brackenvale
       brackenvale &lt;Ordner&gt;..L
       brackenvale &lt;Ordner&gt;..O
Versteckt Ordner hinter einem Master-Passwort.

Ohne Argumente fragt das Programm nach dem Master-Passwort und zeigt die
Liste der privaten Ordner. „&lt;Ordner&gt;..L“ fragt nach dem Passwort und bietet an,
diesen Ordner zu verstecken; „&lt;Ordner&gt;..O“ startet das Programm wie ohne Argumente.
Diese beiden ruft das Kontextmenü der Dateiverwaltung auf.

  --watch     alle Ordner der Liste verstecken, sobald der Bildschirm gesperrt wird (von der Sitzung
              gestartet, solange „Aktionen | Alle verstecken, wenn der Bildschirm gesperrt wird“ an ist)
  --help      diesen Text anzeigen
  --version   die Version anzeigen
</translation>
    </message>
</context>
<context>
    <name>bv::shell</name>
    <message>
        <location filename="../../platform/widgets/pickers.cpp" line="+87"/>
        <source>The desktop&apos;s opener stopped before it could open it.</source>
        <translation>Das Öffnungsprogramm der Arbeitsumgebung wurde beendet, bevor es das Ziel öffnen konnte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop could not find it.</source>
        <translation>Die Arbeitsumgebung konnte das Ziel nicht finden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+43"/>
        <source>No program is set up on this desktop to open it.</source>
        <translation>In dieser Arbeitsumgebung ist kein Programm zum Öffnen eingerichtet.</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>The program that opens it on this desktop failed (status %1).</source>
        <translation>Das Programm, das es in dieser Arbeitsumgebung öffnet, ist fehlgeschlagen (Status %1).</translation>
    </message>
</context>
</TS>
