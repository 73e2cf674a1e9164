// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the screen-lock watcher takes from a screen saver's
// ActiveChanged(true) on a private session bus to the last of 100 listed
// folders hidden, against the same walk called directly (its floor: what is
// left is hearing the signal). Beside the stand-in desktop unless
// --quiet-machine.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "bench/benchutil.h"
#include "bench/scratchlist.h"
#include "bench/standin.h"
#include "platform/database.h"
#include "platform/messagebox.h"
#include "startup/app/watch.h"
#include "startup/state.h"
#include "startup/watchoption.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "tests/support/privatebus.h"

using namespace bv;

namespace {

// The scratch list the walks work on, set up once by main.
StoreLocation scratchList;

constexpr int kFolders = 100;

// kFolders visible folders listed, under keys from `first` on.
void ListFolders(const QString& home, int first) {
    const std::shared_ptr<db::Database> db = OpenFolderList(scratchList, db::Workspace::Default());
    db->Execute(QStringLiteral("delete from TBMAIN"));
    for (int key = first; key < first + kFolders; ++key) {
        const QString name = QStringLiteral("Folder number %1").arg(key);
        QDir().mkpath(home + QStringLiteral("/Folders/") + name);
        db->Execute(QStringLiteral("insert into TBMAIN values (%1, '%2', '%3/Folders/', 0)")
                        .arg(key)
                        .arg(name, home));
    }
    db->Close();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::ScratchHome home;
    scratchList = bench::SetUpScratchList(home);
    SetHideAllOnLockWanted(true, QStringLiteral("/usr/bin/brackenvale"));
    std::optional<bench::StandInDesktop> desktop;
    if (!app.arguments().contains(QStringLiteral("--quiet-machine"))) desktop.emplace(home.Home());
    bench::PrintMachineLoad(desktop ? "with the stand-in desktop" : "as it is");

    test::PrivateBus bus;
    if (!bus.Running()) {
        std::fputs("no dbus-daemon: nothing measured\n", stderr);
        return 1;
    }
    QDBusConnection sender = bus.Connect();
    Watcher watcher(scratchList, bus.Connect(), QDBusConnection(QString()));
    QSignalSpy walked(&watcher, &Watcher::Walked);
    std::vector<double> heard, direct;
    int first = 1;
    for (int trial = 0; trial < 5; ++trial, first += 2 * kFolders) {
        ListFolders(home.Home(), first);
        walked.clear();
        QElapsedTimer clock;
        clock.start();
        test::PrivateBus::SendActiveChanged(sender, QStringLiteral("org.gnome.ScreenSaver"), true);
        if (!QTest::qWaitFor([&] { return !walked.isEmpty(); }, 60000)) return 1;
        heard.push_back(clock.nsecsElapsed() / 1e9);

        ListFolders(home.Home(), first + kFolders);
        clock.restart();
        HideAllWhileAway(scratchList);
        direct.push_back(clock.nsecsElapsed() / 1e9);
    }
    bench::Report("signal to the last of 100 folders hidden (median of 5)", bench::Median(heard),
                  bench::Median(direct));
    return 0;
}
