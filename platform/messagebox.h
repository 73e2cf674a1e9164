// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace bv {

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Information, Exclamation, Critical };
enum class MsgAnswer { OK, Yes, No };

// One message box as it was asked for; tests read these back.
struct MsgBoxCall {
    QString text;
    QString title;  // already resolved: the application title when none was given
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    // The window the box belongs to, so the desktop keeps it above that window
    // and may centre it there; none: whichever window of ours is active.
    QWidget* parent = nullptr;
};

// Every message of the program goes through here. An empty title shows the
// application title, as the system's boxes without a title of their own do.
MsgAnswer MsgBox(const QString& text, const QString& title = QString(),
                 MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None);
// A box of a window: every window passes itself (or the window it acts for).
MsgAnswer MsgBox(QWidget* parent, const QString& text, const QString& title = QString(),
                 MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None);

// The title of boxes without one of their own ("Brackenvale.exe" once start-up set it).
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Tests answer the boxes themselves; an empty function restores the real dialog.
using MsgBoxAnswerer = std::function<MsgAnswer(const MsgBoxCall&)>;
void SetMsgBoxAnswerer(MsgBoxAnswerer answerer);

}  // namespace bv
