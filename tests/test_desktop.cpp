// SPDX-License-Identifier: GPL-3.0-or-later
// The install tree as a desktop sees it: the files in their places, the
// desktop entry and metainfo as the validators judge them, the command line's
// help without a display, and the Debian package made from the tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <vector>

#include "tests/desktopfixture.h"
#include "tests/support/files.h"

namespace bv::test {
namespace {

using DesktopInstall = InstalledTest;

// Every file the tree must hold, and whether it must be executable.
const struct {
    const char* path;
    bool executable;
} kTree[] = {
    {"bin/brackenvale", true},
    {"bin/brackenvale-integrate", true},
    {"share/brackenvale/folders.db", false},
    {"share/applications/org.brackenvale.Brackenvale.desktop", false},
    {"share/metainfo/org.brackenvale.Brackenvale.metainfo.xml", false},
    {"share/icons/hicolor/scalable/apps/org.brackenvale.Brackenvale.svg", false},
    {"share/icons/hicolor/symbolic/apps/org.brackenvale.Brackenvale-symbolic.svg", false},
    {"share/man/man1/brackenvale.1.gz", false},
    {"share/man/man1/brackenvale-integrate.1.gz", false},
    {"share/doc/brackenvale/copyright", false},
    {"share/doc/brackenvale/changelog.gz", false},
    // Dolphin skips a service menu outside the system folders unless it is
    // executable, but trusts the system's own as they are: only the user's
    // copy carries the bit.
    {"share/kio/servicemenus/org.brackenvale.Brackenvale.desktop", false},
    {"share/nemo/actions/org.brackenvale.Brackenvale-hide.nemo_action", false},
    {"share/nemo/actions/org.brackenvale.Brackenvale-open.nemo_action", false},
    {"share/brackenvale/help.qch", false},
};

TEST_F(DesktopInstall, PutsEveryFileInItsPlace) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    for (const auto& entry : kTree) {
        SCOPED_TRACE(entry.path);
        const QFileInfo info(Installed(QString::fromLatin1(entry.path)));
        EXPECT_TRUE(info.isFile());
        EXPECT_GT(info.size(), 0);
        EXPECT_EQ(info.isExecutable(), entry.executable);
    }
    // Debian's machine-readable form, naming the licence the system keeps.
    const QByteArray copyright =
        ReadAll(Installed(QStringLiteral("share/doc/brackenvale/copyright")));
    EXPECT_TRUE(
        copyright.startsWith("Format: https://www.debian.org/doc/packaging-manuals/"
                             "copyright-format/1.0/\n"));
    EXPECT_TRUE(copyright.contains("\nLicense: GPL-3+\n"));
    EXPECT_TRUE(copyright.contains("/usr/share/common-licenses/GPL-3"));
}

TEST_F(DesktopInstall, DesktopEntryAndMetainfoPassTheirValidators) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    const ProcessRun desktop = RunProgram(
        QStringLiteral("desktop-file-validate"),
        {Installed(QStringLiteral("share/applications/org.brackenvale.Brackenvale.desktop"))});
    ASSERT_TRUE(desktop.started) << "desktop-file-validate is missing (desktop-file-utils)";
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out.toStdString() << desktop.err.toStdString();
    // Errors and warnings fail; hints do not.
    EXPECT_FALSE(desktop.out.contains("error:") || desktop.out.contains("warning:"))
        << desktop.out.toStdString();

    const ProcessRun metainfo = RunProgram(
        QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--no-net"),
         Installed(QStringLiteral("share/metainfo/org.brackenvale.Brackenvale.metainfo.xml"))});
    ASSERT_TRUE(metainfo.started) << "appstreamcli is missing (appstream)";
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString() << metainfo.err.toStdString();

    // The one id ties them together.
    const QByteArray entry = ReadAll(
        Installed(QStringLiteral("share/applications/org.brackenvale.Brackenvale.desktop")));
    EXPECT_TRUE(entry.contains("\nIcon=org.brackenvale.Brackenvale\n"));
    EXPECT_TRUE(entry.contains("\nExec=brackenvale\n"));
    EXPECT_TRUE(entry.contains("\nCategories=Utility;Security;\n"));
    const QByteArray meta = ReadAll(
        Installed(QStringLiteral("share/metainfo/org.brackenvale.Brackenvale.metainfo.xml")));
    EXPECT_TRUE(meta.contains("<id>org.brackenvale.Brackenvale</id>"));
    EXPECT_TRUE(meta.contains("org.brackenvale.Brackenvale.desktop</launchable>"));
    EXPECT_TRUE(meta.contains("<binary>brackenvale</binary>"));
    EXPECT_TRUE(meta.contains("<project_license>GPL-3.0-or-later</project_license>"));
    EXPECT_TRUE(meta.contains("<release version=\"" BV_PROJECT_VERSION "\""));
}

// A German, French or Spanish desktop names, describes and finds the program
// in its own words.
TEST_F(DesktopInstall, DesktopEntryAndMetainfoSpeakEachLanguage) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    const QByteArray entry = ReadAll(
        Installed(QStringLiteral("share/applications/org.brackenvale.Brackenvale.desktop")));
    const QByteArray meta = ReadAll(
        Installed(QStringLiteral("share/metainfo/org.brackenvale.Brackenvale.metainfo.xml")));
    for (const QByteArray language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language.constData());
        for (const QByteArray key : {"Name", "GenericName", "Comment", "Keywords"})
            EXPECT_TRUE(entry.contains("\n" + key + "[" + language + "]=")) << key.constData();
        for (const QByteArray element : {"name", "summary", "p", "li", "caption"})
            EXPECT_TRUE(meta.contains("<" + element + " xml:lang=\"" + language + "\">"))
                << element.constData();
    }
}

// The catalogs and the help files of every language the build made are
// installed beside the English help, where the program looks for them.
TEST_F(DesktopInstall, InstallsEveryLanguagesCatalogAndHelp) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    const QDir built(QStringLiteral(BV_BUILD_DIR "/bin"));
    for (const QString& name : built.entryList({QStringLiteral("help_*.qch")}, QDir::Files))
        EXPECT_TRUE(QFileInfo(Installed(QStringLiteral("share/brackenvale/") + name)).isFile())
            << name.toStdString();
    const QDir catalogs(built.filePath(QStringLiteral("translations")));
    for (const QString& name : catalogs.entryList({QStringLiteral("*.qm")}, QDir::Files))
        EXPECT_TRUE(
            QFileInfo(Installed(QStringLiteral("share/brackenvale/translations/") + name)).isFile())
            << name.toStdString();
}

TEST_F(DesktopInstall, IconsDrawAtMenuSize) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    if (!QImageReader::supportedImageFormats().contains("svg"))
        GTEST_SKIP() << "Qt's SVG image plugin is not installed (libqt6svg6)";
    for (const char* icon : {"scalable/apps/org.brackenvale.Brackenvale.svg",
                             "symbolic/apps/org.brackenvale.Brackenvale-symbolic.svg"}) {
        SCOPED_TRACE(icon);
        QImageReader reader(
            Installed(QStringLiteral("share/icons/hicolor/") + QLatin1String(icon)));
        reader.setScaledSize(QSize(16, 16));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        int painted = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) painted += qAlpha(image.pixel(x, y)) > 128;
        // Neither empty nor a filled square.
        EXPECT_GT(painted, 40);
        EXPECT_LT(painted, 240);
    }
}

TEST_F(DesktopInstall, ManPageFormatsWithoutWarnings) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    const QString groff = FindOnPath(QStringLiteral("groff"), qEnvironmentVariable("PATH"));
    if (groff.isEmpty()) GTEST_SKIP() << "groff is not installed";
    const struct {
        const char* page;
        std::vector<const char*> forms;
    } kPages[] = {
        {"brackenvale.1.gz", {"EXIT STATUS", "FILES", "..L", "..O", "folders.db", "registry"}},
        {"brackenvale-integrate.1.gz", {"EXIT STATUS", "FILES", "--remove", "uca.xml", "Caja"}},
    };
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.page);
        const ProcessRun page =
            RunProgram(QStringLiteral("sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("gzip -dc \"$1\" | groff -man -ww -Tutf8 -P-cbou"),
                        QStringLiteral("sh"),
                        Installed(QStringLiteral("share/man/man1/") + QLatin1String(p.page))});
        EXPECT_EQ(page.exitCode, 0);
        EXPECT_TRUE(page.err.isEmpty()) << page.err.toStdString();
        for (const char* form : p.forms) EXPECT_TRUE(page.out.contains(form)) << form;
    }
}

// Without any window system the program still answers these two.
TEST_F(DesktopInstall, HelpAndVersionNeedNoDisplay) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    const QString program = Installed(QStringLiteral("bin/brackenvale"));

    const ProcessRun help = RunProgram(program, {QStringLiteral("--help")}, env);
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: brackenvale\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("<folder>..L") && help.out.contains("<folder>..O"));

    const ProcessRun version = RunProgram(program, {QStringLiteral("--version")}, env);
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QByteArray("brackenvale " BV_PROJECT_VERSION "\n"));

    const ProcessRun integrateHelp = RunProgram(
        Installed(QStringLiteral("bin/brackenvale-integrate")), {QStringLiteral("--help")}, env);
    EXPECT_EQ(integrateHelp.exitCode, 0);
    EXPECT_TRUE(integrateHelp.out.startsWith("Usage: brackenvale-integrate"));
}

// With no window system to reach, a start ends with one plain line instead of
// Qt's plug-in text and an abort: no display named, one that does not answer,
// and a Wayland desktop asked for where none runs.
TEST_F(DesktopInstall, StartWithoutDisplaySaysSoInOneLine) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    const struct {
        const char* what;
        const char* display;
        const char* platform;
    } kCases[] = {
        {"nothing set", nullptr, nullptr},
        {"a display that does not answer", ":9871", nullptr},
        {"Wayland without a compositor", nullptr, "wayland"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        if (c.display) env.insert(QStringLiteral("DISPLAY"), QLatin1String(c.display));
        if (c.platform) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.platform));
        // Wayland's socket would be looked for in the runtime folder.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.Home());
        const ProcessRun run = RunProgram(Installed(QStringLiteral("bin/brackenvale")), {}, env);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QByteArray("Brackenvale needs a graphical desktop: no display found\n"));
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// The package made from the same tree into `out`: its path, or empty (the
// failure recorded).
QString MakePackage(const QTemporaryDir& out) {
    const ProcessRun cpack =
        RunProgram(QStringLiteral("cpack"),
                   {QStringLiteral("--config"), QStringLiteral(BV_BUILD_DIR "/CPackConfig.cmake"),
                    QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path()});
    EXPECT_EQ(cpack.exitCode, 0) << cpack.out.toStdString() << cpack.err.toStdString();
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    EXPECT_EQ(debs.size(), 1) << debs.join(QLatin1Char(' ')).toStdString();
    return debs.size() == 1 ? out.path() + QLatin1Char('/') + debs.first() : QString();
}

// The package is made from the same tree; it is listed, never installed.
TEST(DesktopPackage, HoldsTheTreeAndItsDependencies) {
    QTemporaryDir out;
    const QString deb = MakePackage(out);
    ASSERT_FALSE(deb.isEmpty());
    EXPECT_TRUE(QFileInfo(deb).fileName().startsWith(
        QStringLiteral("brackenvale_" BV_PROJECT_VERSION "_")));

    const ProcessRun contents =
        RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.err.toStdString();
    for (const auto& entry : kTree) {
        SCOPED_TRACE(entry.path);
        EXPECT_TRUE(contents.out.contains(" ./usr/" + QByteArray(entry.path) + "\n"));
    }
    for (const QByteArray& line : contents.out.split('\n')) {
        if (line.endsWith(" ./usr/bin/brackenvale") ||
            line.endsWith(" ./usr/bin/brackenvale-integrate")) {
            EXPECT_TRUE(line.startsWith("-rwxr-xr-x root/root")) << line.toStdString();
        }
    }
    // Nothing of the build's tests or benchmarks.
    EXPECT_FALSE(contents.out.contains("test_") || contents.out.contains("bench_"));

    // The removal script that says where folders stay hidden: dpkg runs it
    // only when it is executable.
    QTemporaryDir controlArea;
    const ProcessRun unpacked = RunProgram(QStringLiteral("dpkg-deb"),
                                           {QStringLiteral("--control"), deb, controlArea.path()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err.toStdString();
    const QString prerm = controlArea.path() + QStringLiteral("/prerm");
    EXPECT_EQ(ModeOf(prerm), 0755);
    EXPECT_EQ(ReadAll(prerm), ReadAll(QStringLiteral(BV_PRERM_SCRIPT)));

    const ProcessRun control = RunProgram(
        QStringLiteral("dpkg-deb"),
        {QStringLiteral("--field"), deb, QStringLiteral("Package"), QStringLiteral("Version"),
         QStringLiteral("Depends"), QStringLiteral("Recommends")});
    ASSERT_EQ(control.exitCode, 0) << control.err.toStdString();
    EXPECT_TRUE(control.out.contains("Package: brackenvale\n"));
    EXPECT_TRUE(control.out.contains("Version: " BV_PROJECT_VERSION "\n"));
    // From dpkg-shlibdeps, the plugin packages no library names, and the faces
    // the windows' layouts ask for.
    for (const char* dependency :
         {"libqt6widgets6", "libqt6help6", "libsqlite3-0", "libc6", "libqt6svg6",
          "libqt6sql6-sqlite", "fonts-liberation", "fonts-dejavu-core"})
        EXPECT_TRUE(control.out.contains(dependency)) << dependency << "\n"
                                                      << control.out.toStdString();
    // Qt's own catalogs: without them a translated window still says Yes and No.
    EXPECT_TRUE(control.out.contains("qt6-translations-l10n")) << control.out.toStdString();
}

// Debian's own checker accepts the package: no error and no warning (its
// notes and pedantic remarks are listed, not counted).
TEST(DesktopPackage, LintianFindsNoErrorOrWarning) {
    if (FindOnPath(QStringLiteral("lintian"), qEnvironmentVariable("PATH")).isEmpty())
        GTEST_SKIP() << "lintian is not installed (packaging/setup.sh --tests installs it)";
    QTemporaryDir out;
    const QString deb = MakePackage(out);
    ASSERT_FALSE(deb.isEmpty());
    const ProcessRun lintian = RunProgram(
        QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                                    QStringLiteral("--display-info"), deb});
    EXPECT_EQ(lintian.exitCode, 0) << lintian.out.toStdString() << lintian.err.toStdString();
    for (const QByteArray& line : lintian.out.split('\n'))
        EXPECT_FALSE(line.startsWith("E: ") || line.startsWith("W: ")) << line.toStdString();
}

}  // namespace
}  // namespace bv::test
