// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/state.h"

#include <QCoreApplication>

namespace bv {

QString WindowCaption(const char* title) {
    return QCoreApplication::translate("bv::WindowTitles", title);
}

ProcessState& State() {
    static ProcessState state;
    return state;
}

void ResetState() {
    State() = ProcessState();
}

}  // namespace bv
