// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/encryptedfolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/walksnapshot.h"
#include "platform/cryptengine.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/fd.h"
#include "platform/filesystem.h"
#include "platform/openfiles.h"
#include "platform/paths.h"
#include "store/folderkind.h"
#include "store/listidentity.h"
#include "store/statements.h"

namespace bv {
namespace {

using Kind = CreateEncryptedOutcome;
using EngineKind = crypt::EngineResult::Kind;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Whether anything at all (a link included) stands at the path.
bool SomethingAt(const QString& path) {
    struct stat st;
    return ::lstat(Native(path).constData(), &st) == 0;
}

// An empty folder at the path (no link): the mount point of a hidden
// encrypted folder, which goes; anything else stays.
bool RemoveEmptyMountPoint(const QString& path) {
    struct stat st;
    if (::lstat(Native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return ::rmdir(Native(path).constData()) == 0;
}

bool EmptyFolder(const QString& path) {
    struct stat st;
    if (::lstat(Native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                              QDir::NoDotAndDotDot);
}

// A cipher folder this command made and that holds only what the engine's
// -init wrote: taken away again when the make failed.
void RemoveNewCipherFolder(const HeldFolder& held, const QString& entryName) {
    // Through the held descriptors, never following a link: anything else
    // found in there keeps the folder, and the folder stays.
    const Fd entry(::openat(held.folder.Fd(), Native(entryName).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (entry.fd < 0) return;
    for (const char* file : {"gocryptfs.conf", "gocryptfs.diriv"}) ::unlinkat(entry.fd, file, 0);
    ::unlinkat(held.folder.Fd(), Native(entryName).constData(), AT_REMOVEDIR);
}

CreateEncryptedResult Failure(Kind kind, const QString& place, const QString& detail = QString()) {
    CreateEncryptedResult r;
    r.outcome = kind;
    r.path = place;
    r.detail = detail;
    return r;
}

Kind KindOfEngineFailure(const crypt::EngineResult& result) {
    switch (result.kind) {
        case EngineKind::Missing:
            return Kind::EngineMissing;
        case EngineKind::UnusablePassword:
            return Kind::UnusablePassword;
        default:
            return Kind::Failed;
    }
}

FolderOutcome Outcome(FolderOutcome::Kind kind, const QString& place) {
    FolderOutcome out;
    out.kind = kind;
    out.path = place;
    return out;
}

FolderOutcome EngineFailure(FolderOutcome::Kind kind, const QString& place,
                            const crypt::EngineResult& result) {
    FolderOutcome out = Outcome(kind, place);
    out.errorNumber = kErrPathFileAccess;
    out.description = result.detail;
    return out;
}

std::function<void(const char*)>& StepHook() {
    static std::function<void(const char*)> hook;
    return hook;
}
void Step(const char* step) {
    if (StepHook()) StepHook()(step);
}

}  // namespace

void SetEncryptedStepHook(std::function<void(const char* step)> hook) {
    StepHook() = std::move(hook);
}

CreateEncryptedResult CreateEncryptedFolder(QString place, QByteArray& password,
                                            const ConnectionSource& connection,
                                            db::Workspace& workspace,
                                            const StoreLocation& location) {
    // The engine's copy is wiped by the engine; this one on every way out.
    struct Wiped {
        QByteArray& secret;
        ~Wiped() { crypt::Wipe(secret); }
    } wiped{password};
    place = QDir::cleanPath(place.section(QChar(0), 0, 0));
    const std::shared_ptr<db::Database> database = connection();
    if (auto refused = RefusedNewFolder(place, *database, location.DataFolder())) {
        CreateEncryptedResult r = Failure(Kind::Refused, refused->path);
        r.refusal = refused->outcome;
        return r;
    }
    if (SomethingAt(place)) return Failure(Kind::PlaceTaken, place);
    const qsizetype cut = place.lastIndexOf(paths::kSeparator);
    if (!QFileInfo(place.left(cut + 1)).isDir()) return Failure(Kind::NoParent, place);
    if (!crypt::EngineInstalled()) return Failure(Kind::EngineMissing, place);

    FolderRow folder;
    folder.parentPath = place.left(cut + 1);
    folder.name = place.mid(cut + 1);
    folder.hidden = false;
    folder.encrypted = true;
    const QString list = ListIdentityOf(*database);
    std::optional<HeldFolder> held;
    QString entryName;
    QString makingName;  // the cipher folder's name until the engine has set it up
    bool makingMade = false, entryMade = false, placeMade = false, mounted = false;
    const auto undo = [&] {
        if (mounted) crypt::UnmountCipherFolder(place);
        if (placeMade) RemoveEmptyMountPoint(place);
        if (!held) return;
        if (makingMade) RemoveNewCipherFolder(*held, makingName);
        if (entryMade) RemoveNewCipherFolder(*held, entryName);
        try {
            journal::Forget(held->path, entryName);
        } catch (const RuntimeError&) {
            // A line whose entry is not on disk means nothing.
        }
        if (held->created) RemoveUnusedHolding(*held);
    };
    try {
        folder.key = NewFolderKey(place, *database);
        entryName = EntryName(folder.key);
        held = OpenHoldingToFill(PrimaryHoldingFolder(place));
        // The line first, with its kind: whatever stops the program from
        // here on, the entry is never without its place.
        journal::Record(held->path, entryName, place, list);
        journal::RecordKind(held->path, entryName, FolderKind::Encrypted, list);
        Step("line");
        // Made under another name and given the entry's name only once the
        // engine has set it up: an entry of this name is always a whole
        // cipher folder, whatever stopped the program. A making folder left
        // by a stopped make holds nothing of the user's and goes.
        makingName = QLatin1Char('.') + entryName + QStringLiteral(".making");
        RemoveNewCipherFolder(*held, makingName);
        if (::mkdirat(held->folder.Fd(), Native(makingName).constData(), 0700) != 0)
            throw RuntimeError(kErrPathFileAccess, SystemErrorText(errno));
        makingMade = true;
        Step("entry");
        QByteArray forMount(password.constData(), password.size());
        QString key;
        const crypt::EngineResult made =
            crypt::InitCipherFolder(held->path + QLatin1Char('/') + makingName, password, &key);
        if (made.kind != EngineKind::Done) {
            crypt::Wipe(forMount);
            undo();
            return Failure(KindOfEngineFailure(made), place, made.detail);
        }
        if (::renameat(held->folder.Fd(), Native(makingName).constData(), held->folder.Fd(),
                       Native(entryName).constData()) != 0)
            throw RuntimeError(kErrPathFileAccess, SystemErrorText(errno));
        makingMade = false;
        entryMade = true;
        Step("init");
        const QString cipher = held->path + QLatin1Char('/') + entryName;
        if (::mkdir(Native(place).constData(), 0700) != 0) {
            const int error = errno;
            crypt::Wipe(forMount);
            undo();
            return error == EEXIST ? Failure(Kind::PlaceTaken, place)
                                   : Failure(Kind::Failed, place, SystemErrorText(error));
        }
        placeMade = true;
        const crypt::EngineResult opened = crypt::MountCipherFolder(cipher, place, forMount);
        if (opened.kind != EngineKind::Done) {
            undo();
            return Failure(KindOfEngineFailure(opened), place, opened.detail);
        }
        mounted = true;
        Step("mount");
        workspace.BeginTrans();
        try {
            AddFolderRecord(*database->OpenRecordset(sql::NoFolders()), folder);
            SetFolderKind(*database, folder.key, FolderKind::Encrypted);
            Step("rows");
            workspace.CommitTrans();
        } catch (...) {
            workspace.Rollback();
            throw;
        }
        CreateEncryptedResult r = Failure(Kind::Created, place);
        r.folder = folder;
        r.masterKey = key;
        return r;
    } catch (const RuntimeError& e) {
        undo();
        return Failure(Kind::Failed, place, e.Description());
    }
}

FolderPlace LocateEncryptedFolder(const FolderRow& folder) {
    const QString place = folder.FullPath();
    if (crypt::IsMountPoint(place)) return FolderPlace::AtPlace;
    if (ExistingHoldingEntry(folder).isEmpty()) return FolderPlace::Neither;
    // An empty mount point left behind is nothing: the folder is hidden.
    if (SomethingAt(place) && !EmptyFolder(place)) return FolderPlace::Both;
    return FolderPlace::InHolding;
}

MoveResult HideEncryptedFolder(const FolderRow& folder, const OutcomeSink& report) {
    const QString place = folder.FullPath();
    MoveResult s;
    s.outcome.path = place;
    if (crypt::IsDeadMount(place)) {
        // A killed engine left its mount: nothing can be read there, so it
        // goes without a look at who holds it.
        crypt::UnmountCipherFolder(place);
    } else if (crypt::IsMountPoint(place)) {
        // The engine refuses a busy mount; the look names who holds it. A
        // walk asks its one picture of open files; a program that opened a
        // file since is caught by the engine's refusal and looked up then.
        std::vector<fs::FolderHolder> holders = HoldersBeforeMove(place);
        if (!holders.empty()) {
            FolderOutcome out = Outcome(FolderOutcome::Kind::InUse, place);
            out.holders = std::move(holders);
            out.errorNumber = kErrAccessDenied;
            return FailedMove(std::move(out), report);
        }
        const crypt::EngineResult closed = crypt::UnmountCipherFolder(place);
        if (closed.kind != EngineKind::Done) {
            FolderOutcome out = EngineFailure(FolderOutcome::Kind::HideFailed, place, closed);
            out.holders = fs::FolderHolders(place, fs::kAllHolders);
            if (!out.holders.empty()) out.kind = FolderOutcome::Kind::InUse;
            return FailedMove(std::move(out), report);
        }
    } else {
        RemoveEmptyMountPoint(place);
        return s;  // not shown: nothing moved
    }
    RemoveEmptyMountPoint(place);
    Step("unmounted");
    s.HideSucceeded = true;
    s.outcome.kind = FolderOutcome::Kind::Hidden;
    return s;
}

MoveResult UnhideEncryptedFolder(const FolderRow& folder, const QString& list,
                                 const PasswordQuestion& ask, const OutcomeSink& report) {
    const QString place = folder.FullPath();
    MoveResult s;
    s.outcome.path = place;
    if (crypt::IsMountPoint(place)) return s;
    if (SomethingAt(place) && !EmptyFolder(place))
        return FailedMove(Outcome(FolderOutcome::Kind::SameFolderExists, place), report);
    const QString entry = ExistingHoldingEntry(folder);
    if (entry.isEmpty()) return s;
    try {
        // Only the user's own holding folder, and only an entry whose line
        // names this row's place: a changed list opens nothing elsewhere.
        const QFileInfo info(entry);
        const std::optional<HeldFolder> held = OpenHoldingForUnhide(info.path());
        if (!held || !CheckEntryToMove(*held, info.fileName())) return s;
        if (auto refused = RefusedEntry(*held, entry, place, list, place))
            return FailedMove(std::move(*refused), report);
        bool wrong = false;
        for (;;) {
            std::optional<QByteArray> password = ask ? ask(folder, wrong) : std::nullopt;
            if (!password) {
                s.outcome.kind = FolderOutcome::Kind::Skipped;
                return s;
            }
            const bool made = !SomethingAt(place);
            if (made) {
                EnsureParentFolder(place);
                if (::mkdir(Native(place).constData(), 0700) != 0)
                    throw RuntimeError(kErrPathFileAccess, SystemErrorText(errno));
            }
            const crypt::EngineResult opened = crypt::MountCipherFolder(entry, place, *password);
            if (opened.kind == EngineKind::Done) break;
            if (made) RemoveEmptyMountPoint(place);
            if (opened.kind == EngineKind::WrongPassword ||
                opened.kind == EngineKind::UnusablePassword) {
                wrong = true;
                continue;
            }
            return FailedMove(EngineFailure(FolderOutcome::Kind::UnhideFailed, place, opened),
                              report);
        }
    } catch (const RuntimeError& e) {
        FolderOutcome out = Outcome(FolderOutcome::Kind::UnhideFailed, place);
        out.errorNumber = e.Number();
        out.description = e.Description();
        return FailedMove(std::move(out), report);
    }
    Step("mounted");
    s.HideSucceeded = true;
    s.outcome.kind = FolderOutcome::Kind::Unhidden;
    return s;
}

}  // namespace bv
