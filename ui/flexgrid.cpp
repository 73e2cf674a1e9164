// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/flexgrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "ui/twips.h"

namespace bv {

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return Text(index.row(), index.column());
        case Qt::DecorationRole: {
            const auto it = pictures_.constFind(Key(index.row(), index.column()));
            return it == pictures_.constEnd() ? QVariant() : QVariant(*it);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                alignment_.value(index.column(), Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    if (index.column() < fixedCols_) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FlexGridModel::Reshape(int rows, int cols, int fixedCols) {
    beginResetModel();
    rows_ = rows, cols_ = cols, fixedCols_ = fixedCols;
    text_.assign(size_t(rows) * size_t(cols), QString());
    pictures_.clear();
    endResetModel();
}

void FlexGridModel::AppendRow() {
    beginInsertRows(QModelIndex(), rows_, rows_);
    text_.resize(text_.size() + size_t(cols_));
    ++rows_;
    endInsertRows();
}

QString FlexGridModel::Text(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return QString();
    return text_[size_t(Key(row, col))];
}

void FlexGridModel::SetText(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    text_[size_t(Key(row, col))] = text;
    if (filling_) return;
    const QModelIndex i = index(row, col);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
}

void FlexGridModel::SetPicture(int row, int col, const QPixmap& picture) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    pictures_.insert(Key(row, col), picture);
    if (filling_) return;
    const QModelIndex i = index(row, col);
    Q_EMIT dataChanged(i, i, {Qt::DecorationRole});
}

void FlexGridModel::EndFill() {
    filling_ = false;
    if (rows_ > 0 && cols_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void FlexGridModel::SetAlignment(int col, Qt::Alignment alignment) {
    alignment_.insert(col, alignment);
}

FlexGrid::FlexGrid(const QString& name, QWidget* parent) : QTableView(parent) {
    setObjectName(name);
    setModel(&model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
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
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!byProgram_) Q_EMIT RowColChange();
    });
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(e);
    const QModelIndex clicked = indexAt(e->position().toPoint());
    // A move of the current cell has reported already.
    if (clicked.isValid() && currentIndex() == before) Q_EMIT RowColChange();
}

void FlexGrid::Clear() {
    model_.Reshape(0, model_.columnCount(), 0);
}

void FlexGrid::SetShape(int rows, int cols, int fixedCols) {
    model_.Reshape(rows, cols, fixedCols);
}

int FlexGrid::Row() const {
    return std::max(0, currentIndex().row());
}
int FlexGrid::Col() const {
    return std::max(0, currentIndex().column());
}

void FlexGrid::SetCurrentCell(int row, int col) {
    byProgram_ = true;
    selectionModel()->setCurrentIndex(
        model_.index(row, col), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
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

int FlexGrid::RowPos(int row) const {
    return Twips(rowViewportPosition(row) + frameWidth());
}

void FlexGrid::SetTopRow(int row) {
    if (row >= 0 && row < Rows()) scrollTo(model_.index(row, 0), QAbstractItemView::PositionAtTop);
}

}  // namespace bv
