// SPDX-License-Identifier: GPL-3.0-or-later
// Two processes writing the folder store at once: a main window hiding all of
// 200 folders while hide requests from the file manager run one after
// another. No "database is locked", no row lost, every folder where its row
// says; and how long a hide request takes, for the record.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

#include "contextmenu/dialoglocked.h"
#include "platform/events.h"
#include "store/location.h"
#include "tests/support/childentry.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

// A hide request as the file manager starts one, past its login: the hide
// dialog's load over the folder named on the command line.
const test::RegisterChild hideRequestChild("hide-request", [](const QStringList& args) {
    SetTestDocuments(QFile::decodeName(qgetenv("HOME")) + QStringLiteral("/Documents"));
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::printf("BOX %s\n", call.text.toUtf8().replace("\r\n", "|").constData());
        return MsgAnswer::OK;
    });
    SetEndProgramHook([] {});
    QElapsedTimer clock;
    clock.start();
    DialogLocked dialog(args.value(0), TestLocation());
    const bool hidden = dialog.Form_Load();
    std::printf("HIDDEN %d MS %lld\n", int(hidden), clock.elapsed());
    return 0;
});

QString RunChild(const QStringList& args, int timeoutMs = 600000) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--child")} + args);
    child.waitForFinished(timeoutMs);
    return QString::fromUtf8(child.readAllStandardOutput());
}

using TwoWritersTest = test::UiTest;

TEST_F(TwoWritersTest, HideRequestsBesideAHideAllLoseNothing) {
    constexpr int kListed = 200, kRequests = 20;
    for (int key = 1; key <= kListed; ++key) AddFolder(key, QStringLiteral("Listed/F%1").arg(key));
    QStringList requested;
    for (int i = 1; i <= kRequests; ++i)
        requested << home.MakeFolder(QStringLiteral("Requested/R%1").arg(i));

    QProcess window;
    window.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--child"), QStringLiteral("crash"), QStringLiteral("hideall"),
                  QString::number(kListed)});
    QByteArray windowOut;
    while (!windowOut.contains("READY") && window.waitForReadyRead(30000))
        windowOut += window.readAllStandardOutput();
    ASSERT_TRUE(windowOut.contains("READY"));

    std::vector<qint64> took;
    QString requestsOut;
    for (const QString& folder : requested) {
        const QString out = RunChild({QStringLiteral("hide-request"), folder});
        requestsOut += out;
        const qsizetype ms = out.indexOf(QStringLiteral("MS "));
        if (ms >= 0) took.push_back(out.mid(ms + 3).trimmed().toLongLong());
        EXPECT_TRUE(out.contains(QStringLiteral("HIDDEN 1"))) << out.toStdString();
    }
    ASSERT_TRUE(window.waitForFinished(600000));  // the limit only ends a hang
    windowOut += window.readAllStandardOutput();

    EXPECT_FALSE(windowOut.contains("locked")) << windowOut.toStdString();
    EXPECT_FALSE(windowOut.contains("BOX")) << windowOut.toStdString();
    EXPECT_FALSE(requestsOut.contains(QStringLiteral("BOX"))) << requestsOut.toStdString();
    EXPECT_EQ(RowCount(), kListed + kRequests);
    for (int key = 1; key <= kListed + kRequests; ++key) EXPECT_EQ(Status(key), 1) << key;
    ExpectListFollowsDisk();
    if (!took.empty()) {
        std::sort(took.begin(), took.end());
        std::printf(
            "hide request, start of its load to the confirmation: median %lld ms, "
            "%lld to %lld ms over %zu requests\n",
            took[took.size() / 2], took.front(), took.back(), took.size());
    }
}

}  // namespace
}  // namespace bv
