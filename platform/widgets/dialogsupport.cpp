// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/dialogsupport.h"

#include "platform/messagebox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>

namespace bv {

void ShowFailure(const HandlerFailure& failure) {
    ShowFailureIn(nullptr, failure);
}

void ShowFailureIn(QWidget* window, const HandlerFailure& failure) {
    MsgBox(window, HandlerFailureText(failure), QString(), MsgButtons::OK, failure.icon);
}

QLineEdit* MakePasswordBox(const QString& name, int maxLength, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

OkCancel AddOkCancel(QDialog* dialog, QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    OkCancel buttons{
        new QPushButton(QCoreApplication::translate("bv::OkCancel", "OK"), dialog),
        new QPushButton(QCoreApplication::translate("bv::OkCancel", "Cancel"), dialog)};
    buttons.ok->setObjectName(QStringLiteral("cmdOK"));
    buttons.ok->setDefault(true);
    buttons.cancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout->addLayout(row);
    return buttons;
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    window->move(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
}

int CaptionFitWidth(const QWidget* window) {
    // Title bars show the caption in a bold face of about the desktop's
    // size; the icon, three buttons and the margins take the rest.
    constexpr int kTitleBarExtras = 130;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kTitleBarExtras;
}

bool CentredDialog::event(QEvent* e) {
    if (e->type() == QEvent::Show) {
        const int fit = CaptionFitWidth(this);
        if (width() < fit) resize(fit, height());
    }
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) CentreOnScreen(this);
    return QDialog::event(e);
}

BusyPointer::BusyPointer(QWidget* window, QWidget* button) : window_(window), button_(button) {
    // Remember what each had, so that nested busy spells end in the right order.
    if (window_) {
        windowHadCursor_ = window_->testAttribute(Qt::WA_SetCursor);
        windowCursor_ = window_->cursor();
        window_->setCursor(Qt::WaitCursor);
    }
    if (button_) {
        buttonHadCursor_ = button_->testAttribute(Qt::WA_SetCursor);
        buttonCursor_ = button_->cursor();
        button_->setCursor(Qt::WaitCursor);
    }
}

BusyPointer::~BusyPointer() {
    if (window_) {
        if (windowHadCursor_)
            window_->setCursor(windowCursor_);
        else
            window_->unsetCursor();
    }
    if (button_) button_->setCursor(buttonHadCursor_ ? buttonCursor_ : Qt::PointingHandCursor);
}

}  // namespace bv
