// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>

namespace bv::test {

// A test program can run a piece of itself in a child process (for example
// under another user id): the child is the same program started with
// "--child <name> <args...>". A child entry prints what the parent checks.
// A child keeps the environment of the test that started it, home included.
using ChildEntry = std::function<int(const QStringList& args)>;

struct RegisterChild {
    RegisterChild(const char* name, ChildEntry entry);
};

// Whether the command line asks for a child entry.
bool IsChildRun(int argc, char** argv);

// Runs the child entry named on the command line; -1 when this is no child.
int RunChildEntry(int argc, char** argv);

// What a child entry run without privileges did. When that user could not
// run this program, or could not get to one of the paths the test needs, the
// entry did not run and skipReason says why.
struct UnprivilegedRun {
    QString skipReason;
    int exitCode = -1;
    QString out;  // what the child printed
};

// The user ids an unprivileged child runs under when the tests run as root.
inline constexpr unsigned kNobody = 65534;

// Runs a child entry as a user whom permissions stop: as root under nobody's
// user and group ids (root's override would let everything through),
// otherwise as the user running the tests. `reach` lists the folders the
// child must be able to enter.
UnprivilegedRun RunUnprivileged(const char* name, const QStringList& args,
                                const QStringList& reach);

}  // namespace bv::test
