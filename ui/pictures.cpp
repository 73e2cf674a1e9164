// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/widgets/windowfonts.h"

namespace bv::pictures {
namespace {

// Drawn at twice the logical size at least, so a 2x screen shows it sharp.
QPixmap Canvas(QSize size) {
    const qreal ratio = std::max<qreal>(2.0, qApp ? qApp->devicePixelRatio() : 1.0);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Padlock(QPainter& p, QRectF box, bool open, const QColor& colour) {
    const qreal w = box.width(), h = box.height();
    QRectF body(box.left() + w * 0.15, box.top() + h * 0.45, w * 0.7, h * 0.5);
    QPainterPath shackle;
    const qreal left = box.left() + w * 0.3, right = box.left() + w * 0.7;
    const qreal top = box.top() + h * 0.08;
    shackle.moveTo(left, body.top());
    shackle.lineTo(left, top + w * 0.2);
    shackle.arcTo(QRectF(left, top, right - left, (right - left)), 180, -180);
    shackle.lineTo(right, open ? top + w * 0.25 : body.top());
    p.setPen(QPen(colour, std::max<qreal>(1.2, w * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(body, w * 0.08, w * 0.08);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - h * 0.03), w * 0.06, w * 0.06);
}

void Folder(QPainter& p, QRectF box, const QColor& colour) {
    const qreal w = box.width(), h = box.height();
    QPainterPath path;
    path.moveTo(box.left(), box.top() + h * 0.2);
    path.lineTo(box.left() + w * 0.38, box.top() + h * 0.2);
    path.lineTo(box.left() + w * 0.46, box.top() + h * 0.32);
    path.lineTo(box.right(), box.top() + h * 0.32);
    path.lineTo(box.right(), box.bottom());
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
    p.setPen(QPen(colour.darker(140), std::max<qreal>(1.0, w * 0.05)));
    p.setBrush(colour);
    p.drawPath(path);
}

void Sign(QPainter& p, QRectF box, bool plus, const QColor& colour) {
    p.setPen(QPen(colour, box.width() * 0.22, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = box.center();
    const qreal r = box.width() * 0.36;
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    if (plus) p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

void DrawGlyph(QPainter& p, Glyph glyph, QRectF box) {
    const QColor green(0, 150, 0), amber(230, 150, 20), red(200, 40, 40), blue(40, 90, 200);
    switch (glyph) {
        case Glyph::Open:
            Folder(p, box, QColor(250, 205, 90));
            break;
        case Glyph::Lock:
            Padlock(p, box, false, red);
            break;
        case Glyph::Unlock:
            Padlock(p, box, true, green);
            break;
        case Glyph::Add:
            Sign(p, box, true, green);
            break;
        case Glyph::Remove:
            Sign(p, box, false, red);
            break;
        case Glyph::HideAll:
        case Glyph::UnhideAll: {
            const bool hide = glyph == Glyph::HideAll;
            Padlock(p, box.translated(-box.width() * 0.22, 0), !hide, hide ? red : green);
            Padlock(p, box.translated(box.width() * 0.22, 0), !hide, hide ? amber : blue);
            break;
        }
    }
}

// The glyph's square at the button's left, centred in its height.
QRectF GlyphBox(QSize size) {
    const qreal icon = size.height() * 0.62;
    return QRectF(8, (size.height() - icon) / 2, icon, icon);
}

}  // namespace

QPixmap Button(Glyph glyph, const QString& caption, QSize size, ButtonState state) {
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
    const QColor top = state == ButtonState::Hover ? QColor(255, 250, 215) : QColor(255, 255, 250);
    const QColor bottom =
        state == ButtonState::Pressed ? QColor(200, 220, 180) : QColor(222, 236, 205);
    fill.setColorAt(0, state == ButtonState::Pressed ? bottom : top);
    fill.setColorAt(1, state == ButtonState::Pressed ? top : bottom);
    p.setBrush(fill);
    p.setPen(QPen(state == ButtonState::Hover ? QColor(255, 128, 0) : QColor(0, 160, 0),
                  state == ButtonState::Normal ? 1.0 : 1.6));
    p.drawRoundedRect(frame, 6, 6);

    const qreal shift = state == ButtonState::Pressed ? 1 : 0;
    DrawGlyph(p, glyph, GlyphBox(size).translated(shift, shift));

    p.setFont(CaptionFont(size, caption));
    p.setPen(state == ButtonState::Hover ? QColor(160, 60, 0) : QColor(0, 0, 128));
    p.drawText(CaptionRect(size).translated(shift, shift), kCaptionFlags, caption);
    return pixmap;
}

QFont CaptionFont(QSize size, const QString& caption) {
    constexpr int kSmallest = 9;
    QFont font = WindowFont("Tahoma", 9.75, true);
    font.setPixelSize(std::max(10, size.height() * 2 / 5));
    const QRectF room = CaptionRect(size);
    const auto fits = [&] {
        const QSizeF need = QFontMetricsF(font).boundingRect(room, kCaptionFlags, caption).size();
        return need.width() <= room.width() && need.height() <= room.height();
    };
    while (!fits() && font.pixelSize() > kSmallest) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Clear of the rounded frame above and below: a caption of two lines keeps
// off the border.
QRectF CaptionRect(QSize size) {
    const qreal left = GlyphBox(size).right() + 6;
    return QRectF(left, 3, size.width() - left - 4, size.height() - 6);
}

QPixmap Title(QSize size) {
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    Padlock(p, QRectF(2, 1, h - 2, h - 2), false, QColor(0, 150, 0));
    QFont font = WindowFont("Tahoma", 9.75, true);
    font.setPixelSize(int(h * 0.62));
    p.setFont(font);
    p.setPen(QColor(0, 110, 0));
    p.drawText(QRectF(h + 4, 0, size.width() - h - 4, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Brackenvale"));
    return pixmap;
}

QPixmap RowIcon(bool hidden) {
    QPixmap pixmap = Canvas(QSize(32, 32));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Folder(p, QRectF(2, 4, 26, 22), hidden ? QColor(190, 190, 180) : QColor(250, 205, 90));
    Padlock(p, QRectF(16, 14, 15, 17), !hidden, hidden ? QColor(200, 40, 40) : QColor(0, 150, 0));
    return pixmap;
}

QPixmap StateIcon(bool hidden) {
    QPixmap pixmap = Canvas(QSize(16, 16));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Padlock(p, QRectF(1, 0, 14, 16), !hidden, hidden ? QColor(200, 40, 40) : QColor(0, 150, 0));
    return pixmap;
}

}  // namespace bv::pictures
