// SPDX-License-Identifier: GPL-3.0-or-later
// The widget side of the desktop: the real message box behind bv::MsgBox once
// the program installs it, and the picker and opener seams.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/messagebox.h"
#include "platform/msgboxdialog.h"
#include "platform/widgets/desktopdialogs.h"
#include "platform/widgets/pickers.h"
#include "tests/support/qtprint.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

// What the box looked like when it came up, and which button was pressed.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
};

class DesktopDialogs : public ::testing::Test {
protected:
    DesktopDialogs() { InstallDesktopDialogs(); }
    ~DesktopDialogs() override {
        SetMsgBoxDialog({});
        shell::SetFolderPicker({});
        shell::SetOpener({});
    }

    // Presses `press` on the next modal message box, from the event loop.
    void AnswerNextBox(QMessageBox::StandardButton press) {
        seen.reset();
        timer_.disconnect();
        QObject::connect(&timer_, &QTimer::timeout, [this, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || seen) return;
            seen = SeenBox{box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
                           box->parentWidget()};
            box->button(press)->click();
        });
        timer_.start(5);
    }

    std::optional<SeenBox> seen;

private:
    QTimer timer_;
};

TEST_F(DesktopDialogs, AMessageShowsAsAModalBoxWithLineFeeds) {
    AnswerNextBox(QMessageBox::Ok);
    EXPECT_EQ(MsgBox(QStringLiteral("The folder is hidden.\r\nIt is safe now."),
                     QStringLiteral("Hide"), MsgButtons::OK, MsgIcon::Exclamation),
              MsgAnswer::OK);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->text, QStringLiteral("The folder is hidden.\nIt is safe now."));
    EXPECT_EQ(seen->title, QStringLiteral("Hide"));
    EXPECT_EQ(seen->icon, QMessageBox::Warning);
    EXPECT_EQ(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A box of a window belongs to that window, even while another one is
// active; a box of no window goes to the active one.
TEST_F(DesktopDialogs, ABoxBelongsToTheWindowItIsShownFor) {
    QWidget owner;
    owner.show();
    QWidget active;
    active.show();
    const struct {
        const char* what;
        QWidget* given;
        QWidget* parent;
    } cases[] = {{"its window", &owner, &owner}, {"no window", nullptr, &active}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        active.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &active);
        AnswerNextBox(QMessageBox::Ok);
        MsgBox(c.given, QStringLiteral("Done."));
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->parent, c.parent);
    }
}

TEST_F(DesktopDialogs, AQuestionReturnsTheButtonPressed) {
    AnswerNextBox(QMessageBox::No);
    EXPECT_EQ(MsgBox(QStringLiteral("Remove?"), QString(), MsgButtons::YesNo, MsgIcon::Critical),
              MsgAnswer::No);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->title, ApplicationTitle());
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(seen->buttons, QMessageBox::Yes | QMessageBox::No);

    AnswerNextBox(QMessageBox::Yes);
    EXPECT_EQ(MsgBox(QStringLiteral("Remove?"), QString(), MsgButtons::YesNo), MsgAnswer::Yes);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
}

TEST_F(DesktopDialogs, ATestsAnswererStillComesFirst) {
    int answered = 0;
    SetMsgBoxAnswerer([&](const MsgBoxCall&) {
        ++answered;
        return MsgAnswer::Yes;
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), QString(), MsgButtons::YesNo), MsgAnswer::Yes);
    SetMsgBoxAnswerer({});
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DesktopDialogs, ThePickerAndOpenerSeamsStandInForTheDesktop) {
    QWidget owner;
    QStringList prompts;
    shell::SetFolderPicker([&](const QString& prompt) {
        prompts << prompt;
        return QStringLiteral("/home/ann/Data");
    });
    EXPECT_EQ(shell::BrowseForFolder(&owner, QStringLiteral("Please select source folder:")),
              QStringLiteral("/home/ann/Data"));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Please select source folder:")});

    QStringList opened;
    shell::SetOpener([&](const QString& what) { opened << what; });
    shell::OpenWithDesktop(QStringLiteral("/home/ann/Data"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("/home/ann/Data")});
}

// The folder picker opens at the home folder, then where the user chose last.
TEST(FolderPicker, OpensAtHomeThenAtTheFolderChosenLast) {
    test::TempHome home;
    shell::SetFolderPicker({});
    EXPECT_EQ(shell::FolderPickerStart(), home.Home());

    QString answer = home.MakeFolder(QStringLiteral("Work/Plans"));
    shell::SetFolderPicker([&](const QString&) { return answer; });
    EXPECT_EQ(shell::BrowseForFolder(nullptr, QStringLiteral("Pick")), answer);
    EXPECT_EQ(shell::FolderPickerStart(), home.Home() + QStringLiteral("/Work/Plans"));

    // A cancelled choice changes nothing; a folder gone since is not offered.
    answer.clear();
    shell::BrowseForFolder(nullptr, QStringLiteral("Pick"));
    EXPECT_EQ(shell::FolderPickerStart(), home.Home() + QStringLiteral("/Work/Plans"));
    QDir(home.Home() + QStringLiteral("/Work")).removeRecursively();
    EXPECT_EQ(shell::FolderPickerStart(), home.Home());
    shell::SetFolderPicker({});
}

}  // namespace
}  // namespace bv
