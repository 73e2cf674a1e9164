// SPDX-License-Identifier: GPL-3.0-or-later
// GTK programs (and GNOME's "Recent" place) list recently used files in
// recently-used.xbel, an XBEL document with one <bookmark href="file://...">
// per file. The bookmarks of hidden files are cut out of the text itself, so
// every other byte, other programs' own elements included, stays as it was.
#include <QXmlStreamReader>
#include <utility>
#include <vector>

#include "platform/traces.h"

namespace bv::traces {
namespace {

bool WellFormed(const QString& text) {
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) reader.readNext();
    return !reader.hasError();
}

bool Blank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Widens a bookmark's span to its whole lines when it stands on lines of its
// own, so no empty line or stray indent is left where it was.
std::pair<qsizetype, qsizetype> WholeLines(const QString& text, qsizetype begin, qsizetype end) {
    qsizetype b = begin;
    while (b > 0 && Blank(text[b - 1])) --b;
    if (b > 0 && text[b - 1] != QLatin1Char('\n')) return {begin, end};
    qsizetype e = end;
    while (e < text.size() && Blank(text[e])) ++e;
    if (e < text.size() && text[e] == QLatin1Char('\r')) ++e;
    if (e < text.size() && text[e] == QLatin1Char('\n')) return {b, e + 1};
    return {begin, end};
}

}  // namespace

std::optional<QByteArray> WithoutRecentEntries(const QByteArray& xbel, const FolderSet& folders,
                                               int* removed) {
    // The offsets the reader gives count characters of a text: decode first,
    // and leave alone a file that does not come back to the same bytes.
    const QString text = QString::fromUtf8(xbel);
    if (text.toUtf8() != xbel) return std::nullopt;

    std::vector<std::pair<qsizetype, qsizetype>> cuts;
    QXmlStreamReader reader(text);
    qsizetype bookmarkStart = -1;
    int depth = 0, bookmarkDepth = 0;
    bool cut = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (bookmarkStart < 0 && reader.name() == QLatin1String("bookmark")) {
                // The reader may have looked past a token's end; a start tag
                // holds no other "<" (not even in its attribute values).
                bookmarkStart = text.lastIndexOf(QLatin1Char('<'), reader.characterOffset() - 1);
                bookmarkDepth = depth;
                const std::optional<QByteArray> path =
                    LocalPathOfUri(reader.attributes().value(QLatin1String("href")).toUtf8());
                cut = path && folders.Contains(*path);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (bookmarkStart >= 0 && depth == bookmarkDepth) {
                if (cut) cuts.push_back(WholeLines(text, bookmarkStart, reader.characterOffset()));
                bookmarkStart = -1;
            }
            --depth;
        }
    }
    if (reader.hasError() || cuts.empty()) return std::nullopt;

    QString kept;
    qsizetype from = 0;
    for (const auto& [begin, end] : cuts) {
        kept += QStringView(text).mid(from, begin - from);
        from = end;
    }
    kept += QStringView(text).mid(from);
    // Never a file that is not XML: the cut text is read again before use.
    if (!WellFormed(kept)) return std::nullopt;
    if (removed) *removed = int(cuts.size());
    return kept.toUtf8();
}

}  // namespace bv::traces
