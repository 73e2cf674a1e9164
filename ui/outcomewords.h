// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

#include "hiding/hidecommands.h"
#include "hiding/outcome.h"
#include "platform/messagebox.h"

namespace bv {

// One message as a box shows it.
struct OutcomeWords {
    QString text;
    QString title;  // empty: the application title
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

// The message a folder's outcome is told with; nothing for a move or a
// folder that was not there.
std::optional<OutcomeWords> WordsOf(const FolderOutcome& outcome);

// The sink a window gives the hide and unhide commands: each outcome's
// message, if it has one, in a box of that window (none: no window of its own).
OutcomeSink OutcomesShownIn(QWidget* window);

// One sentence naming the folder of an outcome and why it stayed where it
// was (who holds it, what stopped it): the watcher's notification lists them.
QString ReasonOf(const FolderOutcome& outcome);

// A command's reporter that shows each of its messages in a box at its
// moment: a failed folder, the rows the repair set right, the folders missing;
// boxes of `window` (none for a process without windows).
WalkReporter ShownReporter(QWidget* window);

// The message after a walk that found folders neither at their place nor in
// their holding entry; their rows keep their state.
QString MissingFoldersText(const QStringList& paths);
OutcomeWords MissingFoldersWords(const QStringList& paths);

}  // namespace bv
