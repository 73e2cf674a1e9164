// SPDX-License-Identifier: GPL-3.0-or-later
// A second start brings the running main window to the front: the second
// start runs in this process, the running one in a child whose activation
// requests are recorded instead of going to the desktop.
#include <signal.h>
#include <QApplication>
#include <QProcess>
#include <QWidget>
#include <cstdio>

#include "platform/messagebox.h"
#include "platform/widgets/activation.h"
#include "platform/widgets/instances.h"
#include "startup/app/launch.h"
#include "startup/state.h"
#include "tests/support/childentry.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

// The running instance: its main window behind another window of its own,
// every activation request printed as "ACTIVATE <token>".
const test::RegisterChild runningChild("running-main-window", [](const QStringList&) {
    QWidget mainWindow;
    mainWindow.setWindowTitle(WindowCaption(kMainWindowTitle));
    mainWindow.show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.show();
    other.activateWindow();
    SetActivationRequester([](QWidget*, const QString& token) {
        std::printf("ACTIVATE %s\n", token.toUtf8().constData());
        std::fflush(stdout);
    });
    if (!StartInstanceService()) return 2;
    std::printf("READY\n");
    std::fflush(stdout);
    return QApplication::exec();
});

class ActivationTest : public test::HomeTest {
protected:
    ~ActivationTest() override {
        SetMsgBoxAnswerer({});
        StopInstanceService();
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }
};

QString ReadLine(QProcess& p) {
    while (!p.canReadLine() && p.state() != QProcess::NotRunning) p.waitForReadyRead(30000);
    return QString::fromUtf8(p.readLine()).trimmed();
}

// The token the launcher gave the second start reaches the running window's
// activation request; a start without one asks without a token.
TEST_F(ActivationTest, ASecondStartHandsItsTokenToTheRunningWindow) {
    const struct {
        const char* what;
        QByteArray token;  // XDG_ACTIVATION_TOKEN of the second start, none when empty
        QString activation;
    } cases[] = {
        {"a launcher's token", "launcher-token_1%2 x",
         QStringLiteral("ACTIVATE launcher-token_1%2 x")},
        {"no token", QByteArray(), QStringLiteral("ACTIVATE")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess running;
        running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        running.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--child"), QStringLiteral("running-main-window")});
        ASSERT_EQ(ReadLine(running), QStringLiteral("READY"));

        QStringList boxes;
        SetMsgBoxAnswerer([&](const MsgBoxCall& call) {
            boxes << call.title;
            return MsgAnswer::OK;
        });
        if (c.token.isEmpty())
            qunsetenv("XDG_ACTIVATION_TOKEN");
        else
            qputenv("XDG_ACTIVATION_TOKEN", c.token);
        Main(QString());
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Running")});
        EXPECT_EQ(ReadLine(running), c.activation);
        // Spent on the running window, the token is gone from this process.
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

        StopInstanceService();
        ::kill(pid_t(running.processId()), SIGKILL);
        running.waitForFinished(30000);
    }
}

}  // namespace
}  // namespace bv
