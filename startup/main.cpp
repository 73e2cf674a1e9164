// The program itself is the entry procedure; everything else lives in the
// libraries of its layers.
#include <QApplication>
#include <QWidget>

#include "platform/events.h"
#include "platform/widgets/desktopdialogs.h"
#include "platform/widgets/instances.h"
#include "startup/launch.h"

namespace {

bool AnyWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    // Before any window: start-up may already have a message to show.
    bv::InstallDesktopDialogs();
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
    bv::StopInstanceService();
    return code;
}
