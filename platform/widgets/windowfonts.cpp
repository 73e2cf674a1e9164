// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/windowfonts.h"

#include <QStringList>
#include <QTextDocument>
#include <algorithm>

namespace bv {
namespace {

// Points at the layouts' 96 DPI: 72 points to the inch.
int LayoutPixels(qreal points) {
    return std::max(1, qRound(points * 96 / 72));
}

}  // namespace

void InstallFontSubstitutes() {
    static const bool installed = [] {
        // Liberation Sans has Arial's widths and comes closest to Tahoma of
        // the faces a Debian desktop has; DejaVu Sans stands in for the old
        // bitmap MS Sans Serif. The generic family catches a machine without
        // either, rather than an arbitrary first face.
        const QStringList liberation{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                     QStringLiteral("sans-serif")};
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), liberation);
        QFont::insertSubstitutions(QStringLiteral("Arial"), liberation);
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana"),
                                    QStringLiteral("sans-serif")});
        return true;
    }();
    (void)installed;
}

QFont WindowFont(const char* designFace, qreal points, bool bold) {
    InstallFontSubstitutes();
    QFont font(QString::fromLatin1(designFace));
    font.setPixelSize(LayoutPixels(points));
    font.setBold(bold);
    return font;
}

bool PlainTextFits(const QString& text, const QFont& font, QSize room, qreal margin,
                   QTextOption::WrapMode wrap) {
    QTextDocument probe;
    probe.setDefaultFont(font);
    probe.setDocumentMargin(margin);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrap);
    probe.setDefaultTextOption(option);
    probe.setPlainText(text);
    probe.setTextWidth(room.width());
    // A word longer than the width would stick out of it.
    return probe.idealWidth() <= room.width() && probe.size().height() <= room.height();
}

QString ShortenedToFit(const std::function<QString(int width)>& shortened, int widest,
                       const QFont& font, QSize room, qreal margin, QTextOption::WrapMode wrap) {
    int fits = 0, fails = widest + 1;
    while (fails - fits > 1) {
        const int width = (fits + fails) / 2;
        (PlainTextFits(shortened(width), font, room, margin, wrap) ? fits : fails) = width;
    }
    return shortened(fits);
}

QFont FittingFont(const QString& text, QFont font, QSize room, qreal margin, qreal smallest,
                  QTextOption::WrapMode wrap) {
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : LayoutPixels(font.pointSizeF());
    for (int pixels = largest; pixels > LayoutPixels(smallest); --pixels) {
        font.setPixelSize(pixels);
        if (PlainTextFits(text, font, room, margin, wrap)) return font;
    }
    font.setPixelSize(LayoutPixels(smallest));
    return font;
}

}  // namespace bv
