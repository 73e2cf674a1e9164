// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foldermodel.h"

namespace bv {

// Answers per role; an invalid index or a row past the end gives an empty variant, so a stale
// index from the view draws nothing.
QVariant FolderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const FolderRow& folder = Folder(index.row());
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case kKey:
                    return QString::number(folder.key);
                case kParent:
                    return folder.parentPath;
                case kName:
                    return folder.name;
                case kState:
                    // The state column shows "1" for a hidden folder and "0" otherwise.
                    return folder.hidden ? QStringLiteral("1") : QStringLiteral("0");
                default:
                    return QString();
            }
        case Qt::ToolTipRole:
            // The grid shows it only where the name is shortened.
            return index.column() == kName ? QVariant(folder.name) : QVariant();
        case Qt::DecorationRole:
            // Only the picture column carries a pixmap: locked when hidden, unlocked when not.
            if (index.column() != kPicture) return {};
            return folder.hidden ? locked_ : unlocked_;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(index.column() == kFixed
                                           ? Qt::Alignment(Qt::AlignCenter)
                                           : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
    }
}

Qt::ItemFlags FolderModel::flags(const QModelIndex& index) const {
    // The fixed column can be clicked but never selected, so selected indexes come only from the
    // data columns.
    if (index.column() == kFixed) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// The key map is rebuilt walking from the last row to the first; each insert replaces, so the
// lowest row wins: key 7 at rows 2 and 5 maps to 2.
void FolderModel::Reset(std::vector<FolderRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    rowOfKey_.clear();
    rowOfKey_.reserve(qsizetype(rows_.size()));
    // Keys are unique in the list; should one come twice, its first row counts.
    for (int row = int(rows_.size()) - 1; row >= 0; --row)
        rowOfKey_.insert(rows_[size_t(row)].key, row);
    endResetModel();
}

int FolderModel::Append(const FolderRow& folder) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    rows_.push_back(folder);
    // A key already listed keeps its earlier row, as Reset does.
    if (!rowOfKey_.contains(folder.key)) rowOfKey_.insert(folder.key, row);
    endInsertRows();
    return row;
}

void FolderModel::SetHidden(int row, bool hidden) {
    // A row out of range is ignored without a signal.
    if (row < 0 || row >= rowCount()) return;
    rows_[size_t(row)].hidden = hidden;
    // The whole row is signalled because both the picture and the state columns follow the hidden
    // flag.
    Q_EMIT dataChanged(index(row, 0), index(row, kColumns - 1));
}

void FolderModel::SetName(int row, const QString& name) {
    if (row < 0 || row >= rowCount()) return;
    rows_[size_t(row)].name = name;
    Q_EMIT dataChanged(index(row, 0), index(row, kColumns - 1));
}

}  // namespace bv
