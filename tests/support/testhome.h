// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "platform/messagebox.h"
#include "store/location.h"
#include "tests/support/qtprint.h"

namespace bv::test {

// A home folder of the test's own: HOME and the XDG variables point into a
// fresh temporary folder for as long as the object lives.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString Home() const { return home_; }
    QString Documents() const { return home_ + QStringLiteral("/Documents"); }
    // A folder (and its parents) below the home, created; returns its path.
    QString MakeFolder(const QString& relative) const;
    // A file with the given content below the home; returns its path.
    QString MakeFile(const QString& relative, const QByteArray& content = "x") const;

private:
    QTemporaryDir dir_;
    QString home_;
    std::vector<std::pair<QByteArray, QByteArray>> saved_;
};

// Answers every message box and keeps what was shown.
class MsgBoxRecorder {
public:
    MsgBoxRecorder();
    ~MsgBoxRecorder();

    std::vector<MsgBoxCall> calls;
    std::deque<MsgAnswer> answers;  // used in order; OK (or Yes) when empty
};

// The common fixture: its own home with a Documents folder, the process-wide
// values as a new process has them, and every message box recorded.
class HomeTest : public ::testing::Test {
protected:
    HomeTest();
    ~HomeTest() override;

    TempHome home;
    MsgBoxRecorder boxes;
};

}  // namespace bv::test

namespace bv {

// The list of the test's own home, as the program hands it to its windows:
// the fixtures set where its documents folder is, the tests ask.
void SetTestDocuments(const QString& documents);
const StoreLocation& TestLocation();
inline QString DatabasePath() {
    return TestLocation().Database();
}
inline QString DataFolderPath() {
    return TestLocation().DataFolder();
}

}  // namespace bv
