// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the program's start: a Qt program that shows one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Login"));
    label.show();
    return app.exec();
}
