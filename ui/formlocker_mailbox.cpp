// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the instance mailbox: another process that
// changed the store, or a second start, asks here for a reload.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/error.h"
#include "platform/events.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "platform/texts.h"
#include "startup/mailbox.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"

namespace bv {

void FormLocker::Timer2_Timer() {
    std::optional<QString> taken;
    try {
        // Only looked at while nothing is pending: an empty mailbox, or a
        // short text that stays until it is overwritten, is never written.
        if (ReadMailbox().size() <= 5) return;
        // Taken, not read and later cleared: a message that comes while this
        // one is handled stays for the next tick.
        taken = TakeMailbox();
        const QString v = TrimBlanks(taken.value_or(QString()));
        // The writer changed the file through its own connection: read it
        // afresh. With no open connection this raises, and the text stays
        // for the next tick.
        if (v.size() > 5) {
            FolderDatabase()->Close();
            DoEvents(1);
            ReopenFolderDatabase();
        }
        if (v.left(RefreshRequest.size()) == RefreshRequest) {
            Refresh(false);
            ClearDetails();
            // The folder added last is the one to show.
            if (folders_->Rows() > 0) {
                folders_->MakeCurrent(folders_->Rows() - 1);
                RowSelection();
            }
        } else if (taken && v.size() <= 5) {
            // A text of up to 5 characters stays until a later message overwrites it.
            PutBackMailbox(*taken);
        }
    } catch (const std::exception& e) {
        // Not handled: it stays for the next tick.
        if (taken) PutBackMailbox(*taken);
        MsgBox(this, HandlerErrorText(e, handler::kMailboxTimer), QString(), MsgButtons::OK,
               MsgIcon::Critical);
    }
}

}  // namespace bv
