// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "store/folderkind.h"

// The names journal of a holding folder: a line per entry (a later line of
// the same entry replaces an earlier one), naming the entry, the full path
// its folder came from, bytes kept exactly, and the identity of the list
// that hid it (store/listidentity.h). A line
// goes to disk before its folder moves in and leaves after the folder moves
// out, so together with the disk it always tells where an entry belongs,
// whatever a killed process or a power cut left of the list. A line whose
// entry is not on disk means nothing: that move never happened.
//
// An encrypted entry has a second line, its kind line: the entry's name with
// ":kind" after it (no entry is ever named so), "gocryptfs" as its path, and
// the same list. A reader that does not know kinds takes it for the line of
// an entry that is not on disk, which means nothing; an entry without one is
// a plain folder, whatever it holds.
namespace bv::journal {

// Its fixed name inside each holding folder.
inline const QString FileName = QStringLiteral("Brackenvale_Names.txt");
// The name a journal is written under before it is renamed into place.
inline const QString TempFileName = QStringLiteral(".") + FileName + QStringLiteral(".new");

// Entry name ("Folder17") to the path it came from.
using Lines = std::map<QString, QByteArray>;

// A line whole: the path, and the identity of the list that wrote it (empty
// in lines written before lists had one: those count as the reader's own).
struct Line {
    QByteArray path;
    QByteArray list;
};
using FullLines = std::map<QString, Line>;

// Whether the list of that identity wrote the line (a line of no list,
// written before lists had identities, counts as every list's own).
bool OfList(const Line& line, const QString& list);

// The lines of a holding folder's journal; none when it has no journal or it
// cannot be read. A damaged tail is ignored.
Lines Read(const QString& holdingFolder);
FullLines ReadLines(const QString& holdingFolder);
// The same through a holding folder already opened and checked, so no part
// of its path can be swapped between the check and the reading.
FullLines ReadLinesAt(int holdingFolderFd);
// The line of one entry alone, found without reading the journal into lines
// (an unhide asks for one line of a journal of thousands); the later of two.
std::optional<Line> FindLineAt(int holdingFolderFd, const QString& entryName);

// Sets (adds or replaces) the line of one entry, under the identity of the
// list that moves the folder (`list`): added at the end of a journal of whole lines,
// else written whole and renamed into place; flushed before it returns. A
// line that changes drops the entry's kind line: the kind is recorded after.
// Raises when it cannot be written: a folder must not move in without its
// line.
void Record(const QString& holdingFolder, const QString& entryName, const QString& fromPath,
            const QString& list);
// An entry set aside under a new name keeps its lines under that name.
void Rename(const QString& holdingFolder, const QString& entryName, const QString& newName);
// Adds the lines it lacks (under the identity `list`) and keeps every line it
// has: for a holding folder made where no journal was kept, from what the
// list still knows.
void Supplement(const QString& holdingFolder, const Lines& lines, const QString& list);
// The same for whole lines, each keeping the list that wrote it.
void Supplement(const QString& holdingFolder, const FullLines& lines);
// The name of an entry's kind line, and the entry a kind line is of (empty
// for any other line).
QString KindLineName(const QString& entryName);
QString EntryOfKindLine(const QString& lineName);
// Records (Encrypted) or drops (Plain) the kind line of an entry, under the
// identity of the list that made the folder; flushed before it returns.
void RecordKind(const QString& holdingFolder, const QString& entryName, FolderKind kind,
                const QString& list);
// The entries of a kind other than plain: those whose kind line stands beside
// their own line, written by the same list.
std::map<QString, FolderKind> KindsOf(const FullLines& lines);
FolderKind FindKindAt(int holdingFolderFd, const QString& entryName);

// Drops an entry's lines after its folder left; failures are ignored, as a
// line without its entry means nothing.
void Forget(const QString& holdingFolder, const QString& entryName);

// A walk over many folders flushes each journal once rather than once per
// folder. While a batch lives, the first line recorded in a holding folder
// brings with it the lines of every folder the walk may still hide there, and
// the lines of the folders it unhides leave together when the batch ends. A
// line written early names an entry not yet on disk, which means nothing; a
// line left a little longer names an entry no longer there, which means
// nothing either. An entry already on disk keeps its own line until a record
// replaces it.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // A folder the walk will hide into that holding folder under that name.
    void WillRecord(const QString& holdingFolder, const QString& entryName,
                    const QString& fromPath);

private:
    friend void Record(const QString&, const QString&, const QString&, const QString&);
    friend void Forget(const QString&, const QString&);
    struct Pending {
        QString holding, entry;
        QByteArray path;
    };
    std::vector<Pending> toRecord_;
    std::map<QString, std::set<QString>> toForget_;
    Batch* outer_;
};

// The text of a journal and back; exposed for tests. Format writes lines of
// no list, as journals were written before lists had identities.
QByteArray Format(const Lines& lines);
QByteArray Format(const FullLines& lines);
Lines Parse(const QByteArray& text);
FullLines ParseLines(const QByteArray& text);

}  // namespace bv::journal
