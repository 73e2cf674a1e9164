// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hiding/commandguard.h"
#include "hiding/encryptedfolder.h"
#include "hiding/folderplace.h"
#include "hiding/outcome.h"
#include "store/folderdb.h"

namespace bv {

// Hides or unhides one listed folder, lets `passes` rounds of pending events
// run, then writes into its row where the disk shows the folder: hidden only
// when it is in its holding entry and gone from its place, visible only when
// it stands at its place and no entry holds it. When neither is found the row
// keeps its state. When the row cannot be written after this command moved
// the folder, the move is undone and a CommandError tells what became of it.
// A move that fails goes to `report` the moment it fails.
struct RecordedMove {
    FolderPlace place = FolderPlace::Neither;  // where the folder was found
    FolderOutcome outcome;                     // what the move made of it
};
// An encrypted folder is mounted or unmounted instead (`ask` gives its
// password); a row that cannot be written then stays as it was, for the
// repair to set right from the mount.
RecordedMove MoveAndRecord(const FolderRow& folder, bool hide, int passes,
                           const ConnectionSource& connection, const QString& list,
                           const OutcomeSink& report, const PasswordQuestion& ask = {});

// Moves a folder back after the list could not record its move: out of its
// holding entry to its place (after a hide), or from its place back into the
// holding entry it came from (after an unhide). The CommandError carries the
// cause and says where the folder was left. `list`: the identity the
// journal line of a folder put back into hiding carries; `linePlace`: the
// place that line names, when the folder came out under another name (a
// resume), by default where it stands.
CommandError UndoneMove(const RuntimeError& cause, const FolderRow& folder, bool hidden,
                        const QString& holdingEntry, const QString& list,
                        const QString& linePlace = QString());

}  // namespace bv
