// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "hiding/addfolder.h"
#include "hiding/entryorigin.h"
#include "hiding/repair.h"
#include "hiding/resume.h"

namespace bv {

// The warning both windows show for a refusal they word alike (a listed
// relative, the program's own folders, an unfit or missing path); empty for
// the other outcomes.
QString RefusalText(const AddResult& result);

// The warning for an entry that is refused: it names both places.
QString EntryRefusedText(const EntryVerdict& verdict, const QString& entryPath,
                         const QString& listedPlace);

// The one message that announces a repair.
QString RepairText(const RepairReport& report);

// The confirmation of "Resume All Hidden Folders".
QString ResumeAllQuestion(const QString& announcedName);
// The confirmation of "Resume the Selected Folder", naming where it goes.
QString ResumeSelectedQuestion(const QString& target);
// The text of the "Resume Failed" message.
QString ResumeFailureText(const ResumeFailure& failure);
// The note after a resume brought encrypted folders out: which, and how to
// open one without the program.
QString EncryptedResumedText(const QStringList& cipherFolders);

// The note after Remove let go of an encrypted folder: it stays encrypted at
// its place, and how to open it without the program.
QString EncryptedRemovedText(const QString& place);

}  // namespace bv
