// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "hiding/holdingcheck.h"
#include "hiding/outcome.h"
#include "platform/openfiles.h"

namespace bv {

// What became of one hide or unhide: returned to the caller, so a command
// that runs inside another never disturbs the other's outcome.
struct MoveResult {
    bool HideSucceeded = false;  // the folder moved
    bool HideFailed = false;     // it did not, and `outcome` says why
    FolderOutcome outcome;
};

// A move that did not happen: its outcome goes to `report` at once.
MoveResult FailedMove(FolderOutcome outcome, const OutcomeSink& report);

// The refusal of the holding entry `entry` (its full path) when its journal
// line names another place than `listedPlace`, or another list than `list`;
// none when it may move. `path` is the folder the outcome names.
std::optional<FolderOutcome> RefusedEntry(const HeldFolder& held, const QString& entry,
                                          const QString& listedPlace, const QString& list,
                                          const QString& path);

// The holding folder a folder goes into, checked and made when missing (see
// OpenHoldingForHide), kept out of the file managers' views and the search,
// with its how-to file (hiding/howto.h). Every hide and every new encrypted
// folder opens its holding folder here.
HeldFolder OpenHoldingToFill(const QString& holding);

// Moves one folder into the primary holding folder of its drive as
// Folder<key>. HideSucceeded when it moved; neither flag when there is no
// folder at the path; on an error it sets HideFailed and leaves the folder
// where it was. A failure goes to `report` at once, before the passes below.
// Touches no database row. Makes `passesAfter` event passes once its move is
// done (or, when it does not move, before it returns): the second in-use
// check runs beside them. `list` is the identity of the list that hides it
// (ListIdentityOf), which its journal line carries.
MoveResult HideFolder(const QString& folderPath, int key, const QString& list, int passesAfter = 0,
                      const OutcomeSink& report = {});

// A folder that a walk hid and that a program took hold of meanwhile, seen
// once the walk is over: moved back to its place. Its outcome names its
// holders; nothing when it could not go back, its place taken meanwhile: it
// stays hidden.
std::optional<FolderOutcome> ReturnHeldFolder(const QString& folderPath, int key,
                                              std::vector<fs::FolderHolder> holders);

// Moves the hidden folder of `key` back from a holding folder of its drive
// (the primary first, then the alternate) to `targetPath` (by default the
// row's own place `listedPlace`; a resume names a free place beside it),
// recreating missing parents. Only where the entry's journal line allows it
// for that row of the list `list` (hiding/entryorigin.h): a refused entry
// stays where it is, its outcome naming both places. HideSucceeded when it
// moved; HideFailed when the target is taken, the entry refused or an error
// stopped it, which goes to `report`. An entry on no holding folder of that
// drive changes nothing and reports nothing.
MoveResult UnhideFolder(const QString& listedPlace, int key, const QString& list,
                        const QString& targetPath = QString(), const OutcomeSink& report = {});

}  // namespace bv
