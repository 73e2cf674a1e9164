// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/commandline.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/texts.h"

namespace bv {
namespace {

QString Removed(QString text, const QString& piece) {
    return text.remove(piece);
}

}  // namespace

CommandLine ReadCommandLine(const QString& commandLine) {
    CommandLine s;
    QString line = TrimBlanks(commandLine);
    if (line.isEmpty()) return s;

    for (const QString& suffix : {QStringLiteral("..L"), QStringLiteral("..O")}) {
        if (!line.endsWith(suffix)) continue;
        s.RequestedFolderPath = Removed(line, suffix);
        line = ExpandLongPath(s.RequestedFolderPath) + suffix;
        s.PendingFolderPath = line.left(line.size() - 3);
        s.PendingAction = line.right(1);
        s.branch = s.PendingAction == QLatin1String("L") ? StartBranch::HideRequest
                                                         : StartBranch::OpenRequest;
        return s;
    }
    if (line.endsWith(QLatin1String("....D"))) {
        s.CurrentMasterCipher = Removed(line, QStringLiteral("....D"));
        s.branch = StartBranch::DirectOpen;
        return s;
    }
    s.HandOffText = Removed(line, QStringLiteral(".....2"));
    s.branch = StartBranch::HandOff;
    return s;
}

QString ExpandLongPath(const QString& path) {
    if (path.isEmpty()) return QString();
    // Joined by hand: QDir::filePath takes a name that begins with ":" for a Qt
    // resource path and leaves it relative.
    const QString absolute = QDir::cleanPath(
        path.startsWith(paths::kSeparator) ? path : QDir::currentPath() + paths::kSeparator + path);
    try {
        QString longForm;
        for (const QString& component : absolute.split(paths::kSeparator, Qt::SkipEmptyParts)) {
            const auto name =
                fs::LookupEntryName(longForm.isEmpty() ? QStringLiteral("/") : longForm, component);
            if (!name) return QString();
            longForm += paths::kSeparator + *name;
        }
        return longForm.isEmpty() ? QStringLiteral("/") : longForm;
    } catch (const RuntimeError&) {
        return path + paths::kSeparator;
    }
}

DocumentsFolderFound GetDocumentsPath() {
    // The XDG setting may hold a relative path or an empty one; neither is a
    // folder the store can live in.
    const QString documents = shell::DocumentsFolder();
    if (documents.startsWith(paths::kSeparator) && documents != QStringLiteral("/"))
        return {QDir::cleanPath(documents), QString()};
    return {
        paths::HomeFolder() + QStringLiteral("/Documents"),
        QCoreApplication::translate("bv::CommandLine", "The documents folder cannot be found.")};
}

}  // namespace bv
