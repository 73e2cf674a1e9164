// SPDX-License-Identifier: GPL-3.0-or-later
// The file managers' context-menu entries, run the way each file manager
// builds its command line, and the merge into Thunar's one action file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <optional>

#include "contextmenu/integrate/entries.h"
#include "contextmenu/integrate/thunaruca.h"
#include "tests/desktopfixture.h"
#include "tests/filemanagerlaunch.h"
#include "tests/support/files.h"

namespace bv::test {
namespace {

// Fixture for the integrate command's tests. It builds the session environment the command runs in
// and a notify-send recorder, and lists where the per-user entries are expected, all under the
// test's home. Several tests assume a fresh home, so an entry left by one test is not seen by
// another.
class FileManagerEntries : public InstalledTest {
protected:
    // The tests look for the command's output in these data and config folders under the test's
    // home. Thunar's single action file is therefore always expected at .config/Thunar/uca.xml
    // there.
    QString DataHome() const { return home.Home() + QStringLiteral("/.local/share"); }
    QString ConfigHome() const { return home.Home() + QStringLiteral("/.config"); }
    QString UcaPath() const { return ConfigHome() + QStringLiteral("/Thunar/uca.xml"); }

    // The environment of the session: no system data or config folder
    // beyond the test's own, unless a test gives one.
    QProcessEnvironment Session(const QString& dataDirs = QString(),
                                const QString& configDirs = QString()) {
        // Starts from the real environment so PATH and the rest stay usable; only the language
        // variables and the XDG system folders are replaced below.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // English, whatever language the machine running the tests speaks.
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(v));
        // With LANGUAGE and the LC_ variables gone, LANG is the only locale setting left. A test
        // can then switch the whole session's language by inserting LANG again, as the German runs
        // do.
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // An empty argument gives a fresh empty folder rather than the machine's own system
        // folders. The command then finds no system-wide entries or actions unless a test passes
        // one, as SystemEntriesAreNotCopiedForTheUser and ThunarStartsFromTheSystemActions do.
        env.insert(QStringLiteral("XDG_DATA_DIRS"),
                   dataDirs.isEmpty() ? home.MakeFolder(QStringLiteral("no-data")) : dataDirs);
        env.insert(
            QStringLiteral("XDG_CONFIG_DIRS"),
            configDirs.isEmpty() ? home.MakeFolder(QStringLiteral("no-config")) : configDirs);
        return env;
    }

    // An empty environment stands for the default English Session. A test that needs another
    // language or system folder passes its own environment built from Session.
    ProcessRun Integrate(const QStringList& args = {}, const QProcessEnvironment& env = {}) {
        return RunProgram(Installed(QStringLiteral("bin/brackenvale-integrate")), args,
                          env.isEmpty() ? Session() : env);
    }

    // A stand-in for the desktop's notify-send, first on the PATH: it records
    // the title and text of each notification, one line each.
    QProcessEnvironment WithNotifier() {
        // The script drops its first four arguments with shift 4 and appends the next two as one
        // line, "title|text". The tests therefore expect the entries to pass the title and text
        // right after four other arguments. The folder is put first on PATH so it is found before
        // any real notify-send.
        const QString bin = home.MakeFolder(QStringLiteral("notifier"));
        QFile file(bin + QStringLiteral("/notify-send"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nshift 4\nprintf '%s|%s\\n' \"$1\" \"$2\" >>\"" +
                   QFile::encodeName(NotifiedPath()) + "\"\n");
        file.close();
        // Owner read, write and execute only: without the execute bit the entries could not run
        // it.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        return env;
    }
    // Every WithNotifier script appends to this one file, so each test removes it before a run to
    // see only that run's notifications.
    QString NotifiedPath() const { return home.Home() + QStringLiteral("/notified"); }
    // Splitting on newlines leaves an empty string after the final newline; removing empties makes
    // a run that sent nothing compare equal to an empty list.
    QStringList Notified() const {
        QStringList lines = QString::fromUtf8(ReadAll(NotifiedPath())).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }

    // Every entry file the command puts in place for the user, Thunar's
    // shared action file aside.
    QStringList PerUserEntries() const {
        // Seven paths, two scripts each for GNOME Files and Caja, one service menu, two Nemo
        // actions. The order matters: PlantedLinksAreReplacedAndAFolderInTheWayIsNamed takes the
        // last one, the Nemo open action, as the blocked place.
        return {
            DataHome() + QStringLiteral("/nautilus/scripts/Hide with Brackenvale"),
            DataHome() + QStringLiteral("/nautilus/scripts/Open Brackenvale"),
            ConfigHome() + QStringLiteral("/caja/scripts/Hide with Brackenvale"),
            ConfigHome() + QStringLiteral("/caja/scripts/Open Brackenvale"),
            DataHome() + QStringLiteral("/kio/servicemenus/") + kAppId + QStringLiteral(".desktop"),
            DataHome() + QStringLiteral("/nemo/actions/") + kAppId +
                QStringLiteral("-hide.nemo_action"),
            DataHome() + QStringLiteral("/nemo/actions/") + kAppId +
                QStringLiteral("-open.nemo_action"),
        };
    }

    // Reads Thunar's action file and returns its action ids in file order, so comparisons also
    // check where our actions sit among the user's. A parse error fails the current test but still
    // returns what was read.
    QStringList UcaIds() {
        QString error;
        const QStringList ids =
            integrate::UcaActionIds(QString::fromUtf8(ReadAll(UcaPath())), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return ids;
    }
};

// The unique id of the hide action in Thunar's file; the open action's id follows below.
const QString kHide = kAppId + QStringLiteral(".hide");

// English script names by action. Any action other than "hide" gets the open name, so only "hide"
// and "open" are passed.
QString MenuName(const char* action) {
    return QLatin1String(action) == QLatin1String("hide") ? QStringLiteral("Hide with Brackenvale")
                                                          : QStringLiteral("Open Brackenvale");
}
const QString kOpen = kAppId + QStringLiteral(".open");

// Runs every entry the way its file manager would, on a folder whose name carries quotes, command
// substitutions, a backslash and a newline. It checks that the program receives exactly that name
// plus the action's suffix, as one argument.
TEST_F(FileManagerEntries, EachEntryPassesTheFolderAsOneArgument) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    // After this, runs of the program are read back through RecordPath and RecordedArguments below
    // instead of doing their work.
    ReplaceProgramByRecorder();
    const ProcessRun integrate = Integrate();
    ASSERT_EQ(integrate.exitCode, 0) << integrate.out.toStdString();

    // Each piece targets a quoting rule: single and double quotes end a quote, $() and backticks
    // expand, the backslash escapes and the newline splits a line. A misquoted entry would split
    // the name or create a file named x, which the last loop looks for.
    const QString folder = home.MakeFolder(
        QStringLiteral("Ünïcødé ĳ 'single' \"double\" $(touch x) `touch x` a\\b\nsecond line"));
    ASSERT_TRUE(QFileInfo(folder).isDir());
    const QString work = home.MakeFolder(QStringLiteral("work"));
    // The system-wide entries are found through PATH, so this environment puts the installed bin
    // folder first. Installed("bin:") already ends in the separator.
    QProcessEnvironment withPath = QProcessEnvironment::systemEnvironment();
    withPath.insert(QStringLiteral("PATH"),
                    Installed(QStringLiteral("bin:")) + qEnvironmentVariable("PATH"));
    // The per-user entries name the program beside brackenvale-integrate.
    const QProcessEnvironment withoutPath = QProcessEnvironment::systemEnvironment();

    // Resolves argv[0] on the given PATH as a file manager does and runs the rest in a separate
    // work folder. The comma expressions set the error text and return false, so a failure always
    // carries a reason.
    auto launch = [&](const QStringList& argv, const QProcessEnvironment& env, QString* error) {
        const QString program = FindOnPath(argv.value(0), env.value(QStringLiteral("PATH")));
        if (program.isEmpty())
            return *error = QStringLiteral("not on the PATH: ") + argv.value(0), false;
        return RunProgram(program, argv.mid(1), env, work).exitCode == 0 ||
               (*error = QStringLiteral("failed"), false);
    };
    // Dolphin's route: the Exec line of the "Desktop Action hide" or "Desktop Action open" group,
    // with field codes expanded by DesktopExecArguments for the one selected folder.
    auto dolphin = [&](const QString& file, const QProcessEnvironment& env) {
        return [&, file, env](const char* action, QString* error) {
            const QString exec = KeyFileValue(
                ReadAll(file), QStringLiteral("Desktop Action ") + QLatin1String(action),
                QStringLiteral("Exec"));
            const auto argv = DesktopExecArguments(exec, folder, error);
            return argv && launch(*argv, env, error);
        };
    };
    // Nemo's route. %F is replaced by a single-quoted folder only after the action declares single
    // quotes and a single selection, because the substitution is correct only under both.
    auto nemo = [&](const QString& folderOfActions, const QProcessEnvironment& env) {
        return [&, folderOfActions, env](const char* action, QString* error) {
            const QByteArray text =
                ReadAll(folderOfActions + QLatin1Char('/') + kAppId + QLatin1Char('-') +
                        QLatin1String(action) + QStringLiteral(".nemo_action"));
            const QString group = QStringLiteral("Nemo Action");
            if (KeyFileValue(text, group, QStringLiteral("Quote")) != QLatin1String("single") ||
                KeyFileValue(text, group, QStringLiteral("Selection")) != QLatin1String("s"))
                return *error = QStringLiteral("not a single-selection action with single quotes"),
                       false;
            const QString exec = KeyFileValue(text, group, QStringLiteral("Exec"))
                                     .replace(QStringLiteral("%F"), ShellQuoted(folder));
            const auto argv = ShellSplit(exec, error);
            return argv && launch(*argv, env, error);
        };
    };
    // Thunar's route: the command of our action, looked up by unique id, with %f replaced by the
    // quoted folder and run through /bin/sh -c. It uses withoutPath, since the shared action file
    // comes from the per-user run.
    auto thunar = [&](const char* action, QString* error) {
        QString command =
            ThunarCommand(ReadAll(UcaPath()), kAppId + QLatin1Char('.') + QLatin1String(action));
        command.replace(QStringLiteral("%f"), ShellQuoted(folder));
        return launch({QStringLiteral("/bin/sh"), QStringLiteral("-c"), command}, withoutPath,
                      error);
    };
    // The Scripts menus' route: the selection arrives newline-terminated in an environment
    // variable and the file name as the only argument. The script runs in the folder's parent, as
    // those file managers start it.
    auto scripts = [&](const QString& scriptsFolder, const char* variable) {
        return [&, scriptsFolder, variable](const char* action, QString* error) {
            const QString script = scriptsFolder + (QLatin1String(action) == QLatin1String("hide")
                                                        ? QStringLiteral("/Hide with Brackenvale")
                                                        : QStringLiteral("/Open Brackenvale"));
            QProcessEnvironment env = withoutPath;
            env.insert(QLatin1String(variable), folder + QLatin1Char('\n'));
            const QFileInfo selected(folder);
            return RunProgram(script, {selected.fileName()}, env, selected.path()).exitCode == 0 ||
                   (*error = QStringLiteral("failed"), false);
        };
    };

    // Seven routes: Dolphin and Nemo twice each, from the installed system files with withPath and
    // from the per-user files with withoutPath, then Thunar and the two Scripts menus.
    const struct {
        const char* name;
        std::function<bool(const char*, QString*)> run;
    } fileManagers[] = {
        {"Dolphin, system", dolphin(Installed(QStringLiteral("share/kio/servicemenus/") + kAppId +
                                              QStringLiteral(".desktop")),
                                    withPath)},
        {"Dolphin, user", dolphin(DataHome() + QStringLiteral("/kio/servicemenus/") + kAppId +
                                      QStringLiteral(".desktop"),
                                  withoutPath)},
        {"Nemo, system", nemo(Installed(QStringLiteral("share/nemo/actions")), withPath)},
        {"Nemo, user", nemo(DataHome() + QStringLiteral("/nemo/actions"), withoutPath)},
        {"Thunar", thunar},
        {"GNOME Files", scripts(DataHome() + QStringLiteral("/nautilus/scripts"),
                                "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS")},
        {"Caja", scripts(ConfigHome() + QStringLiteral("/caja/scripts"),
                         "CAJA_SCRIPT_SELECTED_FILE_PATHS")},
    };
    // The record is removed before each run, so a run that never reached the program fails the
    // comparison instead of reading the previous run's arguments.
    for (const auto& fm : fileManagers)
        for (const auto& [action, suffix] : {std::pair{"hide", "..L"}, std::pair{"open", "..O"}}) {
            SCOPED_TRACE(std::string(fm.name) + ", " + action);
            QFile::remove(RecordPath());
            QString error;
            EXPECT_TRUE(fm.run(action, &error)) << error.toStdString();
            EXPECT_EQ(RecordedArguments(), QStringList{folder + QLatin1String(suffix)});
        }
    // The work folder, the home and the folder's parent are the places a substituted touch x could
    // have run in; none may hold the file.
    for (const QString& place : {work, home.Home(), QFileInfo(folder).path()})
        EXPECT_FALSE(QFileInfo::exists(place + QStringLiteral("/x"))) << place.toStdString();
}

// The Scripts menus cannot ask for one folder: a selection of two or more is
// told so through the desktop's notifications; anything else not one folder
// is left alone.
TEST_F(FileManagerEntries, ScriptsActOnExactlyOneSelectedFolder) {
    // A bare Integrate installs English entries, so the English script names below are the ones in
    // place.
    ASSERT_TRUE(installed) << installLog.toStdString();
    ReplaceProgramByRecorder();
    ASSERT_EQ(Integrate().exitCode, 0);
    const QString a = home.MakeFolder(QStringLiteral("a")),
                  b = home.MakeFolder(QStringLiteral("b")),
                  c = home.MakeFolder(QStringLiteral("c"));
    const QString file = home.MakeFile(QStringLiteral("plain file"));
    const QString one =
        QStringLiteral("Brackenvale acts on one folder at a time: select only one folder.");
    // "one argument but two paths" disagrees between argument and variable and expects no
    // notification. "nothing" leaves the variable unset. Only the two- and three-folder cases are
    // notified.
    const struct {
        const char* name;
        QStringList args;
        QString paths;
        bool notified;
    } cases[] = {
        {"two folders",
         {QStringLiteral("a"), QStringLiteral("b")},
         a + QLatin1Char('\n') + b + QLatin1Char('\n'),
         true},
        {"three folders",
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         a + QLatin1Char('\n') + b + QLatin1Char('\n') + c + QLatin1Char('\n'),
         true},
        {"a file", {QStringLiteral("plain file")}, file + QLatin1Char('\n'), false},
        {"nothing", {}, QString(), false},
        {"one argument but two paths",
         {QStringLiteral("a")},
         a + QLatin1Char('\n') + b + QLatin1Char('\n'),
         false},
    };
    // The hide script of one menu and the open script of the other, so both actions and both
    // variables are covered once.
    const struct {
        const char* name;
        QString script;
        const char* variable;
    } menus[] = {
        {"GNOME Files", DataHome() + QStringLiteral("/nautilus/scripts/Hide with Brackenvale"),
         "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"},
        {"Caja", ConfigHome() + QStringLiteral("/caja/scripts/Open Brackenvale"),
         "CAJA_SCRIPT_SELECTED_FILE_PATHS"},
    };
    for (const auto& menu : menus)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(menu.name) + ", " + c.name);
            QFile::remove(RecordPath());
            QFile::remove(NotifiedPath());
            // A fresh notifier environment per case. The selection variable is set only when there
            // are paths, so "nothing" runs without it, as far as the real environment lacks it.
            QProcessEnvironment env = WithNotifier();
            if (!c.paths.isEmpty()) env.insert(QLatin1String(menu.variable), c.paths);
            EXPECT_EQ(RunProgram(menu.script, c.args, env, home.Home()).exitCode, 0);
            // In no case does the program run: the script either notifies or ends without acting.
            EXPECT_FALSE(QFileInfo::exists(RecordPath()));
            // The notification's title is the script's own file name, the name the menu shows.
            const QString title = QFileInfo(menu.script).fileName();
            EXPECT_EQ(Notified(),
                      c.notified ? QStringList{title + QLatin1Char('|') + one} : QStringList{});
        }

    // Put in place in German, they say it in German, titled with their names.
    QProcessEnvironment german = Session();
    // Session has already removed LANGUAGE and the LC_ variables, so LANG alone makes this run
    // German. The run renames the scripts to their German names, which the table below uses.
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    ASSERT_EQ(Integrate({}, german).exitCode, 0);
    const QString einer = QStringLiteral(
        "Brackenvale bearbeitet jeweils einen Ordner: Bitte wählen Sie nur einen Ordner aus.");
    const struct {
        QString script;
        const char* variable;
    } germanMenus[] = {
        {DataHome() + QStringLiteral("/nautilus/scripts/Mit Brackenvale verstecken"),
         "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"},
        {ConfigHome() + QStringLiteral("/caja/scripts/Brackenvale öffnen"),
         "CAJA_SCRIPT_SELECTED_FILE_PATHS"},
    };
    for (const auto& menu : germanMenus) {
        SCOPED_TRACE(menu.script.toStdString());
        QFile::remove(NotifiedPath());
        QProcessEnvironment env = WithNotifier();
        // Reuses the two-folder case, the first of the cases above, which is one that must notify.
        env.insert(QLatin1String(menu.variable), cases[0].paths);
        EXPECT_EQ(RunProgram(menu.script, cases[0].args, env, home.Home()).exitCode, 0);
        EXPECT_FALSE(QFileInfo::exists(RecordPath()));
        EXPECT_EQ(Notified(),
                  QStringList{QFileInfo(menu.script).fileName() + QLatin1Char('|') + einer});
    }
}

// After the program is removed, the per-user entries it leaves say so through
// the desktop's notifications, with how to take them away, and end quietly.
// A notification carries one language: the one the entries were put in place
// in, the entry's name its title.
TEST_F(FileManagerEntries, EntriesWhoseProgramIsGoneSaySo) {
    // The program is moved between its place and the away path, so entries put in place while it
    // existed find it gone when they run.
    ASSERT_TRUE(installed) << installLog.toStdString();
    const QString program = Installed(QStringLiteral("bin/brackenvale"));
    const QString away = Installed(QStringLiteral("bin/brackenvale-away"));
    const QString folder = home.MakeFolder(QStringLiteral("it's a folder"));
    // Both Scripts menus' variables name the one folder, so either script sees a single selection
    // and gets as far as noticing the program is gone.
    QProcessEnvironment env = WithNotifier();
    env.insert(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"), folder + QLatin1Char('\n'));
    env.insert(QStringLiteral("CAJA_SCRIPT_SELECTED_FILE_PATHS"), folder + QLatin1Char('\n'));

    using Argv = std::function<std::optional<QStringList>(const char* action, QString* error)>;
    using Named = std::function<QString(const char* action)>;
    const QString serviceMenu =
        DataHome() + QStringLiteral("/kio/servicemenus/") + kAppId + QStringLiteral(".desktop");
    // These build the argument list an entry would run without running it; the loop below runs it
    // with the notifier environment.
    const Argv thunar = [&](const char* action, QString* error) {
        QString command =
            ThunarCommand(ReadAll(UcaPath()), kAppId + QLatin1Char('.') + QLatin1String(action));
        return ShellSplit(command.replace(QStringLiteral("%f"), ShellQuoted(folder)), error);
    };
    const Argv dolphin = [&](const char* action, QString* error) {
        const QString exec = KeyFileValue(ReadAll(serviceMenu),
                                          QStringLiteral("Desktop Action ") + QLatin1String(action),
                                          QStringLiteral("Exec"));
        return DesktopExecArguments(exec, folder, error);
    };
    const Argv nemo = [&](const char* action, QString* error) {
        const QString exec = KeyFileValue(
            ReadAll(DataHome() + QStringLiteral("/nemo/actions/") + kAppId + QLatin1Char('-') +
                    QLatin1String(action) + QStringLiteral(".nemo_action")),
            QStringLiteral("Nemo Action"), QStringLiteral("Exec"));
        return ShellSplit(QString(exec).replace(QStringLiteral("%F"), ShellQuoted(folder)), error);
    };
    // A script's argument list is its full path, from the language's name for the action, and the
    // folder's file name. No shell is involved, unlike the Thunar and Nemo routes.
    const auto script = [&](const QString& scripts, const Named& named) -> Argv {
        return [&, scripts, named](const char* action, QString*) -> std::optional<QStringList> {
            return QStringList{scripts + QLatin1Char('/') + named(action),
                               QFileInfo(folder).fileName()};
        };
    };
    const Named german = [](const char* action) {
        return QLatin1String(action) == QLatin1String("hide")
                   ? QStringLiteral("Mit Brackenvale verstecken")
                   : QStringLiteral("Brackenvale öffnen");
    };
    // What each entry says, whole, in the language of the session the
    // entries were put in place in.
    const struct {
        // One session language per row: the menu names in that language and the text each kind of
        // entry sends. For the scripts the text is followed by the script's own path.
        const char* lang;
        Named named;
        QString thunar, dolphin, nemo, script;  // the script's own path follows
    } languages[] = {
        {"C.UTF-8", MenuName,
         QStringLiteral("Brackenvale is not installed any more. To take this entry away, remove "
                        "it in Thunar: Edit, Configure custom actions."),
         QStringLiteral("Brackenvale is not installed any more. To take this entry away, delete "
                        "org.brackenvale.Brackenvale.desktop in ~/.local/share/kio/servicemenus."),
         QStringLiteral("Brackenvale is not installed any more. To take this entry away, delete "
                        "the org.brackenvale.Brackenvale files in ~/.local/share/nemo/actions."),
         QStringLiteral("Brackenvale is not installed any more. To take this entry away, delete "
                        "the file ")},
        {"de_DE.UTF-8", german,
         QStringLiteral("Brackenvale ist nicht mehr installiert. Um diesen Eintrag zu entfernen, "
                        "entfernen Sie ihn in Thunar: Bearbeiten, Benutzerdefinierte Aktionen."),
         QStringLiteral("Brackenvale ist nicht mehr installiert. Um diesen Eintrag zu entfernen, "
                        "löschen Sie org.brackenvale.Brackenvale.desktop in "
                        "~/.local/share/kio/servicemenus."),
         QStringLiteral("Brackenvale ist nicht mehr installiert. Um diesen Eintrag zu entfernen, "
                        "löschen Sie die Dateien org.brackenvale.Brackenvale in "
                        "~/.local/share/nemo/actions."),
         QStringLiteral("Brackenvale ist nicht mehr installiert. Um diesen Eintrag zu entfernen, "
                        "löschen Sie die Datei ")},
    };
    // Each language first puts the program back if the previous round moved it away. The entries
    // are written while it exists and then it is moved away again, so every round starts from the
    // same state.
    for (const auto& language : languages) {
        SCOPED_TRACE(language.lang);
        // Put in place while the program is there, then taken away.
        if (!QFileInfo::exists(program)) {
            ASSERT_TRUE(QFile::rename(away, program));
        }
        QProcessEnvironment session = Session();
        session.insert(QStringLiteral("LANG"), QString::fromLatin1(language.lang));
        ASSERT_EQ(Integrate({}, session).exitCode, 0);
        ASSERT_TRUE(QFile::rename(program, away));

        // Used for the notification title as well as the script names, so every entry's title is
        // its name in the language of the round.
        const Named& named = language.named;
        const struct {
            const char* name;
            Argv argv;
            std::function<QString(const char* action)> said;
        } entries[] = {
            {"Thunar", thunar, [&](const char*) { return language.thunar; }},
            {"Dolphin, user", dolphin, [&](const char*) { return language.dolphin; }},
            {"Nemo, user", nemo, [&](const char*) { return language.nemo; }},
            {"GNOME Files", script(DataHome() + QStringLiteral("/nautilus/scripts"), named),
             [&](const char* action) {
                 return language.script + DataHome() + QStringLiteral("/nautilus/scripts/") +
                        named(action);
             }},
            {"Caja", script(ConfigHome() + QStringLiteral("/caja/scripts"), named),
             [&](const char* action) {
                 return language.script + ConfigHome() + QStringLiteral("/caja/scripts/") +
                        named(action);
             }},
        };
        for (const auto& entry : entries)
            for (const char* action : {"hide", "open"}) {
                SCOPED_TRACE(std::string(entry.name) + ", " + action);
                QString error;
                const std::optional<QStringList> argv = entry.argv(action, &error);
                ASSERT_TRUE(argv) << error.toStdString();
                // An absolute first argument, the scripts' own paths, runs as it is; a bare name
                // is looked up on the notifier environment's PATH.
                const QString run0 =
                    argv->first().startsWith(QLatin1Char('/'))
                        ? argv->first()
                        : FindOnPath(argv->first(), env.value(QStringLiteral("PATH")));
                QFile::remove(NotifiedPath());
                const ProcessRun run = RunProgram(run0, argv->mid(1), env, home.Home());
                EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
                // Exactly one line per run, in one language: the entry's name as title and that
                // file manager's whole text.
                EXPECT_EQ(Notified(),
                          QStringList{named(action) + QLatin1Char('|') + entry.said(action)});
            }
    }
}

// The user's own Thunar actions, comment and all, must survive install, repeated install and
// repeated remove byte for byte, and our two actions go after theirs.
TEST_F(FileManagerEntries, ThunarKeepsTheUsersOwnActions) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    // As Thunar itself writes it: its declaration is not strict XML.
    const QByteArray first =
        "<action>\n\t<icon>utilities-terminal</icon>\n\t<name>Open Terminal Here</name>\n"
        "\t<name xml:lang=\"de\">Terminal hier öffnen</name>\n"
        "\t<unique-id>1700000000000000-1</unique-id>\n"
        "\t<command>exo-open --working-directory %f --launch TerminalEmulator &amp;&amp; "
        "true</command>\n"
        "\t<description>Example for a custom action</description>\n"
        "\t<patterns>*</patterns>\n\t<startup-notify/>\n\t<directories/>\n</action>";
    const QByteArray second =
        "<action><icon></icon><name>Count</name><unique-id>1700000000000000-2</unique-id>"
        "<command>wc -l %F</command><description></description><patterns>*.txt</patterns>"
        "<text-files/></action>";
    // The declaration puts encoding before version, which strict XML forbids, so the merge cannot
    // require a strict parser.
    const QByteArray own =
        "<?xml encoding=\"UTF-8\" version=\"1.0\"?>\n<actions>\n<!-- mine -->\n" + first + "\n" +
        second + "\n</actions>\n";
    home.MakeFile(QStringLiteral(".config/Thunar/uca.xml"), own);
    const QStringList users = {QStringLiteral("1700000000000000-1"),
                               QStringLiteral("1700000000000000-2")};

    const ProcessRun install = Integrate();
    EXPECT_EQ(install.exitCode, 0) << install.out.toStdString();
    // The user's two ids come first, ours are appended after them in hide, open order.
    EXPECT_EQ(UcaIds(), (users + QStringList{kHide, kOpen}));
    const QByteArray merged = ReadAll(UcaPath());
    EXPECT_TRUE(merged.contains(first) && merged.contains(second) &&
                merged.contains("<!-- mine -->"));

    // A second install finds both actions as written: it reports Thunar as already in place and
    // leaves the file byte-identical.
    const ProcessRun again = Integrate();
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains("Thunar: already in place")) << again.out.toStdString();
    EXPECT_EQ(ReadAll(UcaPath()), merged);

    // Remove takes out only our two ids; a second remove changes nothing.
    const ProcessRun remove = Integrate({QStringLiteral("--remove")});
    EXPECT_EQ(remove.exitCode, 0) << remove.out.toStdString();
    EXPECT_EQ(UcaIds(), users);
    const QByteArray left = ReadAll(UcaPath());
    EXPECT_TRUE(left.contains(first) && left.contains(second) && left.contains("<!-- mine -->"));
    EXPECT_EQ(Integrate({QStringLiteral("--remove")}).exitCode, 0);
    EXPECT_EQ(ReadAll(UcaPath()), left);
}

// Three files that are not an action list: an action left unclosed, the wrong root element, and
// text that is not XML. Install and remove must each exit 1, say the file cannot be read, and
// leave it byte-identical.
TEST_F(FileManagerEntries, ThunarFileThatIsNotAnActionListIsLeftAlone) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    for (const QByteArray& broken :
         {QByteArray("<actions><action><name>x</name></actions>"),
          QByteArray("<menu><action/></menu>"), QByteArray("not xml at all & <")}) {
        SCOPED_TRACE(broken.toStdString());
        home.MakeFile(QStringLiteral(".config/Thunar/uca.xml"), broken);
        for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("--remove")}}) {
            const ProcessRun run = Integrate(args);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(run.out.contains("cannot be read")) << run.out.toStdString();
            EXPECT_EQ(ReadAll(UcaPath()), broken);
        }
    }
}

// The second Session argument becomes XDG_CONFIG_DIRS, so the command finds this system action
// file. The user's new file starts from its one action, and the system file itself stays
// unchanged.
TEST_F(FileManagerEntries, ThunarStartsFromTheSystemActions) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    const QString system = home.MakeFolder(QStringLiteral("xdg"));
    const QByteArray systemText =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n<action><name>Search</name>"
        "<unique-id>system-1</unique-id><command>catfish %f</command><patterns>*</patterns>"
        "<directories/></action>\n</actions>\n";
    home.MakeFile(QStringLiteral("xdg/Thunar/uca.xml"), systemText);
    ASSERT_EQ(Integrate({}, Session(QString(), system)).exitCode, 0);
    EXPECT_EQ(UcaIds(), (QStringList{QStringLiteral("system-1"), kHide, kOpen}));
    EXPECT_EQ(ReadAll(system + QStringLiteral("/Thunar/uca.xml")), systemText);
}

// After install each per-user entry is a file named in the output. Remove then deletes all of them
// and our Thunar actions, but not a script of the user's in the same folder.
TEST_F(FileManagerEntries, RemoveTakesAwayEveryUserEntry) {
    ASSERT_TRUE(installed) << installLog.toStdString();
    const QStringList perUser = PerUserEntries();
    const QString untouched = home.MakeFile(QStringLiteral(".local/share/nautilus/scripts/Mine"));
    const ProcessRun install = Integrate();
    ASSERT_EQ(install.exitCode, 0) << install.out.toStdString();
    for (const QString& path : perUser) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(QFileInfo(path).isFile());
        // Scripts menus list executables only; Dolphin skips a per-user
        // service menu without the bit.
        if (!path.endsWith(QLatin1String(".nemo_action"))) {
            // Every per-user entry except the Nemo actions must be executable.
            EXPECT_TRUE(QFileInfo(path).isExecutable());
        }
        EXPECT_TRUE(install.out.contains(path.toUtf8()));
    }
    const ProcessRun remove = Integrate({QStringLiteral("--remove")});
    EXPECT_EQ(remove.exitCode, 0) << remove.out.toStdString();
    for (const QString& path : perUser) EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    // The action file is still there after remove, but with no user actions in it, it lists no
    // ids.
    EXPECT_EQ(UcaIds(), QStringList{});
    EXPECT_TRUE(QFileInfo::exists(untouched));
}

// Each entry is written beside its place and renamed over it: a link planted
// at the place is replaced, its target left as it was. A folder in the way is
// named and left alone, and every other entry still goes in.
TEST_F(FileManagerEntries, PlantedLinksAreReplacedAndAFolderInTheWayIsNamed) {
    // A link is planted at every place an entry is written, Thunar's file included. Install must
    // replace each link with a real file and leave every target unchanged.
    ASSERT_TRUE(installed) << installLog.toStdString();
    const QByteArray emptyActions =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";
    const QStringList places = PerUserEntries() + QStringList{UcaPath()};
    QStringList targets;
    for (const QString& place : places) {
        // Thunar's file is read before it is written: the target holds a list.
        targets << home.MakeFile(QStringLiteral("targets/%1").arg(targets.size()),
                                 place == UcaPath() ? emptyActions : QByteArray("mine\n"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(place).path()));
        ASSERT_TRUE(QFile::link(targets.last(), place));
    }
    const ProcessRun install = Integrate();
    EXPECT_EQ(install.exitCode, 0) << install.out.toStdString();
    for (qsizetype i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(places[i].toStdString());
        EXPECT_EQ(ReadAll(targets[i]),
                  places[i] == UcaPath() ? emptyActions : QByteArray("mine\n"));
        EXPECT_FALSE(QFileInfo(places[i]).isSymLink());
        EXPECT_TRUE(QFileInfo(places[i]).isFile());
    }
    EXPECT_EQ(UcaIds(), (QStringList{kHide, kOpen}));

    ASSERT_EQ(Integrate({QStringLiteral("--remove")}).exitCode, 0);
    // The last per-user entry, the Nemo open action, is blocked by a folder with something in it.
    // The install exits 1 with the message, the folder stays, and each other entry is still
    // written.
    const QString blocked = PerUserEntries().constLast();
    home.MakeFolder(QDir(home.Home()).relativeFilePath(blocked) + QStringLiteral("/inside"));
    const ProcessRun again = Integrate();
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.out.contains(QStringLiteral("A folder stands at %1, where a file belongs, so "
                                                  "the file was not written. Move the folder away "
                                                  "and try again.")
                                       .arg(blocked)
                                       .toUtf8()))
        << again.out.toStdString();
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
    for (const QString& place : PerUserEntries()) {
        if (place != blocked) {
            EXPECT_TRUE(QFileInfo(place).isFile()) << place.toStdString();
        }
    }
}

// The entries speak the user's language: the file formats that carry
// translations carry every language, and the Scripts menus, which show a
// script's file name, get the script named in the first of the user's
// languages that has a name, English otherwise. A change of language renames
// them, and --remove takes them away in any language.
TEST_F(FileManagerEntries, EntriesSpeakTheUsersLanguage) {
    // Runs integrate for several languages in sequence without removing in between, then checks
    // the translated file formats and finally removal.
    ASSERT_TRUE(installed) << installLog.toStdString();
    struct Words {
        const char* language;
        const char* hide;
        const char* open;
    };
    const Words kWords[] = {
        {"de", "Mit Brackenvale verstecken", "Brackenvale öffnen"},
        {"fr", "Masquer avec Brackenvale", "Ouvrir Brackenvale"},
        {"es", "Ocultar con Brackenvale", "Abrir Brackenvale"},
    };
    struct Case {
        const char* languageVariable;  // LANGUAGE, or none
        const char* lang;
        const char* shown;  // the language the scripts are named in
    };
    // Traced cases: "pt:es" expects es, so pt, with no name, is skipped for the next language in
    // the list. "fr:de" gives fr because LANGUAGE comes before LANG. "fr_CA" reaches fr through
    // its language part. "it_IT" has no name and falls back to English. "en_GB:de" gives English
    // because en comes first, even though de has a name.
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8", "de"}, {nullptr, "fr_CA.UTF-8", "fr"},
        {"pt:es", "pt_BR.UTF-8", "es"}, {"fr:de", "de_DE.UTF-8", "fr"},
        {nullptr, "it_IT.UTF-8", "en"}, {"en_GB:de", "de_DE.UTF-8", "en"},
        {nullptr, "es_ES.UTF-8", "es"},
    };
    // Any language not in kWords, "en" included, maps to the English names, matching the command's
    // fallback.
    const auto named = [&kWords](const char* language, bool hide) {
        for (const Words& w : kWords)
            if (qstrcmp(w.language, language) == 0)
                return QString::fromUtf8(hide ? w.hide : w.open);
        return hide ? QStringLiteral("Hide with Brackenvale") : QStringLiteral("Open Brackenvale");
    };
    const QStringList scriptFolders = {DataHome() + QStringLiteral("/nautilus/scripts"),
                                       ConfigHome() + QStringLiteral("/caja/scripts")};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.languageVariable ? c.languageVariable : "") + " " + c.lang);
        QProcessEnvironment env = Session();
        if (c.languageVariable)
            env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.languageVariable));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        const ProcessRun run = Integrate({}, env);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        for (const QString& folder : scriptFolders) {
            // Exactly the two scripts of the current language. Since the cases follow one another
            // without remove, the previous case's scripts must have been renamed or removed. Both
            // lists are sorted, so only the names count, not their order.
            const QStringList scripts = QDir(folder).entryList(QDir::Files, QDir::Name);
            QStringList expected = {named(c.shown, true), named(c.shown, false)};
            expected.sort();
            EXPECT_EQ(scripts, expected) << folder.toStdString();
            // The notification the script may send is titled as its entry.
            EXPECT_TRUE(ReadAll(folder + QLatin1Char('/') + named(c.shown, true))
                            .contains("\"" + named(c.shown, true).toUtf8() + "\" \"$1\""));
        }
    }

    // Read after the last case, Spanish, yet every language must be present in these formats,
    // since they carry translations whatever the session's language.
    const QByteArray dolphin = ReadAll(DataHome() + QStringLiteral("/kio/servicemenus/") + kAppId +
                                       QStringLiteral(".desktop"));
    const QByteArray nemoHide = ReadAll(DataHome() + QStringLiteral("/nemo/actions/") + kAppId +
                                        QStringLiteral("-hide.nemo_action"));
    const QByteArray nemoOpen = ReadAll(DataHome() + QStringLiteral("/nemo/actions/") + kAppId +
                                        QStringLiteral("-open.nemo_action"));
    QFile uca(UcaPath());
    ASSERT_TRUE(uca.open(QIODevice::ReadOnly));
    // Thunar's names by language, as Thunar reads them.
    std::map<QString, QStringList> thunarNames;
    // Collects each name element under its xml:lang value; the untranslated names land under the
    // empty key. A parse error stops the loop and is checked below.
    QXmlStreamReader xml(&uca);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("name"))
            thunarNames[xml.attributes().value(QLatin1String("xml:lang")).toString()]
                << xml.readElementText();
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const Words& w : kWords) {
        SCOPED_TRACE(w.language);
        const QByteArray hide =
            "\nName[" + QByteArray(w.language) + "]=" + QByteArray(w.hide) + "\n";
        const QByteArray open =
            "\nName[" + QByteArray(w.language) + "]=" + QByteArray(w.open) + "\n";
        EXPECT_TRUE(dolphin.contains(hide) && dolphin.contains(open)) << dolphin.constData();
        EXPECT_TRUE(nemoHide.contains(hide)) << nemoHide.constData();
        EXPECT_TRUE(nemoOpen.contains(open)) << nemoOpen.constData();
        EXPECT_TRUE(nemoHide.contains("\nComment[" + QByteArray(w.language) + "]="));
        EXPECT_EQ(thunarNames[QString::fromLatin1(w.language)],
                  (QStringList{QString::fromUtf8(w.hide), QString::fromUtf8(w.open)}));
    }
    // The untranslated names are English, in hide, open order.
    EXPECT_EQ(thunarNames[QString()], (QStringList{QStringLiteral("Hide with Brackenvale"),
                                                   QStringLiteral("Open Brackenvale")}));

    // Scripts left in an earlier language go too.
    for (const QString& folder : scriptFolders)
        home.MakeFile(
            QDir(home.Home()).relativeFilePath(folder) + QLatin1Char('/') + named("de", true),
            "#!/bin/sh\n");
    // Scripts in German are planted while the Spanish ones are current; remove must clear both,
    // leaving both folders without files.
    ASSERT_EQ(Integrate({QStringLiteral("--remove")}).exitCode, 0);
    for (const QString& folder : scriptFolders)
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{}) << folder.toStdString();
}

// Where the system-wide Dolphin and Nemo entries are found, no second copy.
TEST_F(FileManagerEntries, SystemEntriesAreNotCopiedForTheUser) {
    // The installed share folder is given as XDG_DATA_DIRS, so the command sees the system-wide
    // Dolphin and Nemo entries. It must report that and create no kio or nemo folder under the
    // data home.
    ASSERT_TRUE(installed) << installLog.toStdString();
    const ProcessRun run = Integrate({}, Session(Installed(QStringLiteral("share"))));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("Dolphin: the system-wide entry is in place"))
        << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(DataHome() + QStringLiteral("/kio")));
    EXPECT_FALSE(QFileInfo::exists(DataHome() + QStringLiteral("/nemo")));
}

// The merge on texts a user's file may hold.
// The entries' names and notifications go into command lines, between single
// quotes (Nemo, Thunar), in a desktop entry's Exec (Dolphin) and between double
// quotes (the scripts): no text in any language may end a quote, start an
// expansion or a field code, or break the line. %1 is filled in by the program.
TEST(FileManagerTexts, NoneCanEndAQuoteOrExpand) {
    // Every text that the entries place in a command line. Each must be non-blank and free of
    // single and double quotes, dollar signs, backticks, backslashes, percent signs and control
    // characters such as the newline. Only the %1 placeholder is removed before the check, since
    // the program fills it.
    const QStringList texts = integrate::CommandLineTexts();
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.trimmed().isEmpty());
        for (const QChar c : QString(text).remove(QStringLiteral("%1")))
            EXPECT_FALSE(QStringLiteral("'\"$`\\%").contains(c) ||
                         c.category() == QChar::Other_Control)
                << "character " << int(c.unicode());
    }
}

// Four spellings of an empty list, a self-closed root, an empty root, a leading declaration, and
// leading blank lines. Each must take our action, always start with the standard declaration, and
// return to no ids on remove. The name holds < and &, so the action must be escaped to stay
// readable.
TEST(ThunarActionList, TakesEveryShapeOfAnEmptyList) {
    const QList<integrate::UcaAction> ours = {{kHide,
                                               QStringLiteral("Hide <x> & y"),
                                               QString(),
                                               QString(),
                                               QStringLiteral("p %f..L"),
                                               {}}};
    for (const char* text :
         {"<actions/>", "<actions></actions>", "<?xml version=\"1.0\"?><actions>\n</actions>",
          "\n\n<actions>\n</actions>"}) {
        SCOPED_TRACE(text);
        const integrate::UcaEdit edit = integrate::AddUcaActions(QString::fromLatin1(text), ours);
        ASSERT_TRUE(edit.error.isEmpty()) << edit.error.toStdString();
        EXPECT_TRUE(edit.changed);
        EXPECT_EQ(integrate::UcaActionIds(edit.text), QStringList{kHide});
        EXPECT_TRUE(edit.text.startsWith(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>")));
        const integrate::UcaEdit removed = integrate::RemoveUcaActions(edit.text, {kHide});
        EXPECT_TRUE(removed.changed);
        EXPECT_EQ(integrate::UcaActionIds(removed.text), QStringList{});
    }
}

// An action of ours written by an older version (English only) is written
// anew where it stands, the user's actions around it as they were.
TEST(ThunarActionList, RewritesAnOlderActionOfOursInPlace) {
    // Our hide action with a German name and description. The action in the file has the same id
    // but only the English name, so it differs from what would be written now.
    const integrate::UcaAction hide{
        kHide,
        QStringLiteral("Hide with Brackenvale"),
        QStringLiteral("Hide this folder"),
        kAppId,
        QStringLiteral("p %f..L"),
        {{QStringLiteral("de"), QStringLiteral("Mit Brackenvale verstecken"),
          QStringLiteral("Diesen Ordner verstecken")}}};
    const QString users = QStringLiteral(
        "<action><name>Mine</name><unique-id>u-1</unique-id>"
        "<command>x %f</command></action>");
    // Placed between two copies of the user's action, so an in-place rewrite keeps the order u-1,
    // ours, u-1.
    const QString older = QStringLiteral("<action><name>Hide with Brackenvale</name><unique-id>") +
                          kHide + QStringLiteral("</unique-id><command>p %f..L</command></action>");
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n") +
                         users + QLatin1Char('\n') + older + QStringLiteral("\n") + users +
                         QStringLiteral("\n</actions>\n");
    const integrate::UcaEdit edit = integrate::AddUcaActions(text, {hide});
    ASSERT_TRUE(edit.error.isEmpty()) << edit.error.toStdString();
    EXPECT_TRUE(edit.changed);
    // The ids keep their order and the duplicate user id survives, showing the action was
    // rewritten where it stood and not removed and appended.
    EXPECT_EQ(integrate::UcaActionIds(edit.text),
              (QStringList{QStringLiteral("u-1"), kHide, QStringLiteral("u-1")}));
    EXPECT_TRUE(edit.text.contains(
        QStringLiteral("<name xml:lang=\"de\">Mit Brackenvale verstecken</name>")));
    EXPECT_FALSE(edit.text.contains(older));
    // Both copies of the user's action remain verbatim; a second add on the result then reports no
    // change.
    EXPECT_EQ(edit.text.count(users), 2);
    // Once written as it should be, nothing changes.
    EXPECT_FALSE(integrate::AddUcaActions(edit.text, {hide}).changed);
}

}  // namespace
}  // namespace bv::test
