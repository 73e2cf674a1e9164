// SPDX-License-Identifier: GPL-3.0-or-later
// The message-box seam as the logic layers see it: answerer first, then the
// dialog the widget side installed, and with neither a line on stderr and the
// harmless answer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/messagebox.h"
#include "platform/msgboxdialog.h"
#include "tests/support/qtprint.h"

namespace bv {
namespace {

class MessageBoxSeam : public ::testing::Test {
protected:
    MessageBoxSeam() { SetApplicationTitle(QStringLiteral("Brackenvale.exe")); }
    ~MessageBoxSeam() override {
        SetMsgBoxAnswerer({});
        SetMsgBoxDialog({});
        SetApplicationTitle(QStringLiteral("Brackenvale"));
    }
};

TEST_F(MessageBoxSeam, WithoutADialogTheTextGoesToStderrAndTheAnswerIsOk) {
    ::testing::internal::CaptureStderr();
    const MsgAnswer answer = MsgBox(QStringLiteral("First line\r\nSecond line"), QString(),
                                    MsgButtons::OK, MsgIcon::Exclamation);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, MsgAnswer::OK);
    EXPECT_EQ(written, "Brackenvale.exe: First line\nSecond line\n");
}

TEST_F(MessageBoxSeam, WithoutADialogAQuestionIsAnsweredNo) {
    ::testing::internal::CaptureStderr();
    const MsgAnswer answer = MsgBox(QStringLiteral("Remove the folder from the list?"),
                                    QStringLiteral("Remove"), MsgButtons::YesNo);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, MsgAnswer::No);
    EXPECT_NE(written.find("Remove: Remove the folder from the list?"), std::string::npos)
        << written;
    EXPECT_NE(written.find("No"), std::string::npos) << written;
}

TEST_F(MessageBoxSeam, AnInstalledDialogShowsTheBoxAsAskedFor) {
    std::vector<MsgBoxCall> shown;
    SetMsgBoxDialog([&](const MsgBoxCall& call) {
        shown.push_back(call);
        return MsgAnswer::Yes;
    });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(
        MsgBox(QStringLiteral("Hide it?"), QString(), MsgButtons::YesNo, MsgIcon::Information),
        MsgAnswer::Yes);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Hide it?"));
    EXPECT_EQ(shown[0].title, QStringLiteral("Brackenvale.exe"));
    EXPECT_EQ(shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(shown[0].icon, MsgIcon::Information);
}

TEST_F(MessageBoxSeam, AnAnswererComesBeforeTheDialogAndLeavingItBringsTheDialogBack) {
    int dialogs = 0;
    SetMsgBoxDialog([&](const MsgBoxCall&) {
        ++dialogs;
        return MsgAnswer::OK;
    });
    std::vector<MsgBoxCall> answered;
    SetMsgBoxAnswerer([&](const MsgBoxCall& call) {
        answered.push_back(call);
        return MsgAnswer::No;
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), QStringLiteral("Own title"), MsgButtons::YesNo),
              MsgAnswer::No);
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, QStringLiteral("Own title"));

    SetMsgBoxAnswerer({});
    EXPECT_EQ(MsgBox(QStringLiteral("Done.")), MsgAnswer::OK);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(answered.size(), 1u);
}

TEST_F(MessageBoxSeam, RemovingTheDialogFallsBackOnStderr) {
    int dialogs = 0;
    SetMsgBoxDialog([&](const MsgBoxCall&) {
        ++dialogs;
        return MsgAnswer::Yes;
    });
    SetMsgBoxDialog({});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MsgBox(QStringLiteral("Delete?"), QString(), MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Delete?"), std::string::npos);
    EXPECT_EQ(dialogs, 0);
}

}  // namespace
}  // namespace bv
