// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "hiding/commandguard.h"
#include "hiding/hidecommands.h"
#include "hiding/outcome.h"
#include "hiding/resumemark.h"
#include "store/folderrow.h"

// Recovery: getting hidden folders back when the normal way back fails. The
// whole of each holding folder becomes a visible resume folder at the top of
// its drive (moved, never copied), or one hidden folder comes back under a
// free name beside its old place.
namespace bv {

// Opens a folder in the desktop's file manager.
using FolderOpener = std::function<void(const QString& folder)>;

// A holding folder that could not be resumed: why, and the resume folder it
// was to become. It stays where it was.
struct ResumeFailure {
    QString description;
    QString target;
};
using ResumeFailureReport = std::function<void(const ResumeFailure& failure)>;

// What a walk over the drives needs besides the drives themselves.
struct ResumeContext {
    // The local date and time of each move; its stamp names the resume folder.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    FolderOpener open;
    // Told of each failure as it happens, before the walk goes on.
    ResumeFailureReport failed;
    // The list as it was before the walk: a holding folder made where no
    // journal was kept gets one from these rows, so the resume folder still
    // tells which entry was which folder once the list is emptied.
    std::vector<FolderRow> rows;
    bool rowsRead = false;  // false: the list could not be read
    QString list;           // the list's identity, which those journal lines carry
    // Told of each encrypted folder's cipher folder as it lands, unchanged,
    // in a resume folder (its full path there).
    std::function<void(const QString& cipherFolder)> encrypted;
};

// The resume folder's name as the confirmation announces it, the seconds
// shown as "xx" since each move stamps its own: 7 December 2026 09:05 gives
// "Brackenvale_Resume_202612795xx/".
QString AnnouncedResumeName(const QDateTime& when);

// Turns one holding folder (directly at `driveRoot`) into a visible resume
// folder <driveRoot>/Brackenvale_Resume_<stamp>, or the first free
// <stamp>_<n> from 2 when that name is taken, opened in the file manager
// when it holds a folder. Only the user's own private holding folder is
// taken, and only when every entry in it is a real folder of the user's.
// Before the move it leaves a mark of the unfinished resume in the holding
// folder, which travels with it, so that a Resume All stopped before it
// emptied the list is finished by the repair. Where the holding folder also
// holds entries another list hid (a stick shared by two lists), only this
// list's entries move, each into a fresh resume folder made for them, and the
// others stay with their journal lines. Nothing when there is no holding
// folder; any failure goes to the context's report and leaves the holding
// folder where it was. The encrypted folders of the list whose cipher folders
// are entries there are unmounted first; one that a program holds keeps the
// whole holding folder where it is, reported as its failure. Returns the resume folder, or nothing
// when nothing moved.
std::optional<QString> ResumeHoldingFolder(const ResumeContext& context, const QString& driveRoot,
                                           const QString& holdingFolder);
// Opens a resume folder in the file manager when it holds a folder.
void ShowResumeFolder(const ResumeContext& context, const QString& resumeFolder);
// Every drive in order, its primary holding folder first, then the
// alternate; a failure on one drive does not stop the walk. Returns the
// resume folders made.
QStringList ResumeAllDrives(const ResumeContext& context, const QStringList& drives);

// Where a resumed folder goes: its full path followed by the smallest n from
// 2 to 999 under which nothing stands yet (999 when all are taken).
struct ResumeTarget {
    QString path;
    QString name;  // the folder's name followed by n
};
ResumeTarget FreeResumeTarget(const FolderRow& folder);

// What the window adds for recovery to what the hide commands use.
struct ResumeWindow {
    FolderOpener open;
    // The selected row now shows the folder visible under its new name.
    std::function<void(const FolderRow& folder, const QString& newName)> showRenamed;
    // A holding folder Resume All could not resume, at the moment it failed.
    ResumeFailureReport failed;
    // What became of the folder Resume Selected tried to bring back, when it
    // could not.
    OutcomeSink unhideFailed;
    // The cipher folders of encrypted folders that a resume brought out,
    // unchanged (their full paths), once it is over; not called when none.
    std::function<void(const QStringList& cipherFolders)> encryptedResumed;
};

// Asks the user whether to go on, naming the place (the resumed folder's new
// path, or the resume folder's announced name); true for yes.
using ResumeConfirm = std::function<bool(const QString& place)>;

// The two recovery commands of the main window. Neither is refused while
// another command runs (see CommandGuard::RunRegardless).
class ResumeCommands {
public:
    ResumeCommands(FolderListHost& host, CommandGuard& guard, ResumeWindow window)
        : host_(host), guard_(guard), window_(std::move(window)) {}

    void ResumeSelected(const ResumeConfirm& confirm);
    void ResumeAll(const ResumeConfirm& confirm);

private:
    FolderListHost& host_;
    CommandGuard& guard_;
    ResumeWindow window_;
};

// Tests fix the clock of ResumeAll here; an empty function restores the real one.
void SetResumeClock(std::function<QDateTime()> clock);

}  // namespace bv
