<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Impossible de masquer ce dossier, car c&apos;est un sous-dossier de <byte value="xd"/>
<byte value="xd"/>
« %1 »<byte value="xd"/>
<byte value="xd"/>
qui figure déjà dans la liste des dossiers privés ; <byte value="xd"/>
<byte value="xd"/>
retirez d&apos;abord le dossier parent de la liste des dossiers privés.   </translation>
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
        <translation>Impossible de masquer ce dossier, car c&apos;est un dossier parent de <byte value="xd"/>
<byte value="xd"/>
« %1 »<byte value="xd"/>
<byte value="xd"/>
qui figure déjà dans la liste des dossiers privés ; <byte value="xd"/>
<byte value="xd"/>
retirez d&apos;abord le sous-dossier de la liste des dossiers privés.   </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This is a holding folder of hidden folders, or lies inside one, so it cannot be listed: </source>
        <translation>Ceci est un dossier de garde des dossiers masqués, ou se trouve dans l&apos;un d&apos;eux ; il ne peut donc pas être ajouté à la liste : </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This folder keeps the private folders list, or lies inside it, so it cannot be listed: </source>
        <translation>Ce dossier contient la liste des dossiers privés, ou se trouve dans le dossier qui la contient ; il ne peut donc pas être ajouté à la liste : </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of this folder, or of a folder above it, is not UTF-8 text, so it cannot be listed: </source>
        <translation>Le nom de ce dossier, ou d&apos;un dossier au-dessus de lui, n&apos;est pas du texte UTF-8 ; il ne peut donc pas être ajouté à la liste : </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of this folder is longer than the system allows, so it cannot be listed: </source>
        <translation>Le chemin de ce dossier est plus long que ce que le système permet ; il ne peut donc pas être ajouté à la liste : </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no folder at this place (it was moved, renamed or deleted), so it cannot be hidden: </source>
        <translation>Il n&apos;y a aucun dossier à cet emplacement (il a été déplacé, renommé ou supprimé) ; il ne peut donc pas être masqué : </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This place is already in the private folders list, so a new folder cannot be made there: </source>
        <translation>Cet emplacement figure déjà dans la liste des dossiers privés ; aucun nouveau dossier ne peut donc y être créé : </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is a file, not a folder, so it cannot be hidden: </source>
        <translation>Ceci est un fichier, pas un dossier ; il ne peut donc pas être masqué : </translation>
    </message>
</context>
<context>
    <name>bv::Backup</name>
    <message>
        <location filename="../../store/backup.cpp" line="+23"/>
        <source>The file is not a Brackenvale backup: %1</source>
        <translation>Ce fichier n&apos;est pas une sauvegarde de Brackenvale : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it holds no master password.</source>
        <translation>il ne contient aucun mot de passe principal.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>it holds a %1 of its own, &quot;%2&quot;.</source>
        <translation>il contient un élément %1 qui lui est propre, « %2 ».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its table %1 has a column of its own, &quot;%2&quot;.</source>
        <translation>sa table %1 a une colonne qui lui est propre, « %2 ».</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>it is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The backup file changed after its password was entered.</source>
        <translation>Le fichier de sauvegarde a été modifié après la saisie de son mot de passe.</translation>
    </message>
</context>
<context>
    <name>bv::ChangeEncryptedPasswordForm</name>
    <message>
        <location filename="../../ui/encryptedforms_change.cpp" line="+17"/>
        <source>Change Encrypted Folder Password</source>
        <translation>Changer le mot de passe du dossier chiffré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the password of the encrypted folder %1, then its new password twice.</source>
        <translation>Saisissez le mot de passe du dossier chiffré %1, puis deux fois son nouveau mot de passe.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New password:</source>
        <translation>&amp;Nouveau mot de passe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New password &amp;again:</source>
        <translation>&amp;Confirmer le nouveau mot de passe :</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please enter the password the folder has now.</source>
        <translation>Veuillez saisir le mot de passe actuel du dossier.</translation>
    </message>
</context>
<context>
    <name>bv::CommandLine</name>
    <message>
        <location filename="../../startup/commandline.cpp" line="+75"/>
        <source>The documents folder cannot be found.</source>
        <translation>Le dossier Documents est introuvable.</translation>
    </message>
</context>
<context>
    <name>bv::DialogEmail</name>
    <message>
        <location filename="../../ui/dialogemail.cpp" line="+29"/>
        <source> Customer Support</source>
        <translation> Assistance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you have any further questions, Please direct questions to :</source>
        <translation>Pour toute autre question, veuillez écrire à :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Copy Email Address</source>
        <translation>Copier l&apos;adresse électronique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>bv::DialogLocked</name>
    <message>
        <location filename="../../contextmenu/dialoglocked.cpp" line="+49"/>
        <source>Succeed</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The follwoing folder <byte value="xd"/>
has been hidden.</source>
        <translation>Le dossier suivant <byte value="xd"/>
a été masqué.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Please select a folder on %1   </source>
        <translation>Veuillez choisir un dossier sur %1   </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>bv::EncryptedDialogs</name>
    <message>
        <location filename="../../ui/encrypteddialogs.cpp" line="+55"/>
        <source>Please enter a password.</source>
        <translation>Veuillez saisir un mot de passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The two passwords are not the same. Please type the same password twice.</source>
        <translation>Les deux mots de passe sont différents. Veuillez saisir deux fois le même mot de passe.</translation>
    </message>
</context>
<context>
    <name>bv::EntryOrigin</name>
    <message>
        <location filename="../../hiding/entryorigin.cpp" line="+70"/>
        <source>%1  (its holding folder names %2)</source>
        <translation>%1  (selon son dossier de garde : %2)</translation>
    </message>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="-152"/>
        <source>The hidden folder %1 was hidden from %2 by another private folders list, so this list does not move it to %3. It stays where it is.</source>
        <translation>Le dossier masqué %1 a été masqué depuis %2 par une autre liste de dossiers privés ; cette liste ne le déplace donc pas vers %3. Il reste où il est.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The hidden folder %1 was hidden from %2, but the private folders list names %3 as its place, so it is not moved there. It stays where it is; if the list was restored from a backup, that backup may have been changed.</source>
        <translation>Le dossier masqué %1 a été masqué depuis %2, mais la liste des dossiers privés indique %3 comme son emplacement ; il n&apos;y est donc pas déplacé. Il reste où il est ; si la liste a été restaurée à partir d&apos;une sauvegarde, cette sauvegarde a peut-être été modifiée.</translation>
    </message>
</context>
<context>
    <name>bv::Errors</name>
    <message>
        <location filename="../../platform/database.cpp" line="+123"/>
        <source>The changes were lost: the connection closed before they were committed.</source>
        <translation>Les modifications ont été perdues : la connexion s&apos;est fermée avant leur validation.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Object invalid or no longer set.</source>
        <translation>Objet non valide ou qui n&apos;est plus défini.</translation>
    </message>
    <message>
        <location filename="../../platform/databasecopy.cpp" line="+153"/>
        <source>The copy could not leave its write-ahead log.</source>
        <translation>La copie n&apos;a pas pu quitter son journal d&apos;écriture anticipée (WAL).</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The database file is damaged: %1</source>
        <translation>Le fichier de la base de données est endommagé : %1</translation>
    </message>
    <message>
        <location filename="../../platform/recordset.cpp" line="+59"/>
        <location line="+15"/>
        <source>No current record.</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+18"/>
        <location line="+15"/>
        <source>Item not found in this collection.</source>
        <translation>Élément introuvable dans cette collection.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+29"/>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update ou CancelUpdate sans AddNew ni Edit.</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+9"/>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Mise à jour impossible. La base de données ou l&apos;objet est en lecture seule.</translation>
    </message>
    <message>
        <location filename="../../security/cipher.cpp" line="+42"/>
        <location filename="../../security/scramble.cpp" line="+51"/>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../security/classsc4.cpp" line="+147"/>
        <location filename="../../security/scramble.cpp" line="-13"/>
        <location filename="../../ui/foldergrid.cpp" line="+41"/>
        <location line="+5"/>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <location filename="../../security/dialogs/frmchangepassword.cpp" line="+71"/>
        <location filename="../../security/dialogs/passwordentry.cpp" line="+28"/>
        <location filename="../../ui/formlocker.cpp" line="+318"/>
        <source>Object variable not set</source>
        <translation>Variable objet non définie</translation>
    </message>
    <message>
        <location filename="../../security/scramble.cpp" line="-10"/>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <location filename="../../store/masterpassword.cpp" line="+88"/>
        <source>Invalid use of Null</source>
        <translation>Utilisation incorrecte de Null</translation>
    </message>
</context>
<context>
    <name>bv::FolderStore</name>
    <message>
        <location filename="../../store/folderdb.cpp" line="+38"/>
        <source>The file is empty, or it is not a private folders list.</source>
        <translation>Le fichier est vide, ou ce n&apos;est pas une liste de dossiers privés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The private folders list cannot be read:</source>
        <translation>Impossible de lire la liste des dossiers privés :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is wrong: %1</source>
        <translation>Problème : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is left as it is. Move it to another folder and start Brackenvale again to begin a new list; then bring back your list with File | Restore from a backup, or your hidden folders with Operate | Resume All Hidden Folders.</source>
        <translation>Le fichier est laissé tel quel. Déplacez-le dans un autre dossier et relancez Brackenvale pour commencer une nouvelle liste ; ensuite, récupérez votre liste à partir d&apos;une sauvegarde avec Fichier | Restaurer, ou vos dossiers masqués avec Opérations | Récupérer tous les dossiers masqués.</translation>
    </message>
</context>
<context>
    <name>bv::FormLocker</name>
    <message>
        <location filename="../../platform/widgets/help.cpp" line="+43"/>
        <location filename="../../ui/formlocker_help.cpp" line="+28"/>
        <location line="+9"/>
        <source>Can not open help file !</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide !</translation>
    </message>
    <message>
        <location filename="../../ui/foldercommands.cpp" line="+28"/>
        <location filename="../../ui/formlocker_backup.cpp" line="+124"/>
        <location filename="../../ui/formlocker_encrypted.cpp" line="+78"/>
        <location filename="../../ui/formlocker_watch.cpp" line="+37"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please select a folder in the %1 drive.   </source>
        <translation>Veuillez choisir un dossier sur le disque %1.   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This folder has exist in the private folders list.  </source>
        <translation>Ce dossier figure déjà dans la liste des dossiers privés.  </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select source folder:</source>
        <translation>Veuillez choisir le dossier source :</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please select a folder to be delete.  </source>
        <translation>Veuillez choisir le dossier à retirer.  </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location line="+11"/>
        <source>Remove Folder</source>
        <translation>Retirer le dossier</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+36"/>
        <source>Please first unhide this folder.  </source>
        <translation>Veuillez d&apos;abord afficher ce dossier.  </translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Are you sure want to remove the folder &apos;%1&apos; from private folders list ?</source>
        <translation>Voulez-vous vraiment retirer le dossier « %1 » de la liste des dossiers privés ?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please select folder to be open on the privete folders list</source>
        <translation>Veuillez choisir dans la liste des dossiers privés le dossier à ouvrir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder could not be opened:</source>
        <translation>Impossible d&apos;ouvrir le dossier :</translation>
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
        <translation>Astuce :<byte value="xd"/>
<byte value="xd"/>
Free Brackenvale dispose d&apos;une fonction <byte value="xd"/>
de récupération, <byte value="xd"/>
qui sert à récupérer les dossiers masqués <byte value="xd"/>
lorsque le système est endommagé <byte value="xd"/>
et que les informations de masquage <byte value="xd"/>
ont été perdues. Cliquez simplement sur le menu <byte value="xd"/>
« Opérations --&gt; <byte value="xd"/>
Récupérer tous les dossiers masqués ».<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&gt;&gt; How to use ?</source>
        <translation>&gt;&gt; Mode d&apos;emploi</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_warning.cpp" line="+16"/>
        <source>The initial password is still in use: anyone who reads it on the login window can open this list. Change it with File | Change Password.</source>
        <translation>Le mot de passe par défaut est toujours utilisé : quiconque le lit dans la fenêtre de connexion peut ouvrir cette liste. Changez-le avec Fichier | Changer le mot de passe.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker.cpp" line="+37"/>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_backup.cpp" line="-100"/>
        <source>Brackenvale Backup File (.prv)</source>
        <translation>Fichier de sauvegarde Brackenvale (.prv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Over Write</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WARNING !!</source>
        <translation>ATTENTION !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will overwrite the current folder hide information. </source>
        <translation>Cette opération va remplacer les informations de masquage actuelles des dossiers. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The master Password will also be replaced.</source>
        <translation>Le mot de passe principal sera lui aussi remplacé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restored list names other places for these hidden folders than their holding folders do. They stay hidden where they are, and Unhide leaves them there:</source>
        <translation>La liste restaurée indique, pour ces dossiers masqués, d&apos;autres emplacements que ceux qu&apos;indiquent leurs dossiers de garde. Ils restent masqués là où ils sont, et Afficher les y laisse :</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please enter the backup file name.</source>
        <translation>Veuillez saisir le nom du fichier de sauvegarde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination file has existed, do you want to overwrite it ? </source>
        <translation>Le fichier de destination existe déjà. Voulez-vous le remplacer ? </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folder hide information had been backed up to &quot;%1&quot;</source>
        <translation>Les informations de masquage des dossiers ont été sauvegardées dans « %1 »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Succeed !</source>
        <translation>Sauvegarde réussie !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the backup file name</source>
        <translation>Veuillez saisir le nom du fichier de sauvegarde</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Folder hide information and password have been restored. </source>
        <translation>Les informations de masquage des dossiers et le mot de passe ont été restaurés. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Succeed!</source>
        <translation>Restauration réussie !</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_buttons.cpp" line="+53"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide All</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Open the selected folder.</source>
        <translation>Ouvrir le dossier sélectionné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the selected folder: %1</source>
        <translation>Ouvrir le dossier sélectionné : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the selected folder from private folders list.</source>
        <translation>Retirer le dossier sélectionné de la liste des dossiers privés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the selected folder &apos;%1&apos; from private folders list.</source>
        <translation>Retirer le dossier sélectionné « %1 » de la liste des dossiers privés.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide the selected folder, it will not visible in the file manager</source>
        <translation>Masquer le dossier sélectionné : il ne sera plus visible dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide the selected folder, it will visible in the file manager</source>
        <translation>Afficher le dossier sélectionné : il sera de nouveau visible dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a folder to private folders list.</source>
        <translation>Ajouter un dossier à la liste des dossiers privés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all folders in the private folders list.</source>
        <translation>Masquer tous les dossiers de la liste des dossiers privés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide all folders in the private folders list.</source>
        <translation>Afficher tous les dossiers de la liste des dossiers privés.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_encrypted.cpp" line="-13"/>
        <source>New Encrypted Folder</source>
        <translation>Nouveau dossier chiffré</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please select an encrypted folder in the private folders list.</source>
        <translation>Veuillez choisir un dossier chiffré dans la liste des dossiers privés.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change Encrypted Folder Password</source>
        <translation>Changer le mot de passe du dossier chiffré</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_grid.cpp" line="+171"/>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unhidden</source>
        <translation>Visible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encrypted</source>
        <translation>Chiffré</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_help.cpp" line="+8"/>
        <source>The page could not be opened:</source>
        <translation>Impossible d&apos;ouvrir la page :</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keeps your private folders out of sight, behind one master password.</source>
        <translation>Garde vos dossiers privés hors de vue, derrière un seul mot de passe principal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Logiciel libre sous licence publique générale GNU (GNU GPL), version 3 ou ultérieure.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code: %1</source>
        <translation>Code source : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Customer Support:</source>
        <translation>Assistance :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail:  %1</source>
        <translation>Courriel :  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web site:  %1</source>
        <translation>Site web :  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone:  %1</source>
        <translation>Téléphone :  %1</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_menu.cpp" line="+26"/>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup Folder Hide Information</source>
        <translation>Sauvegarder les informations de masquage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Encrypted Folder…</source>
        <translation>Nouveau dossier chiffré…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hide the Selected Folder</source>
        <translation>Masquer le dossier sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhide the Selected Folder</source>
        <translation>Afficher le dossier sélectionné</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open the Selected Folder</source>
        <translation>Ouvrir le dossier sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a Folder to Private Folders List</source>
        <translation>Ajouter un dossier à la liste des dossiers privés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the Selected Folder from Private Folders List   </source>
        <translation>Retirer le dossier sélectionné de la liste des dossiers privés   </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide All Folders</source>
        <translation>Masquer tous les dossiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhide All Folders   </source>
        <translation>Afficher tous les dossiers   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Encrypted Folder Password…</source>
        <translation>Changer le mot de passe du dossier chiffré…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resume the Selected Folder</source>
        <translation>Récupérer le dossier sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume All Hidden Folders</source>
        <translation>Récupérer tous les dossiers masqués</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide All When the Screen Locks</source>
        <translation>Tout masquer au verrouillage de l&apos;écran</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customer Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go To Our Website</source>
        <translation>Visiter notre site web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Operate</source>
        <translation>&amp;Opérations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hides every listed folder when the screen locks, before the computer sleeps and when you log out, and then closes Brackenvale&apos;s windows, so the list asks for the master password again.</source>
        <translation>Masque chaque dossier de la liste au verrouillage de l&apos;écran, avant la mise en veille de l&apos;ordinateur et à la déconnexion, puis ferme les fenêtres de Brackenvale : la liste redemande alors le mot de passe principal.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_resume.cpp" line="+18"/>
        <source>The resume folder could not be opened:</source>
        <translation>Impossible d&apos;ouvrir le dossier de récupération :</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_watch.cpp" line="-3"/>
        <source>The entry that starts the watcher with every session could not be written or removed.

%1</source>
        <translation>Impossible d&apos;écrire ou de supprimer l&apos;entrée qui lance la surveillance à chaque session.

%1</translation>
    </message>
</context>
<context>
    <name>bv::HelpWindow</name>
    <message>
        <location filename="../../platform/widgets/helpwindow.cpp" line="+53"/>
        <source>Brackenvale Help</source>
        <translation>Aide de Brackenvale</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The folder for temporary files cannot be found</source>
        <translation>Le dossier des fichiers temporaires est introuvable</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The help window&apos;s working folder cannot be made: %1</source>
        <translation>Impossible de créer le dossier de travail de la fenêtre d&apos;aide : %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
</context>
<context>
    <name>bv::HideCommands</name>
    <message>
        <location filename="../../hiding/walklock.cpp" line="+40"/>
        <source>Another process of the program is hiding or unhiding all folders; please try again when it is done.</source>
        <translation>Une autre instance du programme est en train de masquer ou d&apos;afficher tous les dossiers ; veuillez réessayer lorsqu&apos;elle aura terminé.</translation>
    </message>
    <message>
        <location filename="../../ui/outcomewords.cpp" line="+167"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These folders were found neither at their place nor in their holding folder, so the list keeps their state: </source>
        <translation>Ces dossiers n&apos;ont été trouvés ni à leur emplacement ni dans leur dossier de garde ; la liste conserve donc leur état : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check that their drive is plugged in and mounted, then try again.</source>
        <translation>Vérifiez que leur disque est branché et monté, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>bv::HideFolder</name>
    <message>
        <location filename="../../hiding/hidefolder.cpp" line="+70"/>
        <source>The holding entry of this folder holds a folder hidden by another private folders list, which is left as it is: %1</source>
        <translation>L&apos;entrée de garde de ce dossier contient un dossier masqué par une autre liste de dossiers privés ; elle est laissée telle quelle : %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>This is a symbolic link; hide the folder it points to instead: %1</source>
        <translation>Ceci est un lien symbolique ; masquez plutôt le dossier vers lequel il pointe : %1</translation>
    </message>
    <message>
        <location filename="../../ui/outcomewords.cpp" line="-157"/>
        <source>Held open by:</source>
        <translation>Maintenu ouvert par :</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+89"/>
        <source>(ended)</source>
        <translation>(terminé)</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A program holds a file whose path is too long to check: %1 (%2)</source>
        <translation>Un programme utilise un fichier dont le chemin est trop long pour être vérifié : %1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>One or more files in this folder is in using, <byte value="xd"/>
this folder cannot be hidden now, <byte value="xd"/>
please reboot the computer and try again. </source>
        <translation>Un ou plusieurs fichiers de ce dossier sont en cours d&apos;utilisation, <byte value="xd"/>
ce dossier ne peut donc pas être masqué maintenant ; <byte value="xd"/>
veuillez redémarrer l&apos;ordinateur et réessayer. </translation>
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
        <translation>Un dossier du même nom existe déjà ; veuillez d&apos;abord le renommer : <byte value="xd"/>
<byte value="xd"/>
      %1<byte value="xd"/>
<byte value="xd"/>
 ou utilisez le menu suivant pour récupérer ce dossier masqué à un nouvel emplacement. <byte value="xd"/>
<byte value="xd"/>
      Opérations | Récupérer le dossier sélectionné</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This folder cannot be unhidden now, <byte value="xd"/>
please reboot the computer and try again. </source>
        <translation>Ce dossier ne peut pas être affiché maintenant ; <byte value="xd"/>
veuillez redémarrer l&apos;ordinateur et réessayer. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If the error continue, please use the menu &quot;Operate | Resume All Hidden Folder&quot;.</source>
        <translation>Si l&apos;erreur persiste, veuillez utiliser le menu « Opérations | Récupérer tous les dossiers masqués ».</translation>
    </message>
</context>
<context>
    <name>bv::HoldingCheck</name>
    <message>
        <location filename="../../hiding/holdingcheck.cpp" line="+45"/>
        <source>The holding folder is not safe to use (%1): %2</source>
        <translation>Le dossier de garde n&apos;est pas sûr (%1) : %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This drive keeps no owners or permissions of its own, and it is mounted so that every account on this computer may write on it, so hidden folders cannot be kept there safely. Mount it with the option umask=022 (or dmask=022), or with uid= set to your account, to change that: %1</source>
        <translation>Ce disque ne gère ni propriétaires ni permissions, et il est monté de sorte que tous les comptes de cet ordinateur peuvent y écrire ; des dossiers masqués ne peuvent donc pas y être gardés en sécurité. Pour y remédier, montez-le avec l&apos;option umask=022 (ou dmask=022), ou avec uid= réglé sur votre compte : %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+120"/>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <location line="-118"/>
        <location line="+120"/>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+111"/>
        <source>it is owned by another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>it is open to other users</source>
        <translation>il est accessible aux autres utilisateurs</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The top folder of this drive is writable by other users and has no sticky bit, so hidden folders cannot be kept there safely: %1</source>
        <translation>Le dossier racine de ce disque est accessible en écriture aux autres utilisateurs et n&apos;a pas de sticky bit ; des dossiers masqués ne peuvent donc pas y être gardés en sécurité : %1</translation>
    </message>
</context>
<context>
    <name>bv::Launch</name>
    <message>
        <location filename="../../startup/app/launch.cpp" line="+31"/>
        <source>The request names no folder, so nothing can be hidden or put in the private folders list.</source>
        <translation>La demande n&apos;indique aucun dossier ; rien ne peut donc être masqué ni ajouté à la liste des dossiers privés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no folder at %1, so it cannot be hidden or put in the private folders list. It may have been moved, renamed or deleted.</source>
        <translation>Il n&apos;y a aucun dossier à %1 ; il ne peut donc être ni masqué ni ajouté à la liste des dossiers privés. Il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Brackenvale has running.    </source>
        <translation>Brackenvale est déjà en cours d&apos;exécution.    </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running</source>
        <translation>Déjà lancé</translation>
    </message>
</context>
<context>
    <name>bv::Layout</name>
    <message>
        <location filename="../../hiding/layout.cpp" line="+26"/>
        <source>Path not found: the folder is not on a drive</source>
        <translation>Chemin introuvable : le dossier ne se trouve sur aucun disque</translation>
    </message>
</context>
<context>
    <name>bv::NewEncryptedFolderForm</name>
    <message>
        <location filename="../../ui/encryptedforms_new.cpp" line="+18"/>
        <source>New Encrypted Folder</source>
        <translation>Nouveau dossier chiffré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the path of the new folder, which must not exist yet, and choose its password.</source>
        <translation>Saisissez le chemin du nouveau dossier, qui ne doit pas encore exister, et choisissez son mot de passe.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Browse…</source>
        <translation>Pa&amp;rcourir…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password &amp;again:</source>
        <translation>&amp;Confirmer le mot de passe :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Create</source>
        <translation>Cré&amp;er</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Please enter the path of the new encrypted folder.</source>
        <translation>Veuillez saisir le chemin du nouveau dossier chiffré.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose the folder in which to make the new encrypted folder.</source>
        <translation>Choisissez le dossier dans lequel créer le nouveau dossier chiffré.</translation>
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
        <translation>Annuler</translation>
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
        <translation>%1 est en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is in use by %2.</source>
        <translation>%1 est utilisé par %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be moved: %2</source>
        <translation>Impossible de déplacer %1 : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is taken by another folder of the same name.</source>
        <translation>%1 est occupé par un autre dossier du même nom.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 stays hidden: its holding entry %2 was hidden from another place.</source>
        <translation>%1 reste masqué : son entrée de garde %2 a été masquée depuis un autre emplacement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>bv::PasswordEntry</name>
    <message>
        <location filename="../../security/dialogs/passwordentry.cpp" line="+6"/>
        <source>Invalid Password, try again!</source>
        <translation>Mot de passe incorrect, veuillez réessayer !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>bv::RecordMove</name>
    <message>
        <location filename="../../hiding/recordmove.cpp" line="+34"/>
        <source>The list could not be updated, so the folder was moved back and left as it was:</source>
        <translation>La liste n&apos;a pas pu être mise à jour ; le dossier a donc été remis à sa place et laissé tel quel :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be updated, and the folder could not be moved back (%1). It is now at:</source>
        <translation>La liste n&apos;a pas pu être mise à jour, et le dossier n&apos;a pas pu être remis à sa place (%1). Il se trouve maintenant ici :</translation>
    </message>
</context>
<context>
    <name>bv::RecoveryKeyForm</name>
    <message>
        <location filename="../../ui/encryptedforms_key.cpp" line="-37"/>
        <source>Recovery Key</source>
        <translation>Clé de récupération</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is the recovery key of the encrypted folder %1.</source>
        <translation>Voici la clé de récupération du dossier chiffré %1.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Write the key down or print it, and keep it apart from this computer.</source>
        <translation>Notez cette clé ou imprimez-la, et conservez-la à l&apos;écart de cet ordinateur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With this key the folder opens even if its password is lost.</source>
        <translation>Avec cette clé, le dossier s&apos;ouvre même si son mot de passe est perdu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without both the password and this key, nothing can bring the files back.</source>
        <translation>Sans le mot de passe ni cette clé, rien ne pourra récupérer les fichiers.</translation>
    </message>
</context>
<context>
    <name>bv::Remove</name>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="+50"/>
        <source>The folder %1 is no longer in the private folders list, and it stays encrypted at its place. To open it, make an empty folder and run &quot;gocryptfs %1 &lt;empty folder&gt;&quot; with its password.</source>
        <translation>Le dossier %1 ne figure plus dans la liste des dossiers privés, et il reste chiffré à son emplacement. Pour l&apos;ouvrir, créez un dossier vide et lancez « gocryptfs %1 &lt;dossier vide&gt; » avec son mot de passe.</translation>
    </message>
</context>
<context>
    <name>bv::Repair</name>
    <message>
        <location filename="../../hiding/repair.cpp" line="+69"/>
        <source>%1  (from %2)</source>
        <translation>%1  (provenant de %2)</translation>
    </message>
    <message>
        <location filename="../../ui/hidingtexts.cpp" line="+11"/>
        <source>The private folders list has been brought in line with the folders on the disk:</source>
        <translation>La liste des dossiers privés a été mise en accord avec les dossiers présents sur le disque :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Now hidden (found in their holding folder):</source>
        <translation>Désormais masqués (trouvés dans leur dossier de garde) :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now unhidden (found at their place):</source>
        <translation>Désormais visibles (trouvés à leur emplacement) :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Listed again (found in a holding folder without a row):</source>
        <translation>De nouveau dans la liste (trouvés dans un dossier de garde sans ligne dans la liste) :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resumed by &quot;Resume All Hidden Folders&quot;, which was stopped before it could empty the list (each folder is in the resume folder named):</source>
        <translation>Récupérés par « Récupérer tous les dossiers masqués », qui a été interrompu avant d&apos;avoir pu vider la liste (chaque dossier se trouve dans le dossier de récupération indiqué) :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hidden by another private folders list, so left where they are:</source>
        <translation>Masqués par une autre liste de dossiers privés, et donc laissés là où ils sont :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set aside in their holding folder under another name, as another folder stood in their place there:</source>
        <translation>Mis de côté dans leur dossier de garde sous un autre nom, car un autre dossier y occupait leur place :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted folders left locked, as something else stands at their place (move it away, then unhide them):</source>
        <translation>Dossiers chiffrés laissés verrouillés, car autre chose occupe leur emplacement (déplacez-le ailleurs, puis affichez-les) :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If they are yours, use the menu &quot;Operate | Resume All Hidden Folders&quot; to bring them back.</source>
        <translation>S&apos;ils vous appartiennent, utilisez le menu « Opérations | Récupérer tous les dossiers masqués » pour les récupérer.</translation>
    </message>
</context>
<context>
    <name>bv::Resume</name>
    <message>
        <location filename="../../hiding/resume.cpp" line="+85"/>
        <source>The holding folder was replaced while it was being resumed: %1</source>
        <translation>Le dossier de garde a été remplacé pendant sa récupération : %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The encrypted folder %1 could not be locked, so its holding folder was not resumed: %2</source>
        <translation>Le dossier chiffré %1 n&apos;a pas pu être verrouillé ; son dossier de garde n&apos;a donc pas été récupéré : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The encrypted folder %1 is in use by %2, so it could not be locked and its holding folder was not resumed.</source>
        <translation>Le dossier chiffré %1 est utilisé par %2 ; il n&apos;a donc pas pu être verrouillé et son dossier de garde n&apos;a pas été récupéré.</translation>
    </message>
    <message>
        <location filename="../../ui/formlocker_resume.cpp" line="+7"/>
        <source>Resume Failed</source>
        <translation>Échec de la récupération</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+17"/>
        <source>Resume</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume Folders</source>
        <translation>Récupérer les dossiers</translation>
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
        <translation>Cette opération va parcourir tous les disques pour trouver les dossiers masqués, <byte value="xd"/>
<byte value="xd"/>
et les récupérer dans le dossier : <byte value="xd"/>
<byte value="xd"/>
« %1 »     <byte value="xd"/>
<byte value="xd"/>
qui se trouve à la racine de chaque disque.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to continue ?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This program will resume the hidden folder to a new location:</source>
        <translation>Le programme va récupérer le dossier masqué à un nouvel emplacement :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resume this following folder failed:</source>
        <translation>La récupération du dossier suivant a échoué :</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>These resumed folders are encrypted, and they stay encrypted as they were:%1To open one, make an empty folder and run &quot;gocryptfs &lt;folder&gt; &lt;empty folder&gt;&quot; with its password.</source>
        <translation>Ces dossiers récupérés sont chiffrés, et ils restent chiffrés comme avant :%1Pour en ouvrir un, créez un dossier vide et lancez « gocryptfs &lt;dossier&gt; &lt;dossier vide&gt; » avec son mot de passe.</translation>
    </message>
</context>
<context>
    <name>bv::UnlockEncryptedForm</name>
    <message>
        <location filename="../../ui/encryptedforms_unlock.cpp" line="+19"/>
        <source>Unlock Encrypted Folder</source>
        <translation>Déverrouiller le dossier chiffré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the password of the encrypted folder %1 at %2.</source>
        <translation>Saisissez le mot de passe du dossier chiffré %1 situé à %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remember in the keyring</source>
        <translation>&amp;Mémoriser dans le trousseau de clés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Unlock</source>
        <translation>&amp;Déverrouiller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter the password.</source>
        <translation>Veuillez saisir le mot de passe.</translation>
    </message>
</context>
<context>
    <name>bv::WalkLock</name>
    <message>
        <location filename="../../hiding/walklock.cpp" line="-9"/>
        <source>The lock file %1 cannot be made, so no folders are hidden or unhidden all at once now. Take away what stands under that name and try again.</source>
        <translation>Impossible de créer le fichier de verrou %1 ; aucun dossier n&apos;est donc masqué ni affiché en bloc pour l&apos;instant. Enlevez ce qui porte ce nom et réessayez.</translation>
    </message>
</context>
<context>
    <name>bv::Watch</name>
    <message>
        <location filename="../../startup/app/watch.cpp" line="+40"/>
        <source>These listed folders are in use or could not be hidden, so they stay visible:</source>
        <translation>Ces dossiers de la liste sont en cours d&apos;utilisation ou n&apos;ont pas pu être masqués ; ils restent donc visibles :</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Folders left in view</source>
        <translation>Dossiers restés visibles</translation>
    </message>
    <message>
        <location filename="../../startup/watchoption.cpp" line="+80"/>
        <source>The file %1 could not be removed.</source>
        <translation>Impossible de supprimer le fichier %1.</translation>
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
        <translation> Connexion à Brackenvale</translation>
    </message>
</context>
<context>
    <name>bv::frmChangePassword</name>
    <message>
        <location filename="../../security/dialogs/frmchangepassword.cpp" line="-46"/>
        <source>  Master Password Setting</source>
        <translation>  Réglage du mot de passe principal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Choose a New Password:</source>
        <translation>Veuillez choisir un nouveau mot de passe :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Password:</source>
        <translation>&amp;Nouveau mot de passe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Confirm:</source>
        <translation>&amp;Confirmer :</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Password can not be empty. </source>
        <translation>Le mot de passe ne peut pas être vide. </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Your new password entries did not match. </source>
        <translation>Les deux saisies du nouveau mot de passe ne correspondent pas. </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change Password Failure.   </source>
        <translation>Échec du changement de mot de passe.   </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have successfully chosen a new Password. </source>
        <translation>Votre nouveau mot de passe a bien été enregistré. </translation>
    </message>
</context>
<context>
    <name>bv::frmLogin</name>
    <message>
        <location filename="../../security/dialogs/frmlogin.cpp" line="+29"/>
        <source>Enter Password:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>( Default password is:  47251 )</source>
        <translation>( Mot de passe par défaut :  47251 )</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> How to use this software </source>
        <translation> Comment utiliser ce logiciel </translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Can not open help file !</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide !</translation>
    </message>
</context>
<context>
    <name>bv::frmLogin2</name>
    <message>
        <location filename="../../security/dialogs/frmlogin2.cpp" line="+22"/>
        <source>Hide Folder</source>
        <translation>Masquer un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to Brackenvale:</source>
        <translation>Connexion à Brackenvale :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>( Default password is:  47251 )</source>
        <translation>( Mot de passe par défaut :  47251 )</translation>
    </message>
</context>
<context>
    <name>bv::frmLogin3</name>
    <message>
        <location filename="../../security/dialogs/frmlogin3.cpp" line="+19"/>
        <source>Validate Password</source>
        <translation>Vérifier le mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the backup file&apos;s Password:</source>
        <translation>Saisissez le mot de passe du fichier de sauvegarde :</translation>
    </message>
</context>
<context>
    <name>bv::fs</name>
    <message>
        <location filename="../../platform/writefile.cpp" line="+20"/>
        <source>A folder stands at %1, where a file belongs, so the file was not written. Move the folder away and try again.</source>
        <translation>Un dossier se trouve à %1, à la place d&apos;un fichier ; le fichier n&apos;a donc pas été écrit. Déplacez ce dossier ailleurs et réessayez.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2.</translation>
    </message>
</context>
<context>
    <name>bv::integrate</name>
    <message>
        <location filename="../../contextmenu/integrate/entries.cpp" line="+176"/>
        <source>Could not create the folder of %1</source>
        <translation>Impossible de créer le dossier de %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: already in place: %2</source>
        <translation>%1 : déjà en place : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: installed %2</source>
        <translation>%1 : %2 installé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: removed %2</source>
        <translation>%1 : %2 supprimé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: could not remove %2</source>
        <translation>%1 : impossible de supprimer %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+69"/>
        <source>Thunar: could not read %1: %2</source>
        <translation>Thunar : impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+29"/>
        <source>Thunar: %1 left unchanged, it cannot be read (%2)</source>
        <translation>Thunar : %1 laissé inchangé, car il est illisible (%2)</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Thunar: already in place: %1</source>
        <translation>Thunar : déjà en place : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thunar: added two actions to %1</source>
        <translation>Thunar : deux actions ajoutées à %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Thunar: took our actions out of %1</source>
        <translation>Thunar : nos actions ont été retirées de %1</translation>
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
        <translation>Utilisation : brackenvale-integrate [--remove]
Installe, pour l&apos;utilisateur actuel et un dossier sélectionné, les entrées
de menu contextuel « Masquer avec Brackenvale » et « Ouvrir Brackenvale »
dans Fichiers (GNOME) et Caja (scripts), Thunar (actions personnalisées) et,
là où celles du système manquent, Dolphin et Nemo.

  --remove   retirer de nouveau ces entrées
  --help     afficher ce texte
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
        <translation>Utilisation : brackenvale
       brackenvale &lt;dossier&gt;..L
       brackenvale &lt;dossier&gt;..O
Masque des dossiers derrière un mot de passe principal.

Sans argument, le programme demande le mot de passe principal et affiche la
liste des dossiers privés. « &lt;dossier&gt;..L » demande le mot de passe et propose
de masquer ce dossier ; « &lt;dossier&gt;..O » lance le programme comme sans argument.
Ce sont les commandes du menu contextuel du gestionnaire de fichiers.

  --watch     tout masquer à chaque verrouillage de l&apos;écran (lancé par la session
              si Opérations | Tout masquer au verrouillage de l&apos;écran est coché)
  --help      afficher ce texte
  --version   afficher la version
</translation>
    </message>
</context>
<context>
    <name>bv::shell</name>
    <message>
        <location filename="../../platform/widgets/pickers.cpp" line="+87"/>
        <source>The desktop&apos;s opener stopped before it could open it.</source>
        <translation>Le programme d&apos;ouverture du bureau s&apos;est arrêté avant de pouvoir l&apos;ouvrir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The desktop could not find it.</source>
        <translation>Le bureau ne l&apos;a pas trouvé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+43"/>
        <source>No program is set up on this desktop to open it.</source>
        <translation>Aucun programme n&apos;est configuré sur ce bureau pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>The program that opens it on this desktop failed (status %1).</source>
        <translation>Le programme qui l&apos;ouvre sur ce bureau a échoué (code %1).</translation>
    </message>
</context>
</TS>
