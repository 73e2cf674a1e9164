// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the program ships is whole: each catalog kept beside the
// sources holds every text of the template the build gathers, translated,
// with its placeholders; each translated help has every page and was built.
// The check itself is tried on small broken catalogs and help folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/catalogcheck.h"

#ifndef BV_SOURCE_DIR
#error "BV_SOURCE_DIR names the source tree (tests/CMakeLists.txt)"
#endif

namespace bv::test {
namespace {

// Both roots come from BV_SOURCE_DIR, so the shipped tests read the catalogs and help kept in the
// source tree.
const QString kCatalogs = QStringLiteral(BV_SOURCE_DIR "/resources/translations");
const QString kHelp = QStringLiteral(BV_SOURCE_DIR "/resources/help");

// Parent folders are made first because QFile::open does not create them. Write returns void
// because ASSERT_TRUE needs a void function; a failure ends Write but is still recorded for the
// test.
void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// Joining with newlines prints one fault per line when an expectation fails.
std::string Lines(const QStringList& faults) {
    return faults.join(QLatin1Char('\n')).toStdString();
}

TEST(ShippedLanguages, EachCatalogHoldsEveryTextOfTheTemplate) {
    // The template is checked first, so that a missing template stops the test with its path
    // printed.
    ASSERT_TRUE(QFileInfo(QStringLiteral(BV_TRANSLATION_TEMPLATE)).isFile())
        << BV_TRANSLATION_TEMPLATE;
    // If ShippedCatalogs finds no catalog, the loop does not run and the test passes.
    for (const QString& catalog : ShippedCatalogs(kCatalogs)) {
        const QStringList faults = CatalogFaults(QStringLiteral(BV_TRANSLATION_TEMPLATE), catalog);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
    }
}

TEST(ShippedLanguages, EachHelpHasEveryPageAndIsBuilt) {
    for (const QString& language : HelpLanguages(kHelp)) {
        // The third argument is the folder where the built help is looked for. The CatalogCheck
        // test below passes its built folder there and expects "help_de.qch: was not built" when
        // the file is absent.
        const QStringList faults = HelpFaults(kHelp, language, QStringLiteral(BV_RUNTIME_DIR));
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
    }
}

// A template of six texts: two menus with their accelerators, a sentence with
// two placeholders, a word told apart by its comment, a plural, and a text
// with a carriage return, which Qt Linguist writes as an element.
const QByteArray kTemplate = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>bv::A</name>
    <message><source>&amp;File</source><translation type="unfinished"></translation></message>
    <message><source>&amp;Edit</source><translation type="unfinished"></translation></message>
    <message><source>Move %1 to %2?</source><translation type="unfinished"></translation></message>
    <message><source>Open</source><comment>verb</comment><translation type="unfinished"></translation></message>
    <message numerus="yes"><source>%n folder(s) hidden</source><translation type="unfinished"><numerusform></numerusform></translation></message>
    <message><source>Line<byte value="xd"/>
end</source><translation type="unfinished"></translation></message>
</context>
</TS>
)";

// The German catalog translates all six template texts and keeps one vanished entry. The whole
// case expects no faults, so a vanished "Long gone" is not reported, unlike the plain "Gone" added
// in the old text case.
const QByteArray kGerman = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>bv::A</name>
    <message><source>&amp;File</source><translation>&amp;Datei</translation></message>
    <message><source>&amp;Edit</source><translation>&amp;Bearbeiten</translation></message>
    <message><source>Move %1 to %2?</source><translation>%1 nach %2 verschieben?</translation></message>
    <message><source>Open</source><comment>verb</comment><translation>Öffnen</translation></message>
    <message numerus="yes"><source>%n folder(s) hidden</source><translation><numerusform>Ein Ordner versteckt</numerusform><numerusform>%n Ordner versteckt</numerusform></translation></message>
    <message><source>Line<byte value="xd"/>
end</source><translation>Zeile<byte value="xd"/>
Ende</translation></message>
    <message><source>Long gone</source><translation type="vanished">Längst fort</translation></message>
</context>
</TS>
)";

// Each case makes one byte replacement in the whole German catalog and expects exactly one fault
// line to contain the given piece.
TEST(CatalogCheck, NamesEachFaultOfACatalog) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The template's file name must not be taken for a catalog, as the check after the loop
    // confirms.
    const QString templateTs = dir.filePath(QStringLiteral("brackenvale_template.ts"));
    Write(templateTs, kTemplate);
    struct Case {
        const char* what;
        QByteArray from, to;  // the change to the whole German catalog
        const char* fault;    // a piece of the line that must name it
    };
    // In the one letter for two menus case, "&Datei" takes D and "Be&dienen" takes d, and the
    // clash is still reported, so accelerators are compared without regard to case.
    const Case cases[] = {
        {"whole", "", "", nullptr},
        {"missing",
         "<message><source>Open</source><comment>verb</comment>"
         "<translation>Öffnen</translation></message>",
         "", R"(bv::A "Open" (comment "verb"): missing)"},
        {"other comment", "<comment>verb</comment>", "<comment>noun</comment>",
         R"(bv::A "Open" (comment "noun"): not in the template)"},
        {"unfinished", "<translation>&amp;Datei", "<translation type=\"unfinished\">&amp;Datei",
         R"(bv::A "&File": marked unfinished)"},
        {"empty", "&amp;Datei</translation>", "</translation>",
         R"(bv::A "&File": translation empty)"},
        {"lost placeholder", "%1 nach %2 verschieben?", "%1 verschieben?",
         R"("Move %1 to %2?": placeholder %2 missing)"},
        {"wrong placeholder", "%1 nach %2 verschieben?", "%1 nach %3 verschieben?",
         "placeholder %3 not in the source"},
        {"empty plural form", "<numerusform>Ein Ordner versteckt</numerusform>",
         "<numerusform></numerusform>", R"("%n folder(s) hidden": translation empty)"},
        {"one plural form", "<numerusform>%n Ordner versteckt</numerusform>", "",
         "only one plural form"},
        {"no %n", "<numerusform>%n Ordner versteckt</numerusform>",
         "<numerusform>Ordner versteckt</numerusform>", "%n in no plural form"},
        {"lost accelerator", "&amp;Datei", "Datei", "needs exactly one accelerator"},
        {"two accelerators", "&amp;Datei", "&amp;Da&amp;tei", "needs exactly one accelerator"},
        {"one letter for two menus", "&amp;Bearbeiten", "Be&amp;dienen",
         R"(bv::A "&File": accelerator "d" also taken by bv::A "&Edit")"},
        {"old text", "</context>",
         "<message><source>Gone</source><translation>Fort</translation></message></context>",
         R"(bv::A "Gone": not in the template)"},
        {"no language", " language=\"de_DE\"", "", "names no language"},
        {"carriage return lost", "<source>Line<byte value=\"xd\"/>", "<source>Line",
         R"(bv::A "Line\r\nend": missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy of kGerman, so earlier replacements never carry over.
        QByteArray german = kGerman;
        // An empty from leaves the catalog whole. Otherwise the piece must occur, or the case
        // would test an unchanged catalog.
        if (!c.from.isEmpty()) {
            ASSERT_TRUE(german.contains(c.from));
            german.replace(c.from, c.to);
        }
        // The same catalog path is rewritten on every case.
        const QString catalog = dir.filePath(QStringLiteral("brackenvale_de.ts"));
        Write(catalog, german);
        const QStringList faults = CatalogFaults(templateTs, catalog);
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
            continue;
        }
        // filter matches substrings, so this fails both when the fault is missing and when it is
        // reported more than once.
        ASSERT_EQ(faults.filter(QString::fromUtf8(c.fault)).size(), 1) << Lines(faults);
        // Only the first fault line is checked for the catalog's file name as its prefix.
        EXPECT_TRUE(faults.first().startsWith(QStringLiteral("brackenvale_de.ts: ")))
            << Lines(faults);
    }
    // The template is no catalog of its own.
    EXPECT_EQ(ShippedCatalogs(dir.path()),
              QStringList{dir.filePath(QStringLiteral("brackenvale_de.ts"))});
}

// The German help.qhp is this project with one optional replacement, so the namespace, the virtual
// folder and the page list are compared against it.
const QByteArray kProject = R"(<?xml version="1.0" encoding="UTF-8"?>
<QtHelpProject version="1.0">
    <namespace>org.example.help</namespace>
    <virtualFolder>doc</virtualFolder>
    <filterSection>
        <files><file>help.css</file><file>A.htm</file><file>B.htm</file></files>
    </filterSection>
</QtHelpProject>
)";

TEST(CatalogCheck, NamesEachFaultOfATranslatedHelp) {
    struct Case {
        const char* what;
        QByteArray from, to;  // the change to the German help.qhp
        const char* removed;  // a file taken away
        const char* fault;
    };
    // The page not listed case removes B.htm from the German project only, while the page itself
    // stays on disk.
    const Case cases[] = {
        {"whole", "", "", nullptr, nullptr},
        {"page missing", "", "", "de/B.htm", "de/B.htm: missing"},
        {"not built", "", "", "built/help_de.qch", "help_de.qch: was not built"},
        {"page not listed", "<file>B.htm</file>", "", nullptr, "de/help.qhp: does not list B.htm"},
        {"other namespace", "org.example.help", "org.example.hilfe", nullptr,
         R"(namespace "org.example.hilfe", not "org.example.help")"},
        {"other folder", ">doc<", ">hilfe<", nullptr, R"(virtualFolder "hilfe", not "doc")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder is made per case because some cases delete files, which a shared folder
        // would keep deleted.
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        Write(dir.filePath(QStringLiteral("help/help.qhp")), kProject);
        QByteArray german = kProject;
        if (!c.from.isEmpty()) german.replace(c.from, c.to);
        Write(dir.filePath(QStringLiteral("help/de/help.qhp")), german);
        // Every file holds only "x", and the whole case still finds no faults, so only the
        // presence of pages and of the built file counts here.
        for (const char* file : {"help/de/A.htm", "help/de/B.htm", "built/help_de.qch"})
            Write(dir.filePath(QString::fromLatin1(file)), "x");
        // A folder without a project is no language.
        QDir().mkpath(dir.filePath(QStringLiteral("help/images")));
        if (c.removed) {
            // The removed path is tried under help/ first and then under the root. For example,
            // "de/B.htm" resolves to help/de/B.htm and "built/help_de.qch" to the root's built
            // folder.
            ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("help/") + c.removed)) ||
                        QFile::remove(dir.filePath(QString::fromLatin1(c.removed))));
        }
        const QString help = dir.filePath(QStringLiteral("help"));
        // help/images has no help.qhp, so "de" must be the only language found.
        ASSERT_EQ(HelpLanguages(help), QStringList{QStringLiteral("de")});
        const QStringList faults =
            HelpFaults(help, QStringLiteral("de"), dir.filePath(QStringLiteral("built")));
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        } else {
            // EXPECT_EQ rather than ASSERT_EQ lets the remaining cases run after a mismatch.
            EXPECT_EQ(faults.filter(QString::fromUtf8(c.fault)).size(), 1) << Lines(faults);
        }
    }
}

}  // namespace
}  // namespace bv::test
