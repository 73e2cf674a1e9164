// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace bv {

// A filled panel with a border: rounded, or a plain rectangle.
class RoundedPanel : public QWidget {
public:
    RoundedPanel(bool rounded, QWidget* parent);
    void SetFillColor(const QColor& c);
    void SetBorderColor(const QColor& c);
    QColor BorderColor() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool rounded_;
    QColor fill_;
    QColor border_;
};

// A straight line of the connector arrow, its ends given in twips of the
// parent's client area.
class LineShape : public QWidget {
public:
    LineShape(const QString& name, QWidget* parent);
    void SetEnds(int x1, int y1, int x2, int y2);
    int Y1() const { return y1_; }
    int Y2() const { return y2_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// A button drawn as a picture: the window swaps its normal, hover and
// pressed images (the hover protocol lives in the window, which sees every
// control). It is a real button for the keyboard and screen readers: it
// takes focus with Tab, Space and Enter press it, it shows a focus mark, and
// its caption and tip are its accessible name and description. Reports
// mouse moves, presses, releases and clicks, and when it gains focus.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QString& name, const QString& caption, QWidget* parent);
    void SetImages(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);
    void ShowNormal() { Show(&normal_); }
    void ShowHover() { Show(&hover_); }
    void ShowPressed() { Show(&pressed_); }
    // The picture shown now (the pressed one while a key holds it down).
    const QPixmap& Shown() const { return isDown() ? pressed_ : *shown_; }
    QSize sizeHint() const override { return normal_.size(); }

Q_SIGNALS:
    void MouseMoved();
    void MouseDown();
    void MouseUp();
    void Clicked();
    void Focused();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;

private:
    void Show(const QPixmap* picture);

    QPixmap normal_, hover_, pressed_;
    const QPixmap* shown_ = &normal_;
};

}  // namespace bv
