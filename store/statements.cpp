// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/statements.h"

#include "security/storedtexts.h"

namespace bv::sql {
namespace {

QString Quoted(QString text) {
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// The column set and the key comparison are stored scrambled.
QString StatusUpdate(int key, const QString& assignment) {
    return QStringLiteral("update TBMAIN set ") + stored::StateColumn() + assignment +
           QStringLiteral(" where ") + stored::KeyComparison() + QString::number(key);
}

}  // namespace

QString ListTablesWithKinds() {
    return QStringLiteral(
        "select count(*) as TABLES, count(case when upper(name) = 'TBKIND' then 1 end) as KINDS "
        "from sqlite_master where type = 'table' and upper(name) in "
        "('TBMAIN', 'REGB', 'PSWB', 'TBKIND')");
}
QString AllFolders() {
    return QStringLiteral("select * from TBMAIN");
}
QString FolderColumns() {
    return QStringLiteral("select RKEY, FNAME, OLDPATH, STATUS from TBMAIN limit 0");
}
QString FoldersByKeyDescending() {
    return QStringLiteral("select * from TBMAIN order by RKEY desc");
}

QString HighestFolderKey() {
    return QStringLiteral("select max(RKEY) as RKEY from TBMAIN");
}
QString NoFolders() {
    return QStringLiteral("select * from TBMAIN where 0");
}

QString FoldersRelatedTo(const QString& path) {
    // The engine compares the texts, so only the few related rows are read.
    const QString p = Quoted(path);
    // A row's path ending in "/" names the same folder as without it.
    const QString full = QStringLiteral("rtrim(OLDPATH || FNAME, '/')");
    return QStringLiteral("select * from TBMAIN where ") + full + QStringLiteral(" = ") + p +
           QStringLiteral(" or substr(") + full + QStringLiteral(", 1, length(") + p +
           QStringLiteral(") + 1) = ") + p + QStringLiteral(" || '/' or substr(") + p +
           QStringLiteral(", 1, length(") + full + QStringLiteral(") + 1) = ") + full +
           QStringLiteral(" || '/'");
}

QString FolderAt(const QString& name, const QString& parentPath) {
    return QStringLiteral("select * from TBMAIN where FNAME = ") + Quoted(name) +
           QStringLiteral(" and OLDPATH = ") + Quoted(parentPath);
}

QString MarkHidden(int key) {
    return StatusUpdate(key, QStringLiteral(" = 1"));
}
QString MarkVisible(int key) {
    return StatusUpdate(key, QStringLiteral(" = 0"));
}
QString MarkVisibleRenamed(int key, const QString& newName) {
    return StatusUpdate(key, QStringLiteral(" = 0,FNAME=") + Quoted(newName));
}

QString DeleteFolder(int key) {
    return QStringLiteral("delete * from TBMAIN where RKEY = ") + QString::number(key);
}
QString DeleteAllFolders() {
    return QStringLiteral("delete * from TBMAIN");
}

QString VisibleFolders() {
    return QStringLiteral("SELECT RKEY,FNAME,OLDPATH,STATUS FROM TBMAIN WHERE STATUS=0");
}
QString HiddenFolders() {
    return QStringLiteral("SELECT RKEY,FNAME,OLDPATH,STATUS FROM TBMAIN WHERE STATUS=1");
}

QString MasterPassword() {
    return stored::MasterPasswordQuery();
}
QString AllCards() {
    return QStringLiteral("SELECT RKEY,PTITTLE,PUSER,PSW,PNOTE,PLINK FROM PSWB");
}

QString SetMasterPassword(const QString& storedForm) {
    return QStringLiteral("UPDATE REGB set VAL1 = ") + Quoted(storedForm) +
           QStringLiteral(" WHERE ID1=101");
}

// The list's identity lives beside the password, in its own REGB row.
QString ListIdentity() {
    return QStringLiteral("select VAL1 from REGB where ID1=102");
}
QString SchemaEntries() {
    return QStringLiteral("select type, name from sqlite_master");
}
QString ColumnsOf(const QString& table) {
    return QStringLiteral("pragma table_info(") + Quoted(table) + QStringLiteral(")");
}
QString RowsOf(const QString& table, const QStringList& columns) {
    return QStringLiteral("select ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" from ") + table;
}
QString NoRowsOf(const QString& table, const QStringList& columns) {
    return RowsOf(table, columns) + QStringLiteral(" where 0");
}
QString DeleteRowsOf(const QString& table) {
    return QStringLiteral("delete from ") + table;
}

QString ClearListIdentity() {
    return QStringLiteral("delete from REGB where ID1=102");
}
QString AddListIdentity(const QString& identity) {
    return QStringLiteral("insert into REGB (ID1, VAL1) values (102, ") + Quoted(identity) +
           QStringLiteral(")");
}

// As the template makes it (resources/schema.sql).
QString KindTable() {
    return QStringLiteral("create table if not exists TBKIND (RKEY INTEGER, KIND SMALLINT)");
}
QString KindTableCount() {
    return QStringLiteral(
        "select count(*) as TABLES from sqlite_master where type = 'table' and "
        "upper(name) = 'TBKIND'");
}
QString FolderKinds() {
    return QStringLiteral("select RKEY, KIND from TBKIND where KIND <> 0");
}
QString KindOfFolder(int key) {
    return QStringLiteral("select KIND from TBKIND where RKEY = ") + QString::number(key);
}
QString SetFolderKind(int key, int kind) {
    return QStringLiteral("insert into TBKIND (RKEY, KIND) values (") + QString::number(key) +
           QStringLiteral(", ") + QString::number(kind) + QLatin1Char(')');
}
QString DeleteFolderKind(int key) {
    return QStringLiteral("delete from TBKIND where RKEY = ") + QString::number(key);
}
QString DeleteAllFolderKinds() {
    return QStringLiteral("delete from TBKIND");
}
QString DeleteOrphanKinds() {
    // "not in" would keep every row once a folder row has no key.
    return QStringLiteral(
        "delete from TBKIND where not exists "
        "(select 1 from TBMAIN where TBMAIN.RKEY = TBKIND.RKEY)");
}

QString BeginStep(const QString& name) {
    return QStringLiteral("savepoint ") + name;
}
QString EndStep(const QString& name) {
    return QStringLiteral("release ") + name;
}
QString UndoStep(const QString& name) {
    return QStringLiteral("rollback to ") + name;
}

}  // namespace bv::sql
