// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include "bench/benchutil.h"
#include "platform/messagebox.h"
#include "store/folderdb.h"
#include "store/location.h"

namespace bv::bench {

// The program's list set up in a scratch home, as a first start leaves it;
// every message box the work would show is written to standard error.
inline StoreLocation SetUpScratchList(const ScratchHome& home) {
    const StoreLocation location{home.Home() + QStringLiteral("/Documents")};
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.text));
        return MsgAnswer::OK;
    });
    ProvisionFolderStore(location);
    return location;
}

}  // namespace bv::bench
