// SPDX-License-Identifier: GPL-3.0-or-later
#include "contextmenu/integrate/thunaruca.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace bv::integrate {
namespace {

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Where one <action> element lies in the text, and its unique id.
struct ActionSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString uniqueId;
};

struct UcaLayout {
    QString error;
    qsizetype declarationEnd = 0;  // 0 when the text has no declaration
    qsizetype rootOpenBegin = 0;
    qsizetype rootOpenEnd = 0;
    qsizetype rootCloseBegin = -1;  // -1 for an empty-element <actions/>
    QList<ActionSpan> actions;
};

// Thunar itself has written the declaration as <?xml encoding="UTF-8"
// version="1.0"?>, which its own parser takes but a strict XML reader does
// not. The declaration is blanked out (offsets kept) for reading, and the
// text we write carries a standard one.
qsizetype DeclarationEnd(const QString& text) {
    static const QRegularExpression declaration(QStringLiteral("^\\s*<\\?xml\\s[^>]*\\?>"));
    const auto match = declaration.match(text);
    return match.hasMatch() ? match.capturedEnd() : 0;
}

UcaLayout ReadLayout(const QString& text) {
    UcaLayout layout;
    layout.declarationEnd = DeclarationEnd(text);
    QString readable = text;
    for (qsizetype i = 0; i < layout.declarationEnd; ++i) readable[i] = QLatin1Char(' ');

    QXmlStreamReader reader(readable);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    ActionSpan current;
    bool inUniqueId = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // The reader's offset is just past the tag; a tag holds no other "<",
        // so the last one before it is where the tag begins.
        const qsizetype tagEnd = reader.characterOffset();
        const qsizetype tagBegin =
            text.lastIndexOf(QLatin1Char('<'), std::max<qsizetype>(tagEnd - 1, 0));
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1) {
                if (reader.qualifiedName() != QLatin1String("actions")) {
                    layout.error = QStringLiteral("the top element is not <actions>");
                    return layout;
                }
                layout.rootOpenBegin = tagBegin;
                layout.rootOpenEnd = tagEnd;
            } else if (depth == 2 && reader.qualifiedName() == QLatin1String("action")) {
                current = ActionSpan{tagBegin, 0, QString()};
            } else if (depth == 3 && reader.qualifiedName() == QLatin1String("unique-id")) {
                inUniqueId = true;
            }
        } else if (token == QXmlStreamReader::Characters && inUniqueId) {
            current.uniqueId += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 3) inUniqueId = false;
            if (depth == 2 && reader.qualifiedName() == QLatin1String("action")) {
                current.end = tagEnd;
                current.uniqueId = current.uniqueId.trimmed();
                layout.actions.append(current);
            }
            // An empty-element <actions/> ends where it starts.
            if (depth == 1) layout.rootCloseBegin = tagEnd == layout.rootOpenEnd ? -1 : tagBegin;
            --depth;
        }
    }
    if (reader.hasError())
        layout.error = QStringLiteral("line %1, column %2: %3")
                           .arg(reader.lineNumber())
                           .arg(reader.columnNumber())
                           .arg(reader.errorString());
    else if (layout.rootOpenEnd == 0)
        layout.error = QStringLiteral("there is no <actions> element");
    return layout;
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString ActionText(const UcaAction& a) {
    QString names, descriptions;
    for (const UcaAction::Translation& t : a.translations) {
        names += QStringLiteral("\t<name xml:lang=\"%1\">%2</name>\n")
                     .arg(Escaped(t.language), Escaped(t.name));
        descriptions += QStringLiteral("\t<description xml:lang=\"%1\">%2</description>\n")
                            .arg(Escaped(t.language), Escaped(t.description));
    }
    return QStringLiteral(
               "<action>\n"
               "\t<icon>%1</icon>\n"
               "\t<name>%2</name>\n"
               "%6"
               "\t<submenu></submenu>\n"
               "\t<unique-id>%3</unique-id>\n"
               "\t<command>%4</command>\n"
               "\t<description>%5</description>\n"
               "%7"
               "\t<patterns>*</patterns>\n"
               "\t<directories/>\n"
               "</action>\n")
        .arg(Escaped(a.icon), Escaped(a.name), Escaped(a.uniqueId), Escaped(a.command),
             Escaped(a.description), names, descriptions);
}

// The text with a standard declaration in place of whatever it had.
QString WithDeclaration(const QString& text, qsizetype declarationEnd) {
    QString body = text.mid(declarationEnd);
    while (!body.isEmpty() && body.front().isSpace()) body.remove(0, 1);
    return kDeclaration + QLatin1Char('\n') + body;
}

// Never hand back text that Thunar could not read: the result is read again
// and must hold exactly the expected ids.
UcaEdit Checked(const QString& text, const QStringList& expectedIds) {
    QString error;
    const QStringList ids = UcaActionIds(text, &error);
    if (!error.isEmpty()) return UcaEdit{false, QString(), QStringLiteral("internal: ") + error};
    if (ids != expectedIds)
        return UcaEdit{false, QString(), QStringLiteral("internal: the actions came out wrong")};
    return UcaEdit{true, text, QString()};
}

}  // namespace

QString EmptyUcaText() {
    return kDeclaration + QStringLiteral("\n<actions>\n</actions>\n");
}

QStringList UcaActionIds(const QString& text, QString* error) {
    const UcaLayout layout = ReadLayout(text);
    if (error) *error = layout.error;
    QStringList ids;
    if (!layout.error.isEmpty()) return ids;
    for (const ActionSpan& span : layout.actions) ids.append(span.uniqueId);
    return ids;
}

UcaEdit AddUcaActions(const QString& text, const QList<UcaAction>& ours) {
    const UcaLayout layout = ReadLayout(text);
    if (!layout.error.isEmpty()) return UcaEdit{false, QString(), layout.error};
    QStringList ids;
    for (const ActionSpan& span : layout.actions) ids.append(span.uniqueId);
    QString added;
    QStringList expected = ids;
    for (const UcaAction& action : ours) {
        if (ids.contains(action.uniqueId)) continue;
        added += ActionText(action);
        expected.append(action.uniqueId);
    }

    QString result = text;
    if (layout.rootCloseBegin < 0) {
        // <actions/> has no end tag to write before: it becomes a pair.
        if (!added.isEmpty())
            result = text.left(layout.rootOpenBegin) + QStringLiteral("<actions>\n") + added +
                     QStringLiteral("</actions>") + text.mid(layout.rootOpenEnd);
    } else if (!added.isEmpty()) {
        QString before = text.left(layout.rootCloseBegin);
        if (!before.endsWith(QLatin1Char('\n'))) before += QLatin1Char('\n');
        result = before + added + text.mid(layout.rootCloseBegin);
    }
    // Ours already there, as an older version wrote them (without the names
    // in other languages), are written anew where they stand. From the end,
    // and all before the added ones, so every offset stays right.
    bool rewritten = false;
    for (qsizetype i = layout.actions.size() - 1; i >= 0; --i) {
        const ActionSpan& span = layout.actions[i];
        for (const UcaAction& action : ours) {
            if (action.uniqueId != span.uniqueId) continue;
            const QString wanted = ActionText(action).chopped(1);  // its line break stays
            if (result.mid(span.begin, span.end - span.begin) == wanted) continue;
            result.replace(span.begin, span.end - span.begin, wanted);
            rewritten = true;
        }
    }
    if (added.isEmpty() && !rewritten) return UcaEdit{false, QString(), QString()};
    return Checked(WithDeclaration(result, layout.declarationEnd), expected);
}

UcaEdit RemoveUcaActions(const QString& text, const QStringList& idsToRemove) {
    const UcaLayout layout = ReadLayout(text);
    if (!layout.error.isEmpty()) return UcaEdit{false, QString(), layout.error};
    QString result = text;
    QStringList expected;
    bool removed = false;
    // From the end, so the offsets of earlier actions stay right.
    for (qsizetype i = layout.actions.size() - 1; i >= 0; --i) {
        const ActionSpan& span = layout.actions[i];
        if (!idsToRemove.contains(span.uniqueId)) {
            expected.prepend(span.uniqueId);
            continue;
        }
        // The line break after the action goes with it, so no blank lines pile up.
        qsizetype end = span.end;
        if (end < result.size() && result[end] == QLatin1Char('\n')) ++end;
        result.remove(span.begin, end - span.begin);
        removed = true;
    }
    if (!removed) return UcaEdit{false, QString(), QString()};
    return Checked(WithDeclaration(result, layout.declarationEnd), expected);
}

}  // namespace bv::integrate
