// Add, remove and open: the commands on the list of private folders itself.
#include <QCursor>

#include "hiding/hidefolder.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "startup/state.h"
#include "store/containment.h"
#include "store/statements.h"
#include "ui/flexgrid.h"
#include "ui/formlocker.h"
#include "ui/shapes.h"

namespace bv {
namespace {

const QString CrLf = QStringLiteral("\r\n");

QString RelationMessage(const QString& first, const QString& listed, const QString& last) {
    return first + CrLf + CrLf + QLatin1Char('"') + listed + QLatin1Char('"') + CrLf + CrLf +
           QStringLiteral("which has existed in the private folders list, ") + CrLf + CrLf + last;
}

void Warn(const QString& text, const QString& title = QStringLiteral("Warning")) {
    MsgBox(text, title, MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace

void FormLocker::AddFolder() {
    try {
        QString chosen =
            shell::BrowseForFolder(this, QStringLiteral("Please select source folder:"));
        if (chosen.isEmpty()) return;
        chosen = chosen.section(QChar(0), 0, 0);
        if (paths::IsDriveRootChoice(chosen)) {
            Warn(QStringLiteral("Please select a folder in the ") + chosen +
                 QStringLiteral(" drive.   "));
            return;
        }
        while (chosen.size() > 1 && chosen.endsWith(paths::kSeparator)) chosen.chop(1);
        const qsizetype cut = chosen.lastIndexOf(paths::kSeparator);
        const QString parent = chosen.left(cut + 1);
        const QString name = chosen.mid(cut + 1);

        const std::shared_ptr<db::Database> database = FolderDatabase();
        {
            auto rs = database->OpenRecordset(sql::AllFolders());
            for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
                const int key = rs->Field(QStringLiteral("RKEY")).toInt();
                const QString listed = rs->Field(QStringLiteral("OLDPATH")).toString() +
                                       rs->Field(QStringLiteral("FNAME")).toString();
                switch (RelationOf(chosen, listed)) {
                    case FolderRelation::None:
                        continue;
                    case FolderRelation::Same:
                        // Already listed: hand it to the hide command instead of listing it twice.
                        for (int row = 0; row < grid_->Rows(); ++row) {
                            if (grid_->TextMatrix(row, 2).toInt() != key) continue;
                            grid_->SetCurrentCell(row, grid_->Col());
                            RowSelection();
                            HideSelected();
                            return;
                        }
                        Warn(
                            QStringLiteral("This folder has exist in the private folders list.  "));
                        return;
                    case FolderRelation::Sub:
                        Warn(RelationMessage(
                            QStringLiteral(
                                "Cannot hide this folder because it is a sub-folder of "),
                            listed,
                            QStringLiteral(
                                "you need to first remove the parent-folder from the private "
                                "folders list.   ")));
                        return;
                    case FolderRelation::Parent:
                        Warn(RelationMessage(
                            QStringLiteral(
                                "Cannot hide this folder because it is a parent-folder of "),
                            listed,
                            QStringLiteral(
                                "you need to first remove the sub-folder from the private "
                                "folders list.   ")));
                        return;
                }
            }
        }
        auto rs = database->OpenRecordset(sql::FoldersByKeyDescending());
        const int key = rs->RecordCount() == 0 ? 1 : rs->Field(QStringLiteral("RKEY")).toInt() + 1;

        // The row is committed only when the folder really went into hiding.
        workspace_->BeginTrans();
        try {
            rs->AddNew();
            rs->SetField(QStringLiteral("RKEY"), key);
            rs->SetField(QStringLiteral("FNAME"), name);
            rs->SetField(QStringLiteral("OLDPATH"), parent);
            rs->SetField(QStringLiteral("STATUS"), 1);
            rs->Update();
            rs->MoveLast();
            State().HideSucceeded = false;
            HideFolder(chosen, key);
        } catch (...) {
            workspace_->Rollback();
            throw;
        }
        if (State().HideSucceeded)
            workspace_->CommitTrans();
        else
            workspace_->Rollback();
        rs->Close();
        Refresh(true);
        if (grid_->Rows() > 0) {
            grid_->SetCurrentCell(grid_->Rows() - 1, grid_->Col());
            grid_->SetTopRow(grid_->Rows() - 1);
            RowSelection();
        }
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, 9), QString(), MsgButtons::OK, MsgIcon::Critical);
    }
}

void FormLocker::RemoveFolder() {
    QWidget* button = findChild<PictureButton*>(QStringLiteral("ImageRemove"));
    try {
        if (selectedKey_ == 0) {
            Warn(QStringLiteral("Please select a folder to be delete.  "),
                 QStringLiteral("Remove Folder"));
            return;
        }
        if (grid_->TextMatrix(selectedRow_, 5).toInt() == 1) {
            Warn(QStringLiteral("Please first unhide this folder.  "));
            return;
        }
        if (MsgBox(QStringLiteral("Are you sure want to remove the folder '") + selectedName_ +
                       QStringLiteral("' from private folders list ?"),
                   QStringLiteral("Remove Folder"), MsgButtons::YesNo,
                   MsgIcon::Exclamation) != MsgAnswer::Yes)
            return;
        WithBusyPointer(button, [this] {
            FolderDatabase()->Execute(sql::DeleteFolder(selectedKey_));
            DoEvents(3001);
            Refresh(true);
        });
    } catch (const std::exception& e) {
        unsetCursor();
        button->setCursor(Qt::PointingHandCursor);
        MsgBox(HandlerErrorText(e, 18));
    }
}

void FormLocker::OpenFolder() {
    QWidget* button = findChild<PictureButton*>(QStringLiteral("ImageOpen"));
    try {
        if (selectedKey_ == 0) {
            Warn(QStringLiteral("Please select folder to be open on the privete folders list"));
            return;
        }
        if (grid_->TextMatrix(selectedRow_, 5).toInt() == 1) {
            Warn(QStringLiteral("Please first unhide this folder.  "));
            return;
        }
        WithBusyPointer(button, [this] {
            shell::OpenWithDesktop(grid_->TextMatrix(selectedRow_, 3) +
                                   grid_->TextMatrix(selectedRow_, 4));
            DoEvents(10001);
        });
    } catch (const std::exception& e) {
        unsetCursor();
        button->setCursor(Qt::PointingHandCursor);
        MsgBox(HandlerErrorText(e, 17));
    }
}

}  // namespace bv
