// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in another language: the catalog of the user's locale
// is loaded at start, English stays when there is none, and the template the
// build gathers really holds the program's texts.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/translations.h"
#include "tests/support/childentry.h"
#include "tests/uifixture.h"

#ifndef BV_TEST_CATALOGS
#error "BV_TEST_CATALOGS names the folder of the test catalogs (tests/CMakeLists.txt)"
#endif
#ifndef BV_TRANSLATION_TEMPLATE
#error "BV_TRANSLATION_TEMPLATE names the template lupdate writes"
#endif

namespace bv {
namespace {

using test::UiTest;

const char kMenuSource[] = "&File";
const char kMessageSource[] = "Please select a folder to be delete.  ";
const QString kGermanMenu = QStringLiteral("&Datei");
const QString kGermanMessage = QStringLiteral("Bitte einen Ordner zum Entfernen wählen.  ");
// The two texts in each language of the test catalogs; English is the source.
const std::map<std::string, QStringList> kShownIn = {
    {"en", {QString::fromUtf8(kMenuSource), QString::fromUtf8(kMessageSource)}},
    {"de", {kGermanMenu, kGermanMessage}},
    {"fr",
     {QStringLiteral("&Fichier"), QStringLiteral("Veuillez choisir un dossier à retirer.  ")}},
    {"es", {QStringLiteral("&Archivo"), QStringLiteral("Elija una carpeta para quitar.  ")}},
};
// Qt's own Cancel button in each language (qt6-translations-l10n).
const std::map<std::string, QString> kCancelIn = {
    {"en", QStringLiteral("Cancel")},
    {"de", QStringLiteral("Abbrechen")},
    {"fr", QStringLiteral("Annuler")},
    {"es", QStringLiteral("Cancelar")},
};

// Loads the catalogs by the locale this process was started in and prints
// the two texts as the program would show them, and a button of Qt's, one a
// line.
const test::RegisterChild shownTexts("shown-texts", [](const QStringList& args) {
    SetTranslationsFolder(args.value(0));
    LoadTranslations();
    for (const char* source : {kMenuSource, kMessageSource})
        std::printf("%s\n",
                    QCoreApplication::translate("bv::FormLocker", source).toUtf8().constData());
    // A button of Qt's own, from Qt's catalog.
    std::printf("%s\n",
                QCoreApplication::translate("QPlatformTheme", "Cancel").toUtf8().constData());
    return 0;
});

class TranslationTest : public UiTest {
protected:
    ~TranslationTest() override {
        form.reset();
        UnloadTranslations();
        SetTranslationsFolder(QString());
    }
    // The File menu's caption and the box Remove shows with nothing selected.
    std::pair<QString, QString> ShownTexts() {
        Open();
        const QString menu = Find<QMenu>("mnuFile")->title();
        boxes.calls.clear();
        form->RemoveFolder();
        EXPECT_EQ(boxes.calls.size(), 1u);
        return {menu, boxes.calls.empty() ? QString() : boxes.calls.front().text};
    }
};

TEST_F(TranslationTest, CatalogOfTheLocaleTranslatesWindowAndMessage) {
    SetTranslationsFolder(QStringLiteral(BV_TEST_CATALOGS));
    EXPECT_GE(LoadTranslations(QLocale(QLocale::German, QLocale::Germany)), 1);
    const auto [menu, message] = ShownTexts();
    EXPECT_EQ(menu, kGermanMenu);
    EXPECT_EQ(message, kGermanMessage);
}

// A sentence naming a folder is one text: the translation puts the name
// where its language wants it.
TEST_F(TranslationTest, TheTranslationPlacesTheFolderName) {
    AddFolder(1, QStringLiteral("Keep"));
    SetTranslationsFolder(QStringLiteral(BV_TEST_CATALOGS));
    EXPECT_GE(LoadTranslations(QLocale(QLocale::German, QLocale::Germany)), 1);
    FormLocker& f = Open();
    boxes.answers = {MsgAnswer::No};
    f.RemoveFolder();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral("'Keep' wirklich aus der Liste der privaten Ordner entfernen?"));
}

TEST_F(TranslationTest, WithoutCatalogTextsStayEnglish) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    struct Case {
        QString folder;
        QLocale locale;
    };
    // A language without a catalog, and German where no catalog lies.
    for (const Case& c : {Case{QStringLiteral(BV_TEST_CATALOGS), QLocale(QLocale::Italian)},
                          Case{empty.path(), QLocale(QLocale::German, QLocale::Germany)}}) {
        SetTranslationsFolder(c.folder);
        LoadTranslations(c.locale);
        const auto [menu, message] = ShownTexts();
        EXPECT_EQ(menu, QString::fromUtf8(kMenuSource)) << c.locale.name().toStdString();
        EXPECT_EQ(message, QString::fromUtf8(kMessageSource)) << c.locale.name().toStdString();
        form.reset();
    }
    // Unloading brings English back after a catalog was in use.
    SetTranslationsFolder(QStringLiteral(BV_TEST_CATALOGS));
    LoadTranslations(QLocale(QLocale::German, QLocale::Germany));
    UnloadTranslations();
    EXPECT_EQ(ShownTexts().first, QString::fromUtf8(kMenuSource));
}

// The user's languages come from the environment a process starts in, in
// the desktop's order: LANGUAGE's list first, then the locale. The first of
// them with a catalog wins; English before it, or none at all, is English.
TEST(TranslationLocale, EnvironmentChoosesTheCatalog) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> variables;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {{{"LC_ALL", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT"}}, "de"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "it_IT.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "pt:es"}, {"LANG", "pt_PT.UTF-8"}}, "es"},
        {{{"LANGUAGE", "es_MX:fr"}, {"LANG", "es_MX.UTF-8"}}, "es"},
        {{{"LANGUAGE", "it:pt"}, {"LANG", "it_IT.UTF-8"}}, "en"},
        // English put first is English, though a later language has a catalog.
        {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
    };
    ASSERT_TRUE(QFileInfo(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                          QStringLiteral("/qtbase_de.qm"))
                    .isFile())
        << "Qt's catalogs are missing (qt6-translations-l10n)";
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(v));
        std::string named;
        for (const auto& [variable, value] : c.variables) {
            env.insert(QString::fromLatin1(variable), QString::fromLatin1(value));
            named += std::string(variable) + "=" + value + " ";
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("shown-texts"),
                     QStringLiteral(BV_TEST_CATALOGS)});
        ASSERT_TRUE(child.waitForFinished(60000)) << named;
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3) << named;
        EXPECT_EQ(lines.mid(0, 2), kShownIn.at(c.shown)) << named << "should show " << c.shown;
        // Qt's dialogs in the same language.
        EXPECT_EQ(lines[2], kCancelIn.at(c.shown)) << named;
    }
}

// Texts of every kind, trailing blanks and line breaks kept, under the
// context the program asks them in.
TEST(TranslationTemplate, HoldsTheProgramsTexts) {
    QFile file(QStringLiteral(BV_TRANSLATION_TEMPLATE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << BV_TRANSLATION_TEMPLATE;
    const QString ts = QString::fromUtf8(file.readAll());
    for (const char* expected : {
             "<name>bv::FormLocker</name>",
             "<source>Please select a folder to be delete.  </source>",  // message box
             "<source>Hide All</source>",                                // button caption
             "<source>&amp;File</source>",                               // menu
             "<source>Remove the Selected Folder from Private Folders List   </source>",
             "<source> Customer Support</source>",      // dialog caption
             "<source>Held open by:</source>",          // logic library
             "<source> Login to Brackenvale</source>",  // window title
             "<source>Cancel</source>",                 // shared button
             "<name>bv::main</name>",                   // the program's --help
             "<source>Usage: brackenvale\n",
             "<name>bv::integrate</name>",  // the file-manager entries' command
             "<source>Thunar: added two actions to %1</source>",
         })
        EXPECT_TRUE(ts.contains(QString::fromUtf8(expected))) << expected;
    // Names the program works by are no texts to translate.
    for (const char* absent : {"<source>mnuFile</source>", "<source>TBMAIN</source>",
                               "<source>Backup6271395048</source>"})
        EXPECT_FALSE(ts.contains(QString::fromUtf8(absent))) << absent;
}

}  // namespace
}  // namespace bv
