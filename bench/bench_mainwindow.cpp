// Prints what the main window costs: the grid refresh for 1,000 and 10,000
// rows, hide all and unhide all over 100 and 1,000 real folders (with the
// cost per folder), and the peak memory of the process with a 10,000-row
// window open.
#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "bench/benchutil.h"
#include "platform/messagebox.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "ui/formlocker.h"

using namespace bv;

namespace {

// Rows in the list; with `onDisk`, their folders exist below the home too.
void FillList(const QString& home, int rows, bool onDisk) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(DatabasePath()).constData(), &db);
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::ScratchHome home;
    State().DocumentsPath = home.Home() + QStringLiteral("/Documents");
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.text));
        return MsgAnswer::OK;
    });
    ProvisionFolderStore();

    const long before = StatusKb("VmRSS:");
    FillList(home.Home(), 10000, false);
    {
        FormLocker window;
        window.show();
        QApplication::processEvents();
        std::printf("%-58s %7ld MB\n", "peak memory with a 10,000-row window (VmHWM)",
                    StatusKb("VmHWM:") / 1024);
        std::printf("%-58s %7ld MB\n", "of which the window and its rows (RSS growth)",
                    (StatusKb("VmRSS:") - before) / 1024);
        bench::Report("grid refresh, 10,000 rows",
                      bench::SecondsPerCall(10, [&] { window.Refresh(true); }));
        FillList(home.Home(), 1000, false);
        bench::Report("grid refresh, 1,000 rows",
                      bench::SecondsPerCall(20, [&] { window.Refresh(true); }));
    }

    for (int folders : {100, 1000}) {
        FillList(home.Home(), folders, true);
        FormLocker window;
        window.show();
        QApplication::processEvents();
        const double hide = bench::SecondsPerCall(1, [&] { window.HideAll(); });
        const double unhide = bench::SecondsPerCall(1, [&] { window.UnhideAll(); });
        char label[80];
        std::snprintf(label, sizeof label, "hide all, %d folders", folders);
        bench::Report(label, hide);
        std::snprintf(label, sizeof label, "  per folder");
        bench::Report(label, hide / folders);
        std::snprintf(label, sizeof label, "unhide all, %d folders", folders);
        bench::Report(label, unhide);
        std::snprintf(label, sizeof label, "  per folder");
        bench::Report(label, unhide / folders);
        QDir(home.Home() + QStringLiteral("/Folders")).removeRecursively();
    }
    return 0;
}
