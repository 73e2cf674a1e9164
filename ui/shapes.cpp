#include "ui/shapes.h"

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

PictureButton::PictureButton(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::SetImages(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed) {
    normal_ = normal, hover_ = hover, pressed_ = pressed;
    ShowNormal();
}

void PictureButton::mouseMoveEvent(QMouseEvent*) {
    Q_EMIT MouseMoved();
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Q_EMIT MouseDown();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    Q_EMIT MouseUp();
    if (rect().contains(e->position().toPoint())) Q_EMIT Clicked();
}

}  // namespace bv
