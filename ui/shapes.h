#pragma once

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

// A picture that acts as a button: the window swaps its normal, hover and
// pressed images (the hover protocol lives in the window, which sees every
// control). Reports mouse moves, presses, releases and clicks.
class PictureButton : public QLabel {
    Q_OBJECT
public:
    PictureButton(const QString& name, QWidget* parent);
    void SetImages(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);
    void ShowNormal() { setPixmap(normal_); }
    void ShowHover() { setPixmap(hover_); }
    void ShowPressed() { setPixmap(pressed_); }

Q_SIGNALS:
    void MouseMoved();
    void MouseDown();
    void MouseUp();
    void Clicked();

protected:
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QPixmap normal_, hover_, pressed_;
};

}  // namespace bv
