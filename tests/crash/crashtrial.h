// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Killing the program in the middle of its work: a child process runs one
// command of a main window over many folders and is killed with SIGKILL at a
// chosen moment; the next start must find every folder and repair the list.
// Shared by the tests (a few trials) and the benchmark program (many).
#include <QString>
#include <QStringList>

namespace bv::crash {

// Resume All is killed at its worst moment, by the child itself: after it
// moved the holding folder and before the list let go of its rows.
enum class Command { Add, HideAll, UnhideAll, ResumeAll };
const char* NameOf(Command command);

// The child's side: runs the command named in args[0] over args[1] folders
// in a main window of its own, printing "READY" just before it starts.
int ChildMain(const QStringList& args);

struct Trial {
    int mismatchesBefore = 0;  // found after the kill, before the next start
    int mismatchesAfter = 0;   // after the next start with its repair
    int lost = 0;              // folders found nowhere: must stay 0
    bool intact = false;       // the database's integrity check said ok
    bool killed = false;       // the child was still working when killed
    bool ready = false;        // the child came as far as its command
};

// Lays out the folders below $HOME/Work and a fresh list for the command,
// starts `program` with `childArguments` followed by the command's own,
// kills it `killAfterMs` after it reported READY, then opens a main window
// in this process (the next start) and checks the disk against the list.
Trial RunTrial(const QString& program, const QStringList& childArguments, Command command,
               int folders, int killAfterMs);

// Rows whose state the disk contradicts, entries of the home's holding
// folder without a hidden row, and folders found nowhere; read straight from
// the file and the disk, outside the program's code.
int CountMismatches(int folders, int* lost = nullptr);

}  // namespace bv::crash
