// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/flexgrid.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>

#include "ui/twips.h"

namespace bv {

// Sets up a read-only grid: no headers, one whole row selected at a time, no editing, no
// horizontal scroll bar, and scrolling one row at a time.
FlexGrid::FlexGrid(const QString& name, QWidget* parent) : QTableView(parent) {
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum section size of 0 lets SetColWidth make a column as narrow as asked.
    horizontalHeader()->setMinimumSectionSize(0);
    // Fixed rows cannot be resized by the user, and all take the default size that SetRowHeight
    // sets.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // A name too long for its cell keeps its start and its end, as the
    // details panel shows it.
    setTextElideMode(Qt::ElideMiddle);
    setIconSize(QSize(28, 28));
}

// The base class makes a new selection model along with the model, so the connection can only be
// made after it.
void FlexGrid::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    // The lambda stays silent while the program moves the cell or a press is under way;
    // mousePressEvent reports those presses itself.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!byProgram_ && !pressing_) Q_EMIT RowColChange();
    });
}

QString FlexGrid::TextMatrix(int row, int col) const {
    return model() ? model()->index(row, col).data(Qt::DisplayRole).toString() : QString();
}

QPixmap FlexGrid::CellPicture(int row, int col) const {
    return model() ? model()->index(row, col).data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
}

bool FlexGrid::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QTableView::viewportEvent(e);
    const QModelIndex index = indexAt(static_cast<QHelpEvent*>(e)->pos());
    // Example: a margin metric of 2 gives 3 pixels on each side, so a 100-pixel cell has 94 pixels
    // of room. A 120-pixel text then shows its tooltip; a 90-pixel one does not.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = visualRect(index).width() - 2 * margin;
    if (index.isValid() &&
        fontMetrics().horizontalAdvance(index.data(Qt::DisplayRole).toString()) > room)
        return QTableView::viewportEvent(e);
    // Outside any cell, or when the text fits, any tooltip still up is hidden and the event is
    // consumed.
    QToolTip::hideText();
    return true;
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    // A press moves the current cell before it selects the row: the move
    // reports once the press is done, when the selection shows the row.
    const QModelIndex before = currentIndex();
    pressing_ = true;
    QTableView::mousePressEvent(e);
    pressing_ = false;
    const QModelIndex clicked = indexAt(e->position().toPoint());
    // A click on a cell reports even when the current cell stayed the same; that is how a click on
    // the current row reports.
    if (clicked.isValid() || currentIndex() != before) Q_EMIT RowColChange();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
    const QItemSelection before = selectionModel()->selection();
    QTableView::mouseReleaseEvent(e);
    // Only a change of selection reports, as when a Ctrl-click deselects the row on release.
    if (selectionModel()->selection() != before) Q_EMIT RowColChange();
}

int FlexGrid::Row() const {
    // With no current cell the index is invalid and its row is -1, which reads here as 0.
    return std::max(0, currentIndex().row());
}
int FlexGrid::Col() const {
    return std::max(0, currentIndex().column());
}

void FlexGrid::SetCurrentCell(int row, int col) {
    if (!model()) return;
    // byProgram_ silences the currentChanged report for this move. ClearAndSelect with Rows
    // selects the whole new row.
    byProgram_ = true;
    selectionModel()->setCurrentIndex(
        model()->index(row, col), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    byProgram_ = false;
}

void FlexGrid::SetColWidth(int col, int twips) {
    // A column of no width is hidden rather than squeezed: the keyboard
    // skips it and no double line marks where it is.
    setColumnHidden(col, twips <= 0);
    if (twips > 0) setColumnWidth(col, Px(twips));
}
int FlexGrid::ColWidth(int col) const {
    return Twips(columnWidth(col));
}

void FlexGrid::SetRowHeight(int twips) {
    verticalHeader()->setDefaultSectionSize(Px(twips));
}
int FlexGrid::RowHeight() const {
    return Twips(verticalHeader()->defaultSectionSize());
}

// rowViewportPosition counts from the top of the viewport; adding the frame width counts from the
// grid's own edge.
int FlexGrid::RowPos(int row) const {
    return Twips(rowViewportPosition(row) + frameWidth());
}

void FlexGrid::SetTopRow(int row) {
    // Rows out of range are ignored. Otherwise the row, reached through its column 0, is scrolled
    // to the top of the view.
    if (row >= 0 && row < Rows())
        scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

}  // namespace bv
