// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "store/folderrow.h"

// Where a hidden folder may go back to. The journal line written before a
// folder moved into its holding entry names the place it came from and the
// list that hid it; a row of the list is only a claim, and a list restored
// from a changed backup could otherwise send a hidden folder anywhere the
// user may write (into the autostart folder, say). So a folder leaves its
// entry only for the place its line names, and only for a list that could
// have hidden it. An entry with no line (hidden before holding folders kept
// journals) goes where its row says, as it always did.
namespace bv {

struct HeldFolder;
namespace db {
class Database;
}

enum class EntryOrigin {
    NoLine,     // no journal line: the row is all there is
    Agrees,     // the line names the row's place, written by this list or none
    OtherList,  // another list hid it: never moved by this one
    Elsewhere,  // the line names another place than the row
};

struct EntryVerdict {
    EntryOrigin origin = EntryOrigin::NoLine;
    QString journalPlace;  // the place the line names, when there is one
    bool MayMove() const { return origin == EntryOrigin::NoLine || origin == EntryOrigin::Agrees; }
};

// The verdict on the entry `entryName` of an opened holding folder for a row
// whose place is `listedPlace`, of the list whose identity is `list`.
EntryVerdict CheckEntryOrigin(const HeldFolder& held, const QString& entryName,
                              const QString& listedPlace, const QString& list);

// Rows of the list whose hidden folders stand in a holding entry whose
// journal line names another place or another list: "<listed place>  (its
// holding folder names <journal place>)", for the restore to name.
QStringList RowsAgainstJournals(const std::vector<FolderRow>& rows, const QString& list);
QStringList RowsAgainstJournals(db::Database& database);

}  // namespace bv
