// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "hiding/entryorigin.h"
#include "platform/openfiles.h"

namespace bv {

// What became of one folder that a hide or an unhide was asked for. The logic
// only says what happened; the windows and the watcher put it into words.
struct FolderOutcome {
    enum class Kind {
        Hidden,            // it went into its holding entry
        Unhidden,          // it came back to its place
        Missing,           // nothing to move: no folder at the place, or no entry held it
        InUse,             // a program held it, so the hide left it where it was
        HideFailed,        // another error stopped the hide
        SameFolderExists,  // a folder already stands where the unhide would put it
        EntryRefused,      // the entry's journal line names another place or list
        UnhideFailed,      // an error stopped the unhide
        MovedBackInUse,    // hidden by a walk, then moved back: a program took hold of it
        Skipped,           // an encrypted folder whose password the user did not give
    };
    Kind kind = Kind::Missing;
    QString path;  // the folder's place (the target of an unhide)
    std::vector<fs::FolderHolder> holders;
    std::vector<fs::FolderHolder> unchecked;  // holders of files too long to check
    EntryVerdict verdict;                     // EntryRefused
    QString entry;                            // EntryRefused: the holding entry
    QString listedPlace;                      // EntryRefused: the row's place
    int errorNumber = 0;                      // HideFailed, UnhideFailed
    QString description;                      // HideFailed, UnhideFailed

    bool Moved() const { return kind == Kind::Hidden || kind == Kind::Unhidden; }
    // Whatever a user is told about: every outcome but a move and a quiet miss.
    bool Told() const { return !Moved() && kind != Kind::Missing && kind != Kind::Skipped; }
};

// Where a command hands each folder's outcome at the moment it is known, so
// that the caller's words come at the moment the folder's fate is settled.
using OutcomeSink = std::function<void(const FolderOutcome&)>;

}  // namespace bv
