// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/textfit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>

#include "ui/pictures.h"
#include "ui/shapes.h"

namespace bv::test {
namespace {

QString Name(const QWidget* w) {
    // Falls back to the class name when the control has no object name, so every report line still
    // names something.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// What the room lacks for the text; empty when it fits.
QString Lack(QSizeF need, QSizeF room) {
    // Each dimension is reported on its own and rounded up to whole pixels. For example, a need of
    // 103.2 against a room of 100 gives "4 px too wide"; when both dimensions are short, the parts
    // are joined with a comma.
    QStringList lacks;
    if (need.width() > room.width())
        lacks << QStringLiteral("%1 px too wide").arg(std::ceil(need.width() - room.width()));
    if (need.height() > room.height())
        lacks << QStringLiteral("%1 px too tall").arg(std::ceil(need.height() - room.height()));
    return lacks.join(QStringLiteral(", "));
}

// A picture or a button stacked over the text's place: it hides what it covers.
QString CoveredBy(const QWidget* w, const QRect& textRect) {
    // A control without a parent has no siblings that could lie over it.
    const QWidget* parent = w->parentWidget();
    if (!parent) return {};
    // The text rectangle is in the control's own coordinates, so it is shifted by the control's
    // position to compare it with sibling geometries.
    const QRect onParent = textRect.translated(w->pos());
    // Later children are painted over earlier ones, so only siblings that come after the control
    // in the list can cover it.
    bool above = false;
    for (const QObject* child : parent->children()) {
        if (child == w) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        // Siblings before the control, non-widgets and hidden widgets are skipped.
        if (!above || !sibling || !sibling->isVisible()) continue;
        const auto* label = qobject_cast<const QLabel*>(sibling);
        // Only labels showing a picture and buttons count as covering; other widgets are assumed
        // to let the text show through.
        const bool opaque =
            (label && !label->pixmap().isNull()) || qobject_cast<const QAbstractButton*>(sibling);
        if (opaque && sibling->geometry().intersects(onParent))
            return QStringLiteral("covered by ") + Name(sibling);
    }
    return {};
}

// Adds nothing when the lack is empty. Otherwise the text is shown on one line, cut to 70
// characters.
void Report(QStringList& out, const QWidget* w, const QString& text, const QString& lack) {
    if (!lack.isEmpty())
        out << QStringLiteral("%1 \"%2\": %3").arg(Name(w), text.simplified().left(70), lack);
}

void CheckLabel(QStringList& out, const QLabel* l) {
    // Labels showing a picture have no text to measure.
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    QString text = l->text();
    // With a buddy, "&x" is drawn as an underlined "x", so each ampersand is dropped before
    // measuring; "&&" becomes a single "&".
    if (l->buddy()) text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    const QFontMetrics fm(l->font());
    const int m = l->margin();
    // The margin is taken off all four sides of the contents rectangle.
    QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    int indent = l->indent();
    // A negative indent means half the width of an "x" when the label has a frame, and no indent
    // otherwise.
    if (indent < 0) indent = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = l->alignment();
    // The indent is taken only from the sides the text is aligned to.
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    // Wrapped text is laid out within the room's width, so only its height can exceed the room
    // unless one word is too long. Unwrapped text is measured as it is, line breaks included.
    const QSize need = l->wordWrap()
                           ? fm.boundingRect(room, Qt::TextWordWrap | int(align), text).size()
                           : fm.size(0, text);
    // Cover is checked only when the text fits, using the rectangle where the aligned text is
    // actually drawn.
    QString lack = Lack(need, room.size());
    if (lack.isEmpty())
        lack = CoveredBy(l, QStyle::alignedRect(l->layoutDirection(), align, need, room));
    Report(out, l, text, lack);
}

void CheckLineEdit(QStringList& out, const QLineEdit* e) {
    const QString text = e->displayText();
    // An empty box has nothing to measure, and any echo mode other than Normal is skipped.
    if (text.isEmpty() || e->echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame panel;
    panel.initFrom(e);
    panel.rect = e->rect();
    // The frame width is set so the style computes the same contents rectangle the box uses when
    // it paints.
    panel.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, e) : 0;
    // The box draws its text two pixels in from each side and one from top and bottom.
    const QRect room = e->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &panel, e)
                           .marginsRemoved(e->textMargins())
                           .adjusted(2, 1, -2, -1);
    const QFontMetrics fm(e->font());
    // The text is measured as one line at the font's full height.
    const QSize need(fm.horizontalAdvance(text), fm.height());
    QString lack = Lack(need, room.size());
    // The line is drawn vertically centred, whatever horizontal alignment the box has.
    if (lack.isEmpty())
        lack = CoveredBy(e, QStyle::alignedRect(e->layoutDirection(),
                                                e->alignment() | Qt::AlignVCenter, need, room));
    Report(out, e, text, lack);
}

void CheckButton(QStringList& out, const QAbstractButton* b) {
    const QString text = b->text();
    if (text.isEmpty()) return;
    const QFontMetrics fm(b->font());
    QString shown = text;
    // Buttons always draw "&x" as an underlined "x", so the ampersands are removed for measuring.
    // The report still quotes the original caption.
    shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    QSizeF need(fm.horizontalAdvance(shown), fm.height());
    QSizeF room;
    // The caption's needed size comes from laying it out inside the caption box with the caption
    // flags, so a caption that wraps onto two lines still fits if it is short enough.
    if (qobject_cast<const PictureButton*>(b)) {
        // The caption is painted into the picture, in the button's own font,
        // on two lines where one is too short for it.
        const QRectF box = pictures::CaptionRect(b->size());
        room = box.size();
        need = QFontMetricsF(b->font()).boundingRect(box, pictures::kCaptionFlags, shown).size();
    } else {
        QStyleOptionButton option;
        option.initFrom(b);
        option.rect = b->rect();
        option.text = text;
        // Default and auto-default buttons are flagged because the style can give them a smaller
        // contents rectangle.
        if (auto* push = qobject_cast<const QPushButton*>(b)) {
            if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).size();
        // An icon takes its width plus 4 px beside the caption.
        if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
    }
    Report(out, b, text, Lack(need, room));
}

// A text box's text laid out as the box lays it out, against its view.
void CheckDocument(QStringList& out, const QWidget* box, const QString& text,
                   const QTextDocument* own, const QWidget* view) {
    if (text.isEmpty()) return;
    // The probe document copies the font, margin, text options and width, so the text wraps as the
    // box wraps it without touching the box's own document.
    QTextDocument probe;
    probe.setDefaultFont(box->font());
    probe.setDocumentMargin(own->documentMargin());
    probe.setDefaultTextOption(own->defaultTextOption());
    probe.setPlainText(text);
    // The viewport width is used, not the box width, because the document is laid out inside the
    // viewport.
    probe.setTextWidth(view->width());
    qreal widest = 0;
    // The widest natural line shows text that wrapping could not break, such as one long word.
    for (QTextBlock block = probe.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            widest = std::max(widest, block.layout()->lineAt(i).naturalTextWidth());
    // The document margin is added on both sides of the widest line; the probe's height already
    // includes its margins.
    const QSizeF need(widest + 2 * own->documentMargin(), probe.size().height());
    Report(out, box, text, Lack(need, view->size()));
}

void CheckTable(QStringList& out, const QTableView* t) {
    const QFontMetrics fm(t->font());
    // The focus frame margin plus one pixel, on each side of the cell text.
    const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    // rowAt returns -1 when no row is at the top, so the loop starts from row 0.
    const int first = std::max(0, t->rowAt(0));
    const int last = t->rowAt(t->viewport()->height() - 1);
    // When the viewport reaches below the last row, last is -1, and the checks run to the model's
    // final row. Only rows in view are checked.
    for (int row = first; row <= (last < 0 ? t->model()->rowCount() - 1 : last); ++row) {
        for (int col = 0; col < t->model()->columnCount(); ++col) {
            if (t->isColumnHidden(col)) continue;
            const QModelIndex index = t->model()->index(row, col);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            int need = fm.horizontalAdvance(text) + margin;
            // A cell with a decoration gives its icon width plus 4 px of its room to the picture.
            if (!index.data(Qt::DecorationRole).isNull()) need += t->iconSize().width() + 4;
            // A cell too narrow shows its text shortened, whole letters only.
            if (t->textElideMode() != Qt::ElideNone) need = std::min(need, t->columnWidth(col));
            // Because of the cap on need, an eliding table reports only cells that are too low.
            Report(out, t, text,
                   Lack(QSizeF(need, fm.height()), QSizeF(t->columnWidth(col), t->rowHeight(row))));
        }
    }
}

void CheckHeader(QStringList& out, const QHeaderView* h) {
    // A header with no model has no section texts to read.
    if (!h->model()) return;
    const QFontMetrics fm(h->font());
    // The header margin applies on each side of the section text.
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i)) continue;
        const QString text = h->model()->headerData(i, h->orientation()).toString();
        if (text.isEmpty()) continue;
        const QSizeF need(fm.horizontalAdvance(text) + margin, fm.height());
        // A horizontal header gives each section its own width and the header's height; a vertical
        // header does the reverse.
        const QSizeF room = h->orientation() == Qt::Horizontal
                                ? QSizeF(h->sectionSize(i), h->height())
                                : QSizeF(h->width(), h->sectionSize(i));
        Report(out, h, text, Lack(need, room));
    }
}

}  // namespace

QStringList TextsThatDoNotFit(const QWidget* window) {
    QStringList out;
    // findChildren searches the whole tree, so controls nested at any depth are checked, headers
    // inside tables included.
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        // Hidden controls are skipped because their texts are not on screen.
        if (!w->isVisible()) continue;
        // Each widget gets only the first check its class matches, tried in this order.
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            CheckLabel(out, label);
        } else if (auto* line = qobject_cast<const QLineEdit*>(w)) {
            CheckLineEdit(out, line);
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            CheckButton(out, button);
        } else if (auto* rich = qobject_cast<const QTextEdit*>(w)) {
            CheckDocument(out, rich, rich->toPlainText(), rich->document(), rich->viewport());
        } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
            CheckDocument(out, plain, plain->toPlainText(), plain->document(), plain->viewport());
        } else if (auto* header = qobject_cast<const QHeaderView*>(w)) {
            CheckHeader(out, header);
        } else if (auto* table = qobject_cast<const QTableView*>(w)) {
            CheckTable(out, table);
        }
    }
    return out;
}

}  // namespace bv::test
