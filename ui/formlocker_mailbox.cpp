// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the instance mailbox: another process that
// changed the store, or a second start, asks here for a reload.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "startup/mailbox.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"

namespace bv {

void FormLocker::Timer2_Timer() {
    try {
        const QString v = ReadMailbox();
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
            ClearMailbox();
        } else if (v.size() > 5) {
            ClearMailbox();
        }
        // A text of 1 to 5 characters stays until a later message overwrites it.
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, 4002), QString(), MsgButtons::OK, MsgIcon::Critical);
    }
}

}  // namespace bv
