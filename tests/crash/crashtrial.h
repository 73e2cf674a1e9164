// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Killing the program in the middle of its work: a child process runs one
// command of a main window over many folders and dies by SIGKILL at a named
// step of it; the next start must find every folder and repair the list.
// Shared by the tests (a few trials) and the benchmark program (many).
#include <QString>
#include <QStringList>

namespace bv::crash {

enum class Command { Add, HideAll, UnhideAll, ResumeAll };
const char* NameOf(Command command);

// Where the child dies. The child kills itself just before or just after the
// n-th folder move of its command (counted from 1), so the kill lands there
// however busy the machine is. Resume All always dies at its worst moment,
// by its own hand too: after it moved the holding folder and before the list
// let go of its rows. AfterMs is for the benchmark only: the parent kills
// the child n ms after it reported READY, wherever that lands.
struct KillPoint {
    enum Step { BeforeMove, AfterMove, AfterMs } step = AfterMove;
    int n = 1;
};
QString NameOf(KillPoint at);

// The child's side: runs the command named in args[0] over args[1] folders
// in a main window of its own, printing "READY" just before it starts.
// args[2] and args[3] name the kill point ("before" or "after", and the
// move); without them (or with "timer") the command runs on until it ends or
// the parent kills it. args[4], when given, is
// the drive the folders are on, the home's drive otherwise.
int ChildMain(const QStringList& args);

struct Trial {
    int mismatchesBefore = 0;     // found after the kill, before the next start
    int mismatchesAfter = 0;      // after the next start with its repair
    QStringList mismatchedAfter;  // which rows and entries those were
    int lost = 0;                 // folders found nowhere: must stay 0
    bool intact = false;          // the database's integrity check said ok
    bool killed = false;          // the child died at the point named, its command unfinished
    bool ready = false;           // the child came as far as its command
};

// Lays out the folders below <drive>/Work (the drive is `root`, or the
// home when it is empty) and a fresh list for the command, starts `program`
// with `childArguments` followed by the command's own, lets it die at `at`,
// then opens a main window in this process (the next start) and checks the
// disk against the list. With a `root` of its own the caller puts it among
// the drives (paths::SetDrivesOverride) for the next start.
Trial RunTrial(const QString& program, const QStringList& childArguments, Command command,
               int folders, KillPoint at, const QString& root = QString());

// Rows whose state the disk contradicts, entries of the drive's holding
// folder without a hidden row, and folders found nowhere; read straight from
// the file and the disk, outside the program's code; `what` gets a line for
// each.
int CountMismatches(int folders, const QString& root = QString(), int* lost = nullptr,
                    QStringList* what = nullptr);

}  // namespace bv::crash
