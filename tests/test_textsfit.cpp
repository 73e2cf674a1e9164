// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window fits its control whole: the windows keep their
// fixed layouts, so the faces standing in for the ones they were designed
// with, and the sizes, must leave no caption, label or tip cut off.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <ostream>

#include "contextmenu/dialoglocked.h"
#include "platform/translations.h"
#include "platform/widgets/dialogsupport.h"
#include "platform/widgets/windowfonts.h"
#include "security/dialogs/frmchangepassword.h"
#include "security/dialogs/frmlogin.h"
#include "security/dialogs/frmlogin2.h"
#include "security/dialogs/frmlogin3.h"
#include "startup/state.h"
#include "tests/support/sqlitefile.h"
#include "tests/textfit.h"
#include "tests/uifixture.h"
#include "ui/dialogemail.h"

namespace bv {
namespace {

const QString kLongName = QStringLiteral(
    "Scanned letters from the tax office, the bank and the insurance company, 2019 to 2024");

const QString kDeepFolder = QStringLiteral(
    "Projects/2024/Clients/Acme Corporation Limited/Contracts and Agreements/Signed/Scans");

class TextsFitTest : public test::UiTest {
protected:
    TextsFitTest() {
        AddFolder(1, QStringLiteral("Holiday photos"));
        AddFolder(2, QStringLiteral("Letters to the bank"), 1);
        AddFolder(3, QStringLiteral("Tax 2024"));
        AddFolder(4, kLongName);
        deepFolder = AddFolder(5, kDeepFolder);
    }
    ~TextsFitTest() override { dialog.reset(); }

public:
    // The scenes of the table below open their windows through these.
    QString Documents() const { return home.Documents(); }
    // A window other than the main one, shown and kept for the test.
    QWidget* Show(QWidget* window) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.reset(window);
        window->show();
        QApplication::processEvents();
        return window;
    }
    QWidget* MainWindow(int selectedRow) {
        Open();
        if (selectedRow >= 0) Select(selectedRow);
        return form.get();
    }

protected:
    static void MoveOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // Each picture button's tip, shown in the tip box as the pointer moves
    // over the button, fits the box.
    void ExpectEveryButtonTipFits() {
        auto* tip = Find<QTextEdit>("TextTip");
        for (const char* button : {"ImageOpen", "ImageB", "ImageU", "ImageAdd", "ImageRemove",
                                   "ImageHideAll", "ImageUnhideAll"}) {
            SCOPED_TRACE(button);
            MoveOver(Find<QWidget>("ClientArea"));
            MoveOver(Find<QWidget>(button));
            ASSERT_FALSE(tip->toPlainText().isEmpty());
            EXPECT_EQ(test::TextsThatDoNotFit(tip->parentWidget())
                          .filter(QStringLiteral("TextTip "))
                          .join(QLatin1Char('\n')),
                      QString());
        }
    }

    std::unique_ptr<QWidget> dialog;
    QString deepFolder;
};

struct Scene {
    const char* name;
    std::function<QWidget*(TextsFitTest&)> open;
};

const Scene kScenes[] = {
    {"MainWindowWithAVisibleFolder", [](TextsFitTest& t) { return t.MainWindow(0); }},
    {"MainWindowWithAHiddenFolder", [](TextsFitTest& t) { return t.MainWindow(1); }},
    {"MainWindowWithADeepFolder", [](TextsFitTest& t) { return t.MainWindow(4); }},
    {"MainWindowWithAnEmptyList",
     [](TextsFitTest& t) {
         test::RunSql(DatabasePath(), "delete from TBMAIN");
         return t.MainWindow(-1);
     }},
    {"Login",
     [](TextsFitTest& t) { return t.Show(new frmLogin(TestLocation(), [](const Session&) {})); }},
    {"HideRequestLogin",
     [](TextsFitTest& t) { return t.Show(new frmLogin2(TestLocation(), [](const Session&) {})); }},
    {"BackupFileLogin", [](TextsFitTest& t) { return t.Show(new frmLogin3(DatabasePath())); }},
    {"ChangePassword",
     [](TextsFitTest& t) {
         static Session session;  // outlives the dialog
         return t.Show(new frmChangePassword(session));
     }},
    {"CustomerSupport", [](TextsFitTest& t) { return t.Show(new DialogEmail(nullptr)); }},
    {"HideRequestDone",
     [](TextsFitTest& t) {
         QWidget* shown = t.Show(
             new DialogLocked(t.Documents() + QStringLiteral("/Holiday photos"), TestLocation()));
         // What its load writes there: the folder just hidden.
         shown->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))
             ->setPlainText(t.Documents() + QStringLiteral("/Holiday photos"));
         return shown;
     }},
};

void PrintTo(const Scene& scene, std::ostream* os) {
    *os << scene.name;
}

class WindowTextsFit : public TextsFitTest, public ::testing::WithParamInterface<Scene> {};

TEST_P(WindowTextsFit, EveryTextAndTheCaptionFitWhole) {
    QWidget* window = GetParam().open(*this);
    ASSERT_TRUE(window);
    EXPECT_EQ(test::TextsThatDoNotFit(window).join(QLatin1Char('\n')), QString());
    EXPECT_GE(window->width(), CaptionFitWidth(window)) << window->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsFit, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// The same windows in each shipped language: a translated text is often
// longer than the English one, and the window must still show it whole.
struct Language {
    const char* name;
    QLocale::Language language;
};

const Language kLanguages[] = {
    {"German", QLocale::German}, {"French", QLocale::French}, {"Spanish", QLocale::Spanish}};

class TranslatedTextsFit : public TextsFitTest {
protected:
    void Speak(const Language& language) {
        const QLocale locale(language.language);
        const QString catalog = QStringLiteral(BV_CATALOGS "/brackenvale_%1.qm")
                                    .arg(QLocale::languageToCode(language.language));
        ASSERT_TRUE(QFile::exists(catalog)) << catalog.toStdString();
        SetTranslationsFolder(QStringLiteral(BV_CATALOGS));
        ASSERT_GE(LoadTranslations(locale), 1);
    }
    ~TranslatedTextsFit() override {
        dialog.reset();
        form.reset();
        UnloadTranslations();
        SetTranslationsFolder(QString());
    }
};

void PrintTo(const Language& language, std::ostream* os) {
    *os << language.name;
}

class TranslatedWindowTextsFit : public TranslatedTextsFit,
                                 public ::testing::WithParamInterface<std::tuple<Language, Scene>> {
};

TEST_P(TranslatedWindowTextsFit, EveryTextAndTheCaptionFitWhole) {
    ASSERT_NO_FATAL_FAILURE(Speak(std::get<0>(GetParam())));
    QWidget* window = std::get<1>(GetParam()).open(*this);
    ASSERT_TRUE(window);
    EXPECT_EQ(test::TextsThatDoNotFit(window).join(QLatin1Char('\n')), QString());
    EXPECT_GE(window->width(), CaptionFitWidth(window)) << window->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, TranslatedWindowTextsFit,
                         ::testing::Combine(::testing::ValuesIn(kLanguages),
                                            ::testing::ValuesIn(kScenes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// The tip box shows each button's tip whole, one line or two as its place
// allows, and the clock between tips. A name too long for the tip is
// shortened in its middle, and the whole tip is the box's tooltip.
TEST_F(TextsFitTest, EveryButtonTipAndTheClockFitTheTipBox) {
    for (int row : {0, 1, 3}) {
        MainWindow(row);
        auto* tip = Find<QTextEdit>("TextTip");
        ExpectEveryButtonTipFits();
        MoveOver(Find<QWidget>("ClientArea"));
        MoveOver(Find<QWidget>("ImageRemove"));
        const QString removeTip = QStringLiteral("Remove the selected folder '") +
                                  form->SelectedName() +
                                  QStringLiteral("' from private folders list.");
        if (row == 3) {
            EXPECT_EQ(tip->toolTip(), removeTip);
            EXPECT_TRUE(tip->toPlainText().contains(QChar(0x2026)))
                << tip->toPlainText().toStdString();
        } else {
            EXPECT_EQ(tip->toPlainText(), removeTip);
            EXPECT_EQ(tip->toolTip(), QString());
        }
        MoveOver(Find<QWidget>("ClientArea"));
        EXPECT_EQ(tip->toolTip(), QString());
        tip->setPlainText(GeneralDateTime(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58))));
        EXPECT_EQ(test::TextsThatDoNotFit(form.get())
                      .filter(QStringLiteral("TextTip "))
                      .join(QLatin1Char('\n')),
                  QString());
    }
}

class TranslatedTipsFit : public TranslatedTextsFit,
                          public ::testing::WithParamInterface<Language> {};

TEST_P(TranslatedTipsFit, EveryButtonTipFitsTheTipBox) {
    ASSERT_NO_FATAL_FAILURE(Speak(GetParam()));
    for (int row : {0, 1, 3}) {
        SCOPED_TRACE(row);
        MainWindow(row);
        ExpectEveryButtonTipFits();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTipsFit, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// The recovery tip on the empty list breaks its lines itself: in each
// language every one of them fits the box whole, so none is broken again
// in the middle of a menu's name or its arrow.
TEST_P(TranslatedTipsFit, TheRecoveryTipBreaksOnlyWhereItsTextDoes) {
    ASSERT_NO_FATAL_FAILURE(Speak(GetParam()));
    test::RunSql(DatabasePath(), "delete from TBMAIN");
    MainWindow(-1);
    auto* tip = Find<QTextEdit>("TextTipLocker");
    ASSERT_TRUE(tip->isVisible());
    for (QTextBlock line = tip->document()->begin(); line.isValid(); line = line.next())
        EXPECT_LE(line.layout()->lineCount(), 1) << line.text().toStdString();
}

// A parent path too long for the lines of its box keeps its start and its
// end, and the whole path is the box's tooltip.
TEST_F(TextsFitTest, ALongPathIsShortenedInItsMiddle) {
    MainWindow(4);
    auto* path = Find<QPlainTextEdit>("TextPath");
    const QString parent = deepFolder.left(deepFolder.lastIndexOf(QLatin1Char('/')) + 1);
    EXPECT_EQ(path->toolTip(), parent);
    EXPECT_TRUE(path->toPlainText().contains(QChar(0x2026))) << path->toPlainText().toStdString();
    EXPECT_TRUE(path->toPlainText().startsWith(home.Home().left(4)));
    EXPECT_TRUE(path->toPlainText().endsWith(QStringLiteral("Signed/")));
    Select(0);
    EXPECT_EQ(path->toPlainText(), home.Home() + QLatin1Char('/'));
    EXPECT_EQ(path->toolTip(), QString());
}

// The faces the layouts were made for are answered by installed faces of
// near their widths, and the windows ask for them by the design names.
TEST_F(TextsFitTest, TheDesignFacesResolveToTheirInstalledStandIns) {
    for (const char* face : {"Liberation Sans", "DejaVu Sans"})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(face)))
            GTEST_SKIP() << face << " is not installed (fonts-liberation, fonts-dejavu-core)";
    const struct {
        const char* design;
        const char* installed;
    } kFaces[] = {{"Tahoma", "Liberation Sans"},
                  {"Arial", "Liberation Sans"},
                  {"MS Sans Serif", "DejaVu Sans"}};
    // Sized in the layouts' pixels, whatever the desktop's dots to the inch.
    EXPECT_EQ(WindowFont("Tahoma", 9.75, true).pixelSize(), 13);
    EXPECT_EQ(WindowFont("MS Sans Serif", 8.25, false).pixelSize(), 11);
    for (const auto& face : kFaces) {
        for (bool bold : {false, true})
            EXPECT_EQ(QFontInfo(WindowFont(face.design, 9.75, bold)).family(),
                      QString::fromLatin1(face.installed))
                << face.design;
    }
    MainWindow(0);
    EXPECT_EQ(QFontInfo(Find<QWidget>("Label7")->font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(Find<QWidget>("TextStatus")->font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(Find<QWidget>("ImageAdd")->font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(Find<QWidget>("TextTip")->font()).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(Grid()->font()).family(), "DejaVu Sans");
}

}  // namespace
}  // namespace bv
