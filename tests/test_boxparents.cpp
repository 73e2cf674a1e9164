// SPDX-License-Identifier: GPL-3.0-or-later
// Every box the main window shows belongs to it, so that the desktop keeps
// the box above the window and may centre it there.
#include <QTest>
#include <functional>

#include "platform/error.h"
#include "platform/widgets/pickers.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

using test::UiTest;

// Each door is one way the main window can show a message box, and every box any door shows must
// have the window f as its parent.
TEST_F(UiTest, TheMainWindowsBoxesBelongToIt) {
    AddFolder(1, QStringLiteral("Shown"));
    AddFolder(2, QStringLiteral("Secret"), 1);
    FormLocker& f = Open();
    const struct {
        const char* door;
        std::function<void()> open;
    } doors[] = {
        {"Add of a drive root",
         [&] {
             // The picker is replaced by a lambda that returns home.Home(), so adding runs without
             // anyone choosing a folder.
             shell::SetFolderPicker([&](const QString&) { return home.Home(); });
             f.AddFolder();
         }},
        {"Open of a hidden folder",
         [&] {
             Select(1);
             f.OpenFolder();
         }},
        {"Remove's question",
         [&] {
             Select(0);
             // The queued answer No is given to the question box that RemoveFolder asks.
             boxes.answers = {MsgAnswer::No};
             f.RemoveFolder();
         }},
        {"Resume's question",
         [&] {
             Select(1);
             boxes.answers = {MsgAnswer::No};
             f.ResumeSelected();
         }},
        {"a folder the desktop cannot open",
         [&] {
             // The opener is replaced by one that always throws, so opening a folder fails with
             // kErrPathFileAccess.
             shell::SetOpener([](const QString&) {
                 throw RuntimeError(kErrPathFileAccess, QStringLiteral("No handler here."));
             });
             Select(0);
             // The error box may come after OpenFolder returns, so the door waits up to 120000 ms
             // for a call to be recorded; an empty list still fails the assertion below.
             f.OpenFolder();
             (void)QTest::qWaitFor([&] { return !boxes.calls.empty(); }, 120000);
         }},
        {"About", [&] { f.ShowAbout(); }},
    };
    for (const auto& d : doors) {
        SCOPED_TRACE(d.door);
        // Clearing the recorded calls makes each door's check see only the boxes that door itself
        // showed.
        boxes.calls.clear();
        d.open();
        // Without this assertion, a door that shows no box would pass, because the loop below
        // would have nothing to check.
        ASSERT_FALSE(boxes.calls.empty());
        for (const MsgBoxCall& call : boxes.calls) {
            SCOPED_TRACE(call.text.toStdString());
            // The parent is compared by address with the FormLocker, so a box parented to any
            // other widget fails.
            EXPECT_EQ(call.parent, &f);
        }
    }
}

}  // namespace
}  // namespace bv
