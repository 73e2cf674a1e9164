// SPDX-License-Identifier: GPL-3.0-or-later
#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QtEndian>
#include <functional>

#include "platform/texts.h"
#include "security/dialogs/frmlogin3.h"
#include "startup/state.h"
#include "store/backup.h"
#include "tests/support/filedialogs.h"
#include "tests/support/files.h"
#include "tests/support/windows.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

using test::QueryText;
using test::RunSql;
using test::Stored;

const QString Filter = QStringLiteral("Brackenvale Backup File (.prv)|*.prv");

// Another program writing the store: a row inserted inside a transaction that
// stays open until the end of the object.
class UncommittedRow : public test::HeldTransaction {
public:
    explicit UncommittedRow(const QString& path)
        : HeldTransaction(path, true,
                          "begin immediate; insert into TBMAIN values (99, 'Uncommitted', "
                          "'/nowhere/', 0);") {}
};

// Answers the restore's password dialog whenever it comes up: each text in
// turn is typed and confirmed; with none left, the dialog is cancelled.
// `beforeOk` runs before each confirmation.
class Login3Answerer {
public:
    explicit Login3Answerer(QStringList typed, std::function<void()> beforeOk = {})
        : typed_(std::move(typed)), beforeOk_(std::move(beforeOk)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<frmLogin3*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ++answered_;
            caption = dialog->windowTitle();
            prompt = dialog->findChild<QLabel*>(QStringLiteral("lblPassword"))->text();
            if (typed_.isEmpty()) return dialog->cmdCancel_Click();
            dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"))
                ->setText(typed_.takeFirst());
            if (beforeOk_) beforeOk_();
            dialog->cmdOK_Click();
        });
        timer_.start(5);
    }
    int Answered() const { return answered_; }
    QString caption;
    QString prompt;

private:
    QTimer timer_;
    QStringList typed_;
    std::function<void()> beforeOk_;
    int answered_ = 0;
};

class BackupTest : public test::UiTest {
protected:
    void SetPassword(const QString& password) {
        RunSql(DatabasePath(),
               ("update REGB set VAL1 = '" + Stored(password) + "'").toUtf8().constData());
    }
    // Everything a restore brings back, in one comparable text.
    static QString Content(const QString& path) {
        return QueryText(path,
                         "select group_concat(r, ';') from (select RKEY || '|' || FNAME || '|' || "
                         "OLDPATH || '|' || STATUS as r from TBMAIN order by RKEY)") +
               QStringLiteral(" / ") + QueryText(path, "select VAL1 from REGB where ID1 = 101");
    }
    static int Boxes(const std::vector<MsgBoxCall>& calls, const QString& title) {
        return int(std::count_if(calls.begin(), calls.end(),
                                 [&](const MsgBoxCall& c) { return c.title == title; }));
    }
    // A backup of the store as it is now, taken by the program.
    QString TakeBackup(const QString& name = QStringLiteral("Saved/Brackenvale.prv")) {
        const QString path = home.Home() + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        BackupFolderStore(TestLocation(), path);
        return path;
    }
    // What the main window shows and holds selected.
    QString Shown() const {
        QStringList keys;
        const FolderGrid& shown = form->Folders();
        for (int row = 0; row < shown.Rows(); ++row) keys << QString::number(shown.RowAt(row).key);
        return keys.join(QLatin1Char(',')) + QStringLiteral(" @") +
               QString::number(form->SelectedKey()) + QLatin1Char(' ') + Text("TextFolder");
    }
    QStringList FilesBeside(const QString& path) const {
        return QDir(QFileInfo(path).absolutePath())
            .entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    test::FileDialogRecorder dialogs;
};

// ---- backup ----

TEST_F(BackupTest, ABackupIsAWholeSelfContainedCopyUnderTheTypedName) {
    AddFolder(1, QStringLiteral("Letters"));
    AddFolder(2, QStringLiteral("Photos"), 1);
    SetPassword(QStringLiteral("granite"));
    Open().Backup();  // the window holds the store open meanwhile
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].mode, shell::FileDialogMode::Save);
    EXPECT_EQ(dialogs.calls[0].filter, Filter);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Please enter the backup file name."));
    EXPECT_EQ(dialogs.calls[0].fileName, QStringLiteral("Brackenvale"));
    EXPECT_TRUE(boxes.calls.empty());  // cancelled: nothing shown, nothing written

    dialogs.answers = {home.MakeFolder(QStringLiteral("Saved")) + QStringLiteral("/Mine")};
    form->Backup();
    const QString backup = home.Home() + QStringLiteral("/Saved/Mine.prv");
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral("Folder hide information had been backed up to \"") + backup +
                  QLatin1Char('"'));
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Backup Succeed !"));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Information);
    EXPECT_EQ(Content(backup), Content(DatabasePath()));
    EXPECT_EQ(test::ModeOf(backup), 0600);
    // A rollback journal, so the file needs nothing beside it, and no
    // temporary file is left.
    EXPECT_EQ(test::ReadAll(backup).at(18), 1);
    EXPECT_EQ(QueryText(backup, "pragma quick_check"), QStringLiteral("ok"));
    EXPECT_EQ(FilesBeside(backup), QStringList{QStringLiteral("Mine.prv")});
}

TEST_F(BackupTest, TheSaveDialogAddsTheExtensionToANameTypedWithoutIt) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/b/Brackenvale", "/b/Brackenvale.prv"},
        {"/b/Brackenvale.prv", "/b/Brackenvale.prv"},
        {"/b/OLD.PRV", "/b/OLD.PRV"},
        {"/b/list.2026", "/b/list.2026.prv"},
        {"/b.d/list", "/b.d/list.prv"},
    };
    for (const auto& c : cases) {
        dialogs.answers = {QString::fromUtf8(c.typed)};
        EXPECT_EQ(shell::SaveFileDialog(nullptr, Filter, QString(), QString()),
                  QString::fromUtf8(c.saved));
    }
    // Opening takes the file as picked; a cancel is nothing.
    dialogs.answers = {QStringLiteral("/b/plain")};
    EXPECT_EQ(shell::OpenFileDialog(nullptr, Filter, QString(), QString()),
              QStringLiteral("/b/plain"));
    EXPECT_EQ(shell::OpenFileDialog(nullptr, Filter, QString(), QString()), std::nullopt);
    EXPECT_EQ(shell::SaveFileDialog(nullptr, Filter, QString(), QString()), std::nullopt);
}

TEST_F(BackupTest, BackingUpOntoAnExistingFileAsksOnceAndNoLeavesIt) {
    const QString existing = home.MakeFile(QStringLiteral("Old.prv"), "earlier backup");
    Open();
    dialogs.answers = {existing};
    boxes.answers = {MsgAnswer::No};
    form->Backup();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral("Destination file has existed, do you want to overwrite it ? "));
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Over Write"));
    EXPECT_EQ(boxes.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(test::ReadAll(existing), QByteArray("earlier backup"));

    dialogs.answers = {existing};
    boxes.answers = {MsgAnswer::Yes};
    form->Backup();
    ASSERT_EQ(boxes.calls.size(), 3u);
    EXPECT_EQ(boxes.calls[1].title, QStringLiteral("Over Write"));
    EXPECT_EQ(boxes.calls[2].title, QStringLiteral("Backup Succeed !"));
    EXPECT_EQ(Content(existing), Content(DatabasePath()));
}

// The commits another connection made may still be in the log only, and one
// may be writing at that moment: the backup holds every committed row and
// nothing uncommitted.
TEST_F(BackupTest, ABackupTakenWhileAnotherConnectionWritesHoldsEveryCommittedRow) {
    AddFolder(1, QStringLiteral("Before"));
    Open();
    for (int key = 2; key <= 40; ++key)
        RunSql(DatabasePath(), QStringLiteral("insert into TBMAIN values (%1, 'Committed%1', "
                                              "'/elsewhere/', 0)")
                                   .arg(key)
                                   .toUtf8()
                                   .constData());
    ASSERT_GT(QFileInfo(DatabasePath() + QStringLiteral("-wal")).size(), 0);
    UncommittedRow writer(DatabasePath());
    const QString backup = home.Home() + QStringLiteral("/Busy.prv");
    dialogs.answers = {backup};
    form->Backup();
    writer.Release();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Backup Succeed !")) << boxes.calls[0].text;
    EXPECT_EQ(QueryText(backup, "pragma quick_check"), QStringLiteral("ok"));
    EXPECT_EQ(QueryText(backup, "select count(*) from TBMAIN"), QStringLiteral("40"));
    EXPECT_EQ(QueryText(backup, "select count(*) from TBMAIN where RKEY = 99"),
              QStringLiteral("0"));
    EXPECT_EQ(Content(backup), Content(DatabasePath()));
}

TEST_F(BackupTest, ABackupThatCannotBeWrittenIsReportedAndLeavesNothing) {
    Open();
    const QString folder = home.MakeFolder(QStringLiteral("Out"));
    const QString aFolder = home.MakeFolder(QStringLiteral("Out/Taken.prv/inside"));
    for (const QString& destination :
         {home.Home() + QStringLiteral("/Missing/x.prv"), folder + QStringLiteral("/Taken.prv")}) {
        boxes.calls.clear();
        dialogs.answers = {destination};
        form->Backup();
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 561")))
            << boxes.calls[0].text;
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Error"));
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Critical);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Taken.prv")});
    EXPECT_TRUE(QFileInfo(aFolder).isDir());
}

// ---- restore ----

TEST_F(BackupTest, ARestoreBringsBackTheListAndPasswordAndSelectsTheLastRow) {
    for (int key = 1; key <= 3; ++key) AddFolder(key, QStringLiteral("Kept%1").arg(key));
    SetPassword(QStringLiteral("old pass"));
    const QString backup = TakeBackup();
    const QString saved = Content(backup);
    RunSql(DatabasePath(), "delete from TBMAIN");
    AddFolder(7, QStringLiteral("Later"));
    SetPassword(QStringLiteral("new pass"));
    session.CurrentMasterCipher = Stored(QStringLiteral("new pass"));
    Open();
    // Another process (a hide dialog) holds the store open throughout.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(DatabasePath()).constData(), &other), SQLITE_OK);
    sqlite3_exec(other, "select count(*) from TBMAIN", nullptr, nullptr, nullptr);

    dialogs.answers = {backup};
    Login3Answerer login({QStringLiteral("  old pass ")});
    form->Restore();

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].mode, shell::FileDialogMode::Open);
    EXPECT_EQ(dialogs.calls[0].filter, Filter);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Please enter the backup file name"));
    EXPECT_EQ(dialogs.calls[0].fileName, QStringLiteral("Brackenvale"));
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral("WARNING !!") + CrLf + CrLf +
                  QStringLiteral("This operation will overwrite the current folder hide "
                                 "information. ") +
                  CrLf + CrLf + QStringLiteral("The master Password will also be replaced.") +
                  CrLf + CrLf + QStringLiteral("Do you want to continue?"));
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Over Write"));
    EXPECT_EQ(boxes.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(login.Answered(), 1);
    EXPECT_EQ(login.caption, QStringLiteral("Validate Password"));
    EXPECT_EQ(login.prompt, QStringLiteral("Enter the backup file's Password:"));
    EXPECT_EQ(boxes.calls[1].text,
              QStringLiteral("Folder hide information and password have been restored. "));
    EXPECT_EQ(boxes.calls[1].title, QStringLiteral("Restore Succeed!"));
    EXPECT_EQ(boxes.calls[1].icon, MsgIcon::Information);

    EXPECT_EQ(Content(DatabasePath()), saved);
    EXPECT_EQ(form->WindowSession().CurrentMasterCipher, Stored(QStringLiteral("old pass")));
    EXPECT_EQ(Shown(), QStringLiteral("1,2,3 @3 Kept3"));
    EXPECT_EQ(form->SelectedRow(), 2);
    // The other connection reads the restored store, which stays in WAL mode
    // and whole; the backup file is as it was.
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(other, "select count(*) from TBMAIN", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 3);
    sqlite3_finalize(count);
    sqlite3_close(other);
    EXPECT_EQ(QueryText(DatabasePath(), "pragma journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(QueryText(DatabasePath(), "pragma quick_check"), QStringLiteral("ok"));
    EXPECT_EQ(test::ModeOf(DatabasePath()), 0600);
    EXPECT_EQ(Content(backup), saved);
    EXPECT_EQ(FilesBeside(backup), QStringList{QStringLiteral("Brackenvale.prv")});
    // The window goes on with the restored store.
    form->RemoveFolder();
    EXPECT_EQ(QueryText(DatabasePath(), "select count(*) from TBMAIN"), QStringLiteral("2"));
}

// A backup is a file anyone may change: a restored row that names another
// place than its hidden folder's journal line is named by the restore, and
// Unhide All leaves that folder where it is.
TEST_F(BackupTest, ARestoreNamesRowsThatDisagreeWithTheHoldingFolders) {
    const QString docs = AddFolder(1, QStringLiteral("Docs"));
    AddFolder(2, QStringLiteral("Music"));
    SetPassword(QStringLiteral("pass"));
    session.CurrentMasterCipher = Stored(QStringLiteral("pass"));
    Open();
    form->HideAll();
    ASSERT_EQ(Status(1), 1);
    const QString backup = TakeBackup();
    const QString autostart = home.Home() + QStringLiteral("/.config/autostart-x");
    RunSql(backup, QStringLiteral("update TBMAIN set OLDPATH = '%1/.config/', "
                                  "FNAME = 'autostart-x' where RKEY = 1")
                       .arg(home.Home())
                       .toUtf8()
                       .constData());
    boxes.calls.clear();

    dialogs.answers = {backup};
    Login3Answerer login({QStringLiteral("pass")});
    form->Restore();
    ASSERT_EQ(boxes.calls.size(), 3u);
    EXPECT_EQ(boxes.calls[1].title, QStringLiteral("Restore Succeed!"));
    EXPECT_EQ(boxes.calls[2].title, QStringLiteral("Warning"));
    EXPECT_TRUE(boxes.calls[2].text.contains(
        autostart + QStringLiteral("  (its holding folder names ") + docs + QLatin1Char(')')))
        << boxes.calls[2].text;
    EXPECT_FALSE(boxes.calls[2].text.contains(QStringLiteral("Music")));

    form->UnhideAll();
    EXPECT_FALSE(QFileInfo::exists(autostart));
    EXPECT_TRUE(QFileInfo(home.Home() + QStringLiteral("/Music")).isDir());
    EXPECT_TRUE(QFileInfo(home.Home() + QStringLiteral("/Backup6271395048/Folder1")).isDir());
}

TEST_F(BackupTest, AWrongPasswordOrANoLeavesTheStoreAndTheGridAsTheyWere) {
    SetPassword(QStringLiteral("backup pass"));
    const QString backup = TakeBackup();
    SetPassword(QStringLiteral("current"));
    session.CurrentMasterCipher = Stored(QStringLiteral("current"));
    AddFolder(1, QStringLiteral("One"));
    AddFolder(2, QStringLiteral("Two"));
    Open();
    Select(1);
    const QString before = Content(DatabasePath());
    const QString shown = Shown();

    dialogs.answers = {backup};
    Login3Answerer login({QStringLiteral("current"), QStringLiteral("wrong")});
    form->Restore();
    EXPECT_EQ(login.Answered(), 3);  // two refusals, then cancel
    ASSERT_EQ(boxes.calls.size(), 3u);
    EXPECT_EQ(boxes.calls[1].text, QStringLiteral("Invalid Password, try again!"));
    EXPECT_EQ(boxes.calls[2].text, QStringLiteral("Invalid Password, try again!"));

    dialogs.answers = {backup};
    boxes.answers = {MsgAnswer::No};
    form->Restore();
    EXPECT_EQ(boxes.calls.size(), 4u);
    EXPECT_EQ(login.Answered(), 3);

    EXPECT_EQ(Content(DatabasePath()), before);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(form->WindowSession().CurrentMasterCipher, Stored(QStringLiteral("current")));
    EXPECT_EQ(Boxes(boxes.calls, QStringLiteral("Restore Succeed!")), 0);
}

TEST_F(BackupTest, RestoringWithTheStoreMissingAsksNothingAndRecreatesIt) {
    AddFolder(5, QStringLiteral("Only"));
    const QString backup = TakeBackup();
    Open();
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(DatabasePath() + suffix);

    dialogs.answers = {backup};
    Login3Answerer login({QStringLiteral("47251")});
    form->Restore();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Restore Succeed!"));
    EXPECT_EQ(login.Answered(), 1);
    EXPECT_EQ(Content(DatabasePath()), Content(backup));
    EXPECT_EQ(QueryText(DatabasePath(), "pragma journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(test::ModeOf(DatabasePath()), 0600);
    EXPECT_EQ(Shown(), QStringLiteral("5 @5 Only"));
}

// Neither the warning nor the password dialog comes up for a file that is
// not a whole folder store, and nothing is replaced.
TEST_F(BackupTest, AFileThatIsNotAWholeStoreIsRefusedBeforeAnyQuestion) {
    // Rows over several pages, so that half the file lacks some of them.
    QString sql = QStringLiteral("insert into TBMAIN values (1, 'Kept', '/kept/', 0)");
    for (int key = 2; key <= 60; ++key)
        sql += QStringLiteral(", (%1, '%2', '/filler/', 0)").arg(key).arg(QString(500, 'n'));
    RunSql(DatabasePath(), sql.toUtf8().constData());
    const QString whole = TakeBackup();
    const QByteArray bytes = test::ReadAll(whole);
    ASSERT_GT(bytes.size(), 6 * 4096);
    // Cut with its page count put right: only a look at every page finds the
    // rows that are gone.
    QByteArray cut = bytes.left(bytes.size() / 2 / 4096 * 4096);
    qToBigEndian(quint32(cut.size() / 4096), cut.data() + 28);
    const QString other = home.Home() + QStringLiteral("/Other.prv");
    RunSql(other, "create table T (A integer); insert into T values (1);");
    const QString noPassword = TakeBackup(QStringLiteral("NoPassword.prv"));
    RunSql(noPassword, "delete from REGB");
    const QString noFolders = TakeBackup(QStringLiteral("NoFolders.prv"));
    RunSql(noFolders, "drop table TBMAIN; create table TBMAIN (RKEY integer)");
    // A schema of its own would act on the list once restored: a trigger that
    // turns every hide into an unhide, a view, an index, a table, a column.
    QStringList schemas;
    for (const char* extra :
         {"create trigger Flip after update on TBMAIN begin update TBMAIN set STATUS = "
          "1 - new.STATUS where RKEY = new.RKEY; end",
          "create view V as select * from TBMAIN", "create index I on TBMAIN (RKEY)",
          "create table Extra (A integer)", "alter table PSWB add column PEXTRA text"}) {
        const QString file = TakeBackup(QStringLiteral("Schema%1.prv").arg(schemas.size()));
        RunSql(file, extra);
        schemas << file;
    }
    const QString files[] = {
        home.MakeFile(QStringLiteral("Text.prv"), QByteArray(5000, 'x')),
        home.MakeFile(QStringLiteral("Truncated.prv"), bytes.left(bytes.size() / 2)),
        home.MakeFile(QStringLiteral("Header.prv"), bytes.left(100)),
        home.MakeFile(QStringLiteral("Cut.prv"), cut),
        home.MakeFile(QStringLiteral("Empty.prv"), QByteArray()),
        other,
        noPassword,
        noFolders,
        schemas[0],
        schemas[1],
        schemas[2],
        schemas[3],
        schemas[4],
    };
    RunSql(DatabasePath(), "delete from TBMAIN where RKEY > 1");
    Open();
    const QString before = Content(DatabasePath());
    const QString shown = Shown();
    Login3Answerer login({});
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray chosen = test::ReadAll(file);
        boxes.calls.clear();
        dialogs.answers = {file};
        form->Restore();
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 28"))) << boxes.calls[0].text;
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Critical);
        EXPECT_EQ(boxes.calls[0].title, ApplicationTitle());
        EXPECT_EQ(test::ReadAll(file), chosen);
        EXPECT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
    }
    EXPECT_EQ(login.Answered(), 0);
    EXPECT_EQ(Content(DatabasePath()), before);
    EXPECT_EQ(Shown(), shown);
    QStringList beside = FilesBeside(DatabasePath());
    beside.sort();
    EXPECT_EQ(beside, QStringList({QStringLiteral("folders.db"), QStringLiteral("folders.db-shm"),
                                   QStringLiteral("folders.db-wal")}));
}

// The file chosen is checked again where it is copied, against the password
// just entered: one swapped in meanwhile is refused and the store stays.
TEST_F(BackupTest, ABackupSwappedAfterItsPasswordWasEnteredIsRefused) {
    SetPassword(QStringLiteral("first"));
    const QString backup = TakeBackup();
    SetPassword(QStringLiteral("second"));
    AddFolder(3, QStringLiteral("Swapped"));
    const QString swapped = TakeBackup(QStringLiteral("Swapped.prv"));
    SetPassword(QStringLiteral("current"));
    RunSql(DatabasePath(), "delete from TBMAIN");
    AddFolder(1, QStringLiteral("Mine"));
    session.CurrentMasterCipher = Stored(QStringLiteral("current"));
    Open();
    const QString before = Content(DatabasePath());

    dialogs.answers = {backup};
    Login3Answerer login({QStringLiteral("first")}, [&] {
        QFile::remove(backup);
        QFile::copy(swapped, backup);
    });
    form->Restore();
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_TRUE(boxes.calls[1].text.endsWith(QStringLiteral(" --- 28"))) << boxes.calls[1].text;
    EXPECT_EQ(Content(DatabasePath()), before);
    EXPECT_EQ(form->WindowSession().CurrentMasterCipher, Stored(QStringLiteral("current")));
    // The window kept its store: it can still work on it.
    EXPECT_EQ(Shown(), QStringLiteral("1 @1 Mine"));
    form->RemoveFolder();
    EXPECT_EQ(QueryText(DatabasePath(), "select count(*) from TBMAIN"), QStringLiteral("0"));
}

// Backups made otherwise: a byte copy of a store in WAL mode (as a plain
// file copy makes it), and one with another page size.
TEST_F(BackupTest, BackupsMadeOtherwiseRestoreToo) {
    AddFolder(1, QStringLiteral("Copied"));
    const QString byteCopy = home.Home() + QStringLiteral("/Copy.prv");
    {
        auto store = db::Workspace::Default().OpenDatabase(DatabasePath());
        store->Close();
    }
    ASSERT_TRUE(QFile::copy(DatabasePath(), byteCopy));
    const QString smallPages = TakeBackup(QStringLiteral("Small.prv"));
    RunSql(smallPages, "pragma page_size=1024; vacuum;");
    ASSERT_EQ(QueryText(smallPages, "pragma page_size"), QStringLiteral("1024"));
    const QString expected = Content(DatabasePath());
    RunSql(DatabasePath(), "delete from TBMAIN");
    Open();
    for (const QString& file : {byteCopy, smallPages}) {
        SCOPED_TRACE(file.toStdString());
        boxes.calls.clear();
        dialogs.answers = {file};
        Login3Answerer login({QStringLiteral("47251")});
        form->Restore();
        ASSERT_EQ(boxes.calls.size(), 2u);
        EXPECT_EQ(boxes.calls[1].title, QStringLiteral("Restore Succeed!")) << boxes.calls[1].text;
        EXPECT_EQ(Content(DatabasePath()), expected);
        EXPECT_EQ(QueryText(DatabasePath(), "pragma quick_check"), QStringLiteral("ok"));
        EXPECT_EQ(Shown(), QStringLiteral("1 @1 Copied"));
        RunSql(DatabasePath(), "delete from TBMAIN");
    }
    // Only read: nothing was put beside either file.
    EXPECT_EQ(FilesBeside(byteCopy).filter(QStringLiteral("Copy.prv")),
              QStringList{QStringLiteral("Copy.prv")});
    EXPECT_EQ(test::ReadAll(byteCopy).at(18), 2);
}

TEST_F(BackupTest, ACancelledOpenDialogShowsNothing) {
    AddFolder(1, QStringLiteral("Stays"));
    Open();
    const QString before = Content(DatabasePath());
    Login3Answerer login({});
    form->Restore();
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(login.Answered(), 0);
    EXPECT_EQ(Content(DatabasePath()), before);
}

// ---- the password dialog on its own ----

class Login3Test : public BackupTest {
protected:
    ~Login3Test() override { delete login; }
    frmLogin3& OpenLogin(const QString& path) {
        login = new frmLogin3(path);
        login->show();
        return *login;
    }
    void Type(const QString& text) {
        login->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(text);
        login->cmdOK_Click();
    }
    frmLogin3* login = nullptr;
};

TEST_F(Login3Test, TheBackupsOwnPasswordIsAcceptedWithoutTouchingTheFile) {
    SetPassword(QStringLiteral("47251"));
    const QString backup = TakeBackup();
    const QByteArray bytes = test::ReadAll(backup);
    SetPassword(QStringLiteral("in use"));

    OpenLogin(backup);
    auto* box = login->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box->text(), QString());  // no initial password offered
    Type(QStringLiteral("in use"));
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(box->selectedText(), QStringLiteral("in use"));
    EXPECT_FALSE(login->Accepted());
    Type(QStringLiteral(" 47251 "));
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(login->Accepted());
    EXPECT_EQ(login->AcceptedSession().CurrentMasterCipher, Stored(QStringLiteral("47251")));
    EXPECT_FALSE(login->AcceptedSession().DefaultPasswordInUse);  // only a sign-in says so
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Login"));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Critical);
    EXPECT_EQ(test::ReadAll(backup), bytes);
    EXPECT_EQ(FilesBeside(backup), QStringList{QStringLiteral("Brackenvale.prv")});

    delete login;
    OpenLogin(backup).cmdCancel_Click();
    EXPECT_FALSE(login->Accepted());
}

TEST_F(Login3Test, AnUnreadableFileIsReportedOnOpeningAndOnOk) {
    OpenLogin(home.MakeFile(QStringLiteral("Broken.prv"), QByteArray(3000, 'y')));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 5"))) << boxes.calls[0].text;
    Type(QStringLiteral("47251"));
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_TRUE(boxes.calls[1].text.endsWith(QStringLiteral(" --- 4"))) << boxes.calls[1].text;
    EXPECT_FALSE(login->Accepted());
    EXPECT_EQ(login->AcceptedSession().CurrentMasterCipher, QString());
}

}  // namespace
}  // namespace bv
