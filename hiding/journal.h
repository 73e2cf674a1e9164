#pragma once

#include <QByteArray>
#include <QString>
#include <map>

// The names journal of a holding folder: one line per entry, naming the
// entry and the full path its folder came from, bytes kept exactly. A line
// goes to disk before its folder moves in and leaves after the folder moves
// out, so together with the disk it always tells where an entry belongs,
// whatever a killed process or a power cut left of the list. A line whose
// entry is not on disk means nothing: that move never happened.
namespace bv::journal {

// Its fixed name inside each holding folder.
inline const QString FileName = QStringLiteral("Brackenvale_Names.txt");

// Entry name ("Folder17") to the path it came from.
using Lines = std::map<QString, QByteArray>;

// The lines of a holding folder's journal; none when it has no journal or it
// cannot be read. A damaged tail is ignored.
Lines Read(const QString& holdingFolder);

// Sets (adds or replaces) the line of one entry, written whole, flushed and
// renamed into place before it returns. Raises when it cannot be written: a
// folder must not move in without its line.
void Record(const QString& holdingFolder, const QString& entryName, const QString& fromPath);
// An entry set aside under a new name keeps its line under that name.
void Rename(const QString& holdingFolder, const QString& entryName, const QString& newName);
// Adds the lines it lacks and keeps every line it has: for a holding folder
// made where no journal was kept, from what the list still knows.
void Supplement(const QString& holdingFolder, const Lines& lines);
// Drops an entry's line after its folder left; failures are ignored, as a
// line without its entry means nothing.
void Forget(const QString& holdingFolder, const QString& entryName);

// The text of a journal and back; exposed for tests.
QByteArray Format(const Lines& lines);
Lines Parse(const QByteArray& text);

}  // namespace bv::journal
