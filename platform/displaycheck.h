// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace bv {

// The one line a start without any display leaves on standard error.
inline constexpr char kNoDisplayLine[] =
    "Brackenvale needs a graphical desktop: no display found\n";

// Held while the application object connects to the window system. Qt meets a
// missing display with several lines about plug-ins and an abort; while this
// is held that becomes the line above and exit status 1. What Qt says on a
// good start is passed on unchanged when the hold ends.
class DisplayConnectHold {
public:
    DisplayConnectHold();
    ~DisplayConnectHold() { Release(); }
    void Release();

    DisplayConnectHold(const DisplayConnectHold&) = delete;
    DisplayConnectHold& operator=(const DisplayConnectHold&) = delete;

private:
    QtMessageHandler previous_ = nullptr;
    bool held_ = false;
};

}  // namespace bv
