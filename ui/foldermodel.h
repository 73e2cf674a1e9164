// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <vector>

#include "store/folderrow.h"

namespace bv {

// The list's folders as the grid draws them: a row record per folder, and
// the columns only a way of showing it (its state picture, key, parent path,
// name and state). Nothing is parsed back from what is drawn.
class FolderModel : public QAbstractTableModel {
public:
    enum Column {
        kFixed = 0,
        kPicture = 1,
        kKey = 2,
        kParent = 3,
        kName = 4,
        kState = 5,
        kColumns
    };

    FolderModel(QPixmap locked, QPixmap unlocked)
        : locked_(std::move(locked)), unlocked_(std::move(unlocked)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The whole list anew, told to the view once.
    void Reset(std::vector<FolderRow> rows);
    // One folder more at the end, told to the view as one insertion; its row.
    int Append(const FolderRow& folder);
    // One folder's state, told to the view as a change of that row alone.
    void SetHidden(int row, bool hidden);
    // One folder's name, told to the view as a change of that row alone.
    void SetName(int row, const QString& name);

    const FolderRow& Folder(int row) const { return rows_[size_t(row)]; }
    // The row of the key; -1 when the list shows none.
    int RowOfKey(int key) const { return rowOfKey_.value(key, -1); }

private:
    std::vector<FolderRow> rows_;
    QHash<int, int> rowOfKey_;
    QPixmap locked_;
    QPixmap unlocked_;
};

}  // namespace bv
