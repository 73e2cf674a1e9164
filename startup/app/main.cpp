// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself is the entry procedure; everything else lives in the
// libraries of its layers.
#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "platform/displaycheck.h"
#include "platform/events.h"
#include "platform/translations.h"
#include "platform/widgets/desktopdialogs.h"
#include "platform/widgets/help.h"
#include "platform/widgets/instances.h"
#include "platform/widgets/windowfonts.h"
#include "startup/app/launch.h"
#include "startup/app/watch.h"

namespace {

#ifndef BV_VERSION
#error "BV_VERSION comes from the project version (packaging/CMakeLists.txt)"
#endif

// The id the desktop file, the metainfo and the icons are named by.
const char kAppId[] = "org.brackenvale.Brackenvale";

const char kUsage[] = QT_TRANSLATE_NOOP(
    "bv::main",
    "Usage: brackenvale\n"
    "       brackenvale <folder>..L\n"
    "       brackenvale <folder>..O\n"
    "Hides folders behind a master password.\n"
    "\n"
    "Without arguments the program asks for the master password and shows the\n"
    "list of private folders. \"<folder>..L\" asks for the password and offers to\n"
    "hide that folder; \"<folder>..O\" starts the program as without arguments.\n"
    "These two are what the file manager's context menu runs.\n"
    "\n"
    "  --watch     hide all listed folders whenever the screen locks (started by\n"
    "              the session while Operate | Hide All When the Screen Locks is on)\n"
    "  --help      show this text\n"
    "  --version   show the version\n");

// --help and --version alone are answered before Qt looks for a display, so
// they work in a terminal without one. Every other command line keeps its
// meaning.
bool AnsweredWithoutWindows(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--help") == 0) {
        // Qt Core alone, for the user's language: it needs no display.
        QCoreApplication core(argc, argv);
        bv::LoadTranslations();
        std::fputs(QCoreApplication::translate("bv::main", kUsage).toLocal8Bit().constData(),
                   stdout);
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::fputs("brackenvale " BV_VERSION "\n", stdout);
        return true;
    }
    return false;
}

// Every window still loaded goes before the program ends (File | Exit ends
// it at once), so each closes its connection to the list and SQLite folds its
// write-ahead log back and takes the -wal and -shm files away.
void UnloadWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

bool AnyWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnsweredWithoutWindows(argc, argv)) return 0;
    // The screen-lock watcher shows no window and needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--watch") == 0) return bv::RunWatcher(argc, argv);
    bv::DisplayConnectHold hold;
    QApplication app(argc, argv);
    hold.Release();
    // Wayland matches the window to its desktop file by this id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    // The copy built in: the same picture the desktop file names, without
    // parsing the icon themes before the login can show (a few milliseconds
    // of every start).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.brackenvale.Brackenvale.svg")));
    QApplication::setQuitOnLastWindowClosed(true);
    // The user's language before any text is made.
    bv::LoadTranslations();
    // Before any window makes a font: the layouts' faces by their stand-ins.
    bv::InstallFontSubstitutes();
    // Before any window: start-up may already have a message to show.
    bv::InstallDesktopDialogs();
    // F1 in every window of the program, the logins' included.
    bv::help::InstallHelpKey();
    // An end asked for before the event loop runs (Cancel in the hide
    // request's login, a refused hide) would otherwise be lost.
    bool ended = false;
    bv::SetEndProgramHook([&ended] {
        ended = true;
        QCoreApplication::exit(0);
    });
    QStringList args = QApplication::arguments();
    args.removeFirst();
    bv::Main(args.join(QLatin1Char(' ')));
    int code = 0;
    if (!ended && AnyWindowShown()) code = app.exec();
    UnloadWindows();
    bv::StopInstanceService();
    return code;
}
