// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Every statement the program runs against the folder store, built as text.
// Numbers go in as decimal digits; a single quote inside a text value is
// doubled, so any folder name or path can be carried.
namespace bv::sql {

// One row: field TABLES, how many of the list's tables the file holds, the
// kind table counted; field KINDS, 1 when the kind table is among them (lists
// of older builds have none). Reads the file's schema, so a damaged file
// fails here.
QString ListTablesWithKinds();
QString AllFolders();     // every row, stored order
QString FolderColumns();  // no rows: fails unless the folder table has the columns the list reads
QString FoldersByKeyDescending();  // first row: highest key
QString HighestFolderKey();        // one row, field RKEY: the highest key, null when none
QString NoFolders();               // no row: the table's columns, to add a row to
// The rows whose full path (OLDPATH then FNAME, without a trailing "/") is the
// path, lies inside it or holds it, compared exactly, in stored order.
QString FoldersRelatedTo(const QString& path);
QString FolderAt(const QString& name, const QString& parentPath);  // the row of one folder
QString MarkHidden(int key);
QString MarkVisible(int key);
QString MarkVisibleRenamed(int key, const QString& newName);  // after a resume to a new name
QString DeleteFolder(int key);
QString DeleteAllFolders();
QString VisibleFolders();
QString HiddenFolders();
QString MasterPassword();  // first row, field VAL1
QString AllCards();
QString SetMasterPassword(const QString& storedForm);
QString ListIdentity();  // first row, field VAL1; none when not yet made
// A backup taken in: its schema looked at, and only the known columns of the
// known tables copied, row by row.
QString SchemaEntries();                  // fields type, name: every table, index, view, trigger
QString ColumnsOf(const QString& table);  // field name: the table's columns
QString RowsOf(const QString& table, const QStringList& columns);
QString NoRowsOf(const QString& table, const QStringList& columns);  // to add rows to
QString DeleteRowsOf(const QString& table);
QString ClearListIdentity();
QString AddListIdentity(const QString& identity);  // after ClearListIdentity

// The kind of a folder beside its row: a row of no kind row is a plain folder.
QString KindTable();            // made where a list of an older build has none
QString KindTableCount();       // field TABLES: 1 when the kind table is there
QString FolderKinds();          // fields RKEY, KIND: every row of a kind other than plain
QString KindOfFolder(int key);  // field KIND of the folder's kind row, if any
QString SetFolderKind(int key, int kind);  // after DeleteFolderKind
QString DeleteFolderKind(int key);
QString DeleteAllFolderKinds();
// The kind rows of no folder row, as a backup may hold: they would name the
// kind of a folder added later under the same key.
QString DeleteOrphanKinds();
// Nests inside whatever transaction is open, or is one of its own.
QString BeginStep(const QString& name);
QString EndStep(const QString& name);
QString UndoStep(const QString& name);  // then EndStep

}  // namespace bv::sql
