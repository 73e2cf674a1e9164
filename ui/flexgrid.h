// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QTableView>

namespace bv {

// The folder grid's view, keeping a flex grid's vocabulary over the model it
// draws: rows and columns, the current cell (Row, Col), cell text and
// pictures as drawn, row heights and column widths in twips. Moves of the
// current cell by the program do not report; moves by the user (mouse or
// keyboard) and every click on a row emit RowColChange.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(const QString& name, QWidget* parent);

    // The model drawn; the current cell's moves by the user report from it.
    void setModel(QAbstractItemModel* model) override;

    int Rows() const { return model() ? model()->rowCount() : 0; }
    int Cols() const { return model() ? model()->columnCount() : 0; }
    int Row() const;
    int Col() const;
    void SetCurrentCell(int row, int col);  // by the program: no RowColChange
    // What a cell shows: its text and its picture.
    QString TextMatrix(int row, int col) const;
    QPixmap CellPicture(int row, int col) const;
    void SetColWidth(int col, int twips);
    int ColWidth(int col) const;
    void SetRowHeight(int twips);  // every row alike
    int RowHeight() const;
    int RowPos(int row) const;  // top of the row within the grid, in twips
    void SetTopRow(int row);

Q_SIGNALS:
    void RowColChange();

protected:
    // A cell's tooltip shows only where its text is shortened: the whole
    // text, where the cell shows part of it.
    bool viewportEvent(QEvent* e) override;
    // A click on the current row reports too: the panel beside the grid may
    // show another folder after a refresh that selected nothing.
    void mousePressEvent(QMouseEvent* e) override;
    // A Ctrl-click takes a row's selection off as the button is let go.
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool byProgram_ = false;
    bool pressing_ = false;  // a mouse press is under way
};

}  // namespace bv
