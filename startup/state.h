// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace bv {

// The process-wide values start-up sets: one copy per process, read on the
// user-interface thread only. What a login opens travels as a Session, what
// the command line asks for is what ReadCommandLine returns, the store is
// told where it lives, and what a command or dialog finds out is its return
// value.
struct ProcessState {
    // The panels' background as 0xRRGGBB (the window turns it into a colour);
    // none until start-up sets it, and the window then uses its own default.
    std::optional<quint32> ThemeBackColor;
};

ProcessState& State();

// Back to the values a new process starts with (tests start each case here).
void ResetState();

// The two windows another start of the program looks for by caption. These
// are the English captions; the windows wear them translated (WindowCaption),
// and every start of one user runs in the same language.
inline constexpr char kMainWindowTitle[] =
    QT_TRANSLATE_NOOP("bv::WindowTitles", "Free Brackenvale  12.03");
inline constexpr char kLoginWindowTitle[] =
    QT_TRANSLATE_NOOP("bv::WindowTitles", " Login to Brackenvale");
inline const QString MainWindowTitle = QString::fromUtf8(kMainWindowTitle);
inline const QString LoginWindowTitle = QString::fromUtf8(kLoginWindowTitle);

// One of the captions above in the user's language.
QString WindowCaption(const char* title);

}  // namespace bv
