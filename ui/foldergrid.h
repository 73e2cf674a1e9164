// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <vector>

#include "store/folderrow.h"

namespace bv {

class FlexGrid;

// The folder list as the grid shows it: one row per folder, its state picture,
// key, parent path, name and state in fixed columns. The only code that knows
// those columns; everything else speaks in folder records.
class FolderGrid {
public:
    FolderGrid(FlexGrid& grid, QPixmap locked, QPixmap unlocked)
        : grid_(grid), locked_(std::move(locked)), unlocked_(std::move(unlocked)) {}

    // Shapes the grid for the rows and fills it in order. The row index is
    // 16-bit: past it an Overflow error is raised and the rows filled stay.
    void Fill(const std::vector<FolderRow>& rows);
    void Empty();
    // One folder more at the end of a filled grid; its row.
    int Append(const FolderRow& folder);

    int Rows() const;
    // The record a grid row shows, with its grid row.
    FolderRow RowAt(int row) const;
    // The grid row that shows the key (the hinted row first); -1 when none.
    int RowOfKey(int key, int hint = -1) const;
    // The row's state picture and state text.
    void ShowState(int row, bool hidden);
    // Makes a row current, as the program does: no row selection runs.
    void MakeCurrent(int row);
    // After a fill: the first row current, on its state cell.
    void MakeFirstRowCurrent();

private:
    void Write(int row, const FolderRow& folder);

    FlexGrid& grid_;
    QPixmap locked_;
    QPixmap unlocked_;
};

}  // namespace bv
