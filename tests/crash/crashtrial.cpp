// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/crash/crashtrial.h"

#include <signal.h>
#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <map>

#include "platform/database.h"
#include "platform/messagebox.h"
#include "platform/widgets/pickers.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "tests/support/loadcheck.h"
#include "ui/formlocker.h"

namespace bv::crash {
namespace {

QString Home() {
    return QFile::decodeName(qgetenv("HOME"));
}
QString Work() {
    return Home() + QStringLiteral("/Work/");
}
QString Holding() {
    return Home() + QStringLiteral("/Backup6271395048/");
}
QString FolderName(int i) {
    return QStringLiteral("F%1").arg(i);
}

QStringList ResumeFolders() {
    QStringList folders;
    for (const QString& name :
         QDir(Home()).entryList({QStringLiteral("Brackenvale_Resume_*")}, QDir::Dirs))
        folders << Home() + QLatin1Char('/') + name;
    return folders;
}

void UseHome() {
    State().DocumentsPath = Home() + QStringLiteral("/Documents");
    QDir().mkpath(State().DocumentsPath);
}

void Exec(sqlite3* db, const QString& sql) {
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

// A fresh disk and list: the folders at their places (listed visible) or in
// their holding entries (listed hidden), or unlisted at their places for Add.
void Prepare(Command command, int folders) {
    QDir(Work()).removeRecursively();
    QDir(Holding()).removeRecursively();
    for (const QString& resumed : ResumeFolders()) QDir(resumed).removeRecursively();
    UseHome();
    ProvisionFolderStore();
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(DatabasePath()).constData(), &db);
    Exec(db, QStringLiteral("begin; delete from TBMAIN;"));
    const bool hidden = command == Command::UnhideAll || command == Command::ResumeAll;
    for (int i = 1; i <= folders; ++i) {
        const QString place =
            hidden ? Holding() + QStringLiteral("Folder%1").arg(i) : Work() + FolderName(i);
        QDir().mkpath(place);
        QFile file(place + QStringLiteral("/note.txt"));
        if (file.open(QIODevice::WriteOnly)) file.write("kept");
        if (command != Command::Add)
            Exec(db, QStringLiteral("insert into TBMAIN values (%1, '%2', '%3', %4)")
                         .arg(i)
                         .arg(FolderName(i), Work())
                         .arg(hidden ? 1 : 0));
    }
    Exec(db, QStringLiteral("commit"));
    sqlite3_close(db);
    QDir().mkpath(Work());
    // Private, as the program makes it: any other holding folder is refused.
    if (hidden)
        QFile::setPermissions(
            Holding(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

int ChildMain(const QStringList& args) {
    UseHome();
    // Every box is printed, so the parent can tell an error from a quiet run.
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::printf("BOX %s\n", call.text.toUtf8().replace("\r\n", "|").constData());
        std::fflush(stdout);
        return call.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
    });
    // The resume folder is opened after its move and before the list lets go.
    shell::SetOpener([](const QString&) { ::raise(SIGKILL); });
    const QString command = args.value(0);
    const int folders = args.value(1).toInt();
    int next = 0;
    shell::SetFolderPicker([&next](const QString&) { return Work() + FolderName(++next); });
    FormLocker window;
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

int CountMismatches(int folders, int* lost) {
    // Read-write, though it only reads: after a kill the write-ahead log is
    // recovered by the first connection that may write, and a read-only one
    // would see the file without the last commits.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &db, SQLITE_OPEN_READWRITE,
                    nullptr);
    std::map<int, std::pair<QString, int>> rows;  // key: place, status
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select RKEY, OLDPATH || FNAME, STATUS from TBMAIN", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows[sqlite3_column_int(stmt, 0)] = {
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))),
            sqlite3_column_int(stmt, 2)};
    sqlite3_finalize(stmt);
    sqlite3_close(db);

    int mismatches = 0;
    for (const auto& [key, row] : rows) {
        const bool atPlace = QFileInfo(row.first).isDir();
        const bool inHolding = QFileInfo(Holding() + QStringLiteral("Folder%1").arg(key)).isDir();
        if (atPlace == inHolding || (inHolding != (row.second == 1))) ++mismatches;
    }
    // Every entry belongs to a hidden row.
    for (const QString& entry : QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        static const QRegularExpression name(QStringLiteral("^Folder(\\d+)$"));
        const QRegularExpressionMatch m = name.match(entry);
        const auto row = m.hasMatch() ? rows.find(m.captured(1).toInt()) : rows.end();
        if (row == rows.end() || row->second.second != 1) ++mismatches;
    }
    // Every folder is somewhere: at its place, in some entry, or resumed.
    int found = QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    for (const QString& resumed : ResumeFolders())
        found += QDir(resumed).entryList({QStringLiteral("Folder*")}, QDir::Dirs).size();
    for (int i = 1; i <= folders; ++i) found += QFileInfo(Work() + FolderName(i)).isDir();
    if (lost) *lost = std::max(0, folders - found);
    return mismatches;
}

Trial RunTrial(const QString& program, const QStringList& childArguments, Command command,
               int folders, int killAfterMs) {
    Prepare(command, folders);
    Trial trial;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, childArguments + QStringList{QString::fromLatin1(NameOf(command)),
                                                      QString::number(folders)});
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("READY") && child.state() != QProcess::NotRunning &&
           waited.elapsed() < 30000) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
    }
    trial.ready = out.contains("READY");
    QThread::msleep(ulong(killAfterMs));
    out += child.readAllStandardOutput();
    trial.killed = child.state() != QProcess::NotRunning && !out.contains("DONE");
    if (child.state() != QProcess::NotRunning) ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished(30000);

    trial.mismatchesBefore = CountMismatches(folders);
    {
        FormLocker nextStart;  // loads the list, repairing it
        QApplication::processEvents();
        test::WaitForLoadCheck(nextStart);
    }
    trial.mismatchesAfter = CountMismatches(folders, &trial.lost);
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "pragma integrity_check", -1, &stmt, nullptr);
    trial.intact = sqlite3_step(stmt) == SQLITE_ROW &&
                   QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return trial;
}

}  // namespace bv::crash
