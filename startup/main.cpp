// The program itself is the entry procedure; everything else lives in the
// libraries of its layers.
#include <QApplication>

#include "startup/launch.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    QStringList args = QApplication::arguments();
    args.removeFirst();
    bv::Main(args.join(QLatin1Char(' ')));
    if (QApplication::topLevelWidgets().isEmpty()) return 0;
    return app.exec();
}
