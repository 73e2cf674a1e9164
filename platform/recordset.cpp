// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>

#include <QCoreApplication>

#include "platform/database.h"
#include "platform/sqlite_statement.h"

namespace bv::db {
namespace {

constexpr int kErrReadOnly = kErrDatabase + 27;  // "Cannot update..." as Jet numbers it
constexpr int kErrNoCurrentRecord = kErrDatabase + 21;
constexpr int kErrItemNotFound = kErrDatabase + 265;

// A dynaset reads the row identity in front of the columns asked for, and
// writes back to the one table named after "from".
QString WithRowIdentity(const QString& sql) {
    static const QRegularExpression select(QStringLiteral("^\\s*select\\s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    return out.replace(select, QStringLiteral("select rowid as bv_rowid, "));
}

QString TableOf(const QString& sql) {
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return from.match(sql).captured(1);
}

}  // namespace

Recordset::Recordset(std::shared_ptr<Database> db, QString sql, bool updatable)
    : db_(std::move(db)), table_(TableOf(sql)), updatable_(updatable && !table_.isEmpty()) {
    sql_ = updatable_ ? WithRowIdentity(sql) : sql;
}

void Recordset::Load() {
    detail::Statement stmt(db_->Handle(), sql_);
    const int first = updatable_ ? 1 : 0;
    names_.clear();
    for (int i = first; i < stmt.Columns(); ++i) names_.append(stmt.Name(i));
    rows_.clear();
    rowids_.clear();
    while (stmt.Step()) {
        std::vector<QVariant> row;
        row.reserve(names_.size());
        for (int i = first; i < stmt.Columns(); ++i) row.push_back(stmt.Value(i));
        rows_.push_back(std::move(row));
        if (updatable_) rowids_.push_back(stmt.Value(0).toLongLong());
    }
    position_ = 0;
    mode_ = EditMode::None;
}

void Recordset::MoveNext() {
    if (AtEOF())
        detail::FailText(kErrNoCurrentRecord,
                         QT_TRANSLATE_NOOP("bv::Errors", "No current record."));
    ++position_;
}

int Recordset::IndexOf(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    detail::FailText(kErrItemNotFound,
                     QT_TRANSLATE_NOOP("bv::Errors", "Item not found in this collection."));
}

const std::vector<QVariant>& Recordset::CurrentRow() const {
    if (mode_ != EditMode::None) return buffer_;
    if (AtEOF())
        detail::FailText(kErrNoCurrentRecord,
                         QT_TRANSLATE_NOOP("bv::Errors", "No current record."));
    return rows_[position_];
}

QVariant Recordset::Field(const QString& name) const {
    return CurrentRow()[IndexOf(name)];
}

QVariant Recordset::Field(int position) const {
    if (position < 0 || position >= FieldCount())
        detail::FailText(kErrItemNotFound,
                         QT_TRANSLATE_NOOP("bv::Errors", "Item not found in this collection."));
    return CurrentRow()[position];
}

void Recordset::SetField(const QString& name, const QVariant& value) {
    SetField(IndexOf(name), value);
}

void Recordset::SetField(int position, const QVariant& value) {
    if (mode_ == EditMode::None)
        detail::FailText(
            kErrDatabase + 20,
            QT_TRANSLATE_NOOP("bv::Errors", "Update or CancelUpdate without AddNew or Edit."));
    if (position < 0 || position >= FieldCount())
        detail::FailText(kErrItemNotFound,
                         QT_TRANSLATE_NOOP("bv::Errors", "Item not found in this collection."));
    buffer_[position] = value;
}

void Recordset::AddNew() {
    if (!updatable_)
        detail::FailText(
            kErrReadOnly,
            QT_TRANSLATE_NOOP("bv::Errors", "Cannot update. Database or object is read-only."));
    buffer_.assign(names_.size(), QVariant());
    mode_ = EditMode::Adding;
}

void Recordset::Edit() {
    if (!updatable_)
        detail::FailText(
            kErrReadOnly,
            QT_TRANSLATE_NOOP("bv::Errors", "Cannot update. Database or object is read-only."));
    buffer_ = CurrentRow();
    mode_ = EditMode::Editing;
}

void Recordset::Update() {
    if (mode_ == EditMode::None)
        detail::FailText(
            kErrDatabase + 20,
            QT_TRANSLATE_NOOP("bv::Errors", "Update or CancelUpdate without AddNew or Edit."));
    db_->JoinTransactionForWrite();
    QStringList columns;
    for (const QString& n : names_) columns.append(QStringLiteral("\"") + n + QStringLiteral("\""));

    QString sql;
    if (mode_ == EditMode::Adding) {
        sql = QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(table_, columns.join(QLatin1Char(',')),
                       QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    } else {
        sql = QStringLiteral("update %1 set %2=? where rowid=?")
                  .arg(table_, columns.join(QStringLiteral("=?,")));
    }
    detail::Statement stmt(db_->Handle(), sql);
    for (int i = 0; i < FieldCount(); ++i) stmt.Bind(i + 1, buffer_[i]);
    if (mode_ == EditMode::Editing) stmt.Bind(FieldCount() + 1, rowids_[position_]);
    stmt.Step();

    if (mode_ == EditMode::Adding) {
        rows_.push_back(buffer_);
        rowids_.push_back(sqlite3_last_insert_rowid(db_->Handle()));
    } else {
        rows_[position_] = buffer_;
    }
    mode_ = EditMode::None;
}

void Recordset::Requery() {
    Load();
}

}  // namespace bv::db
