// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "platform/error.h"
#include "platform/shell.h"
#include "platform/widgets/help.h"
#include "platform/widgets/helpwindow.h"
#include "security/dialogs/frmchangepassword.h"
#include "security/dialogs/frmlogin.h"
#include "security/dialogs/frmlogin2.h"
#include "security/dialogs/frmlogin3.h"
#include "startup/state.h"
#include "tests/uifixture.h"
#include "ui/dialogemail.h"

namespace bv {
namespace {

using test::HomeTest;
using test::UiTest;

const QString kOverview = QStringLiteral("GlimmerdockOverView.htm");
const QString kOverviewTitle = QStringLiteral("Welcome to Brackenvale");

std::vector<HelpWindow*> HelpWindows() {
    std::vector<HelpWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w)) found.push_back(help);
    return found;
}

// The contents entries, depth first, once the engine has read them.
std::vector<QHelpContentItem*> ContentsOf(HelpWindow& window) {
    QHelpContentModel* model = window.Engine()->contentModel();
    // As long as a busy machine takes; the limit only ends a hang.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !model->isCreatingContents() && model->rowCount() > 0; }, 120000));
    std::vector<QHelpContentItem*> items;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex at = model->index(row, 0, parent);
            items.push_back(model->contentItemAt(at));
            walk(at);
        }
    };
    walk(QModelIndex());
    return items;
}

class HelpTest : public HomeTest {
protected:
    ~HelpTest() override {
        delete owner;
        help::SetHelpFile(QString());
    }
    QWidget* owner = new QWidget;
};

TEST_F(HelpTest, TheOverviewOpensInAHelpWindowOfTheOwner) {
    QWidget* shown = help::DisplayTopic(owner, help::Topic(kOverview));
    ASSERT_NE(shown, nullptr);
    auto* window = qobject_cast<HelpWindow*>(shown);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), owner);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser()->documentTitle(), kOverviewTitle);
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("47251")));

    // A second topic reuses the window.
    EXPECT_EQ(help::DisplayTopic(owner, help::Topic(QStringLiteral("Recovery.htm"))), shown);
    EXPECT_EQ(HelpWindows().size(), 1u);
    EXPECT_EQ(window->Browser()->documentTitle(),
              QStringLiteral("Getting hidden folders back (recovery)"));

    // Back and forward walk the pages seen.
    window->findChild<QAction*>(QStringLiteral("HelpBack"))->trigger();
    EXPECT_EQ(window->Browser()->documentTitle(), kOverviewTitle);
    window->findChild<QAction*>(QStringLiteral("HelpForward"))->trigger();
    EXPECT_EQ(window->Browser()->documentTitle(),
              QStringLiteral("Getting hidden folders back (recovery)"));
    ContentsOf(*window);
    window->findChild<QAction*>(QStringLiteral("HelpHome"))->trigger();
    EXPECT_EQ(window->Browser()->documentTitle(), kOverviewTitle);

    // The engine's working files are nowhere near the program.
    const QStringList beside =
        QDir(shell::ProgramFolder())
            .entryList({QStringLiteral("*.qhc"), QStringLiteral(".help*")},
                       QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(beside.isEmpty()) << beside.join(QLatin1Char(' ')).toStdString();
    const QFileInfo collection(window->Engine()->collectionFile());
    EXPECT_TRUE(collection.absoluteFilePath().startsWith(QDir::tempPath() + QLatin1Char('/')));
    EXPECT_EQ(QFileInfo(collection.absolutePath()).permissions() & 0x0077, 0)
        << "the working folder is the user's alone";

    delete owner;  // the help window goes with its owner
    owner = nullptr;
    EXPECT_TRUE(HelpWindows().empty());
}

// A help window is looked at and put away: Escape and Ctrl+W close it,
// whichever of its parts has the focus.
// The help opens in the first of the user's languages that has its help
// file beside the program, in English where none has or English comes first.
TEST_F(HelpTest, TheHelpFileFollowsTheUsersLanguages) {
    const QString both = home.Home() + QStringLiteral("/languages");
    for (const char* name : {"help", "help_de", "help_fr", "help_es", "help_pt_BR"})
        home.MakeFile(QStringLiteral("languages/%1.qch").arg(QLatin1String(name)));
    const QString english = home.Home() + QStringLiteral("/english");
    home.MakeFile(QStringLiteral("english/help.qch"));
    struct Case {
        QString folder;
        QStringList languages;
        const char* file;
    };
    for (const Case& c : {
             Case{both, {QStringLiteral("de-DE"), QStringLiteral("de")}, "help_de.qch"},
             Case{both, {QStringLiteral("fr-CA"), QStringLiteral("de")}, "help_fr.qch"},
             Case{both, {QStringLiteral("pt"), QStringLiteral("es")}, "help_es.qch"},
             Case{both, {QStringLiteral("pt-BR"), QStringLiteral("es")}, "help_pt_BR.qch"},
             Case{both, {QStringLiteral("it-IT"), QStringLiteral("fr")}, "help_fr.qch"},
             Case{both, {QStringLiteral("en-GB"), QStringLiteral("de")}, "help.qch"},
             Case{both, {QStringLiteral("it-IT")}, "help.qch"},
             Case{both, {}, "help.qch"},
             Case{english, {QStringLiteral("de-DE"), QStringLiteral("de")}, "help.qch"},
         }) {
        EXPECT_EQ(help::HelpFileIn(c.folder, c.languages),
                  c.folder + QLatin1Char('/') + QLatin1String(c.file))
            << c.languages.join(QLatin1Char(':')).toStdString();
    }
}

TEST_F(HelpTest, EscapeAndCtrlWCloseTheHelpWindow) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } kKeys[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier},
    };
    for (const auto& k : kKeys) {
        for (bool inContents : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (inContents ? " in the contents" : " on a page"));
            QPointer<HelpWindow> window = qobject_cast<HelpWindow*>(help::DisplayContents(owner));
            ASSERT_NE(window, nullptr);
            // The keys are the window's own: they work while it is the active one.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QWidget* at = inContents ? static_cast<QWidget*>(window->Engine()->contentWidget())
                                     : window->Browser();
            QTest::keyClick(at, k.key, k.modifiers);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(window.isNull());
            EXPECT_TRUE(HelpWindows().empty());
        }
    }
    EXPECT_TRUE(boxes.calls.empty());
}

// The contents are wide enough for every title: none is cut short.
TEST_F(HelpTest, EveryTitleInTheContentsShowsWhole) {
    auto* window = static_cast<HelpWindow*>(help::DisplayTopic(owner, help::Topic(kOverview)));
    ASSERT_NE(window, nullptr);
    const std::vector<QHelpContentItem*> items = ContentsOf(*window);
    QHelpContentWidget* contents = window->Engine()->contentWidget();
    // The contents are fitted once the view has its rows, after the model's
    // signal: waited for, not timed.
    const auto widest = [&] {
        int needed = 0;
        for (QHelpContentItem* item : items) {
            const QModelIndex entry = contents->indexOf(item->url());
            if (entry.isValid())
                needed = std::max(needed, contents->visualRect(entry).left() +
                                              contents->sizeHintForIndex(entry).width());
        }
        return needed;
    };
    (void)QTest::qWaitFor([&] { return widest() <= contents->viewport()->width(); }, 120000);
    const int room = contents->viewport()->width();
    for (QHelpContentItem* item : items) {
        const QModelIndex entry = contents->indexOf(item->url());
        ASSERT_TRUE(entry.isValid());
        const int needed =
            contents->visualRect(entry).left() + contents->sizeHintForIndex(entry).width();
        EXPECT_LE(needed, room) << item->title().toStdString();
    }
}

TEST_F(HelpTest, AFileOrPageThatCannotBeOpenedGivesNoWindow) {
    const QString garbage = home.MakeFile(QStringLiteral("garbage.qch"), "not a help file");
    const struct {
        const char* what;
        QString topic;
    } cases[] = {
        {"missing file", home.Home() + QStringLiteral("/none.qch::/") + kOverview},
        {"not a help file", garbage + QStringLiteral("::/") + kOverview},
        {"a folder", home.Home() + QStringLiteral("::/") + kOverview},
        {"missing page", help::Topic(QStringLiteral("NoSuchPage.htm"))},
        {"no page", help::Topic(QString())},
        {"no separator", help::HelpFilePath()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(help::DisplayTopic(owner, c.topic), nullptr) << c.what;
        EXPECT_TRUE(HelpWindows().empty()) << c.what;
    }
    EXPECT_TRUE(boxes.calls.empty());

    // An open window keeps its page when asked for one the file lacks.
    QWidget* shown = help::DisplayTopic(owner, help::Topic(kOverview));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(help::DisplayTopic(owner, help::Topic(QStringLiteral("NoSuchPage.htm"))), nullptr);
    EXPECT_EQ(static_cast<HelpWindow*>(shown)->Browser()->documentTitle(), kOverviewTitle);
}

// Every page is in the contents, a click on each entry loads a page with its title, and
// every link of the pages' own leads to a page or file of the help file.
TEST_F(HelpTest, EveryPageIsReachableAndNoLinkIsBroken) {
    auto* window = static_cast<HelpWindow*>(help::DisplayTopic(owner, help::Topic(kOverview)));
    ASSERT_NE(window, nullptr);
    QHelpEngine& engine = *window->Engine();
    const QString space = QHelpEngineCore::namespaceName(help::HelpFilePath());

    // Each entry as a click on it opens it.
    QHelpContentWidget* contents = engine.contentWidget();
    QStringList listed;
    for (QHelpContentItem* item : ContentsOf(*window)) {
        const QModelIndex entry = contents->indexOf(item->url());
        ASSERT_TRUE(entry.isValid()) << item->url().toString().toStdString();
        Q_EMIT contents->clicked(entry);
        EXPECT_EQ(window->Browser()->documentTitle(), item->title()) << item->url().toString();
        EXPECT_FALSE(item->title().isEmpty());
        listed << item->url().path();
    }
    const QList<QUrl> pages = engine.files(space, QString(), QStringLiteral("htm"));
    EXPECT_GE(pages.size(), 8);
    for (const QUrl& page : pages)
        EXPECT_TRUE(listed.contains(page.path()))
            << "not in the contents: " << page.toString().toStdString();

    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    for (const QUrl& page : pages) {
        const QString html = QString::fromUtf8(engine.fileData(page));
        EXPECT_FALSE(html.isEmpty()) << page.toString().toStdString();
        for (const auto& match : reference.globalMatch(html)) {
            const QUrl link(match.captured(1));
            if (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("mailto"))
                continue;
            QUrl target = page.resolved(link);
            target.setFragment(QString());
            EXPECT_FALSE(engine.fileData(target).isEmpty())
                << page.toString().toStdString() << " -> " << match.captured(1).toStdString();
        }
    }
}

TEST_F(UiTest, HowToOpensTheOverviewInTheMainWindowsHelp) {
    FormLocker& f = Open();
    f.ShowHowTo();
    auto* window = f.findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser()->documentTitle(), kOverviewTitle);
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(UiTest, HowToWithoutTheHelpFileSaysSoAndNothingElse) {
    help::SetHelpFile(home.Home() + QStringLiteral("/help.qch"));
    FormLocker& f = Open();
    f.ShowHowTo();
    help::SetHelpFile(QString());
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Can not open help file !"));
    EXPECT_EQ(boxes.calls[0].title, ApplicationTitle());
    EXPECT_EQ(boxes.calls[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::None);
    EXPECT_TRUE(HelpWindows().empty());
}

// The help window needs a private working folder; without one the label
// reports the error under its own number.
TEST_F(UiTest, HowToReportsOtherErrorsWithItsNumber) {
    FormLocker& f = Open();
    const QByteArray saved = qgetenv("TMPDIR");
    const QString places[] = {
        home.MakeFile(QStringLiteral("not-a-folder")),    // a file in the folder's place
        home.Home() + QStringLiteral("/no/such/folder"),  // none at all
    };
    for (const QString& place : places) {
        boxes.calls.clear();
        qputenv("TMPDIR", place.toLocal8Bit());
        f.ShowHowTo();
        if (saved.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", saved);
        ASSERT_EQ(boxes.calls.size(), 1u) << place;
        EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 21"))) << boxes.calls[0].text;
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(HelpWindows().empty());
    }
}

// The help pages ship with the program: Contents opens them in the window's
// own help at the top of their contents, and only the web site goes to the
// desktop.
TEST_F(UiTest, ContentsOpensTheLocalHelpAndWebItsLink) {
    QStringList opened;
    shell::SetOpener([&](const QString& link) { opened << link; });
    FormLocker& f = Open();
    f.ShowContents();
    auto* window = f.findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser()->documentTitle(), kOverviewTitle);
    EXPECT_EQ(window->focusWidget(), window->Engine()->contentWidget());
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();

    f.ShowWeb();
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://brackenvale.sourceforge.io/")});
    EXPECT_TRUE(boxes.calls.empty());
}

// F1 in each window of the program opens that window's help at the top of
// its contents, whichever control has the focus; the main window's F1 is
// its Contents entry.
TEST_F(UiTest, F1InEveryWindowOpensItsHelpAtTheContents) {
    help::InstallHelpKey();
    static Session changing;  // outlives the change-password dialog
    changing.location = TestLocation();
    const struct {
        const char* name;
        std::function<QWidget*()> open;
    } kWindows[] = {
        {"main window", [this]() -> QWidget* { return &Open(); }},
        {"login", []() -> QWidget* { return new frmLogin(TestLocation(), [](const Session&) {}); }},
        {"hide request's login",
         []() -> QWidget* { return new frmLogin2(TestLocation(), [](const Session&) {}); }},
        {"backup file's login", []() -> QWidget* { return new frmLogin3(DatabasePath()); }},
        {"change of password", []() -> QWidget* { return new frmChangePassword(changing); }},
        {"customer support", []() -> QWidget* { return new DialogEmail(nullptr); }},
    };
    for (const auto& w : kWindows) {
        SCOPED_TRACE(w.name);
        QPointer<QWidget> window = w.open();
        window->show();
        QApplication::processEvents();
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window.data();
        QTest::keyClick(focus, Qt::Key_F1);
        auto* help = window->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->Browser()->documentTitle(), kOverviewTitle);
        EXPECT_EQ(help->focusWidget(), help->Engine()->contentWidget());

        // F1 again, in the help window on another page, goes back to the top.
        help->ShowPage(QStringLiteral("Recovery.htm"));
        QTest::keyClick(help->Browser(), Qt::Key_F1);
        EXPECT_EQ(help->Browser()->documentTitle(), kOverviewTitle);
        EXPECT_EQ(HelpWindows().size(), 1u);
        if (window != form.get()) delete window.data();
        form.reset();
        EXPECT_TRUE(HelpWindows().empty());
    }
    EXPECT_TRUE(boxes.calls.empty());
}

// Without the help file, Contents and F1 say so as the label does.
TEST_F(UiTest, ContentsAndF1WithoutTheHelpFileSaySo) {
    help::InstallHelpKey();
    help::SetHelpFile(home.Home() + QStringLiteral("/help.qch"));
    FormLocker& f = Open();
    f.ShowContents();
    frmLogin login(TestLocation(), [](const Session&) {});
    login.show();
    QTest::keyClick(&login, Qt::Key_F1);
    help::SetHelpFile(QString());
    ASSERT_EQ(boxes.calls.size(), 2u);
    for (const auto& box : boxes.calls) {
        EXPECT_EQ(box.text, QStringLiteral("Can not open help file !"));
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_EQ(box.icon, MsgIcon::None);
    }
    EXPECT_TRUE(HelpWindows().empty());
}

// A link with no handler for it says so, with the link and the reason.
TEST_F(UiTest, ALinkTheDesktopCannotOpenIsReported) {
    shell::SetOpener([](const QString&) {
        throw RuntimeError(5, QStringLiteral("No program is set up on this desktop to open it."));
    });
    FormLocker& f = Open();
    f.ShowWeb();
    shell::SetOpener({});
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(
        boxes.calls[0].text,
        QStringLiteral("The page could not be opened:\r\n\r\nhttps://brackenvale.sourceforge.io/"
                       "\r\n\r\nNo program is set up on this desktop to open it."));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
}

TEST_F(UiTest, TheSupportDialogCopiesTheAddressAndStaysLoaded) {
    FormLocker& f = Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    DialogEmail* seen = nullptr;
    QRect placed;
    QTimer::singleShot(0, [&] {
        seen = f.findChild<DialogEmail*>();
        ASSERT_NE(seen, nullptr);
        placed = seen->frameGeometry();
        auto* copy = seen->findChild<QPushButton*>(QStringLiteral("OKButton"));
        QTest::mouseClick(copy, Qt::LeftButton);
        QTest::mouseClick(copy, Qt::LeftButton);
        EXPECT_TRUE(seen->isVisible());  // copying leaves it open
        QTest::mouseClick(seen->findChild<QPushButton*>(QStringLiteral("CancelButton")),
                          Qt::LeftButton);
    });
    f.ShowEmail();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->windowTitle(), QStringLiteral(" Customer Support"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), support::EmailAddress);
    EXPECT_FALSE(seen->isVisible());
    const QRect main = f.frameGeometry();
    EXPECT_EQ(placed.left(), main.left() + (main.width() - placed.width()) / 2);
    EXPECT_EQ(placed.top(), main.top() + 100);  // 1500 twips
    EXPECT_EQ(seen->size(), QSize(400, 173));   // 6000 x 2595 twips

    // The next showing is the same dialog.
    QTimer::singleShot(0, [&] { f.findChild<DialogEmail*>()->hide(); });
    f.ShowEmail();
    EXPECT_EQ(f.findChildren<DialogEmail*>().size(), 1);
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(UiTest, AboutRebuildsTheGridAndKeepsTheDetails) {
    AddFolder(1, QStringLiteral("First"));
    AddFolder(2, QStringLiteral("Second"));
    FormLocker& f = Open();
    Select(1);
    AddFolder(3, QStringLiteral("Third"));  // behind the window's back
    f.ShowAbout();
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Text("TextFolder"), QStringLiteral("Second"));

    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Kestrane"));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.calls[0].buttons, MsgButtons::OK);
    EXPECT_EQ(
        boxes.calls[0].text,
        QStringLiteral("Free Brackenvale  12.03\r\n"
                       "\r\n"
                       "Keeps your private folders out of sight, behind one master password.\r\n"
                       "\r\n"
                       "Free software under the GNU General Public License, version 3 or "
                       "later.\r\n"
                       "Source code: https://brackenvale.sourceforge.io/\r\n"
                       "\r\n"
                       "===========================================\r\n"
                       "\r\n"
                       "Customer Support:\r\n"
                       "\r\n"
                       "E-mail:  brackenvale-support@lists.sourceforge.net\r\n"
                       "Web site:  https://brackenvale.sourceforge.io/\r\n"
                       "Telephone:  +44 20 7946 0321"));
}

// Help changes nothing, so it answers also while a command runs: the help
// window, the links and the About box (which then leaves the grid alone).
TEST_F(UiTest, HelpAndAboutAnswerWhileACommandRuns) {
    AddFolder(1, QStringLiteral("First"));
    QStringList opened;
    shell::SetOpener([&](const QString& link) { opened << link; });
    FormLocker& f = Open();
    int rowsDuring = -1;
    bool busy = false;
    // Runs at the first events Hide All lets through, before its move.
    QTimer::singleShot(0, &f, [&] {
        busy = f.Busy();
        AddFolder(2, QStringLiteral("Second"));  // behind the window's back
        f.ShowHowTo();
        f.ShowContents();
        f.ShowWeb();
        f.ShowAbout();
        rowsDuring = Grid()->Rows();
    });
    f.HideAll();
    EXPECT_TRUE(busy);
    ASSERT_NE(f.findChild<HelpWindow*>(), nullptr);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(rowsDuring, 1);
    ASSERT_FALSE(boxes.calls.empty());
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Kestrane"));
}

}  // namespace
}  // namespace bv
