// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <vector>

#include "store/folderrow.h"
#include "ui/foldermodel.h"

namespace bv {

class FlexGrid;

// The folder list in the grid: the model of its row records, and how the grid
// draws it (column widths, row height, the current row). The only code that
// knows the grid's columns; everything else speaks in folder records.
class FolderGrid {
public:
    FolderGrid(FlexGrid& grid, QPixmap locked, QPixmap unlocked);

    // Shows the rows in order. The row index is 16-bit: past it an Overflow
    // error is raised and the rows before it stay shown.
    void Fill(std::vector<FolderRow> rows);
    void Empty() { Fill({}); }
    // One folder more at the end of a filled grid; its row.
    int Append(const FolderRow& folder);

    int Rows() const { return model_.rowCount(); }
    // The record a grid row shows.
    const FolderRow& RowAt(int row) const { return model_.Folder(row); }
    // The grid row that shows the key; -1 when none.
    int RowOfKey(int key) const { return model_.RowOfKey(key); }
    // The row's state, its picture with it.
    void ShowState(int row, bool hidden) { model_.SetHidden(row, hidden); }
    // The row's folder under another name (it came back beside its place).
    void ShowName(int row, const QString& name) { model_.SetName(row, name); }
    // Makes a row current, as the program does: no row selection runs.
    void MakeCurrent(int row);
    // After a fill: the first row current, on its state cell.
    void MakeFirstRowCurrent();
    // The row the grid has selected, -1 when none: the one record of which
    // folder is selected, so what is highlighted is what the commands take.
    int SelectedRow() const;
    // No row selected; the current cell stays where it is.
    void ClearSelection();

private:
    FlexGrid& grid_;
    FolderModel model_;
};

}  // namespace bv
