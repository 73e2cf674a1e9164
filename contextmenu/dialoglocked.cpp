// SPDX-License-Identifier: GPL-3.0-or-later
#include "contextmenu/dialoglocked.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "hiding/addfolder.h"
#include "hiding/commandguard.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "platform/texts.h"
#include "platform/widgets/dialogsupport.h"
#include "platform/widgets/windowfonts.h"
#include "startup/mailbox.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "ui/hidingtexts.h"
#include "ui/outcomewords.h"

namespace bv {
namespace {

// The dialog's measures are kept in twips, as it was laid out; 15 to a pixel.
QRect Twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Both boxes read like a tooltip: its background, dark blue text.
void PaintAsNote(QWidget* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    box->setPalette(palette);
}

}  // namespace

DialogLocked::DialogLocked(const QString& folderPath, StoreLocation location, QWidget* parent)
    : QDialog(parent), folderPath_(folderPath), location_(std::move(location)) {
    setObjectName(QStringLiteral("DialogLocked"));
    setWindowTitle(tr("Succeed"));
    setFixedSize(5370 / 15, 2325 / 15);

    Text5_ = new QLineEdit(this);
    Text5_->setObjectName(QStringLiteral("Text5"));
    Text5_->setGeometry(Twips(120, 360, 5175, 375));
    Text5_->setFont(WindowFont("MS Sans Serif", 9.75, true));
    Text5_->setText(tr("The follwoing folder \r\nhas been hidden.") + CrLf);
    Text5_->setCursorPosition(0);
    PaintAsNote(Text5_);

    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(Twips(295, 840, 4815, 630));
    Text1_->setFont(WindowFont("MS Sans Serif", 8.25, true));
    PaintAsNote(Text1_);

    OKButton_ = new QPushButton(tr("OK"), this);
    OKButton_->setObjectName(QStringLiteral("OKButton"));
    OKButton_->setGeometry(Twips(1800, 1590, 1815, 420));
    OKButton_->setDefault(true);
    connect(OKButton_, &QPushButton::clicked, this, &DialogLocked::OKButton_Click);
}

DialogLocked::~DialogLocked() {
    CloseConnection();
}

bool DialogLocked::Form_Load() {
    // The hide is a command: an end asked for meanwhile waits until it and
    // its box are done.
    const CommandInProgress inProgress;
    ended_ = false;
    try {
        Load();
    } catch (const std::exception& e) {
        QString text = HandlerErrorText(e, handler::kHideDialogLoad);
        if (auto* more = dynamic_cast<const CommandError*>(&e))
            text += CrLf + CrLf + more->Afterword();
        // An uncommitted row never stays: the transaction goes with the connection.
        if (workspace_ && workspace_->InTransaction()) {
            try {
                workspace_->Rollback();
            } catch (...) {
            }
        }
        MsgBox(this, text);
        Unload();
    }
    return !ended_;
}

void DialogLocked::Load() {
    CentreOnScreen(this);

    workspace_ = &db::Workspace::Default();
    database_ = OpenFolderList(location_, *workspace_);

    // The same use case as the main window's Add: its checks, its row, its
    // move, its undo and its cleaning. The passes run while the dialog is
    // still unseen.
    const AddResult result = AddFolderToList(
        folderPath_, [this] { return database_; }, *workspace_, location_, OutcomesShownIn(this),
        10001);
    switch (result.outcome) {
        case AddOutcome::Added:
        case AddOutcome::HiddenAgain:
            break;
        case AddOutcome::NotHidden:
            // Its failure was shown as it happened, or the folder was gone and there is nothing to
            // say.
            CloseConnection();
            return Unload();
        case AddOutcome::DriveRoot: {
            const QString shown = result.path.isEmpty() ? folderPath_ : result.path;
            MsgBox(this, tr("Please select a folder on %1   ").arg(shown), QString(),
                   MsgButtons::OK, MsgIcon::Exclamation);
            return Unload();
        }
        default:
            MsgBox(this, RefusalText(result), tr("Warning"), MsgButtons::OK, MsgIcon::Exclamation);
            return Unload();
    }
    Text1_->setPlainText(result.path);

    DoEvents(1001);
    CloseConnection();
    WriteMailbox(RefreshRequest);
}

void DialogLocked::Unload() {
    ended_ = true;
    close();
    EndProgram();
}

void DialogLocked::OKButton_Click() {
    EndProgram();
}

bool DialogLocked::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) CentreOnScreen(this);
    return QDialog::event(e);
}

void DialogLocked::closeEvent(QCloseEvent* e) {
    CloseConnection();
    QDialog::closeEvent(e);
}

void DialogLocked::CloseConnection() {
    try {
        if (database_) database_->Close();
    } catch (...) {
        // Closing never reports.
    }
    database_.reset();
}

void ShowDialogLocked(const QString& folderPath, const StoreLocation& location) {
    auto* dialog = new DialogLocked(folderPath, location);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (dialog->Form_Load()) dialog->show();
}

}  // namespace bv
