// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogemail.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/widgets/windowfonts.h"
#include "ui/twips.h"

namespace bv {
namespace {

constexpr int kClientWidth = 6000;
constexpr int kClientHeight = 2595;
constexpr int kBelowMainTop = 1500;  // the dialog's top, below the main window's
constexpr int kMargin = 240;         // the texts' distance from the sides
constexpr int kButtonWidth = 2175;
constexpr int kButtonGap = 450;
constexpr int kCaptionSpace = 180;  // beside a button's caption, each side

}  // namespace

DialogEmail::DialogEmail(QWidget* mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("DialogEmail"));
    setWindowTitle(tr(" Customer Support"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Px(kClientWidth), Px(kClientHeight));

    auto* label =
        new QLabel(tr("If you have any further questions, Please direct questions to :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(TwipsRect(240, 240, 5520, 495));
    label->setWordWrap(true);
    label->setFont(WindowFont("MS Sans Serif", 9.75, true));

    Text1_ = new QLineEdit(support::EmailAddress, this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(TwipsRect(240, 840, 5520, 435));
    Text1_->setReadOnly(true);
    Text1_->setAlignment(Qt::AlignCenter);
    Text1_->setFont(WindowFont("MS Sans Serif", 12, false));
    QPalette colours = Text1_->palette();
    colours.setColor(QPalette::Text, QColor(0, 0, 128));
    colours.setColor(QPalette::Base, QColor(224, 224, 224));
    Text1_->setPalette(colours);

    auto* copy = new QPushButton(tr("Copy Email Address"), this);
    copy->setObjectName(QStringLiteral("OKButton"));
    copy->setGeometry(TwipsRect(600, 1680, 2175, 495));
    copy->setDefault(true);
    auto* exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("CancelButton"));
    exit->setGeometry(TwipsRect(3225, 1680, 2175, 495));
    FitButtons(label, copy, exit);
    connect(copy, &QPushButton::clicked, this, &DialogEmail::OKButton_Click);
    connect(exit, &QPushButton::clicked, this, &DialogEmail::CancelButton_Click);
}

// Buttons as wide as the longer caption needs (a translation may be longer)
// with some room beside it, side by side in the middle; the dialog, the label
// and the address box widen with them where they must. Never narrower than
// the design.
void DialogEmail::FitButtons(QWidget* label, QPushButton* copy, QPushButton* exit) {
    const auto needs = [](const QPushButton* button) {
        return std::max(
            button->sizeHint().width(),
            button->fontMetrics().horizontalAdvance(button->text()) + 2 * Px(kCaptionSpace));
    };
    const int buttonWidth = std::max({Px(kButtonWidth), needs(copy), needs(exit)});
    const int row = 2 * buttonWidth + Px(kButtonGap);
    const int width = std::max(Px(kClientWidth), row + 2 * Px(kMargin));
    if (width == Px(kClientWidth) && buttonWidth == Px(kButtonWidth)) return;
    setFixedSize(width, Px(kClientHeight));
    for (QWidget* wide : {label, static_cast<QWidget*>(Text1_)})
        wide->resize(width - 2 * Px(kMargin), wide->height());
    const int left = (width - row) / 2;
    copy->setGeometry(left, copy->y(), buttonWidth, copy->height());
    exit->setGeometry(left + buttonWidth + Px(kButtonGap), exit->y(), buttonWidth, exit->height());
}

void DialogEmail::OKButton_Click() {
    // The desktop may have no clipboard to offer; then there is nothing to do.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    clipboard->clear();
    clipboard->setText(Text1_->text());
}

void DialogEmail::CancelButton_Click() {
    hide();
}

bool DialogEmail::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) Form_Activate();
    return QDialog::event(e);
}

// Centred across the main window, a fixed distance below its top.
void DialogEmail::Form_Activate() {
    if (!mainWindow_) return;
    const QRect main = mainWindow_->frameGeometry();
    const QRect own = frameGeometry();
    move(main.left() + (main.width() - own.width()) / 2, main.top() + Px(kBelowMainTop));
}

}  // namespace bv
