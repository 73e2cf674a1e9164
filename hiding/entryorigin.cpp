// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/entryorigin.h"

#include <QCoreApplication>
#include <QFile>
#include <map>
#include <optional>

#include "hiding/folderplace.h"
#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "platform/error.h"
#include "platform/texts.h"
#include "store/listidentity.h"
#include "store/statements.h"

namespace bv {

namespace {

// No line gives the default verdict, NoLine with an empty journalPlace. Otherwise the list is
// checked before the place, so a line written by another list counts as OtherList even when its
// place matches. The place is compared as bytes, after encoding `listedPlace` the way file names
// are encoded.
EntryVerdict VerdictOf(const std::optional<journal::Line>& line, const QString& listedPlace,
                       const QString& list) {
    if (!line) return {};
    EntryVerdict verdict;
    verdict.journalPlace = QFile::decodeName(line->path);
    // The identity alone proves nothing (a restore brings the backup's), so
    // the place must agree as well; another list's line is never taken.
    if (!journal::OfList(*line, list))
        verdict.origin = EntryOrigin::OtherList;
    else if (line->path != QFile::encodeName(listedPlace))
        verdict.origin = EntryOrigin::Elsewhere;
    else
        verdict.origin = EntryOrigin::Agrees;
    return verdict;
}

}  // namespace

// The line is looked up through the held folder's descriptor, not by path.
EntryVerdict CheckEntryOrigin(const HeldFolder& held, const QString& entryName,
                              const QString& listedPlace, const QString& list) {
    return VerdictOf(journal::FindLineAt(held.folder.Fd(), entryName), listedPlace, list);
}

QStringList RowsAgainstJournals(const std::vector<FolderRow>& rows, const QString& list) {
    QStringList found;
    // Installed on this thread for the whole loop, so each ExistingHoldingEntry call below lists
    // each holding folder once instead of looking at the disk per row.
    const HoldingListingMemo listings;
    // Each holding folder's journal read once; none for one that is not the
    // user's own, which moves nothing anyway.
    std::map<QString, std::optional<journal::FullLines>> journals;
    for (const FolderRow& row : rows) {
        const QString entry = ExistingHoldingEntry(row);
        if (entry.isEmpty()) continue;
        // The entry is `<holding>/<name>`: the text before the last slash keys the journal map,
        // and the text after it looks up the line.
        const qsizetype cut = entry.lastIndexOf(QLatin1Char('/'));
        const QString holding = entry.left(cut);
        // A new key starts as nullopt; only its first row tries to read the journal.
        auto [it, fresh] = journals.try_emplace(holding);
        if (fresh) {
            // An error while opening or reading is swallowed. The slot stays empty, and every row
            // of that holding is skipped, just as for a holding that is not the user's own.
            try {
                if (const std::optional<HeldFolder> held = OpenHoldingForUnhide(holding))
                    it->second = journal::ReadLinesAt(held->folder.Fd());
            } catch (const RuntimeError&) {
            }
        }
        if (!it->second) continue;
        // An entry with no line gives NoLine, which may move, so it is never listed.
        const auto line = it->second->find(entry.mid(cut + 1));
        const EntryVerdict verdict =
            VerdictOf(line == it->second->end() ? std::nullopt : std::optional(line->second),
                      row.FullPath(), list);
        // Only OtherList and Elsewhere rows reach here, and both carry the line's place.
        if (!verdict.MayMove())
            found << QCoreApplication::translate("bv::EntryOrigin",
                                                 "%1  (its holding folder names %2)")
                         .arg(row.FullPath(), verdict.journalPlace);
    }
    return found;
}

QStringList RowsAgainstJournals(db::Database& database) {
    // Every folder row is read, hidden or not; rows with no existing entry are skipped inside.
    return RowsAgainstJournals(ReadFolderRows(database, sql::AllFolders()),
                               ListIdentityOf(database));
}

}  // namespace bv
