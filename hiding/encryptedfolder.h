// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "hiding/addfolder.h"
#include "hiding/folderplace.h"
#include "hiding/hidefolder.h"
#include "platform/openfiles.h"
#include "store/folderdb.h"
#include "store/folderrow.h"
#include "store/location.h"

// A folder kept encrypted by the engine (gocryptfs). Its cipher folder is the
// row's holding entry Folder<key> and never leaves the holding folder, with
// its journal line beside it, so the layout, the journal, the repair and the
// resume keep one meaning of "the entry". The folder is visible while the
// cipher folder is mounted at its place, and hidden while it is not and
// nothing stands there. The program never moves files into or out of it.
namespace bv {

enum class CreateEncryptedOutcome {
    Created,           // listed visible under `folder`, mounted; `masterKey` to show once
    Refused,           // `refusal` says why, as Add words it
    PlaceTaken,        // something already stands at the path
    NoParent,          // the folder the new one goes into is missing
    EngineMissing,     // gocryptfs or the FUSE tools are not installed
    UnusablePassword,  // empty, too long or holding a line break
    Failed,            // the engine or the disk failed; `detail` says how; nothing is left
};

struct CreateEncryptedResult {
    CreateEncryptedOutcome outcome = CreateEncryptedOutcome::Failed;
    AddOutcome refusal = AddOutcome::NotHidden;  // Refused
    QString path;                                // the place, or the listed relative refused
    FolderRow folder;                            // Created
    QString masterKey;                           // Created
    QString detail;                              // Failed
};

// Makes a new encrypted folder at `place` (which must not exist; its parent
// must), refused as Add refuses a path. The cipher folder is made as the
// row's entry in the holding folder of that drive, its journal line written
// first; then it is mounted at the place and listed visible. Whatever fails,
// nothing half-made stays: no row, no entry, no line, no mount point.
// `password` is wiped once the engine has it.
CreateEncryptedResult CreateEncryptedFolder(QString place, QByteArray& password,
                                            const ConnectionSource& connection,
                                            db::Workspace& workspace,
                                            const StoreLocation& location);

// Where an encrypted row's folder is: at its place while mounted there, in
// its holding entry while not; both when its place holds something else;
// neither when its cipher folder is gone.
FolderPlace LocateEncryptedFolder(const FolderRow& folder);

// The password of an encrypted folder, asked of the user; nothing when the
// user skips it. `wrongBefore`: the last one typed did not open it.
using PasswordQuestion =
    std::function<std::optional<QByteArray>(const FolderRow& folder, bool wrongBefore)>;

// Hides an encrypted folder: unmounts it (never lazily) and removes the empty
// mount point. A program that holds a file in it refuses the hide, named as
// for a plain folder; a dead mount left by a killed engine is cleared.
MoveResult HideEncryptedFolder(const FolderRow& folder, const OutcomeSink& report = {});

// Shows an encrypted folder: asks for its password until it opens or the user
// skips, then mounts it at its place (made empty when missing). A wrong
// password changes nothing.
MoveResult UnhideEncryptedFolder(const FolderRow& folder, const QString& list,
                                 const PasswordQuestion& ask, const OutcomeSink& report = {});

// Tests only: called at each named step of a make ("line", "entry", "init",
// "mount", "rows" before the commit), a hide ("unmounted") and an unhide
// ("mounted"), so a test can kill the program exactly there.
void SetEncryptedStepHook(std::function<void(const char* step)> hook);

// Takes an encrypted folder out of the list and leaves it encrypted at its
// place: unmounted when mounted (refused as a hide is, naming its holders,
// while a program holds a file in it: nothing changes then), its empty mount
// point removed, its cipher folder moved unchanged out of its holding entry
// to the row's place by the same checked rename an unhide uses (refused when
// something stands there), its journal lines dropped, then its row and kind
// deleted. HideSucceeded: the row is gone; HideFailed: `report` was told why.
// A cipher folder that is in no holding folder any more takes only the row.
MoveResult RemoveEncryptedFolder(const FolderRow& folder, const QString& list,
                                 const ConnectionSource& connection,
                                 const OutcomeSink& report = {});

// The places of the encrypted folders whose cipher folders are entries of
// the holding folder at `holdingPath`: those its journal's kind lines of the
// list `list` name, and those of `rows` marked encrypted; each with the
// entry's name.
struct EncryptedEntry {
    QString entry;   // "Folder17"
    QString cipher;  // its full path
    FolderRow row;   // its place (parentPath, name) and key
};
std::vector<EncryptedEntry> EncryptedEntriesOf(int holdingFd, const QString& holdingPath,
                                               const std::vector<FolderRow>& rows,
                                               const QString& list);

// Unmounts each of them that is mounted (a dead mount is cleared), never
// lazily, and waits for its engine to end, before their holding folder moves
// whole; the first that a program holds stops it and is returned, its
// holders named.
std::optional<FolderOutcome> LockEncryptedEntries(const std::vector<EncryptedEntry>& entries);

// The unhide's checked move of a locked cipher folder out of its holding
// entry, to the row's place or `target`: tried again while only its ending
// engine holds it, a few seconds at most.
MoveResult MoveCipherFolderOut(const FolderRow& folder, const QString& list, const QString& target,
                               const OutcomeSink& report = {});

}  // namespace bv
