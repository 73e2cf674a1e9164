// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foldergrid.h"

#include <QCoreApplication>
#include <QItemSelectionModel>

#include "platform/error.h"
#include "ui/flexgrid.h"

namespace bv {
namespace {

constexpr int kRowHeight = 630;
constexpr int kMaxRowIndex = 32767;  // the row index is 16-bit

// Seven rows fit; from eight on the scroll bar takes room from the name.
// The key, parent path and state are drawn in columns of no width: they
// would only show as stray double lines, so they go.
void SetWidths(FlexGrid& grid, int count) {
    const int widths[FolderModel::kColumns] = {100, 630, 0, 0, count < 8 ? 2650 : 2460, 0};
    for (int c = 0; c < FolderModel::kColumns; ++c) grid.SetColWidth(c, widths[c]);
}

}  // namespace

FolderGrid::FolderGrid(FlexGrid& grid, QPixmap locked, QPixmap unlocked)
    : grid_(grid), model_(std::move(locked), std::move(unlocked)) {
    grid_.setModel(&model_);
    grid_.SetRowHeight(kRowHeight);
    SetWidths(grid_, 0);
}

void FolderGrid::Fill(std::vector<FolderRow> rows) {
    const bool overflow = rows.size() > size_t(kMaxRowIndex) + 1;
    if (overflow) rows.resize(size_t(kMaxRowIndex) + 1);
    const int count = int(rows.size());
    // After the reset: a new set of rows shows every column again.
    model_.Reset(std::move(rows));
    SetWidths(grid_, count);
    if (overflow)
        throw RuntimeError(kErrOverflow, QCoreApplication::translate("bv::Errors", "Overflow"));
}

int FolderGrid::Append(const FolderRow& folder) {
    if (Rows() > kMaxRowIndex)
        throw RuntimeError(kErrOverflow, QCoreApplication::translate("bv::Errors", "Overflow"));
    const int row = model_.Append(folder);
    if (row + 1 == 8) SetWidths(grid_, row + 1);
    return row;
}

void FolderGrid::MakeCurrent(int row) {
    grid_.SetCurrentCell(row, grid_.Col());
}

void FolderGrid::MakeFirstRowCurrent() {
    grid_.SetCurrentCell(0, FolderModel::kState);
}

int FolderGrid::SelectedRow() const {
    const QModelIndexList selected = grid_.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void FolderGrid::ClearSelection() {
    grid_.selectionModel()->clearSelection();
}

}  // namespace bv
