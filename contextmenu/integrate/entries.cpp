// SPDX-License-Identifier: GPL-3.0-or-later
#include "contextmenu/integrate/entries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "contextmenu/integrate/thunaruca.h"
#include "platform/error.h"
#include "platform/translations.h"
#include "platform/writefile.h"

namespace bv::integrate {
namespace {

struct Suffix {
    const char* id;      // hide, open
    const char* letter;  // L, O
    const char* menuName;
    const char* description;
};

const Suffix kSuffixes[] = {
    {"hide", "L", "Hide with Brackenvale", "Hide this folder behind the master password"},
    {"open", "O", "Open Brackenvale", "Show Brackenvale's list of private folders"},
};

// The entries in the other languages they ship in, in the order of
// kSuffixes. Thunar's action file carries them all, as the Dolphin and Nemo
// entries do (written in their templates); a Scripts menu shows a file's
// name, so its script is named in the user's language.
struct Translated {
    const char* language;
    struct {
        const char* menuName;
        const char* description;
    } words[2];
};

const Translated kTranslated[] = {
    {"de",
     {{"Mit Brackenvale verstecken", "Diesen Ordner hinter dem Master-Passwort verstecken"},
      {"Brackenvale öffnen", "Die Liste der privaten Ordner von Brackenvale zeigen"}}},
    {"es",
     {{"Ocultar con Brackenvale", "Ocultar esta carpeta tras la contraseña maestra"},
      {"Abrir Brackenvale", "Mostrar la lista de carpetas privadas de Brackenvale"}}},
    {"fr",
     {{"Masquer avec Brackenvale", "Masquer ce dossier derrière le mot de passe principal"},
      {"Ouvrir Brackenvale", "Afficher la liste des dossiers privés de Brackenvale"}}},
};

qsizetype IndexOf(const Suffix& s) {
    return &s - kSuffixes;
}

// The name of a script in `language`; English when empty or not shipped.
QString ScriptName(const Suffix& s, const QString& language) {
    for (const Translated& t : kTranslated)
        if (language == QLatin1String(t.language))
            return QString::fromUtf8(t.words[IndexOf(s)].menuName);
    return QLatin1String(s.menuName);
}

// Every name a script of ours may carry, whichever language it was put in
// place in.
QStringList ScriptNames(const Suffix& s) {
    QStringList names{QLatin1String(s.menuName)};
    for (const Translated& t : kTranslated) names << ScriptName(s, QLatin1String(t.language));
    return names;
}

// The first of the user's languages the entries are translated into.
QString ScriptLanguage(const QStringList& uiLanguages) {
    return FirstAvailableLanguage(uiLanguages, [](const QString& language) {
        for (const Translated& t : kTranslated)
            if (language == QLatin1String(t.language)) return true;
        return false;
    });
}

QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString ConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// A copy of `relative` in a system data folder (not the user's own).
bool SystemCopyExists(const QString& relative) {
    const QString own = DataHome();
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (dir != own && QFileInfo(dir + QLatin1Char('/') + relative).isFile()) return true;
    return false;
}

QString Template(const QString& name) {
    QFile file(QStringLiteral(":/templates/") + name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Writes the file whole or not at all, beside its place first: a link
// planted at the place is replaced, never written through. Executable when
// asked (Dolphin skips a per-user service menu that is not; the Scripts menus
// list only those).
bool WriteFile(const QString& path, const QString& text, bool executable, Outcome& out) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        out.ok = false;
        out.lines << QCoreApplication::translate("bv::integrate",
                                                 "Could not create the folder of %1")
                         .arg(path);
        return false;
    }
    try {
        fs::WriteFileInPlace(path, text.toUtf8(), executable ? 0755 : 0644);
    } catch (const RuntimeError& e) {
        out.ok = false;
        out.lines << e.Description();
        return false;
    }
    return true;
}

void PlaceFile(const QString& label, const QString& path, const QString& text, bool executable,
               Outcome& out) {
    // A link is never ours, whatever it points at: it is replaced.
    QFile existing(path);
    if (!QFileInfo(path).isSymLink() && existing.open(QIODevice::ReadOnly) &&
        QString::fromUtf8(existing.readAll()) == text &&
        (!executable || QFileInfo(path).isExecutable())) {
        out.lines << QCoreApplication::translate("bv::integrate", "%1: already in place: %2")
                         .arg(label, path);
        return;
    }
    if (WriteFile(path, text, executable, out))
        out.lines
            << QCoreApplication::translate("bv::integrate", "%1: installed %2").arg(label, path);
}

void TakeOutFile(const QString& label, const QString& path, Outcome& out) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return;
    if (QFile::remove(path))
        out.lines
            << QCoreApplication::translate("bv::integrate", "%1: removed %2").arg(label, path);
    else {
        out.ok = false;
        out.lines << QCoreApplication::translate("bv::integrate", "%1: could not remove %2")
                         .arg(label, path);
    }
}

QString Filled(QString text, const QString& program) {
    return text.replace(QStringLiteral("@PROGRAM@"), program);
}

struct ScriptsPlace {
    const char* label;
    QString folder;
    const char* variable;
};

QList<ScriptsPlace> ScriptsPlaces() {
    return {
        {"GNOME Files", DataHome() + QStringLiteral("/nautilus/scripts"),
         "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"},
        {"Caja", ConfigHome() + QStringLiteral("/caja/scripts"), "CAJA_SCRIPT_SELECTED_FILE_PATHS"},
    };
}

QString ServiceMenuRelative() {
    return QStringLiteral("kio/servicemenus/") + kAppId + QStringLiteral(".desktop");
}

QString NemoActionRelative(const Suffix& s) {
    return QStringLiteral("nemo/actions/") + kAppId + QLatin1Char('-') + QLatin1String(s.id) +
           QStringLiteral(".nemo_action");
}

QString UcaPath() {
    return ConfigHome() + QStringLiteral("/Thunar/uca.xml");
}

QStringList UcaIds() {
    QStringList ids;
    for (const Suffix& s : kSuffixes) ids << kAppId + QLatin1Char('.') + QLatin1String(s.id);
    return ids;
}

// The text Thunar reads for this user today: the user's own file, else the
// first system one (whose actions the user would otherwise lose), else none.
bool ReadUca(QString& text, QString& from, Outcome& out) {
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = dir + QStringLiteral("/Thunar/uca.xml");
        if (!QFileInfo::exists(path)) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out.ok = false;
            out.lines << QCoreApplication::translate("bv::integrate",
                                                     "Thunar: could not read %1: %2")
                             .arg(path, file.errorString());
            return false;
        }
        text = QString::fromUtf8(file.readAll());
        from = path;
        return true;
    }
    text = EmptyUcaText();
    return true;
}

// Thunar puts the folder, quoted, where %f stands, and shows an action that
// names %f only when exactly one item is selected. The action outlives the
// program when that is removed: a small shell then says so through the
// desktop's notifications instead of failing without a word; the folder stays
// its positional parameter and is never read as command text.
QString ThunarCommand(const QString& program, const Suffix& s) {
    return QStringLiteral(
               "sh -c 'command -v %1 >/dev/null 2>&1 || exec notify-send -a Brackenvale -i %2 "
               "\"%3\" \"Brackenvale is not installed any more. To take this entry away, "
               "remove it in Thunar: Edit, Configure custom actions.\"; exec %1 \"$1..%4\"' "
               "brackenvale %f")
        .arg(program, kAppId, QLatin1String(s.menuName), QLatin1String(s.letter));
}

void InstallThunar(const QString& program, Outcome& out) {
    QString text, from;
    if (!ReadUca(text, from, out)) return;
    if (text.trimmed().isEmpty()) text = EmptyUcaText();
    QList<UcaAction> ours;
    for (const Suffix& s : kSuffixes) {
        UcaAction action{kAppId + QLatin1Char('.') + QLatin1String(s.id),
                         QLatin1String(s.menuName),
                         QLatin1String(s.description),
                         kAppId,
                         ThunarCommand(program, s),
                         {}};
        for (const Translated& t : kTranslated)
            action.translations.append({QLatin1String(t.language),
                                        QString::fromUtf8(t.words[IndexOf(s)].menuName),
                                        QString::fromUtf8(t.words[IndexOf(s)].description)});
        ours.append(action);
    }
    const UcaEdit edit = AddUcaActions(text, ours);
    const QString path = UcaPath();
    if (!edit.error.isEmpty()) {
        out.ok = false;
        out.lines << QCoreApplication::translate(
                         "bv::integrate", "Thunar: %1 left unchanged, it cannot be read (%2)")
                         .arg(from, edit.error);
        return;
    }
    if (!edit.changed) {
        out.lines << QCoreApplication::translate("bv::integrate", "Thunar: already in place: %1")
                         .arg(from);
        return;
    }
    if (WriteFile(path, edit.text, false, out))
        out.lines << QCoreApplication::translate("bv::integrate", "Thunar: added two actions to %1")
                         .arg(path);
}

void RemoveThunar(Outcome& out) {
    const QString path = UcaPath();
    if (!QFileInfo::exists(path)) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.ok = false;
        out.lines << QCoreApplication::translate("bv::integrate", "Thunar: could not read %1: %2")
                         .arg(path, file.errorString());
        return;
    }
    const UcaEdit edit = RemoveUcaActions(QString::fromUtf8(file.readAll()), UcaIds());
    file.close();
    if (!edit.error.isEmpty()) {
        out.ok = false;
        out.lines << QCoreApplication::translate(
                         "bv::integrate", "Thunar: %1 left unchanged, it cannot be read (%2)")
                         .arg(path, edit.error);
    } else if (edit.changed && WriteFile(path, edit.text, false, out)) {
        out.lines << QCoreApplication::translate("bv::integrate",
                                                 "Thunar: took our actions out of %1")
                         .arg(path);
    }
}

}  // namespace

QString ProgramForEntries(const QString& selfFolder) {
    // Only characters that mean nothing to a shell, to the desktop entry
    // rules, to XML or to a key file: no entry format then needs quoting.
    static const QRegularExpression plain(QStringLiteral("^/[A-Za-z0-9/._+-]+$"));
    const QString beside = QDir::cleanPath(selfFolder + QStringLiteral("/brackenvale"));
    const QFileInfo info(beside);
    if (info.isFile() && info.isExecutable() && plain.match(beside).hasMatch()) return beside;
    return QStringLiteral("brackenvale");
}

Outcome InstallEntries(const QString& program, const QStringList& uiLanguages) {
    Outcome out;
    const QString script = Template(QStringLiteral("script.sh.in"));
    const QString language = ScriptLanguage(uiLanguages);
    for (const ScriptsPlace& place : ScriptsPlaces())
        for (const Suffix& s : kSuffixes) {
            const QString name = ScriptName(s, language);
            QString text = Filled(script, program);
            text.replace(QStringLiteral("@VARIABLE@"), QLatin1String(place.variable))
                .replace(QStringLiteral("@SUFFIX@"), QLatin1String(s.letter))
                .replace(QStringLiteral("@MENU_NAME@"), name);
            // Put in place in another language before: the menu would show both.
            for (const QString& other : ScriptNames(s))
                if (other != name)
                    TakeOutFile(QLatin1String(place.label), place.folder + QLatin1Char('/') + other,
                                out);
            PlaceFile(QLatin1String(place.label), place.folder + QLatin1Char('/') + name, text,
                      true, out);
        }

    if (SystemCopyExists(ServiceMenuRelative()))
        out.lines << QStringLiteral("Dolphin: the system-wide entry is in place");
    else
        PlaceFile(QStringLiteral("Dolphin"), DataHome() + QLatin1Char('/') + ServiceMenuRelative(),
                  Filled(Template(QStringLiteral("servicemenu.desktop.in")), program), true, out);

    for (const Suffix& s : kSuffixes) {
        const QString relative = NemoActionRelative(s);
        if (SystemCopyExists(relative)) {
            out.lines << QStringLiteral("Nemo: the system-wide entry is in place (%1)")
                             .arg(QLatin1String(s.id));
            continue;
        }
        PlaceFile(QStringLiteral("Nemo"), DataHome() + QLatin1Char('/') + relative,
                  Filled(Template(kAppId + QLatin1Char('-') + QLatin1String(s.id) +
                                  QStringLiteral(".nemo_action.in")),
                         program),
                  false, out);
    }

    InstallThunar(program, out);
    return out;
}

Outcome RemoveEntries() {
    Outcome out;
    for (const ScriptsPlace& place : ScriptsPlaces())
        for (const Suffix& s : kSuffixes)
            for (const QString& name : ScriptNames(s))
                TakeOutFile(QLatin1String(place.label), place.folder + QLatin1Char('/') + name,
                            out);
    TakeOutFile(QStringLiteral("Dolphin"), DataHome() + QLatin1Char('/') + ServiceMenuRelative(),
                out);
    for (const Suffix& s : kSuffixes)
        TakeOutFile(QStringLiteral("Nemo"), DataHome() + QLatin1Char('/') + NemoActionRelative(s),
                    out);
    RemoveThunar(out);
    if (out.lines.isEmpty()) out.lines << QStringLiteral("No entries were in place.");
    return out;
}

}  // namespace bv::integrate
