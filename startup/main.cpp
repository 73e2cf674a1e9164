// The program itself is the entry procedure; everything else lives in the
// libraries of its layers.
#include <QApplication>

#include "platform/widgets/desktopdialogs.h"
#include "startup/launch.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    // Before any window: start-up may already have a message to show.
    bv::InstallDesktopDialogs();
    QStringList args = QApplication::arguments();
    args.removeFirst();
    bv::Main(args.join(QLatin1Char(' ')));
    if (QApplication::topLevelWidgets().isEmpty()) return 0;
    return app.exec();
}
