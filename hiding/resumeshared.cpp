// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/resumeshared.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>

#include "hiding/holdingcheck.h"
#include "hiding/resume.h"
#include "hiding/resumemark.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/paths.h"

namespace bv {

// With an empty list every entry lands in own, so others stays empty. Each entry's journal line
// and kind line are copied into ownLines, so they can move with the entry.
SharedHolding SplitByList(const HeldFolder& held, const QString& list) {
    SharedHolding shared;
    const journal::FullLines lines = journal::ReadLinesAt(held.folder.Fd());
    const QStringList names =
        QDir(held.path).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const auto line = lines.find(name);
        // An entry counts as its own in three cases: it has no journal line, this list has no
        // identity, or its line was written by this list. For example, with list "A", an entry
        // whose line list "B" wrote goes to others.
        if (line == lines.end() || list.isEmpty() || journal::OfList(line->second, list)) {
            shared.own << name;
            if (line != lines.end()) shared.ownLines.insert(*line);
            // The entry's kind goes where the entry goes.
            const auto kind = lines.find(journal::KindLineName(name));
            if (kind != lines.end()) shared.ownLines.insert(*kind);
        } else {
            shared.others << name;
        }
    }
    return shared;
}

std::optional<QString> ResumeOwnEntries(const ResumeContext& context, const HeldFolder& held,
                                        const QString& targetName, const SharedHolding& shared) {
    // Returning here, before mkdirat, means no resume folder is made when nothing is this list's.
    if (shared.own.isEmpty()) return std::nullopt;
    // Every own entry is checked before anything is made, so a failing check throws with nothing
    // created or moved.
    for (const QString& name : shared.own) CheckEntryToMove(held, name);
    // The resume folder goes beside the holding folder. For example, "/media/s/.h" gives
    // "/media/s"; a holding folder directly under "/" gives an empty string, which becomes "/".
    const QString driveRoot = held.path.left(held.path.lastIndexOf(QLatin1Char('/')));
    const QString target =
        paths::JoinRoot(driveRoot.isEmpty() ? QStringLiteral("/") : driveRoot, targetName);
    const QByteArray native = QFile::encodeName(targetName);
    // Private like the holding folder: the repair believes its mark only so.
    if (::mkdirat(held.root.Fd(), native.constData(), 0700) != 0) ThrowSystemError(errno);
    const int made = ::openat(held.root.Fd(), native.constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (made < 0) ThrowSystemError(errno);
    const DirHandle resume(made);
    // The lines and the mark first: whatever stops the program after a move,
    // the repair finds each moved folder by them.
    journal::Supplement(target, shared.ownLines);
    LeaveResumingMark(resume.Fd(), context.list);
    // Only the first failure is kept; the loop still tries every other entry.
    std::optional<RuntimeError> failed;
    int moved = 0;
    for (const QString& name : shared.own) {
        try {
            RenameFolderAt(At{held.folder.Fd(), name}, At{resume.Fd(), name});
            // The line leaves the holding folder's journal only after its rename succeeded.
            journal::Forget(held.path, name);
            ++moved;
        } catch (const RuntimeError& e) {
            if (!failed) failed = e;
        }
        DoEvents(1);
    }
    // Every pass either moves an entry or records a failure, so when nothing moved here, failed is
    // set and is thrown just after the cleanup.
    if (moved == 0) {
        // Nothing went in: the resume folder and what was written into it go.
        for (const QString& file : {ResumingMarkName, journal::FileName})
            ::unlinkat(resume.Fd(), QFile::encodeName(file).constData(), 0);
        ::unlinkat(held.root.Fd(), native.constData(), AT_REMOVEDIR);
    }
    // Because this throws, the resume folder is shown only when every own entry moved.
    if (failed) throw *failed;
    DoEvents(501);
    ShowResumeFolder(context, target);
    return target;
}

}  // namespace bv
