// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "hiding/journal.h"

// A holding folder shared by two lists: a stick used on two computers, or by
// two accounts. Resume All of one list must not carry off the other's hidden
// folders, so it moves its own entries one by one into a resume folder of
// its own and leaves the others, with their journal lines, where they are.
namespace bv {

struct HeldFolder;
struct ResumeContext;

struct SharedHolding {
    QStringList own;              // entries of this list, or of no line at all
    QStringList others;           // entries whose line another list wrote
    journal::FullLines ownLines;  // the journal lines of the own entries
};

// The folders in the holding folder, told apart by their journal lines.
// Without an identity of its own (a list never set up) every entry counts
// as its own, as before lists had identities.
SharedHolding SplitByList(const HeldFolder& held, const QString& list);

// Makes the resume folder `targetName` beside the holding folder, writes the
// own entries' journal lines and this list's resume mark into it, then moves
// each own entry in and drops its line from the holding folder's journal.
// Raises, after moving what it could, on the first entry that would not
// move. Returns the resume folder; nothing when there was nothing to move.
std::optional<QString> ResumeOwnEntries(const ResumeContext& context, const HeldFolder& held,
                                        const QString& targetName, const SharedHolding& shared);

}  // namespace bv
