// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers every window shares: the busy pointer in particular, which must
// give the cursors back however the work ends.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>

#include "platform/widgets/dialogsupport.h"

namespace bv {
namespace {

class BusyPointerTest : public ::testing::Test {
protected:
    BusyPointerTest() : button(&window) { button.setCursor(Qt::PointingHandCursor); }

    QWidget window;
    QPushButton button;
};

TEST_F(BusyPointerTest, TheWindowAndButtonWaitWhileItLivesAndComeBackAfter) {
    {
        BusyPointer busy(&window, &button);
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(button.cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BusyPointerTest, AnExceptionInTheWorkStillRestoresTheCursors) {
    EXPECT_THROW(
        {
            BusyPointer busy(&window, &button);
            throw std::runtime_error("the work failed");
        },
        std::runtime_error);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BusyPointerTest, WithoutAButtonOnlyTheWindowWaits) {
    {
        BusyPointer busy(&window);
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BusyPointerTest, AButtonWithoutACursorOfItsOwnGetsThePointingHand) {
    QPushButton plain(&window);
    { BusyPointer busy(&window, &plain); }
    EXPECT_EQ(plain.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BusyPointerTest, AWindowsOwnCursorComesBack) {
    window.setCursor(Qt::CrossCursor);
    { BusyPointer busy(&window, &button); }
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
}

TEST_F(BusyPointerTest, AnInnerBusySpellLeavesTheOuterOneWaiting) {
    BusyPointer outer(&window, &button);
    { BusyPointer inner(&window, &button); }
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(button.cursor().shape(), Qt::WaitCursor);
}

TEST_F(BusyPointerTest, AButtonClosedDuringTheWorkIsLeftAlone) {
    auto* doomed = new QPushButton(&window);
    {
        BusyPointer busy(&window, doomed);
        delete doomed;
    }
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

// A small dialog grows to show its whole caption, and keeps a width that
// already does.
TEST(CentredDialogTest, GrowsToShowItsWholeCaption) {
    for (const char* caption : {"Master Password Setting", "Validate Password", "x"}) {
        SCOPED_TRACE(caption);
        CentredDialog dialog;
        dialog.setWindowTitle(QString::fromLatin1(caption));
        dialog.resize(60, 40);
        dialog.show();
        EXPECT_GE(dialog.width(), CaptionFitWidth(&dialog));
        EXPECT_GT(CaptionFitWidth(&dialog),
                  QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle()));
    }
    CentredDialog wide;
    wide.setWindowTitle(QStringLiteral("x"));
    wide.resize(900, 40);
    wide.show();
    EXPECT_EQ(wide.width(), 900);
}

}  // namespace
}  // namespace bv
