// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bv {

// What a process is for, read from the end of its command line.
enum class StartBranch {
    NormalStart,  // empty: log in, then the main window
    HideRequest,  // "<folder>..L" from the file manager's context menu
    OpenRequest,  // "<folder>..O": like a normal start
    DirectOpen,   // "<stored password>....D": the main window at once
    HandOff,      // anything else: a normal start whose text goes to a running instance
};

// What a command line asks for, as read.
struct CommandLine {
    StartBranch branch = StartBranch::NormalStart;
    QString PendingFolderPath;    // from "..L" or "..O": the folder's long form, empty when missing
    QString RequestedFolderPath;  // that folder as the command line gave it, for messages
    QString PendingAction;        // "L" or "O"
    QString HandOffText;          // for a running instance's mailbox
    QString CurrentMasterCipher;  // from "....D": the stored form to open with
};

// Sorts the command line (the program's arguments joined by single blanks)
// into its branch, with the values that branch carries.
CommandLine ReadCommandLine(const QString& commandLine);

// The stored long form of a path: each component as the directory lists it
// (one entry differing only in letter case is accepted, as on a FAT stick).
// Empty when a component does not exist; the path with "/" appended when the
// lookup itself fails. A relative path is taken from the working directory.
QString ExpandLongPath(const QString& path);

// The user's documents folder, or when none can be had $HOME/Documents with
// the reason for the user, who is told before anything else happens.
struct DocumentsFolderFound {
    QString path;
    QString problem;  // empty when the documents folder was found
};
DocumentsFolderFound GetDocumentsPath();

}  // namespace bv
