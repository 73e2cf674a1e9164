// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons of the main window and their hover protocol, the tip
// box and its clock.
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include "platform/widgets/windowfonts.h"
#include "ui/flexgrid.h"
#include "ui/formlocker.h"
#include "ui/pictures.h"
#include "ui/shapes.h"
#include "ui/twips.h"

namespace bv {

struct FormLocker::ButtonSpec {
    PictureButton* FormLocker::*member;
    const char* name;
    const char* images;  // the names of its three hidden images, without the 1, 2, 3
    pictures::Glyph glyph;
    const char* caption;
    QRect geometry;
    void (FormLocker::*command)();
};

namespace {

// The tip box of two lines, in twips; and the smallest size a tip is set in.
constexpr int kTwoLineTipTop = 5200;
constexpr int kTwoLineTip = 500;
constexpr qreal kSmallestTip = 7.5;

QLabel* HiddenImage(QWidget* parent, const QString& name, const QPixmap& picture) {
    auto* holder = new QLabel(parent);
    holder->setObjectName(name);
    holder->setPixmap(picture);
    holder->hide();
    return holder;
}

}  // namespace

void FormLocker::BuildButtons() {
    using G = pictures::Glyph;
    static const ButtonSpec kinds[] = {
        {&FormLocker::imageOpen_, "ImageOpen", "ImageOpenButton", G::Open, QT_TR_NOOP("Open"),
         TwipsRect(4965, 2400, 1875, 495), &FormLocker::OpenFolder},
        {&FormLocker::imageB_, "ImageB", "ImageLockButton", G::Lock, QT_TR_NOOP("Hide"),
         TwipsRect(6984, 2400, 1875, 495), &FormLocker::HideSelected},
        {&FormLocker::imageU_, "ImageU", "ImageUnlockButton", G::Unlock, QT_TR_NOOP("Unhide"),
         TwipsRect(6984, 2400, 1875, 495), &FormLocker::UnhideSelected},
        {&FormLocker::imageAdd_, "ImageAdd", "ImageAddButton", G::Add, QT_TR_NOOP("Add"),
         TwipsRect(4965, 3555, 1875, 495), &FormLocker::AddFolder},
        {&FormLocker::imageRemove_, "ImageRemove", "ImageRemoveButton", G::Remove,
         QT_TR_NOOP("Remove"), TwipsRect(6984, 3555, 1875, 495), &FormLocker::RemoveFolder},
        {&FormLocker::imageHideAll_, "ImageHideAll", "ImageHideAll", G::HideAll,
         QT_TR_NOOP("Hide All"), TwipsRect(4965, 4320, 1815, 465), &FormLocker::HideAll},
        {&FormLocker::imageUnhideAll_, "ImageUnhideAll", "ImageUnhideAll", G::UnhideAll,
         QT_TR_NOOP("Unhide All"), TwipsRect(6984, 4320, 1875, 495), &FormLocker::UnhideAll},
    };
    using S = pictures::ButtonState;
    for (const ButtonSpec& kind : kinds) {
        const QString caption = tr(kind.caption);
        auto* button = new PictureButton(QString::fromLatin1(kind.name), caption, client_);
        button->setGeometry(kind.geometry);
        // The caption drawn in the picture, in the font the picture draws it with.
        button->setFont(pictures::CaptionFont(kind.geometry.size(), caption));
        QPixmap images[3];
        const S states[3] = {S::Normal, S::Hover, S::Pressed};
        for (int i = 0; i < 3; ++i) {
            images[i] = pictures::Button(kind.glyph, caption, kind.geometry.size(), states[i]);
            HiddenImage(client_, QString::fromLatin1(kind.images) + QString::number(i + 1),
                        images[i]);
        }
        button->SetImages(images[0], images[1], images[2]);
        this->*kind.member = button;
        hover_.insert(button, false);

        const bool selectedButton =
            kind.member == &FormLocker::imageB_ || kind.member == &FormLocker::imageU_;
        connect(button, &PictureButton::MouseMoved, this, [this, button] { HoverOn(button); });
        connect(button, &PictureButton::MouseDown, this, [this, button, selectedButton] {
            button->ShowPressed();
            if (selectedButton) shape1_->SetBorderColor(QColor(255, 255, 0));
        });
        connect(button, &PictureButton::MouseUp, this, [this, button, selectedButton] {
            button->ShowHover();
            if (selectedButton) shape1_->SetBorderColor(QColor(0, 192, 0));
        });
        const auto command = kind.command;
        connect(button, &PictureButton::Clicked, this, [this, command] { (this->*command)(); });
        // Reached with the keyboard, it shows its tip as under the mouse.
        connect(button, &PictureButton::Focused, this, [this, button] {
            ShowTip(button);
            int top = 0, height = 0;
            button->setAccessibleDescription(ButtonTip(button, SelectedName(), &top, &height));
        });
        int top = 0, height = 0;
        button->setAccessibleDescription(ButtonTip(button, SelectedName(), &top, &height));
    }
    imageU_->hide();
    // Tab leaves the grid for the buttons, in the order they are read.
    QWidget::setTabOrder(grid_, imageOpen_);
    QWidget::setTabOrder(imageOpen_, imageB_);
    QWidget::setTabOrder(imageB_, imageU_);
    QWidget::setTabOrder(imageU_, imageAdd_);
    QWidget::setTabOrder(imageAdd_, imageRemove_);
    QWidget::setTabOrder(imageRemove_, imageHideAll_);
    QWidget::setTabOrder(imageHideAll_, imageUnhideAll_);
    // The boxes that only show text stay out of the way of Tab; screen
    // readers still read them.
    for (QWidget* shown : std::initializer_list<QWidget*>{textFolder_, textStatus_, textKind_,
                                                          textPath_, textTip_, textTipLocker_})
        shown->setFocusPolicy(Qt::NoFocus);
    hover_.insert(labelHowTo_, false);
    labelHowTo_->installEventFilter(this);

    imageLocked_ = HiddenImage(client_, QStringLiteral("ImageLocked"), pictures::RowIcon(true));
    imageUnlock_ = HiddenImage(client_, QStringLiteral("ImageUnlock"), pictures::RowIcon(false));
    imageStatusLock_ =
        HiddenImage(client_, QStringLiteral("ImageStatusLock"), pictures::StateIcon(true));
    imageStatusUnLock_ =
        HiddenImage(client_, QStringLiteral("ImageStatusUnLock"), pictures::StateIcon(false));
}

QString FormLocker::ButtonTip(const PictureButton* button, const QString& name, int* top,
                              int* height) const {
    *top = 5330;
    *height = 350;
    if (button == imageOpen_)
        return name.isEmpty() ? tr("Open the selected folder.")
                              : tr("Open the selected folder: %1").arg(name);
    if (button == imageRemove_) {
        if (name.isEmpty()) return tr("Remove the selected folder from private folders list.");
        *top = kTwoLineTipTop;
        *height = kTwoLineTip;
        return tr("Remove the selected folder '%1' from private folders list.").arg(name);
    }
    if (button == imageB_ || button == imageU_) {
        *top = kTwoLineTipTop;
        *height = kTwoLineTip;
        return button == imageB_
                   ? tr("Hide the selected folder, it will not visible in the file manager")
                   : tr("Unhide the selected folder, it will visible in the file manager");
    }
    if (button == imageAdd_) return tr("Add a folder to private folders list.");
    if (button == imageHideAll_) return tr("Hide all folders in the private folders list.");
    return tr("Unhide all folders in the private folders list.");
}

void FormLocker::HoverOn(PictureButton* button) {
    if (hover_.value(button)) return;
    hover_[button] = true;
    button->ShowHover();
    ShowTip(button);
}

void FormLocker::ShowTip(const PictureButton* button) {
    int top = 0, height = 0;
    const QString tip = ButtonTip(button, SelectedName(), &top, &height);
    // A tip meant for one line that even the smallest size cannot set there
    // (a translation often runs longer) takes the box of two lines.
    const QSize oneLine = TwipsRect(4830, top, 4215, height).size();
    const qreal margin = textTip_->document()->documentMargin();
    if (height < kTwoLineTip &&
        !PlainTextFits(tip, FittingFont(tip, tipFont_, oneLine, margin, kSmallestTip), oneLine,
                       margin)) {
        top = kTwoLineTipTop;
        height = kTwoLineTip;
    }
    textTip_->setGeometry(TwipsRect(4830, top, 4215, height));
    // The same tip with the folder's name shortened to `width` pixels.
    const auto shortened = [&](const QFont& font, int width) {
        const QString name = QFontMetrics(font).elidedText(SelectedName(), Qt::ElideMiddle, width);
        return ButtonTip(button, name, &top, &height);
    };
    SetTipText(tip, shortened);
    tipIdle_ = false;
}

// The tip box shows its text whole: in a smaller size when the box's own
// is too large for it, and with the folder's name shortened in the middle
// (the whole tip as the box's tooltip) when even the smallest is.
void FormLocker::SetTipText(const QString& text, const TipShortener& shortened) {
    const QSize room = textTip_->contentsRect().size();
    const qreal margin = textTip_->document()->documentMargin();
    const QFont font = FittingFont(text, tipFont_, room, margin, kSmallestTip);
    QString shown = text;
    if (shortened && !PlainTextFits(text, font, room, margin))
        shown = ShortenedToFit([&](int width) { return shortened(font, width); }, room.width(),
                               font, room, margin);
    textTip_->setFont(font);
    textTip_->setPlainText(shown);
    textTip_->setToolTip(shown == text ? QString() : text);
}

void FormLocker::BackgroundMouseMove() {
    for (auto it = hover_.begin(); it != hover_.end(); ++it) {
        if (!it.value()) continue;
        it.value() = false;
        if (it.key() == labelHowTo_) {
            labelHowTo_->setStyleSheet(QStringLiteral("color: rgb(0, 192, 0)"));
            continue;
        }
        auto* button = static_cast<PictureButton*>(it.key());
        button->ShowNormal();
        if (button == imageB_ || button == imageU_) shape1_->SetBorderColor(QColor(0, 192, 0));
    }
    if (tipIdle_) return;
    textTip_->clear();
    textTip_->setToolTip(QString());
    textTip_->setGeometry(TwipsRect(4830, 5330, 4215, 350));
    textTip_->setAlignment(Qt::AlignCenter);
    tipIdle_ = true;
}

bool FormLocker::eventFilter(QObject* watched, QEvent* e) {
    if (watched == client_ && e->type() == QEvent::MouseMove) {
        BackgroundMouseMove();
    } else if (watched == labelHowTo_) {
        // The how-to label follows the protocol with colours instead of images.
        if (e->type() == QEvent::MouseMove && !hover_.value(labelHowTo_)) {
            hover_[labelHowTo_] = true;
            labelHowTo_->setStyleSheet(QStringLiteral("color: rgb(255, 128, 0)"));
        } else if (e->type() == QEvent::MouseButtonPress) {
            labelHowTo_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
        } else if (e->type() == QEvent::MouseButtonRelease) {
            labelHowTo_->setStyleSheet(QStringLiteral("color: rgb(255, 128, 0)"));
            ShowHowTo();
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// The general date-and-time format: the short date and the time with its
// seconds, without the zone that the locale's long time format adds.
QString GeneralDateTime(const QDateTime& when) {
    const QLocale locale;
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(zone);
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat.trimmed());
}

void FormLocker::Timer1_Timer() {
    if (!tipIdle_) return;
    SetTipText(GeneralDateTime(QDateTime::currentDateTime()));
    textTip_->setAlignment(Qt::AlignCenter);
}

}  // namespace bv
