// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the main window costs: the grid refresh for 1,000 and 10,000
// rows against a plain table view, hide all and unhide all over 100 and 1,000
// real folders against the event passes and bare renames they cannot avoid
// (quiet, and with another process writing 100 MB/s to the same drive), and
// the peak memory of the process with a 10,000-row window open.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include "bench/benchutil.h"
#include "bench/scratchlist.h"
#include "bench/standin.h"
#include "platform/database.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/widgets/pickers.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "store/statements.h"
#include "tests/support/loadcheck.h"
#include "ui/formlocker.h"

using namespace bv;

namespace {

// The scratch list every measure works on, set up once by main.
StoreLocation scratchList;

// Rows in the list; with `onDisk`, their folders exist below the home too.
void FillList(const QString& home, int rows, bool onDisk) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(scratchList.Database()).constData(), &db);
    sqlite3_exec(db, "begin; delete from TBMAIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into TBMAIN values (?, ?, ?, 0)", -1, &insert, nullptr);
    const QByteArray parent = QFile::encodeName(home + QStringLiteral("/Folders/"));
    for (int key = 1; key <= rows; ++key) {
        const QByteArray name = "Folder number " + QByteArray::number(key);
        if (onDisk) QDir().mkpath(QFile::decodeName(parent + name));
        sqlite3_bind_int(insert, 1, key);
        sqlite3_bind_text(insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, parent.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

long StatusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Writes to a file on the given folder's drive at about `mbPerSecond` until
// the object goes, as another program copying files would.
class DiskWriter {
public:
    DiskWriter(const QString& folder, int mbPerSecond) {
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/writer.bin"));
        pid_ = ::fork();
        if (pid_ != 0) return;
        static char block[1 << 20];
        std::memset(block, 'x', sizeof block);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const auto start = std::chrono::steady_clock::now();
        for (long written = 0;; ++written) {
            // A file of 512 MB at most, written round again.
            if (written % 512 == 0) ::lseek(fd, 0, SEEK_SET);
            (void)!::write(fd, block, sizeof block);
            std::this_thread::sleep_until(start +
                                          std::chrono::milliseconds(written * 1000 / mbPerSecond));
        }
    }
    ~DiskWriter() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

// The least a table view can be given: text in a vector, reset once.
class PlainModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return int(cells_.size() / 4); }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return cells_[size_t(index.row() * 4 + index.column())];
    }
    void Fill(const std::vector<FolderRow>& rows) {
        beginResetModel();
        cells_.clear();
        for (const FolderRow& row : rows)
            cells_.insert(cells_.end(), {QString::number(row.key), row.parentPath, row.name,
                                         row.hidden ? QStringLiteral("1") : QStringLiteral("0")});
        endResetModel();
    }

private:
    std::vector<QString> cells_;
};

void GridRefresh() {
    const long before = StatusKb("VmRSS:");
    FillList(QString(), 10000, false);
    {
        FormLocker window(Session{QString(), false, scratchList});
        window.show();
        QApplication::processEvents();
        test::WaitForLoadCheck(window);
        std::printf("%-58s %7ld MB\n", "peak memory with a 10,000-row window (VmHWM)",
                    StatusKb("VmHWM:") / 1024);
        std::printf("%-58s %7ld MB\n", "of which the window and its rows (RSS growth)",
                    (StatusKb("VmRSS:") - before) / 1024);
        const double refresh = bench::MedianSecondsPerCall(5, 4, [&] { window.Refresh(true); });
        // The floor: a plain table view over a model of text cells, its
        // 10,000 rows read from the same list and the view told once.
        PlainModel model;
        QTableView view;
        view.setModel(&model);
        view.show();
        const double plain = bench::MedianSecondsPerCall(5, 4, [&] {
            model.Fill(ReadFolderRows(*window.FolderDatabase(), sql::AllFolders()));
            QApplication::processEvents();
        });
        bench::Report("grid refresh, 10,000 rows", refresh, plain, 12e-3);
        FillList(QString(), 1000, false);
        bench::Report("grid refresh, 1,000 rows",
                      bench::MedianSecondsPerCall(5, 4, [&] { window.Refresh(true); }));
    }
}

// A walk's floor: the event passes it must make per folder (a hide makes
// 1,001 before its move and 1,002 after, an unhide 1,002), a bare rename of
// each folder there and back, and each row's update committed on its own
// through the program's own connection, as a move must be before the next.
double WalkFloor(const QString& home, int folders, int passes, bool hide) {
    FormLocker window(Session{QString(), false, scratchList});
    window.show();
    const double events = bench::SecondsPerCall(1, [&] {
        for (int i = 0; i < folders; ++i) DoEvents(passes);
    });
    const QByteArray parent = QFile::encodeName(home + QStringLiteral("/Folders/"));
    const QByteArray aside = QFile::encodeName(home + QStringLiteral("/Aside"));
    const double renames = bench::SecondsPerCall(1, [&] {
        for (int key = 1; key <= folders; ++key) {
            const QByteArray from = parent + "Folder number " + QByteArray::number(key);
            ::rename(from.constData(), aside.constData());
            ::rename(aside.constData(), from.constData());
        }
    });
    const std::shared_ptr<db::Database> db =
        db::Workspace::Default().OpenDatabase(scratchList.Database());
    const double updates = bench::SecondsPerCall(1, [&] {
        for (int key = 1; key <= folders; ++key)
            db->Execute(hide ? sql::MarkHidden(key) : sql::MarkVisible(key));
    });
    for (int key = 1; key <= folders; ++key) db->Execute(sql::MarkVisible(key));
    return events + renames + updates;
}

void Walks(const QString& home, int folders, bool writer) {
    FillList(home, folders, true);
    std::optional<DiskWriter> busyDisk;
    if (writer) busyDisk.emplace(home, 100);
    const double hideFloor = WalkFloor(home, folders, 1001 + 1001 + 1, true);
    const double unhideFloor = WalkFloor(home, folders, 1001 + 1, false);
    FormLocker window(Session{QString(), false, scratchList});
    window.show();
    QApplication::processEvents();
    test::WaitForLoadCheck(window);
    const double hide = bench::SecondsPerCall(1, [&] { window.HideAll(); });
    const double unhide = bench::SecondsPerCall(1, [&] { window.UnhideAll(); });
    char label[96];
    const char* under = writer ? ", 100 MB/s beside" : "";
    std::snprintf(label, sizeof label, "hide all, %d folders%s", folders, under);
    bench::Report(label, hide, hideFloor, 1.6 * folders / 1000);
    std::snprintf(label, sizeof label, "unhide all, %d folders%s", folders, under);
    bench::Report(label, unhide, unhideFloor, 1.6 * folders / 1000);
    busyDisk.reset();
    QDir(home + QStringLiteral("/Folders")).removeRecursively();
    QFile::remove(home + QStringLiteral("/writer.bin"));
}

// The main window opened on a 10,000-row list, shown and painted, against a
// plain table view over the same rows.
void Startup() {
    FillList(QString(), 10000, false);
    // To the first paint: each window's check of the list beside it is
    // waited for after the clock stops.
    std::vector<double> paints;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        FormLocker form(Session{QString(), false, scratchList});
        form.show();
        QApplication::processEvents();
        paints.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        test::WaitForLoadCheck(form);
    }
    std::sort(paints.begin(), paints.end());
    const double window = paints[paints.size() / 2];
    const double plain = bench::MedianSecondsPerCall(5, 1, [] {
        DatabaseSlot slot;
        (void)OpenFolderDatabase(slot, scratchList, db::Workspace::Default());
        PlainModel model;
        model.Fill(ReadFolderRows(*slot, sql::AllFolders()));
        QTableView view;
        view.setModel(&model);
        view.show();
        QApplication::processEvents();
    });
    bench::Report("main window on 10,000 rows, to its first paint", window, plain, 1.5 * plain);
    std::printf("%-58s %10.2f\n", "  ratio to a plain table view (goal <= 1.5)", window / plain);
}

// Raw inserts of `rows` rows into the list, in one transaction or each in
// its own: the floor under adding folders one by one.
double RawInserts(int rows, bool oneTransaction) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(scratchList.Database()).constData(), &db);
    // The program's own setting: a commit does not wait for the disk.
    sqlite3_exec(db, "pragma journal_mode=WAL; pragma synchronous=NORMAL", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "delete from TBMAIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into TBMAIN values (?, 'Folder', '/home/ann/', 1)", -1, &insert,
                       nullptr);
    const double seconds = bench::SecondsPerCall(1, [&] {
        if (oneTransaction) sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        for (int key = 1; key <= rows; ++key) {
            sqlite3_bind_int(insert, 1, key);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        if (oneTransaction) sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    });
    sqlite3_finalize(insert);
    sqlite3_exec(db, "delete from TBMAIN", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return seconds / rows;
}

// Adds `count` folders one by one through the window's Add command, each
// hidden at once, and prints the cost of the first and the last hundred.
void Adds(const QString& home, int count) {
    const double oneTransaction = RawInserts(count, true);
    const double manyTransactions = RawInserts(count, false);
    FillList(home, 0, false);
    const QString parent = home + QStringLiteral("/Added/");
    for (int i = 1; i <= count; ++i) QDir().mkpath(parent + QString::number(i));
    int next = 0;
    shell::SetFolderPicker([&](const QString&) { return parent + QString::number(++next); });
    FormLocker window(Session{QString(), false, scratchList});
    window.show();
    QApplication::processEvents();
    test::WaitForLoadCheck(window);
    std::vector<double> each;
    for (int i = 0; i < count; ++i)
        each.push_back(bench::SecondsPerCall(1, [&] { window.AddFolder(); }));
    const auto hundred = [&](size_t from) {
        std::vector<double> part(each.begin() + long(from), each.begin() + long(from + 100));
        std::sort(part.begin(), part.end());
        return part[50];
    };
    char label[96];
    std::snprintf(label, sizeof label, "add one folder, median of adds 1-100");
    bench::Report(label, hundred(0), manyTransactions, 3e-3);
    std::snprintf(label, sizeof label, "add one folder, median of adds %d-%d", count - 99, count);
    bench::Report(label, hundred(size_t(count) - 100), manyTransactions, 3e-3);
    bench::Report("  raw insert, one transaction for all (per row)", oneTransaction);
    bench::Report("  raw insert, a transaction each", manyTransactions);
    shell::SetFolderPicker({});
    window.close();
}

}  // namespace

// With no argument every figure; "grid", "startup", "add <folders>", "walk <folders>" or
// "walk-busy <folders>" for one of them.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::ScratchHome home;
    scratchList = bench::SetUpScratchList(home);

    QStringList args = app.arguments().mid(1);
    // Adds and walks look at open files: timed beside a stand-in for a busy
    // desktop, unless asked for a quiet machine.
    const bool quiet = args.removeAll(QStringLiteral("--quiet-machine")) > 0;
    const QString what = args.value(0);
    const int folders = args.value(1).toInt();
    if (what.isEmpty() || what == QStringLiteral("grid")) GridRefresh();
    if (what.isEmpty() || what == QStringLiteral("startup")) Startup();
    std::optional<bench::StandInDesktop> desktop;
    if (!quiet && (what.isEmpty() || what.startsWith(QStringLiteral("walk")) ||
                   what == QStringLiteral("add")))
        desktop.emplace(home.Home());
    bench::PrintMachineLoad(desktop ? "with the stand-in desktop" : "as it is");
    if (what.isEmpty() || what == QStringLiteral("add"))
        Adds(home.Home(), folders >= 100 ? folders : 1000);
    if (what == QStringLiteral("walk") || what == QStringLiteral("walk-busy")) {
        Walks(home.Home(), folders > 0 ? folders : 1000, what == QStringLiteral("walk-busy"));
    } else if (what.isEmpty()) {
        for (int count : {100, 1000}) Walks(home.Home(), count, false);
        Walks(home.Home(), 1000, true);
    }
    return 0;
}
