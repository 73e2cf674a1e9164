#include "hiding/hidecommands.h"

#include "hiding/hidefolder.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "startup/state.h"
#include "store/statements.h"

namespace bv {
namespace {

// Error numbers of the four commands.
int CommandNumber(bool all, bool hide) {
    if (all) return hide ? 2701 : 30;
    return hide ? 10 : 20;
}

}  // namespace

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

void HideCommands::RunSelected(bool hide) {
    if (host_.SelectedKey() == 0) return;
    host_.SetBusyPointer(true);
    // Another command is walking; it restores the pointer when it ends.
    if (busy_) return;
    busy_ = true;
    ProcessState& s = State();
    s.HideSucceeded = false;
    try {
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
    } catch (const std::exception& e) {
        busy_ = false;
        host_.SetBusyPointer(false);
        MsgBox(HandlerErrorText(e, CommandNumber(false, hide)));
        return;
    }
    host_.SetBusyPointer(false);
    busy_ = false;
}

void HideCommands::RunAll(bool hide) {
    host_.SetBusyPointer(true);
    if (busy_) return;
    busy_ = true;
    ProcessState& s = State();
    try {
        const std::shared_ptr<db::Database> database = host_.FolderDatabase();
        // A snapshot: the updates made while walking do not change the set walked.
        auto rs = database->OpenRecordset(hide ? sql::VisibleFolders() : sql::HiddenFolders(),
                                          db::dbOpenSnapshot, db::dbReadOnly);
        if (rs->RecordCount() > 0) {
            for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
                s.HideFailed = false;
                host_.SetSelectedKey(rs->Field(QStringLiteral("RKEY")).toInt());
                const QString path = rs->Field(QStringLiteral("OLDPATH")).toString() +
                                     rs->Field(QStringLiteral("FNAME")).toString();
                hide ? HideFolder(path, host_.SelectedKey())
                     : UnhideFolder(path, host_.SelectedKey());
                DoEvents(1001);
                if (!s.HideFailed)
                    database->Execute(hide ? sql::MarkHidden(host_.SelectedKey())
                                           : sql::MarkVisible(host_.SelectedKey()));
                DoEvents(1);
            }
            host_.RefreshList(true);
        }
    } catch (const std::exception& e) {
        busy_ = false;
        host_.SetBusyPointer(false);
        MsgBox(HandlerErrorText(e, CommandNumber(true, hide)));
        return;
    }
    host_.SetBusyPointer(false);
    busy_ = false;
}

}  // namespace bv
