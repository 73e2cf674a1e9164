// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what showing and hiding encrypted folders costs against the engine's
// own work, each as a ratio measured in one run with the two sides taking
// turns: the unhide of one folder (asked its password, mounted, its row
// written) against a bare mount of the same cipher folder at the same place;
// the hide of one against one look at who holds it and a bare unmount; and
// Hide All of 100 against 100 bare unmounts and one picture of all open
// files. The steps of a Hide All are then timed one by one. Beside a
// stand-in for a busy desktop (bench/standin.h); --quiet-machine leaves it
// out. Where the engine or FUSE is missing it says why and measures nothing.
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "bench/benchutil.h"
#include "bench/scratchlist.h"
#include "bench/standin.h"
#include "hiding/commandguard.h"
#include "hiding/encryptedfolder.h"
#include "hiding/folderplace.h"
#include "hiding/hidecommands.h"
#include "hiding/layout.h"
#include "hiding/recordmove.h"
#include "hiding/repair.h"
#include "hiding/windowlesslist.h"
#include "platform/cryptengine.h"
#include "platform/database.h"
#include "platform/events.h"
#include "platform/openfiles.h"
#include "store/folderdb.h"
#include "store/folderrow.h"
#include "store/listidentity.h"
#include "store/location.h"
#include "store/statements.h"

using namespace bv;

namespace {

constexpr char kPassword[] = "Bench password of the encrypted folders";
constexpr int kFolders = 100;
constexpr int kOneRounds = 7;  // rounds of the one-folder figures
constexpr int kAllRounds = 3;  // rounds of Hide All (each remounts 200 folders)
constexpr int kPasses = 101;   // what the command for the selected folder lets run

// One call's time: each side of a figure is a whole command.
double Seconds(const std::function<void()>& fn) {
    return bench::SecondsPerCall(1, fn);
}

class Bench {
public:
    Bench(const StoreLocation& location, const QString& home)
        : location_(location),
          home_(home),
          database_(OpenFolderList(location, db::Workspace::Default())),
          list_(LoadListIdentity(*database_)) {}
    ~Bench() {
        for (const FolderRow& row : Rows())
            if (crypt::IsMountPoint(row.FullPath())) crypt::UnmountCipherFolder(row.FullPath());
        database_->Close();
    }

    // Why nothing can be measured here; nothing when it can.
    std::optional<QString> WhyNot() {
        if (!crypt::EngineInstalled()) return QStringLiteral("gocryptfs or fusermount is missing");
        if (::access("/dev/fuse", R_OK | W_OK) != 0) return QStringLiteral("no usable /dev/fuse");
        return Create(0);
    }
    // Makes the encrypted folder of number `n`, mounted and listed visible.
    std::optional<QString> Create(int n) {
        QByteArray password(kPassword);
        const CreateEncryptedResult made =
            CreateEncryptedFolder(home_ + QStringLiteral("/Vault %1").arg(n), password,
                                  Connection(), db::Workspace::Default(), location_);
        if (made.outcome == CreateEncryptedOutcome::Created) return std::nullopt;
        return QStringLiteral("an encrypted folder cannot be made and mounted here: %1")
            .arg(made.detail);
    }
    ConnectionSource Connection() {
        return [this] { return database_; };
    }
    std::vector<FolderRow> Rows() { return ReadAllFolders(*database_); }
    // The row's cipher folder, whether it is mounted or not.
    static QString Entry(const FolderRow& row) {
        // Asked of its parent: while mounted, the place is a drive of its own.
        return PrimaryHoldingFolder(row.parentPath) + QLatin1Char('/') + EntryName(row.key);
    }

    // Mounts each row's cipher folder at its place again and lists it visible.
    // The engine's key derivation takes most of a mount: two run at once.
    void MountAgain(const std::vector<FolderRow>& rows) {
        const auto mount = [&rows](size_t first) {
            for (size_t i = first; i < rows.size(); i += 2) {
                const QString place = rows[i].FullPath();
                if (crypt::IsMountPoint(place)) continue;
                ::mkdir(QFile::encodeName(place).constData(), 0700);
                QByteArray password(kPassword);
                const crypt::EngineResult r =
                    crypt::MountCipherFolder(Entry(rows[i]), place, password);
                if (r.kind != crypt::EngineResult::Kind::Done)
                    std::fprintf(stderr, "mount of %s failed: %s\n", qPrintable(Entry(rows[i])),
                                 qPrintable(r.detail));
            }
        };
        std::thread other(mount, 1);
        mount(0);
        other.join();
        for (const FolderRow& row : rows) database_->Execute(sql::MarkVisible(row.key));
    }
    // Unmounts a row's folder, its place gone, listed hidden.
    void HideBare(const FolderRow& row) {
        const crypt::EngineResult r = crypt::UnmountCipherFolder(row.FullPath());
        if (r.kind != crypt::EngineResult::Kind::Done)
            std::fprintf(stderr, "unmount failed: %s\n", qPrintable(r.detail));
        ::rmdir(QFile::encodeName(row.FullPath()).constData());
        database_->Execute(sql::MarkHidden(row.key));
    }
    FolderRow RowNow(int key) {
        for (const FolderRow& row : Rows())
            if (row.key == key) return row;
        return FolderRow();
    }
    RecordedMove Move(int key, bool hide) {
        const PasswordQuestion ask = [](const FolderRow&, bool) {
            return std::optional<QByteArray>(QByteArray(kPassword));
        };
        RecordedMove moved =
            MoveAndRecord(RowNow(key), hide, kPasses, Connection(), list_, {}, ask);
        if (moved.place != (hide ? FolderPlace::InHolding : FolderPlace::AtPlace))
            std::fprintf(stderr, "the %s did not happen: outcome %d, %zu holders, %s\n",
                         hide ? "hide" : "unhide", int(moved.outcome.kind),
                         moved.outcome.holders.size(), qPrintable(moved.outcome.description));
        return moved;
    }
    WalkOutcome HideAll() {
        WindowlessList host(location_, db::Workspace::Default(), database_);
        CommandGuard guard([](const HandlerFailure& failure) {
            std::fprintf(stderr, "failure: %s\n", qPrintable(HandlerFailureText(failure)));
        });
        return HideCommands(host, guard).HideAll(WalkReporter{});
    }

private:
    const StoreLocation location_;
    const QString home_;
    std::shared_ptr<db::Database> database_;
    const QString list_;
};

// Runs both sides `rounds` times, taking turns (the first to go changes each
// round); `reset` puts the folders back before each side. Prints the medians
// and their ratio.
void Compare(const char* what, const char* floorWhat, int rounds, const std::function<void()>& side,
             const std::function<void()>& floor, const std::function<void()>& reset, double goal) {
    std::vector<double> sides, floors;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            reset();
            if ((round + turn) % 2 == 0)
                sides.push_back(Seconds(side));
            else
                floors.push_back(Seconds(floor));
        }
        std::fprintf(stderr, "  %s: round %d of %d\n", what, round + 1, rounds);
    }
    reset();
    const double s = bench::Median(sides), f = bench::Median(floors);
    std::printf("%-58s %10.2f ms   floor %8.2f ms   ratio %.2f (goal <= %.1f, median of %d)\n",
                what, s * 1e3, f * 1e3, s / f, goal, rounds);
    std::printf("  floor: %s\n", floorWhat);
}

void Step(const char* what, double seconds) {
    char label[96];
    std::snprintf(label, sizeof label, "  step: %s", what);
    bench::Report(label, seconds);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::ScratchHome home;
    const StoreLocation location = bench::SetUpScratchList(home);
    Bench bench(location, home.Home());
    if (const std::optional<QString> why = bench.WhyNot()) {
        std::printf("bench_encrypted skipped: %s\n", qPrintable(*why));
        return 0;
    }
    std::optional<bench::StandInDesktop> desktop;
    if (!app.arguments().contains(QStringLiteral("--quiet-machine"))) desktop.emplace(home.Home());
    bench::PrintMachineLoad(desktop ? "with the stand-in desktop" : "as it is");

    const FolderRow one = bench.Rows().front();
    const QString place = one.FullPath();
    const QString entry = Bench::Entry(one);
    std::fputs("unhide of one folder\n", stderr);
    Compare(
        "unhide of one encrypted folder (asked, mounted, recorded)",
        "a bare mount of its cipher folder", kOneRounds, [&] { bench.Move(one.key, false); },
        [&] {
            ::mkdir(QFile::encodeName(place).constData(), 0700);
            QByteArray password(kPassword);
            const crypt::EngineResult r = crypt::MountCipherFolder(entry, place, password);
            if (r.kind != crypt::EngineResult::Kind::Done)
                std::fprintf(stderr, "mount of %s failed: %s\n", qPrintable(entry),
                             qPrintable(r.detail));
        },
        [&] { bench.HideBare(one); }, 1.1);
    std::fputs("hide of one folder\n", stderr);
    Compare(
        "hide of one encrypted folder (looked at, unmounted, recorded)",
        "one look at who holds it and a bare unmount", kOneRounds,
        [&] { bench.Move(one.key, true); },
        [&] {
            fs::FolderHolders(place, fs::kAllHolders);
            crypt::UnmountCipherFolder(place);
        },
        [&] { bench.MountAgain({one}); }, 1.2);

    for (int n = 1; n < kFolders; ++n) {
        if (n % 10 == 0) std::fprintf(stderr, "making encrypted folders: %d of %d\n", n, kFolders);
        if (const std::optional<QString> failed = bench.Create(n)) {
            std::fprintf(stderr, "%s\n", qPrintable(*failed));
            return 1;
        }
    }
    const std::vector<FolderRow> rows = bench.Rows();
    std::fputs("Hide All\n", stderr);
    Compare(
        "Hide All, 100 encrypted folders", "100 bare unmounts and one picture of all open files",
        kAllRounds,
        [&] {
            const WalkOutcome outcome = bench.HideAll();
            if (outcome.folders.size() != rows.size())
                std::fprintf(stderr, "Hide All walked %zu folders\n", outcome.folders.size());
        },
        [&] {
            fs::OpenFiles::Take();
            for (const FolderRow& row : rows) crypt::UnmountCipherFolder(row.FullPath());
        },
        [&] { bench.MountAgain(rows); }, 1.2);

    // Where the time of a Hide All goes: each step it makes, 100 times where
    // it makes it once a folder, on the 100 folders mounted.
    std::fputs("steps of Hide All\n", stderr);
    Step("100 looks at who holds the folder (10 timed, x 10)",
         10 * Seconds([&] {
             for (int n = 0; n < 10; ++n) fs::FolderHolders(rows[n].FullPath(), fs::kAllHolders);
         }));
    Step("one picture of all open files", Seconds([] { fs::OpenFiles::Take(); }));
    Step("100 x 1,001 passes of pending events", Seconds([] {
             for (int n = 0; n < kFolders; ++n) DoEvents(1001);
         }));
    Step("100 looks whether mounted or dead", Seconds([&] {
             for (const FolderRow& row : rows) {
                 crypt::IsDeadMount(row.FullPath());
                 crypt::IsMountPoint(row.FullPath());
             }
         }));
    Step("100 looks where the folder is (after its move)", Seconds([&] {
             for (const FolderRow& row : rows) LocateFolder(row);
         }));
    Step("100 rows written", Seconds([&] {
             for (const FolderRow& row : rows)
                 bench.Connection()()->Execute(sql::MarkVisible(row.key));
         }));
    Step("the list checked against the disk first",
         Seconds([&] { RepairList(bench.Connection(), db::Workspace::Default(), location); }));
    Step("100 bare unmounts", Seconds([&] {
             for (const FolderRow& row : rows) crypt::UnmountCipherFolder(row.FullPath());
         }));
    return 0;
}
