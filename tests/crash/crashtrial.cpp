// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/crash/crashtrial.h"

#include <signal.h>
#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/database.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/widgets/pickers.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "tests/support/loadcheck.h"
#include "ui/formlocker.h"

namespace bv::crash {
namespace {

QString Home() {
    return QFile::decodeName(qgetenv("HOME"));
}
// The drive the trial's folders are on: a stick's mount point, or the home.
QString Drive(const QString& root) {
    return root.isEmpty() ? Home() : root;
}
QString Work(const QString& root) {
    return Drive(root) + QStringLiteral("/Work/");
}
QString Holding(const QString& root) {
    return Drive(root) + QStringLiteral("/Backup6271395048/");
}
QString FolderName(int i) {
    return QStringLiteral("F%1").arg(i);
}

QStringList ResumeFolders(const QString& root) {
    QStringList folders;
    for (const QString& name :
         QDir(Drive(root)).entryList({QStringLiteral("Brackenvale_Resume_*")}, QDir::Dirs))
        folders << Drive(root) + QLatin1Char('/') + name;
    return folders;
}

// The list of the trial's home, as the program finds it.
StoreLocation TrialList() {
    return StoreLocation{Home() + QStringLiteral("/Documents")};
}

void UseHome() {
    QDir().mkpath(TrialList().documents);
}

void Exec(sqlite3* db, const QString& sql) {
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

// A fresh disk and list: the folders at their places (listed visible) or in
// their holding entries (listed hidden), or unlisted at their places for Add.
void Prepare(Command command, int folders, const QString& root) {
    QDir(Work(root)).removeRecursively();
    QDir(Holding(root)).removeRecursively();
    for (const QString& resumed : ResumeFolders(root)) QDir(resumed).removeRecursively();
    UseHome();
    ProvisionFolderStore(TrialList());
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(TrialList().Database()).constData(), &db);
    Exec(db, QStringLiteral("begin; delete from TBMAIN;"));
    const bool hidden = command == Command::UnhideAll || command == Command::ResumeAll;
    for (int i = 1; i <= folders; ++i) {
        const QString place =
            hidden ? Holding(root) + QStringLiteral("Folder%1").arg(i) : Work(root) + FolderName(i);
        QDir().mkpath(place);
        QFile file(place + QStringLiteral("/note.txt"));
        if (file.open(QIODevice::WriteOnly)) file.write("kept");
        if (command != Command::Add)
            Exec(db, QStringLiteral("insert into TBMAIN values (%1, '%2', '%3', %4)")
                         .arg(i)
                         .arg(FolderName(i), Work(root))
                         .arg(hidden ? 1 : 0));
    }
    Exec(db, QStringLiteral("commit"));
    sqlite3_close(db);
    QDir().mkpath(Work(root));
    // Private, as the program makes it: any other holding folder is refused.
    if (hidden)
        QFile::setPermissions(Holding(root), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
}

}  // namespace

const char* NameOf(Command command) {
    switch (command) {
        case Command::Add:
            return "add";
        case Command::HideAll:
            return "hideall";
        case Command::UnhideAll:
            return "unhideall";
        case Command::ResumeAll:
            return "resumeall";
    }
    return "?";
}

QString NameOf(KillPoint at) {
    switch (at.step) {
        case KillPoint::BeforeMove:
            return QStringLiteral("before move %1").arg(at.n);
        case KillPoint::AfterMove:
            return QStringLiteral("after move %1").arg(at.n);
        case KillPoint::AfterMs:
            return QStringLiteral("%1 ms after READY").arg(at.n);
    }
    return QStringLiteral("?");
}

namespace {

void DieHere(const QString& where) {
    std::printf("KILLED %s\n", where.toUtf8().constData());
    std::fflush(stdout);
    ::raise(SIGKILL);
}

// Dies just before or just after the n-th move of a listed folder: the
// entries of a holding folder are named Folder<key>, whichever way it goes.
void KillAtMove(KillPoint at) {
    auto moves = std::make_shared<int>(0);
    fs::SetRenameHook(
        [at, moves](fs::RenameStep step, const QByteArray& from, const QByteArray& to) {
            static const QRegularExpression entry(QStringLiteral("(^|/)Folder\\d+$"));
            if (!entry.match(QFile::decodeName(from)).hasMatch() &&
                !entry.match(QFile::decodeName(to)).hasMatch())
                return;
            if (step == fs::RenameStep::Before) ++*moves;
            const bool before = at.step == KillPoint::BeforeMove;
            if (*moves == at.n && (step == fs::RenameStep::Before) == before) DieHere(NameOf(at));
        });
}

}  // namespace

int ChildMain(const QStringList& args) {
    UseHome();
    // Every box is printed, so the parent can tell an error from a quiet run.
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::printf("BOX %s\n", call.text.toUtf8().replace("\r\n", "|").constData());
        std::fflush(stdout);
        return call.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
    });
    // The resume folder is opened after its move and before the list lets go.
    shell::SetOpener([](const QString&) { DieHere(QStringLiteral("at the resume folder")); });
    const QString command = args.value(0);
    const int folders = args.value(1).toInt();
    if (args.value(2) == QLatin1String("before") || args.value(2) == QLatin1String("after"))
        KillAtMove({args.value(2) == QLatin1String("before") ? KillPoint::BeforeMove
                                                             : KillPoint::AfterMove,
                    args.value(3).toInt()});
    const QString root = args.value(4);
    if (!root.isEmpty()) paths::SetDrivesOverride([root] { return QStringList{Home(), root}; });
    int next = 0;
    shell::SetFolderPicker(
        [&next, root](const QString&) { return Work(root) + FolderName(++next); });
    FormLocker window(Session{QString(), false, TrialList()});
    window.show();
    QApplication::processEvents();
    test::WaitForLoadCheck(window);
    std::printf("READY\n");
    std::fflush(stdout);
    if (command == QLatin1String("add"))
        for (int i = 0; i < folders; ++i) window.AddFolder();
    if (command == QLatin1String("hideall")) window.HideAll();
    if (command == QLatin1String("unhideall")) window.UnhideAll();
    if (command == QLatin1String("resumeall")) window.ResumeAll();
    std::printf("DONE\n");
    std::fflush(stdout);
    return 0;
}

int CountMismatches(int folders, const QString& root, int* lost, QStringList* what) {
    // Read-write, though it only reads: after a kill the write-ahead log is
    // recovered by the first connection that may write, and a read-only one
    // would see the file without the last commits.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(TrialList().Database()).constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    std::map<int, std::pair<QString, int>> rows;  // key: place, status
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select RKEY, OLDPATH || FNAME, STATUS from TBMAIN", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows[sqlite3_column_int(stmt, 0)] = {
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))),
            sqlite3_column_int(stmt, 2)};
    sqlite3_finalize(stmt);
    sqlite3_close(db);

    const QString holding = Holding(root);
    int mismatches = 0;
    for (const auto& [key, row] : rows) {
        const bool atPlace = QFileInfo(row.first).isDir();
        const bool inHolding = QFileInfo(holding + QStringLiteral("Folder%1").arg(key)).isDir();
        if (atPlace == inHolding || (inHolding != (row.second == 1))) {
            ++mismatches;
            if (what)
                *what << QStringLiteral("row %1 (status %2): at its place %3, in its entry %4")
                             .arg(key)
                             .arg(row.second)
                             .arg(atPlace)
                             .arg(inHolding);
        }
    }
    // Every entry belongs to a hidden row.
    for (const QString& entry : QDir(holding).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        static const QRegularExpression name(QStringLiteral("^Folder(\\d+)$"));
        const QRegularExpressionMatch m = name.match(entry);
        const auto row = m.hasMatch() ? rows.find(m.captured(1).toInt()) : rows.end();
        if (row == rows.end() || row->second.second != 1) {
            ++mismatches;
            if (what) *what << QStringLiteral("entry %1 without a hidden row").arg(entry);
        }
    }
    // Every folder is somewhere: at its place, in some entry, or resumed.
    int found = QDir(holding).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    for (const QString& resumed : ResumeFolders(root))
        found += QDir(resumed).entryList({QStringLiteral("Folder*")}, QDir::Dirs).size();
    for (int i = 1; i <= folders; ++i) found += QFileInfo(Work(root) + FolderName(i)).isDir();
    if (lost) *lost = std::max(0, folders - found);
    return mismatches;
}

Trial RunTrial(const QString& program, const QStringList& childArguments, Command command,
               int folders, KillPoint at, const QString& root) {
    Prepare(command, folders, root);
    Trial trial;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList commandArguments{QString::fromLatin1(NameOf(command)), QString::number(folders)};
    const char* step = at.step == KillPoint::BeforeMove  ? "before"
                       : at.step == KillPoint::AfterMove ? "after"
                                                         : "timer";
    commandArguments << QString::fromLatin1(step) << QString::number(at.n) << root;
    child.start(program, childArguments + commandArguments);
    // No deadline: on a busy machine the child is slow, never wrong; a child
    // that hangs is the test's own time limit's business.
    QByteArray out;
    while (!out.contains("READY") && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
    }
    trial.ready = out.contains("READY");
    if (at.step == KillPoint::AfterMs) {
        QThread::msleep(ulong(at.n));
        out += child.readAllStandardOutput();
        trial.killed = child.state() != QProcess::NotRunning && !out.contains("DONE");
        if (child.state() != QProcess::NotRunning) ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(-1);
    } else {
        child.waitForFinished(-1);
        out += child.readAllStandardOutput();
        trial.killed = child.exitStatus() == QProcess::CrashExit && out.contains("KILLED ") &&
                       !out.contains("DONE");
    }

    trial.mismatchesBefore = CountMismatches(folders, root);
    {
        FormLocker nextStart(
            Session{QString(), false, TrialList()});  // loads the list, repairing it
        QApplication::processEvents();
        test::WaitForLoadCheck(nextStart);
    }
    trial.mismatchesAfter = CountMismatches(folders, root, &trial.lost, &trial.mismatchedAfter);
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(TrialList().Database()).constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "pragma integrity_check", -1, &stmt, nullptr);
    trial.intact = sqlite3_step(stmt) == SQLITE_ROW &&
                   QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return trial;
}

}  // namespace bv::crash
