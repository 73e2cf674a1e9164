// SPDX-License-Identifier: GPL-3.0-or-later
#include "contextmenu/dialoglocked.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "hiding/commandguard.h"
#include "hiding/hidefolder.h"
#include "hiding/recordmove.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/traces.h"
#include "platform/widgets/dialogsupport.h"
#include "platform/widgets/windowfonts.h"
#include "startup/mailbox.h"
#include "startup/state.h"
#include "store/containment.h"
#include "store/folderdb.h"
#include "store/folderrow.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
namespace {

// The dialog's measures are kept in twips, as it was laid out; 15 to a pixel.
QRect Twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QString RelationMessage(const QString& first, const QString& listed, const QString& last) {
    return first + CrLf + CrLf + QLatin1Char('"') + listed + QLatin1Char('"') + CrLf + CrLf +
           DialogLocked::tr("which has existed in the private folders list, ") + CrLf + CrLf + last;
}

void Warn(const QString& text, const QString& title = DialogLocked::tr("Warning")) {
    MsgBox(text, title, MsgButtons::OK, MsgIcon::Exclamation);
}

// Both boxes read like a tooltip: its background, dark blue text.
void PaintAsNote(QWidget* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    box->setPalette(palette);
}

}  // namespace

DialogLocked::DialogLocked(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogLocked"));
    setWindowTitle(tr("Succeed"));
    setFixedSize(5370 / 15, 2325 / 15);

    Text5_ = new QLineEdit(this);
    Text5_->setObjectName(QStringLiteral("Text5"));
    Text5_->setGeometry(Twips(120, 360, 5175, 375));
    Text5_->setFont(WindowFont("MS Sans Serif", 9.75, true));
    Text5_->setText(tr("The follwoing folder ") + CrLf + tr("has been hidden.") + CrLf);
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
    ended_ = false;
    try {
        Load();
    } catch (const std::exception& e) {
        QString text = HandlerErrorText(e, 1);
        if (auto* more = dynamic_cast<const CommandError*>(&e))
            text += CrLf + CrLf + more->Afterword();
        // An uncommitted row never stays: the transaction goes with the connection.
        if (workspace_ && workspace_->InTransaction()) {
            try {
                workspace_->Rollback();
            } catch (...) {
            }
        }
        MsgBox(text);
        Unload();
    }
    return !ended_;
}

void DialogLocked::Load() {
    CentreOnScreen(this);

    workspace_ = &db::Workspace::Default();
    database_ = workspace_->OpenDatabase(DatabasePath());

    ProcessState& s = State();
    QString path = s.PendingFolderPath;
    if (path.endsWith(paths::kSeparator)) path.chop(1);

    // A drive root, or no folder at all (an empty path), cannot be hidden.
    if (!path.contains(paths::kSeparator) || paths::IsDriveRootChoice(path)) {
        const QString shown = path.isEmpty() ? s.PendingFolderPath : path;
        MsgBox(tr("Please select a folder on ") + shown + QStringLiteral("   "), QString(),
               MsgButtons::OK, MsgIcon::Exclamation);
        return Unload();
    }

    FolderRow folder;
    const qsizetype cut = path.lastIndexOf(paths::kSeparator);
    folder.parentPath = path.left(cut + 1);
    folder.name = path.mid(cut + 1);
    folder.hidden = true;

    // The same folder is hidden again under its own row below.
    if (const std::optional<RelatedFolder> related = FirstRelatedFolder(path, *database_)) {
        const QString location = related->listed.FullPath();
        if (related->relation == FolderRelation::Sub) {
            Warn(RelationMessage(tr("Cannot hide this folder because it is a sub-folder of "),
                                 location,
                                 tr("you need to first remove the parent-folder from the private "
                                    "folders list.   ")));
            return Unload();
        }
        if (related->relation == FolderRelation::Parent) {
            Warn(RelationMessage(tr("Cannot hide this folder because it is a parent-folder of "),
                                 location,
                                 tr("you need to first remove the sub-folder from the private "
                                    "folders list.   ")));
            return Unload();
        }
    }

    folder.key = NextFolderKey(*database_);
    workspace_->BeginTrans();
    Text1_->setPlainText(path);

    // A listed folder keeps its row and key; a new one gets the next key.
    auto row = database_->OpenRecordset(sql::FolderAt(folder.name, folder.parentPath));
    if (row->AtEOF()) {
        row->AddNew();
        row->SetField(QStringLiteral("RKEY"), folder.key);
    } else {
        row->MoveFirst();
        folder.key = row->Field(QStringLiteral("RKEY")).toInt();
        row->Edit();
    }
    row->SetField(QStringLiteral("FNAME"), folder.name);
    row->SetField(QStringLiteral("OLDPATH"), folder.parentPath);
    row->SetField(QStringLiteral("STATUS"), 1);
    row->Update();
    row->Requery();

    DoEvents(10001);
    const MoveResult moved = HideFolder(path, folder.key);
    DoEvents(10001);

    if (!moved.HideSucceeded) {
        // HideFolder has said why, or the folder was gone and there is nothing to say.
        workspace_->Rollback();
        CloseConnection();
        return Unload();
    }
    try {
        workspace_->CommitTrans();
    } catch (const RuntimeError& e) {
        // Never hidden without its row: the folder goes back to its place.
        throw UndoneMove(e, folder, true, ExistingHoldingEntry(folder));
    }

    DoEvents(1001);
    CloseConnection();
    traces::ForgetFolders({path});
    s.PendingFolderPath.clear();
    s.PendingAction.clear();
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

void ShowDialogLocked() {
    auto* dialog = new DialogLocked;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (dialog->Form_Load()) dialog->show();
}

}  // namespace bv
