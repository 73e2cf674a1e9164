#pragma once

#include <QStringList>
#include <functional>

namespace bv::test {

// A test program can run a piece of itself in a child process (for example
// under another user id): the child is the same program started with
// "--child <name> <args...>". A child entry prints what the parent checks.
using ChildEntry = std::function<int(const QStringList& args)>;

struct RegisterChild {
    RegisterChild(const char* name, ChildEntry entry);
};

// Runs the child entry named on the command line; -1 when this is no child.
int RunChildEntry(int argc, char** argv);

}  // namespace bv::test
