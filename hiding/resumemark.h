// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "hiding/journal.h"

// The mark of a Resume All not yet finished: left in each folder it moves to
// a resume folder before the move, and taken away once the list no longer
// names what moved. A stick may carry the resume folders of several lists
// (two computers, two accounts), so a mark names the list whose resume left
// it, and only that list finishes it or takes it away.
namespace bv {

inline const QString ResumingMarkName = QStringLiteral("Brackenvale_Resuming.txt");

// Writes and flushes the mark of list `list` into the folder opened as `dir`.
void LeaveResumingMark(int dir, const QString& list);

// A resume folder whose mark belongs to a list: its path, the drive it
// stands on, and its journal lines.
struct UnfinishedResume {
    QString folder;
    QString drive;
    journal::FullLines lines;
};

// The unfinished resumes of the list `list` on every drive: a mark naming it
// (or naming no list, as marks were written before they named one), in a
// resume folder that is the user's own private folder on a drive others
// cannot rearrange. A mark anyone could have planted is not believed.
std::vector<UnfinishedResume> UnfinishedResumes(const QString& list);

// Takes the mark away once the list no longer names what moved.
void ForgetResumingMark(const QString& resumeFolder);

}  // namespace bv
