// SPDX-License-Identifier: GPL-3.0-or-later
// ReadCommandLine over any line; the branch it answers must agree with the
// values it returns.
#include "fuzz/fixture.h"
#include "fuzz/fuzzsupport.h"
#include "platform/texts.h"
#include "startup/commandline.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bv::fuzz::FixtureFolder();
    return 0;
}

namespace bv {
namespace {

void Read(const QString& line) {
    const CommandLine s = ReadCommandLine(line);
    const StartBranch branch = s.branch;
    const bool folder = branch == StartBranch::HideRequest || branch == StartBranch::OpenRequest;
    fuzz::Check((branch == StartBranch::NormalStart) == TrimBlanks(line).isEmpty(),
                "only a blank line is a normal start");
    fuzz::Check(folder || (s.PendingFolderPath.isEmpty() && s.PendingAction.isEmpty()),
                "a folder is pending only for a hide or open request");
    if (branch == StartBranch::HideRequest)
        fuzz::Check(s.PendingAction == QLatin1String("L"), "a hide request's action is L");
    if (branch == StartBranch::OpenRequest)
        fuzz::Check(s.PendingAction == QLatin1String("O"), "an open request's action is O");
    if (branch != StartBranch::DirectOpen)
        fuzz::Check(s.CurrentMasterCipher.isEmpty(), "only a direct open sets the cipher");
    if (branch != StartBranch::HandOff)
        fuzz::Check(s.HandOffText.isEmpty(), "only a hand-off sets its text");
}

}  // namespace
}  // namespace bv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bv;
    for (const QString& line : {fuzz::Utf8(data, size), fuzz::Latin1(data, size)}) {
        Read(line);
        Read(fuzz::FixtureFolder() + line);
    }
    return 0;
}
