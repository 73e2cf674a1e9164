// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <QTableView>
#include <vector>

namespace bv {

// The cells of the grid: text for every cell, a picture for the few that have one.
class FlexGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Reshape(int rows, int cols, int fixedCols);
    // One empty row more at the end, told to the view as an insertion.
    void AppendRow();
    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    QPixmap Picture(int row, int col) const { return pictures_.value(Key(row, col)); }
    void SetPicture(int row, int col, const QPixmap& picture);
    void SetAlignment(int col, Qt::Alignment alignment);
    // Cells written between the two report once, at the end, as one change
    // of the whole table: a view told of every cell alone pays per cell.
    void BeginFill() { filling_ = true; }
    void EndFill();

private:
    bool filling_ = false;
    qint64 Key(int row, int col) const { return qint64(row) * cols_ + col; }
    int rows_ = 0, cols_ = 0, fixedCols_ = 0;
    std::vector<QString> text_;
    QHash<qint64, QPixmap> pictures_;
    QHash<int, Qt::Alignment> alignment_;
};

// The folder grid, keeping a flex grid's vocabulary: rows and columns, a fixed
// column, the current cell (Row, Col), cell text and pictures, row heights and
// column widths in twips. Moves of the current cell by the program do not
// report; moves by the user (mouse or keyboard) and every click on a row emit
// RowColChange.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(const QString& name, QWidget* parent);

    void Clear();
    void SetShape(int rows, int cols, int fixedCols);
    void AppendRow() { model_.AppendRow(); }
    int Rows() const { return model_.rowCount(); }
    int Cols() const { return model_.columnCount(); }
    int Row() const;
    int Col() const;
    void SetCurrentCell(int row, int col);  // by the program: no RowColChange
    QString TextMatrix(int row, int col) const { return model_.Text(row, col); }
    void SetTextMatrix(int row, int col, const QString& text) { model_.SetText(row, col, text); }
    QPixmap CellPicture(int row, int col) const { return model_.Picture(row, col); }
    void SetCellPictureAt(int row, int col, const QPixmap& picture) {
        model_.SetPicture(row, col, picture);
    }
    // Writes of many cells at once: see FlexGridModel::BeginFill.
    void BeginFill() { model_.BeginFill(); }
    void EndFill() { model_.EndFill(); }
    void SetColWidth(int col, int twips);
    int ColWidth(int col) const;
    void SetColAlignment(int col, Qt::Alignment alignment) { model_.SetAlignment(col, alignment); }
    void SetRowHeight(int twips);  // every row alike
    int RowHeight() const;
    int RowPos(int row) const;  // top of the row within the grid, in twips
    void SetTopRow(int row);

Q_SIGNALS:
    void RowColChange();

protected:
    // A click on the current row reports too: the panel beside the grid may
    // show another folder after a refresh that selected nothing.
    void mousePressEvent(QMouseEvent* e) override;

private:
    FlexGridModel model_;
    bool byProgram_ = false;
};

}  // namespace bv
