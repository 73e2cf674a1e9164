// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace bv::shell {

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString ProgramFolder() {
    const QString exeDir = QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QStringLiteral("/proc/self/exe"))
                                     .symLinkTarget()
                                     .section(QLatin1Char('/'), 0, -2);
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/../share/brackenvale"));
    return QFileInfo(installed).isDir() ? installed : exeDir;
}

}  // namespace bv::shell
