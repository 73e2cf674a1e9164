// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foldergrid.h"

#include <QCoreApplication>

#include "platform/error.h"
#include "ui/flexgrid.h"

namespace bv {
namespace {

enum Column { kFixed = 0, kPicture = 1, kKey = 2, kParent = 3, kName = 4, kState = 5, kColumns };
constexpr int kRowHeight = 630;
constexpr int kMaxRowIndex = 32767;  // the row index is 16-bit

}  // namespace

namespace {

// Seven rows fit; from eight on the scroll bar takes room from the name.
// The key, parent path and state are data, never read on screen: their
// slivers of width would only show as stray double lines, so they go.
void SetWidths(FlexGrid& grid, int count) {
    const int widths[kColumns] = {100, 630, 0, 0, count < 8 ? 2650 : 2460, 0};
    for (int c = 0; c < kColumns; ++c) grid.SetColWidth(c, widths[c]);
}

}  // namespace

void FolderGrid::Fill(const std::vector<FolderRow>& rows) {
    const int count = int(rows.size());
    grid_.SetShape(count, kColumns, 1);
    grid_.SetColAlignment(kFixed, Qt::AlignCenter);
    grid_.SetColAlignment(kName, Qt::AlignLeft | Qt::AlignVCenter);
    SetWidths(grid_, count);
    grid_.SetRowHeight(kRowHeight);
    struct Filling {
        FlexGrid& grid;
        ~Filling() { grid.EndFill(); }  // the rows filled before an overflow show too
    } filling{grid_};
    grid_.BeginFill();
    for (int row = 0; row < count; ++row) {
        if (row > kMaxRowIndex)
            throw RuntimeError(kErrOverflow, QCoreApplication::translate("bv::Errors", "Overflow"));
        Write(row, rows[size_t(row)]);
    }
}

int FolderGrid::Append(const FolderRow& folder) {
    const int row = grid_.Rows();
    if (row > kMaxRowIndex)
        throw RuntimeError(kErrOverflow, QCoreApplication::translate("bv::Errors", "Overflow"));
    grid_.AppendRow();
    if (row + 1 == 8) SetWidths(grid_, row + 1);
    Write(row, folder);
    return row;
}

void FolderGrid::Write(int row, const FolderRow& folder) {
    grid_.SetTextMatrix(row, kKey, QString::number(folder.key));
    grid_.SetTextMatrix(row, kParent, folder.parentPath);
    grid_.SetTextMatrix(row, kName, folder.name);
    ShowState(row, folder.hidden);
}

void FolderGrid::Empty() {
    grid_.SetShape(0, kColumns, 1);
}

int FolderGrid::Rows() const {
    return grid_.Rows();
}

FolderRow FolderGrid::RowAt(int row) const {
    FolderRow folder;
    folder.key = grid_.TextMatrix(row, kKey).toInt();
    folder.parentPath = grid_.TextMatrix(row, kParent);
    folder.name = grid_.TextMatrix(row, kName);
    folder.hidden = grid_.TextMatrix(row, kState).toInt() == 1;
    folder.gridRow = row;
    return folder;
}

int FolderGrid::RowOfKey(int key, int hint) const {
    const QString text = QString::number(key);
    if (hint >= 0 && hint < grid_.Rows() && grid_.TextMatrix(hint, kKey) == text) return hint;
    for (int row = 0; row < grid_.Rows(); ++row)
        if (grid_.TextMatrix(row, kKey) == text) return row;
    return -1;
}

void FolderGrid::ShowState(int row, bool hidden) {
    grid_.SetCellPictureAt(row, kPicture, hidden ? locked_ : unlocked_);
    grid_.SetTextMatrix(row, kState, hidden ? QStringLiteral("1") : QStringLiteral("0"));
}

void FolderGrid::MakeCurrent(int row) {
    grid_.SetCurrentCell(row, grid_.Col());
}

void FolderGrid::MakeFirstRowCurrent() {
    grid_.SetCurrentCell(0, kState);
}

}  // namespace bv
