// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping holding folders out of desktop search, by what each indexer itself
// documents:
//
// - Tracker (GNOME) skips a folder that holds a file named ".trackerignore"
//   (its "ignored-directories-with-content" setting; Tracker's FAQ: "To tell
//   Tracker Miner FS to ignore a directory and all its contents, you can
//   create an empty file named .nomedia inside the directory ... Files named
//   .trackerignore, .git and .hg have the same effect").
// - Baloo (KDE) indexes the whole home but the folders listed under
//   "exclude folders" in the [General] group of baloofilerc (a path list;
//   baloo's src/lib/baloosettings.kcfg defines the key, and KDE's search
//   settings write the folders the user excludes there).
#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/traces.h"

#include "platform/error.h"
#include "platform/writefile.h"

namespace bv::traces {
namespace {

const QByteArray kKey = "exclude folders";

// KDE's settings files escape these in values; a path list also escapes its
// separator, and a key marked [$e] doubles "$" so that it is not expanded.
QByteArray Escaped(const QByteArray& value, bool expands) {
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ',')
            out += "\\,";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else if (c == '$' && expands)
            out += "$$";
        else
            out += c;
    }
    return out;
}

QList<QByteArray> PathList(const QByteArray& value, bool expands) {
    QList<QByteArray> items{QByteArray()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char n = value[++i];
            items.back() += n == 'n'   ? '\n'
                            : n == 't' ? '\t'
                            : n == 'r' ? '\r'
                            : n == 's' ? ' '
                                       : n;
        } else if (c == ',') {
            items.append(QByteArray());
        } else if (c == '$' && expands && value.mid(i, 2) == "$$") {
            items.back() += '$';
            ++i;
        } else {
            items.back() += c;
        }
    }
    for (QByteArray& item : items) {
        if (expands && item.startsWith("$HOME"))
            item = QFile::encodeName(QDir::homePath()) + item.mid(5);
        while (item.size() > 1 && item.endsWith('/')) item.chop(1);
    }
    return items;
}

}  // namespace

QByteArray WithExcludedFolder(const QByteArray& baloofilerc, const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    QList<QByteArray> lines;
    if (!baloofilerc.isEmpty()) lines = baloofilerc.split('\n');
    if (baloofilerc.endsWith('\n')) lines.removeLast();
    qsizetype group = -1, end = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (!line.startsWith('[')) continue;
        if (group >= 0) {
            end = i;
            break;
        }
        if (line == "[General]") group = i;
    }
    if (group < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QByteArray());
        lines.append("[General]");
        group = lines.size() - 1;
        end = lines.size();
    }
    for (qsizetype i = group + 1; i < end; ++i) {
        const qsizetype equals = lines[i].indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = lines[i].left(equals).trimmed();
        if (key != kKey && key != kKey + "[$e]") continue;
        const bool expands = key.endsWith("[$e]");
        const QByteArray value = lines[i].mid(equals + 1);
        if (PathList(value, expands).contains(path)) return baloofilerc;
        lines[i] += (value.trimmed().isEmpty() ? "" : ",") + Escaped(path + '/', expands);
        return lines.join('\n') + '\n';
    }
    lines.insert(group + 1, kKey + '=' + Escaped(path + '/', false));
    return lines.join('\n') + '\n';
}

void KeepOutOfSearch(const QString& holdingFolder) {
    const int fd =
        ::open(QFile::encodeName(holdingFolder + QLatin1Char('/') + SearchMarkerName).constData(),
               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);

    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString file = config + QStringLiteral("/baloofilerc");
    QFile in(file);
    QByteArray text;
    if (in.exists()) {
        // Settings that cannot be read are left alone rather than replaced.
        if (!in.open(QIODevice::ReadOnly)) return;
        text = in.readAll();
        in.close();
    }
    const QByteArray changed = WithExcludedFolder(text, holdingFolder);
    if (changed == text) return;
    QDir().mkpath(config);
    try {
        fs::WriteFileInPlace(file, changed);
    } catch (const RuntimeError&) {
        // The holding folder is made all the same; search may then list it.
    }
}

}  // namespace bv::traces
