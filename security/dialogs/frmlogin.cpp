// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/frmlogin.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "platform/error.h"
#include "platform/events.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "platform/widgets/help.h"
#include "security/dialogs/passwordentry.h"
#include "security/storedtexts.h"
#include "startup/state.h"

namespace bv {
namespace {}  // namespace

frmLogin::frmLogin(StoreLocation location, std::function<void(const Session&)> openMainWindow,
                   QWidget* parent)
    : LoginDialog(std::move(location), parent), openMainWindow_(std::move(openMainWindow)) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(WindowCaption(kLoginWindowTitle));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* prompt = new QLabel(tr("Enter Password:"), this);
    prompt->setObjectName(QStringLiteral("lblLabels"));
    layout_->addWidget(prompt);
    AddPasswordBox()->setReadOnly(true);
    label1_ = new QLabel(tr("( Default password is:  47251 )"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    layout_->addWidget(label1_);

    AddButtons();
    auto* help = new QPushButton(tr(" How to use this software "), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setAutoDefault(false);
    layout_->addWidget(help);
    connect(help, &QPushButton::clicked, this, &frmLogin::cmdHelp_Click);

    Form_Load();
}

void frmLogin::Form_Load() {
    try {
        OpenOwnList(label1_);
        txtPassword_->setReadOnly(false);
    } catch (const std::exception& e) {
        ReportListNotOpened(e, handler::kLoginLoad, label1_);
    }
}

// The pointer stays busy until the whole answer is given: the main window
// shown, or the refusal said. An error restores it first, then is reported.
void frmLogin::cmdOK_Click() {
    std::optional<BusyPointer> pointer(std::in_place, this);
    const auto report = [this, &pointer](const std::exception& e) {
        pointer.reset();
        MsgBox(this, HandlerErrorText(e, handler::kLoginOk));
    };
    std::optional<Session> accepted;
    try {
        accepted = AcceptTypedPassword(database_.get(), txtPassword_->text());
    } catch (const std::exception& e) {
        return report(e);
    }
    if (!accepted) return RefuseTypedPassword(txtPassword_);
    Accept(*accepted);
    try {
        if (openMainWindow_) openMainWindow_(session_);
    } catch (const std::exception& e) {
        return report(e);
    }
    close();
}

void frmLogin::cmdCancel_Click() {
    close();
    EndProgram();
}

// The overview page of the program's own help, in a help window owned by the
// login. A help file that cannot be shown is said so, not passed over.
void frmLogin::cmdHelp_Click() {
    try {
        if (!help::DisplayTopic(this, help::Topic(stored::HelpAddress())))
            MsgBox(this, tr("Can not open help file !"));
    } catch (const std::exception& e) {
        MsgBox(this, HandlerErrorText(e, handler::kLoginHelp), QString(), MsgButtons::OK,
               MsgIcon::Critical);
        EndProgram();
    }
}

}  // namespace bv
