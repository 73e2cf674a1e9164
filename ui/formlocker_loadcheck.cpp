// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the list against the disk at load: the window shows the rows
// it read at once, and the check runs on a thread of its own (it only looks
// at the disk); what it found is written into the list and shown once it is
// done and no command runs. A command pressed meanwhile waits for it and then
// runs: it is never dropped.
#include <QTimer>
#include <system_error>
#include <utility>

#include "platform/database.h"
#include "platform/messagebox.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"
#include "ui/hidingtexts.h"

namespace bv {
namespace {

std::function<void()>& LoadCheckHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void FormLocker::SetLoadCheckHook(std::function<void()> hook) {
    LoadCheckHook() = std::move(hook);
}

void FormLocker::StartLoadCheck(std::vector<FolderRow> rows, const QString& list) {
    guard_.Hold();
    runsAtCheck_ = guard_.Runs();
    // Shared, so the rows are still there when no thread could take them.
    const auto checked = std::make_shared<const std::vector<FolderRow>>(std::move(rows));
    try {
        loadCheck_ = std::async(std::launch::async, [checked, list, hook = LoadCheckHook()] {
            if (hook) hook();
            return PlanRepair(*checked, list);
        });
    } catch (const std::system_error&) {
        // No thread to be had: checked here, before anything else.
        std::optional<RepairPlan> plan;
        try {
            plan = PlanRepair(*checked, list);
        } catch (const std::exception&) {
        }
        return FinishLoadCheck(plan);
    }
    loadCheckTimer_ = new QTimer(this);
    loadCheckTimer_->setInterval(5);
    connect(loadCheckTimer_, &QTimer::timeout, this, &FormLocker::PollLoadCheck);
    loadCheckTimer_->start();
}

void FormLocker::PollLoadCheck() {
    // Not in the middle of a command that lets events run (recovery may run
    // before the check is done), nor of another transaction (the change of
    // password lets events run inside its own): the rows are theirs until
    // they end.
    if (guard_.Running() || (workspace_ && workspace_->InTransaction())) return;
    if (loadCheck_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    loadCheckTimer_->stop();
    std::optional<RepairPlan> plan;
    try {
        plan = loadCheck_.get();
    } catch (const std::exception&) {
    }
    FinishLoadCheck(plan);
}

void FormLocker::FinishLoadCheck(const std::optional<RepairPlan>& plan) {
    try {
        const ConnectionSource connection = [this] { return FolderDatabase(); };
        // A command that ran meanwhile (recovery) changed what was checked:
        // the list is checked again as it is now.
        const RepairReport report =
            plan && guard_.Runs() == runsAtCheck_
                ? ApplyRepair(*plan, connection, *workspace_, session_.location)
                : RepairList(connection, *workspace_, session_.location);
        if (report.Changed()) Refresh(true);
        if (!report.Empty()) repairText_ = RepairText(report);
    } catch (const std::exception&) {
        // The list could not be written: the next start checks again.
    }
    guard_.Release();
    loadChecked_ = true;
    if (activated_) ShowRepairBox();
    RunWaitingCommands();
}

bool FormLocker::WaitsForLoadCheck(void (FormLocker::*command)()) {
    // The one taken from the queue now runs; any other waits behind those
    // still waiting, so that they run in the order pressed.
    if (std::exchange(dispatching_, false)) return false;
    if (loadChecked_ && waiting_.empty()) return false;
    waiting_.push_back({command, SelectedKey()});
    SetBusyPointer(true);
    return true;
}

void FormLocker::RunWaitingCommands() {
    if (waiting_.empty()) return;
    SetBusyPointer(false);
    while (!waiting_.empty()) {
        const WaitingCommand waiting = waiting_.front();
        waiting_.erase(waiting_.begin());
        // The check, or a command before this one, may have read the list
        // again: the command is for the folder selected when it was pressed.
        if (waiting.selectedKey != SelectedKey()) {
            const int row = folders_->RowOfKey(waiting.selectedKey);
            if (row >= 0) {
                folders_->MakeCurrent(row);
                RowSelection();
            } else {
                ClearDetails();
            }
        }
        dispatching_ = true;
        (this->*waiting.command)();
    }
}

void FormLocker::ShowRepairBox() {
    if (repairText_.isEmpty()) return;
    MsgBox(this, std::exchange(repairText_, QString()), QString(), MsgButtons::OK,
           MsgIcon::Information);
}

}  // namespace bv
