// SPDX-License-Identifier: GPL-3.0-or-later
// Backup and restore of the whole folder store from the File menu. Both copy
// through the database engine, never bytes over a file it holds open; neither
// moves a folder on disk.
#include "hiding/entryorigin.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "platform/texts.h"
#include "platform/widgets/pickers.h"
#include "security/dialogs/frmlogin3.h"
#include "startup/state.h"
#include "store/backup.h"
#include "store/location.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

// Asked for each time: the translator is in place only after start-up.
QString BackupFilter() {
    return FormLocker::tr("Brackenvale Backup File (.prv)") + QStringLiteral("|*.prv");
}
const QString BackupName = QStringLiteral("Brackenvale");

// Anything already at the path, a link included: the copy replaces the entry.
bool SomethingAt(const QString& path) {
    return fs::FileExists(path) || fs::IsSymbolicLink(path);
}

bool Agrees(QWidget* window, const QString& text) {
    return MsgBox(window, text, FormLocker::tr("Over Write"), MsgButtons::YesNo,
                  MsgIcon::Exclamation) == MsgAnswer::Yes;
}

QString RestoreWarning() {
    const QString gap = CrLf + CrLf;
    return FormLocker::tr("WARNING !!") + gap +
           FormLocker::tr("This operation will overwrite the current folder hide information. ") +
           gap + FormLocker::tr("The master Password will also be replaced.") + gap +
           FormLocker::tr("Do you want to continue?");
}

QString DisagreeingRowsText(const QStringList& rows) {
    QString text = FormLocker::tr(
                       "The restored list names other places for these hidden folders than "
                       "their holding folders do. They stay hidden where they are, and Unhide "
                       "leaves them there:") +
                   CrLf + CrLf;
    return text + IndentedLines(rows);
}

}  // namespace

// A backup reads one consistent state of the list, also while a command
// writes to it. A restore waits for no command: it is refused while one runs,
// as it would replace the list under the command's records.
void FormLocker::Backup() {
    guard_.RunRegardless(handler::kBackup, MsgIcon::Critical, [this] {
        // This command's failures carry a title of their own.
        try {
            const std::optional<QString> destination = shell::SaveFileDialog(
                this, BackupFilter(), tr("Please enter the backup file name."), BackupName);
            if (!destination) return;
            if (SomethingAt(*destination) &&
                !Agrees(this, tr("Destination file has existed, do you want to overwrite it ? ")))
                return;
            // The store stays open meanwhile: the copy is taken beside it.
            BackupFolderStore(session_.location, *destination);
            MsgBox(this,
                   tr("Folder hide information had been backed up to \"%1\"").arg(*destination),
                   tr("Backup Succeed !"), MsgButtons::OK, MsgIcon::Information);
        } catch (const std::exception& e) {
            MsgBox(this, HandlerErrorText(e, handler::kBackup), tr("Error"), MsgButtons::OK,
                   MsgIcon::Critical);
        }
    });
}

void FormLocker::Restore() {
    if (WaitsForLoadCheck(&FormLocker::Restore)) return;
    bool storeClosed = false;
    guard_.Run(
        handler::kRestore, MsgIcon::Critical,
        [&] {
            const std::optional<QString> source = shell::OpenFileDialog(
                this, BackupFilter(), tr("Please enter the backup file name"), BackupName);
            if (!source) return;
            // Before any question: neither the warning nor the password dialog
            // is shown for a file that could never be restored.
            CheckFolderStoreFile(*source);
            if (fs::FileExists(session_.location.Database()) && !Agrees(this, RestoreWarning()))
                return;

            Session backup;
            {
                frmLogin3 login(*source, this);
                login.exec();
                if (!login.Accepted()) return;
                backup = login.AcceptedSession();
            }

            CloseFolderDatabase(database_);
            storeClosed = true;
            SetBusyPointer(true);
            DoEvents(1);
            // Checked again on the copy taken aside, which must hold the
            // password just entered: the file may have changed since.
            RestoreFolderStore(session_.location, *source, backup.CurrentMasterCipher);
            // The backup's password is the one in use from now on.
            session_.CurrentMasterCipher = backup.CurrentMasterCipher;
            // Open again before the message: while it shows, the mailbox
            // timer may reload the store and needs a connection to do it.
            storeClosed = false;
            ReopenFolderDatabase();
            MsgBox(this, tr("Folder hide information and password have been restored. "),
                   tr("Restore Succeed!"), MsgButtons::OK, MsgIcon::Information);
            // A backup is a file anyone may have changed: rows that would
            // send a hidden folder elsewhere than it came from are named.
            const QStringList disagreeing = RowsAgainstJournals(*FolderDatabase());
            if (!disagreeing.isEmpty())
                MsgBox(this, DisagreeingRowsText(disagreeing), tr("Warning"), MsgButtons::OK,
                       MsgIcon::Exclamation);

            DoEvents(1);
            Refresh(false);
            if (folders_->Rows() > 0) SelectListedRow(folders_->Rows() - 1);
        },
        [&] {
            SetBusyPointer(false);
            if (!storeClosed) return;
            // The copy is one transaction: after a failure the store is the
            // old one, and the window goes on with it (list, selection and
            // password unchanged) instead of staying without a connection.
            ReopenFolderDatabase();
        });
}

}  // namespace bv
