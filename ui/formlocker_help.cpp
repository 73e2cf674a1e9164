// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu and the ">> How to use ?" label: the help window, the two web
// links, the support dialog and the About box.
#include <QCoreApplication>
#include <QStringList>

#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "platform/texts.h"
#include "platform/widgets/help.h"
#include "security/storedtexts.h"
#include "ui/dialogemail.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

// The page the label opens.
const QString kOverviewPage = QStringLiteral("GlimmerdockOverView.htm");

}  // namespace

// The help window and the links change nothing: they open also while a
// command runs, as the user may want help with it.
void FormLocker::ShowHowTo() {
    guard_.RunRegardless(handler::kHelpHowTo, MsgIcon::Critical, [this] {
        if (!help::DisplayTopic(this, help::Topic(kOverviewPage)))
            MsgBox(this, tr("Can not open help file !"));
    });
}

// The help pages ship with the program: Contents (and F1) opens them in the
// window's own help, at the top of their contents, with no web address and no
// browser in between.
void FormLocker::ShowContents() {
    guard_.RunRegardless(handler::kHelpContents, MsgIcon::Critical, [this] {
        if (!help::DisplayContents(this)) MsgBox(this, tr("Can not open help file !"));
    });
}

// The desktop has no minimised start: the link opens as the desktop opens it.
// Its errors are caught like those of Contents, under a number of its own.
void FormLocker::ShowWeb() {
    guard_.RunRegardless(handler::kHelpWeb, MsgIcon::Critical, [this] {
        OpenOrSay(stored::WebSiteLink(), tr("The page could not be opened:"));
    });
}

void FormLocker::ShowEmail() {
    if (!dialogEmail_) dialogEmail_ = new DialogEmail(this);
    dialogEmail_->exec();
    // The dialog is modal: activation runs again when it closes over the window.
    Form_Activate();
}

void FormLocker::ShowAbout() {
    // The grid is rebuilt first, but not in the middle of a command that
    // works on its rows: then only the box is shown.
    if (!Busy()) Refresh(false);
    const QStringList lines = {
        QStringLiteral("Free Brackenvale") + QStringLiteral("  ") + QStringLiteral("12.03"),
        QString(),
        tr("Keeps your private folders out of sight, behind one master password."),
        QString(),
        // Free software: the user is told the licence and where its source is.
        tr("Free software under the GNU General Public License, version 3 or later."),
        tr("Source code: %1").arg(stored::WebSiteLink()),
        QString(),
        QStringLiteral("==========================================="),
        QString(),
        tr("Customer Support:"),
        QString(),
        tr("E-mail:  %1").arg(support::EmailAddress),
        tr("Web site:  %1").arg(stored::WebSiteLink()),
        tr("Telephone:  %1").arg(support::Telephone),
    };
    MsgBox(this, lines.join(CrLf), QStringLiteral("Kestrane"), MsgButtons::OK,
           MsgIcon::Information);
}

}  // namespace bv
