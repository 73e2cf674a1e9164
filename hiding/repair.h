// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <vector>

#include "store/folderdb.h"
#include "store/folderrow.h"

namespace bv {

// What the repair changed in the list, by full path.
struct RepairReport {
    QStringList nowHidden;   // said visible; the folder lies in its holding entry
    QStringList nowVisible;  // said hidden; the folder stands at its place, no entry holds it
    QStringList relisted;    // an entry with no row, listed again from its journal line
    // Rows let go of as a Resume All stopped before the end would have:
    // "<place>  (<resume folder>/<entry>)".
    QStringList resumed;
    // Entries another list hid, left where they are; each is named once.
    QStringList otherLists;  // "<entry> (from <place>)"
    // Entries of this list set aside under a stamped name because another
    // folder stood in their entry; each is named once.
    QStringList setAside;  // "<entry> (from <place>)"
    // Encrypted folders not mounted whose place holds something else: left
    // as they are, since mounting there or moving it away could hide or
    // lose what stands there.
    QStringList placeTaken;
    bool Changed() const {
        return !nowHidden.isEmpty() || !nowVisible.isEmpty() || !relisted.isEmpty() ||
               !resumed.isEmpty();
    }
    bool Empty() const {
        return !Changed() && otherLists.isEmpty() && setAside.isEmpty() && placeTaken.isEmpty();
    }
};

// Brings the list in line with the disk, as the commands do after each move:
// for rows that a killed process, a power cut or another program left behind.
// Entries of a holding folder that no row names are listed again as hidden
// when the folder's journal tells where they came from and that this list
// hid them (lines older than list identities count as this list's); those
// of another list are only named, once. A Resume All that was stopped after
// it moved a holding folder and before it emptied the list is finished: the
// rows whose folders stand in its resume folder go. A folder found in neither place
// keeps its row. Every change is written in one transaction;
// no folder is ever moved. An encrypted folder's cipher folder is never
// changed: a mount its killed engine left dead is unmounted (the row then
// reads hidden), and one whose place holds something else is only named.
RepairReport RepairList(const ConnectionSource& connection, db::Workspace& workspace,
                        const StoreLocation& location);
// The same for the rows already read from the list; the report says whether
// they still stand as read.
RepairReport RepairList(const std::vector<FolderRow>& rows, const ConnectionSource& connection,
                        db::Workspace& workspace, const StoreLocation& location);

// The repair in two halves: what the disk says of the rows, found without
// touching the list (so it may run beside the window, on a thread of its
// own), and the writing of it into the list. Another process (a hide
// request, the screen-lock watcher) may move folders in between, so each
// change is looked at on the disk and in the list again, under the walk
// lock, right before it is written; one that no longer holds is left out.
struct RepairPlan {
    struct Mark {
        FolderRow row;
        bool hidden;  // what the row is to say
    };
    struct Resumed {
        FolderRow row;
        QString entry;  // where it stands in its resume folder
    };
    std::vector<Mark> marks;
    std::vector<Resumed> resumed;     // rows to let go of
    std::vector<FolderRow> unlisted;  // rows to add, an encrypted one with its kind
    // Encrypted rows whose engine died and left its mount: unmounted before
    // the rest is looked at again, so that they read hidden.
    std::vector<FolderRow> deadMounts;
    QStringList finishedResumes;  // resume folders whose mark goes once written
    RepairReport report;          // what was found
};
// `list`: the identity of the list the rows came from (ListIdentityOf); only
// the entries its journal lines name are listed again.
RepairPlan PlanRepair(const std::vector<FolderRow>& rows, const QString& list);
// Writes what still holds of the plan; the report says what was written.
// Raises when the walk lock cannot be had: nothing is written then.
RepairReport ApplyRepair(const RepairPlan& plan, const ConnectionSource& connection,
                         db::Workspace& workspace, const StoreLocation& location);

}  // namespace bv
