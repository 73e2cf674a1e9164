// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace bv {

// How the window starts the screen-lock watcher: `program --watch`, detached.
// Tests put their own in (none: the real one again).
using WatcherStarter = std::function<void(const QString& program)>;
void SetWatcherStarter(WatcherStarter starter);

}  // namespace bv
