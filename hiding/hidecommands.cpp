#include "hiding/hidecommands.h"

#include "hiding/hidefolder.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "startup/state.h"
#include "store/statements.h"

namespace bv {
void HideCommands::HideSelected() {
    RunSelected(true);
}
void HideCommands::UnhideSelected() {
    RunSelected(false);
}
void HideCommands::HideAll() {
    RunAll(true);
}
void HideCommands::UnhideAll() {
    RunAll(false);
}

void HideCommands::Guarded(int errorNumber, const std::function<void()>& body) {
    host_.SetBusyPointer(true);
    // Another command is walking; it restores the pointer when it ends.
    if (busy_) return;
    busy_ = true;
    QString error;
    try {
        body();
    } catch (const std::exception& e) {
        error = HandlerErrorText(e, errorNumber);
    }
    busy_ = false;
    host_.SetBusyPointer(false);
    if (!error.isEmpty()) MsgBox(error);
}

void HideCommands::RunSelected(bool hide) {
    if (host_.SelectedKey() == 0) return;
    Guarded(hide ? 10 : 20, [this, hide] {
        ProcessState& s = State();
        s.HideSucceeded = false;
        const int row = host_.SelectedRow();
        const QString path = host_.Cell(row, 3) + host_.Cell(row, 4);
        const int key = host_.Cell(row, 2).toInt();
        hide ? HideFolder(path, key) : UnhideFolder(path, key);
        DoEvents(101);
        if (s.HideSucceeded) {
            const int selected = host_.SelectedKey();
            host_.FolderDatabase()->Execute(hide ? sql::MarkHidden(selected)
                                                 : sql::MarkVisible(selected));
            DoEvents(1);
            host_.ShowRowState(row, hide);
        }
        host_.DetailsUpdate(row);
    });
}

void HideCommands::RunAll(bool hide) {
    Guarded(hide ? 2701 : 30, [this, hide] {
        ProcessState& s = State();
        const std::shared_ptr<db::Database> database = host_.FolderDatabase();
        // A snapshot: the updates made while walking do not change the set walked.
        auto rs = database->OpenRecordset(hide ? sql::VisibleFolders() : sql::HiddenFolders(),
                                          db::dbOpenSnapshot, db::dbReadOnly);
        if (rs->RecordCount() == 0) return;
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
            s.HideFailed = false;
            host_.SetSelectedKey(rs->Field(QStringLiteral("RKEY")).toInt());
            const QString path = rs->Field(QStringLiteral("OLDPATH")).toString() +
                                 rs->Field(QStringLiteral("FNAME")).toString();
            hide ? HideFolder(path, host_.SelectedKey()) : UnhideFolder(path, host_.SelectedKey());
            DoEvents(1001);
            if (!s.HideFailed)
                database->Execute(hide ? sql::MarkHidden(host_.SelectedKey())
                                       : sql::MarkVisible(host_.SelectedKey()));
            DoEvents(1);
        }
        host_.RefreshList(true);
    });
}

}  // namespace bv
