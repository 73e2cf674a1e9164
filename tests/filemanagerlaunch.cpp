// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/filemanagerlaunch.h"

#include <QXmlStreamReader>

namespace bv::test {

QString KeyFileValue(const QByteArray& text, const QString& group, const QString& key) {
    QString current;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            current = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
        if (current != group || !line.startsWith(key + QLatin1Char('='))) continue;
        const QString raw = line.mid(key.size() + 1);
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
                value += raw[i];
                continue;
            }
            const QChar next = raw[++i];
            value += next == QLatin1Char('s')   ? QChar(' ')
                     : next == QLatin1Char('n') ? QChar('\n')
                     : next == QLatin1Char('t') ? QChar('\t')
                     : next == QLatin1Char('r') ? QChar('\r')
                                                : next;
        }
        return value;
    }
    return QString();
}

std::optional<QStringList> DesktopExecArguments(const QString& exec, const QString& path,
                                                QString* error) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList args;
    qsizetype i = 0;
    while (i < exec.size()) {
        if (exec[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        QString arg;
        if (exec[i] == QLatin1Char('"')) {
            for (++i;; ++i) {
                if (i >= exec.size())
                    return *error = QStringLiteral("unterminated quote"), std::nullopt;
                if (exec[i] == QLatin1Char('"')) break;
                if (exec[i] == QLatin1Char('\\')) {
                    if (i + 1 >= exec.size() || !QStringLiteral("\"`$\\").contains(exec[i + 1]))
                        return *error = QStringLiteral("bad escape in quotes"), std::nullopt;
                    ++i;
                }
                arg += exec[i];
            }
            ++i;
            if (i < exec.size() && exec[i] != QLatin1Char(' '))
                return *error = QStringLiteral("a quoted argument must be whole"), std::nullopt;
        } else {
            for (; i < exec.size() && exec[i] != QLatin1Char(' '); ++i) {
                if (reserved.contains(exec[i]))
                    return *error = QStringLiteral("reserved character unquoted: ") + exec[i],
                           std::nullopt;
                arg += exec[i];
            }
            if (arg == QLatin1String("%f"))
                arg = path;
            else if (arg.contains(QLatin1Char('%')))
                return *error = QStringLiteral("field code inside an argument: ") + arg,
                       std::nullopt;
        }
        args.append(arg);
    }
    return args;
}

QString ShellQuoted(QString text) {
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

std::optional<QStringList> ShellSplit(const QString& line, QString* error) {
    QStringList args;
    std::optional<QString> word;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (word) args.append(*word), word.reset();
        } else if (c == QLatin1Char('#') && !word) {
            while (i + 1 < line.size() && line[i + 1] != QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('\'')) {
            const qsizetype end = line.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0) return *error = QStringLiteral("unterminated ' quote"), std::nullopt;
            word = word.value_or(QString()) + line.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == QLatin1Char('"')) {
            QString part;
            for (++i;; ++i) {
                if (i >= line.size())
                    return *error = QStringLiteral("unterminated \" quote"), std::nullopt;
                if (line[i] == QLatin1Char('"')) break;
                if (line[i] == QLatin1Char('\\') && i + 1 < line.size() &&
                    QStringLiteral("\"\\$`\n").contains(line[i + 1])) {
                    if (line[++i] != QLatin1Char('\n')) part += line[i];
                    continue;
                }
                part += line[i];
            }
            word = word.value_or(QString()) + part;
        } else if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            if (line[++i] != QLatin1Char('\n')) word = word.value_or(QString()) + line[i];
        } else {
            word = word.value_or(QString()) + c;
        }
    }
    if (word) args.append(*word);
    return args;
}

QString ThunarCommand(const QByteArray& uca, const QString& uniqueId) {
    QXmlStreamReader reader(uca);
    QString id, command, element;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) element = reader.name().toString();
        if (reader.isCharacters() && element == QLatin1String("unique-id")) id += reader.text();
        if (reader.isCharacters() && element == QLatin1String("command")) command += reader.text();
        if (reader.isEndElement()) {
            element.clear();
            if (reader.name() == QLatin1String("action")) {
                if (id.trimmed() == uniqueId) return command;
                id.clear();
                command.clear();
            }
        }
    }
    return QString();
}

}  // namespace bv::test
