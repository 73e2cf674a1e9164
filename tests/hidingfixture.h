#pragma once

#include <sys/stat.h>
#include <QDir>
#include <QFile>

#include "hiding/hidefolder.h"
#include "startup/state.h"
#include "tests/support/files.h"
#include "tests/support/testhome.h"

namespace bv::test {

class HidingTest : public HomeTest {
protected:
    QString Holding() const { return home.Home() + QStringLiteral("/Backup6271395048"); }
    QString Alternate() const {
        return home.Home() +
               QStringLiteral(
                   "/SystemInfomationsIpemVolume.{21EC2020-3AEA-1069-A2DD-08002B30309D}");
    }
    QString Entry(int key) const {
        return Holding() + QStringLiteral("/Folder") + QString::number(key);
    }

    // Runs one hide or unhide with both flags cleared first.
    void Hide(const QString& path, int key) {
        State().HideSucceeded = State().HideFailed = false;
        HideFolder(path, key);
    }
    void Unhide(const QString& path, int key) {
        State().HideSucceeded = State().HideFailed = false;
        UnhideFolder(path, key);
    }
    bool Succeeded() const { return State().HideSucceeded; }
    bool Failed() const { return State().HideFailed; }
    // The one message box the step showed (an empty one when there was none).
    MsgBoxCall OnlyBox() const {
        EXPECT_EQ(boxes.calls.size(), 1u);
        return boxes.calls.empty() ? MsgBoxCall{} : boxes.calls.back();
    }
};

}  // namespace bv::test
