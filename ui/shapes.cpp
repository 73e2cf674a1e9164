// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shapes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/twips.h"

namespace bv {

namespace {
constexpr int kLinePen = 3;
}

RoundedPanel::RoundedPanel(bool rounded, QWidget* parent)
    : QWidget(parent), rounded_(rounded), fill_(Qt::white), border_(0, 192, 0) {}

void RoundedPanel::SetFillColor(const QColor& c) {
    fill_ = c;
    update();
}

void RoundedPanel::SetBorderColor(const QColor& c) {
    border_ = c;
    update();
}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border_, 1.5));
    p.setBrush(fill_);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (rounded_)
        p.drawRoundedRect(r, 10, 10);
    else
        p.drawRect(r);
}

LineShape::LineShape(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::SetEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    const QRect box = QRect(QPoint(Px(std::min(x1, x2)), Px(std::min(y1, y2))),
                            QPoint(Px(std::max(x1, x2)), Px(std::max(y1, y2))))
                          .adjusted(-kLinePen, -kLinePen, kLinePen, kLinePen);
    setGeometry(box);
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 192, 0), kLinePen, Qt::SolidLine, Qt::RoundCap));
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(Px(x1_), Px(y1_)) - origin, QPoint(Px(x2_), Px(y2_)) - origin);
}

PictureButton::PictureButton(const QString& name, const QString& caption, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(name);
    // The caption names the button to screen readers; the picture shows it.
    setText(caption);
    setAccessibleName(caption);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &PictureButton::Clicked);
    connect(this, &QAbstractButton::pressed, this, [this] { update(); });
    connect(this, &QAbstractButton::released, this, [this] { update(); });
}

void PictureButton::SetImages(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed) {
    normal_ = normal, hover_ = hover, pressed_ = pressed;
    ShowNormal();
}

void PictureButton::Show(const QPixmap* picture) {
    shown_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Shown());
    if (!hasFocus()) return;
    // A dotted frame inside the picture's border, as buttons mark focus.
    QPen pen(QColor(0, 0, 128));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
}

void PictureButton::mouseMoveEvent(QMouseEvent* e) {
    Q_EMIT MouseMoved();
    QAbstractButton::mouseMoveEvent(e);
    // Kept here: passed on, the window would take it for a move over its
    // background and end the hover at once.
    e->accept();
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Q_EMIT MouseDown();
    QAbstractButton::mousePressEvent(e);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Q_EMIT MouseUp();
    QAbstractButton::mouseReleaseEvent(e);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    // Space is the button's own key; Enter presses it too, as on a dialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void PictureButton::focusInEvent(QFocusEvent* e) {
    QAbstractButton::focusInEvent(e);
    Q_EMIT Focused();
}

}  // namespace bv
