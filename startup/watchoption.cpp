// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/watchoption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/error.h"
#include "platform/registry.h"
#include "platform/writefile.h"

namespace bv {
namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Brackenvale");
const QString kValue = QStringLiteral("HideAllWhenScreenLocks");

// A path quoted as a desktop entry's Exec takes it: in double quotes, with
// the four characters a desktop entry reserves there escaped.
QString ExecQuoted(QString path) {
    for (const char* c : {"\\", "\"", "`", "$"})
        path.replace(QLatin1String(c), QLatin1String("\\") + QLatin1String(c));
    return QLatin1Char('"') + path + QLatin1Char('"');
}

}  // namespace

bool HideAllOnLockWanted() {
    return registry::AsText(registry::GetKeyValue(registry::Hive::HKEY_LOCAL_MACHINE, kKey,
                                                  kValue)) == QLatin1String("1");
}

QString WatchAutostartPath() {
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/autostart/org.brackenvale.Brackenvale.Watch.desktop");
}

QByteArray WatchAutostartText(const QString& program) {
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("brackenvale"));
    const bool byName = !onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() ==
                                                 QFileInfo(program).canonicalFilePath();
    const QString exec = byName ? QStringLiteral("brackenvale") : ExecQuoted(program);
    // Every language in the entry itself: the session shows it in its own
    // language without the program's catalogs.
    return QByteArrayLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Brackenvale screen-lock watcher\n"
               "Name[de]=Brackenvale-Wächter der Bildschirmsperre\n"
               "Name[es]=Vigilante del bloqueo de pantalla de Brackenvale\n"
               "Name[fr]=Surveillance du verrouillage d'écran de Brackenvale\n"
               "Comment=Hides all listed folders when the screen locks\n"
               "Comment[de]=Versteckt alle Ordner der Liste, wenn der Bildschirm gesperrt "
               "wird\n"
               "Comment[es]=Oculta todas las carpetas de la lista cuando se bloquea la "
               "pantalla\n"
               "Comment[fr]=Masque tous les dossiers de la liste quand l'écran se "
               "verrouille\n"
               "Exec=") +
           exec.toUtf8() +
           QByteArrayLiteral(
               " --watch\n"
               "Icon=org.brackenvale.Brackenvale\n"
               "NoDisplay=true\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n");
}

QString SetHideAllOnLockWanted(bool wanted, const QString& program) {
    registry::CreateKey(registry::Hive::HKEY_LOCAL_MACHINE, kKey);
    registry::SetKeyValue(registry::Hive::HKEY_LOCAL_MACHINE, kKey, kValue,
                          wanted ? QStringLiteral("1") : QStringLiteral("0"), registry::REG_SZ);
    const QString path = WatchAutostartPath();
    const QFileInfo entry(path);
    if (!wanted) {
        // A link there goes as a link: its target is left alone.
        if ((!entry.exists() && !entry.isSymLink()) || QFile::remove(path)) return QString();
        return QCoreApplication::translate("bv::Watch", "The file %1 could not be removed.")
            .arg(path);
    }
    QDir().mkpath(entry.path());
    try {
        fs::WriteFileInPlace(path, WatchAutostartText(program));
    } catch (const RuntimeError& e) {
        return e.Description();
    }
    return QString();
}

}  // namespace bv
