// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/catalogcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <map>
#include <tuple>
#include <vector>

namespace bv::test {
namespace {

struct Message {
    bool numerus = false;
    QString type;       // unfinished, obsolete, vanished, or empty
    QStringList forms;  // the translation, or each plural form
};
using Key = std::tuple<QString, QString, QString>;  // context, source, comment

struct Catalog {
    QString language;
    std::map<Key, Message> messages;
    QString error;
};

QString Shown(const Key& key) {
    QString text = std::get<0>(key) + QStringLiteral(" \"") + std::get<1>(key) + QLatin1Char('"');
    if (!std::get<2>(key).isEmpty())
        text += QStringLiteral(" (comment \"") + std::get<2>(key) + QStringLiteral("\")");
    return text.replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// An element's text as Qt Linguist writes it: a character XML cannot hold
// (a carriage return) stands as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += xml.text();
                break;
            case QXmlStreamReader::StartElement:
                if (xml.name() == QLatin1String("byte")) {
                    const QString value = xml.attributes().value(QLatin1String("value")).toString();
                    bool ok = false;
                    const uint code = value.startsWith(QLatin1Char('x'))
                                          ? value.mid(1).toUInt(&ok, 16)
                                          : value.toUInt(&ok, 10);
                    if (ok) text += QChar(char16_t(code));
                }
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
        }
    }
    return text;
}

Message ReadMessage(QXmlStreamReader& xml, QString& source, QString& comment) {
    Message m;
    m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            source = ReadText(xml);
        } else if (xml.name() == QLatin1String("comment")) {
            comment = ReadText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            if (m.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        m.forms.append(ReadText(xml));
                    else
                        xml.skipCurrentElement();
                }
            } else {
                m.forms.append(ReadText(xml));
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return m;
}

Catalog Read(const QString& path) {
    Catalog catalog;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalog.error = path + QStringLiteral(": cannot be read");
        return catalog;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        catalog.error = path + QStringLiteral(": not a Qt Linguist catalog");
        return catalog;
    }
    catalog.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = ReadText(xml);
            } else if (xml.name() == QLatin1String("message")) {
                QString source, comment;
                Message m = ReadMessage(xml, source, comment);
                // Messages lupdate kept from older sources are no part of it.
                if (m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished"))
                    continue;
                catalog.messages[{context, source, comment}] = m;
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError())
        catalog.error =
            path + QStringLiteral(": line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return catalog;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1));
    return found;
}

// The accelerators of a text shown in a control ("&File"); rich text, whose
// '&' starts an entity, has none.
int Accelerators(const QString& text) {
    if (text.contains(QLatin1Char('<'))) return 0;
    static const QRegularExpression marker(QStringLiteral("&[^&\\s]"));
    QString plain = text;
    plain.replace(QStringLiteral("&&"), QString());
    int count = 0;
    for (auto it = marker.globalMatch(plain); it.hasNext(); it.next()) ++count;
    return count;
}

QStringList Sorted(QSet<QString> set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// Languages whose plural has a single form.
bool OnePluralForm(const QString& language) {
    static const QStringList one = {QStringLiteral("ja"), QStringLiteral("ko"),
                                    QStringLiteral("zh"), QStringLiteral("vi"),
                                    QStringLiteral("th"), QStringLiteral("id")};
    return one.contains(language.section(QLatin1Char('_'), 0, 0));
}

void CheckMessage(const Key& key, const Message& wanted, const Message& given,
                  const QString& language, const QString& name, QStringList& faults) {
    const QString where = name + QStringLiteral(": ") + Shown(key) + QStringLiteral(": ");
    if (given.type == QLatin1String("unfinished")) {
        faults << where + QStringLiteral("marked unfinished");
        return;
    }
    if (given.numerus != wanted.numerus) {
        faults << where + QStringLiteral(
                              "plural forms where the template has none, or none "
                              "where it has them");
        return;
    }
    if (given.forms.isEmpty() || given.forms.contains(QString())) {
        faults << where + QStringLiteral("translation empty");
        return;
    }
    if (given.numerus && given.forms.size() < 2 && !OnePluralForm(language))
        faults << where + QStringLiteral("only one plural form");
    const QString& source = std::get<1>(key);
    const QSet<QString> expected = Placeholders(source);
    QSet<QString> used;
    for (const QString& form : given.forms) {
        const QSet<QString> here = Placeholders(form);
        // A plural form may say "one folder" without %n, but every other
        // placeholder belongs in each form.
        QSet<QString> missing = expected - here;
        if (given.numerus) missing.remove(QStringLiteral("n"));
        if (!missing.isEmpty())
            faults << where + QStringLiteral("placeholder %") +
                          Sorted(missing).join(QStringLiteral(", %")) +
                          QStringLiteral(" missing in \"") + form + QLatin1Char('"');
        const QSet<QString> extra = here - expected;
        if (!extra.isEmpty())
            faults << where + QStringLiteral("placeholder %") +
                          Sorted(extra).join(QStringLiteral(", %")) +
                          QStringLiteral(" not in the source, in \"") + form + QLatin1Char('"');
        used += here;
        if (Accelerators(source) == 1 && Accelerators(form) != 1)
            faults << where + QStringLiteral("needs exactly one accelerator (&), in \"") + form +
                          QLatin1Char('"');
    }
    if (given.numerus && expected.contains(QStringLiteral("n")) &&
        !used.contains(QStringLiteral("n")))
        faults << where + QStringLiteral("%n in no plural form");
}

// The letter a text's one accelerator stands on, lowered; none when it has
// none or several.
QChar AcceleratorLetter(const QString& text) {
    if (Accelerators(text) != 1) return {};
    QString plain = text;
    plain.replace(QStringLiteral("&&"), QString());
    return plain.at(plain.indexOf(QLatin1Char('&')) + 1).toLower();
}

// A context is one window or dialog: two of its texts whose English
// accelerators differ must keep different letters, or one key would reach
// two controls.
QStringList AcceleratorClashes(const Catalog& wanted, const Catalog& given, const QString& name) {
    struct Letters {
        Key key;
        QChar english, translated;
    };
    std::map<QString, std::vector<Letters>> byContext;
    for (const auto& [key, message] : wanted.messages) {
        const auto at = given.messages.find(key);
        if (at == given.messages.end() || at->second.forms.size() != 1) continue;
        const Letters letters{key, AcceleratorLetter(std::get<1>(key)),
                              AcceleratorLetter(at->second.forms.first())};
        if (!letters.english.isNull() && !letters.translated.isNull())
            byContext[std::get<0>(key)].push_back(letters);
    }
    QStringList faults;
    for (const auto& [context, all] : byContext)
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                if (all[i].translated == all[j].translated && all[i].english != all[j].english)
                    faults << name + QStringLiteral(": ") + Shown(all[j].key) +
                                  QStringLiteral(": accelerator \"") + all[j].translated +
                                  QStringLiteral("\" also taken by ") + Shown(all[i].key);
    return faults;
}

}  // namespace

QStringList ShippedCatalogs(const QString& folder) {
    QStringList found;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("brackenvale_*.ts")}, QDir::Files, QDir::Name))
        if (name != QLatin1String("brackenvale_template.ts"))
            found << folder + QLatin1Char('/') + name;
    return found;
}

QStringList CatalogFaults(const QString& templateTs, const QString& catalogTs) {
    const Catalog wanted = Read(templateTs);
    const Catalog given = Read(catalogTs);
    if (!wanted.error.isEmpty()) return {wanted.error};
    if (!given.error.isEmpty()) return {given.error};
    const QString name = QFileInfo(catalogTs).fileName();
    QStringList faults;
    if (given.language.isEmpty())
        faults << name + QStringLiteral(": the TS element names no language");
    for (const auto& [key, message] : wanted.messages) {
        const auto at = given.messages.find(key);
        if (at == given.messages.end())
            faults << name + QStringLiteral(": ") + Shown(key) + QStringLiteral(": missing");
        else
            CheckMessage(key, message, at->second, given.language, name, faults);
    }
    for (const auto& entry : given.messages)
        if (!wanted.messages.count(entry.first))
            faults << name + QStringLiteral(": ") + Shown(entry.first) +
                          QStringLiteral(": not in the template (an old text?)");
    faults << AcceleratorClashes(wanted, given, name);
    return faults;
}

QStringList HelpLanguages(const QString& helpSource) {
    QStringList found;
    for (const QString& name :
         QDir(helpSource).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo(helpSource + QLatin1Char('/') + name + QStringLiteral("/help.qhp")).isFile())
            found << name;
    return found;
}

namespace {

struct HelpProject {
    QString space, folder;
    QStringList files;
    QString error;
};

HelpProject ReadProject(const QString& path) {
    HelpProject project;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        project.error = path + QStringLiteral(": cannot be read");
        return project;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("namespace"))
            project.space = xml.readElementText();
        else if (xml.name() == QLatin1String("virtualFolder"))
            project.folder = xml.readElementText();
        else if (xml.name() == QLatin1String("file"))
            project.files << xml.readElementText();
    }
    if (xml.hasError())
        project.error =
            path + QStringLiteral(": line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return project;
}

}  // namespace

QStringList HelpFaults(const QString& helpSource, const QString& language,
                       const QString& builtFolder) {
    const QString folder = helpSource + QLatin1Char('/') + language;
    const HelpProject english = ReadProject(helpSource + QStringLiteral("/help.qhp"));
    const HelpProject own = ReadProject(folder + QStringLiteral("/help.qhp"));
    if (!english.error.isEmpty()) return {english.error};
    if (!own.error.isEmpty()) return {own.error};
    const QString name = language + QStringLiteral("/help.qhp");
    QStringList faults;
    if (own.space != english.space)
        faults << name + QStringLiteral(": namespace \"%1\", not \"%2\"")
                             .arg(own.space, english.space);
    if (own.folder != english.folder)
        faults << name + QStringLiteral(": virtualFolder \"%1\", not \"%2\"")
                             .arg(own.folder, english.folder);
    const QString css = QStringLiteral("help.css");
    for (const QString& page : english.files) {
        if (!own.files.contains(page)) faults << name + QStringLiteral(": does not list ") + page;
        if (page != css && !QFileInfo(folder + QLatin1Char('/') + page).isFile())
            faults << language + QLatin1Char('/') + page + QStringLiteral(": missing");
    }
    const QString built =
        builtFolder + QStringLiteral("/help_") + language + QStringLiteral(".qch");
    if (!QFileInfo(built).isFile()) faults << built + QStringLiteral(": was not built");
    return faults;
}

}  // namespace bv::test
