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

// What the entries' notifications say, in one language: a notification
// carries only one, so each entry says it in the language it was put in
// place in, titled with its name. These go into command lines between
// single quotes (Nemo, Thunar), into a desktop entry's Exec (Dolphin) and
// between double quotes (the scripts), so none holds ' " $ ` \ % or a line
// break, in any language. %1 in the scripts' text is the script's own path.
struct Notices {
    const char* goneScript;
    const char* goneNemo;
    const char* goneDolphin;
    const char* goneThunar;
    const char* oneFolder;  // the scripts' answer to a selection of more
};

const Notices kNotices = {
    "Brackenvale is not installed any more. To take this entry away, delete the file %1",
    "Brackenvale is not installed any more. To take this entry away, delete the "
    "org.brackenvale.Brackenvale files in ~/.local/share/nemo/actions.",
    "Brackenvale is not installed any more. To take this entry away, delete "
    "org.brackenvale.Brackenvale.desktop in ~/.local/share/kio/servicemenus.",
    "Brackenvale is not installed any more. To take this entry away, remove it in Thunar: "
    "Edit, Configure custom actions.",
    "Brackenvale acts on one folder at a time: select only one folder.",
};

// The entries in the other languages they ship in, names in the order of
// kSuffixes. Thunar's action file carries all names, as the Dolphin and Nemo
// entries do (written in their templates); a Scripts menu shows a file's
// name, so its script is named in the user's language. Thunar's own menu
// names are quoted as Thunar's translations have them.
struct Translated {
    const char* language;
    struct {
        const char* menuName;
        const char* description;
    } words[2];
    Notices notices;
};

const Translated kTranslated[] = {
    {"de",
     {{"Mit Brackenvale verstecken", "Diesen Ordner hinter dem Master-Passwort verstecken"},
      {"Brackenvale öffnen", "Die Liste der privaten Ordner von Brackenvale zeigen"}},
     {"Brackenvale ist nicht mehr installiert. Um diesen Eintrag zu entfernen, löschen Sie die "
      "Datei %1",
      "Brackenvale ist nicht mehr installiert. Um diesen Eintrag zu entfernen, löschen Sie die "
      "Dateien org.brackenvale.Brackenvale in ~/.local/share/nemo/actions.",
      "Brackenvale ist nicht mehr installiert. Um diesen Eintrag zu entfernen, löschen Sie "
      "org.brackenvale.Brackenvale.desktop in ~/.local/share/kio/servicemenus.",
      "Brackenvale ist nicht mehr installiert. Um diesen Eintrag zu entfernen, entfernen Sie "
      "ihn in Thunar: Bearbeiten, Benutzerdefinierte Aktionen.",
      "Brackenvale bearbeitet jeweils einen Ordner: Bitte wählen Sie nur einen Ordner aus."}},
    {"es",
     {{"Ocultar con Brackenvale", "Ocultar esta carpeta tras la contraseña maestra"},
      {"Abrir Brackenvale", "Mostrar la lista de carpetas privadas de Brackenvale"}},
     {"Brackenvale ya no está instalado. Para quitar esta entrada, borre el archivo %1",
      "Brackenvale ya no está instalado. Para quitar esta entrada, borre los archivos "
      "org.brackenvale.Brackenvale en ~/.local/share/nemo/actions.",
      "Brackenvale ya no está instalado. Para quitar esta entrada, borre "
      "org.brackenvale.Brackenvale.desktop en ~/.local/share/kio/servicemenus.",
      "Brackenvale ya no está instalado. Para quitar esta entrada, quítela en Thunar: Editar, "
      "Configurar las acciones personalizadas.",
      "Brackenvale trabaja con una carpeta cada vez: seleccione solo una carpeta."}},
    {"fr",
     {{"Masquer avec Brackenvale", "Masquer ce dossier derrière le mot de passe principal"},
      {"Ouvrir Brackenvale", "Afficher la liste des dossiers privés de Brackenvale"}},
     {"Brackenvale n’est plus installé. Pour retirer cette entrée, supprimez le fichier %1",
      "Brackenvale n’est plus installé. Pour retirer cette entrée, supprimez les fichiers "
      "org.brackenvale.Brackenvale dans ~/.local/share/nemo/actions.",
      "Brackenvale n’est plus installé. Pour retirer cette entrée, supprimez "
      "org.brackenvale.Brackenvale.desktop dans ~/.local/share/kio/servicemenus.",
      "Brackenvale n’est plus installé. Pour retirer cette entrée, retirez-la dans Thunar : "
      "Modifier, Configurer les actions personnalisées.",
      "Brackenvale traite un dossier à la fois : sélectionnez un seul dossier."}},
};

qsizetype IndexOf(const Suffix& s) {
    return &s - kSuffixes;
}

// The entries' words in `language`; none for English or a language not shipped.
const Translated* TranslatedIn(const QString& language) {
    for (const Translated& t : kTranslated)
        if (language == QLatin1String(t.language)) return &t;
    return nullptr;
}

// The name of an entry in `language`, as its script is named and its
// notifications titled; English when empty or not shipped.
QString ScriptName(const Suffix& s, const QString& language) {
    const Translated* t = TranslatedIn(language);
    return t ? QString::fromUtf8(t->words[IndexOf(s)].menuName) : QLatin1String(s.menuName);
}

// Every name a script of ours may carry, whichever language it was put in
// place in.
QStringList ScriptNames(const Suffix& s) {
    QStringList names{QLatin1String(s.menuName)};
    for (const Translated& t : kTranslated)
        names << QString::fromUtf8(t.words[IndexOf(s)].menuName);
    return names;
}

// The notifications in `language`; English when empty or not shipped.
const Notices& NoticesIn(const QString& language) {
    const Translated* t = TranslatedIn(language);
    return t ? t->notices : kNotices;
}

// The first of the user's languages the entries are translated into.
QString ScriptLanguage(const QStringList& uiLanguages) {
    return FirstAvailableLanguage(
        uiLanguages, [](const QString& language) { return TranslatedIn(language) != nullptr; });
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

// A template with the program and the texts in `language`. The texts come
// last, so nothing in them is read as a placeholder.
QString Filled(QString text, const QString& program, const QString& language) {
    const Notices& n = NoticesIn(language);
    return text.replace(QStringLiteral("@PROGRAM@"), program)
        .replace(QStringLiteral("@HIDE_NAME@"), ScriptName(kSuffixes[0], language))
        .replace(QStringLiteral("@OPEN_NAME@"), ScriptName(kSuffixes[1], language))
        .replace(QStringLiteral("@GONE_SCRIPT@"),
                 QString::fromUtf8(n.goneScript).arg(QStringLiteral("$0")))
        .replace(QStringLiteral("@GONE_NEMO@"), QString::fromUtf8(n.goneNemo))
        .replace(QStringLiteral("@GONE_DOLPHIN@"), QString::fromUtf8(n.goneDolphin))
        .replace(QStringLiteral("@ONE_FOLDER@"), QString::fromUtf8(n.oneFolder));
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
QString ThunarCommand(const QString& program, const Suffix& s, const QString& language) {
    return QStringLiteral(
               "sh -c 'command -v %1 >/dev/null 2>&1 || exec notify-send -a Brackenvale -i %2 "
               "\"%3\" \"%4\"; exec %1 \"$1..%5\"' brackenvale %f")
        .arg(program, kAppId, ScriptName(s, language),
             QString::fromUtf8(NoticesIn(language).goneThunar), QLatin1String(s.letter));
}

void InstallThunar(const QString& program, const QString& language, Outcome& out) {
    QString text, from;
    if (!ReadUca(text, from, out)) return;
    if (text.trimmed().isEmpty()) text = EmptyUcaText();
    QList<UcaAction> ours;
    for (const Suffix& s : kSuffixes) {
        UcaAction action{kAppId + QLatin1Char('.') + QLatin1String(s.id),
                         QLatin1String(s.menuName),
                         QLatin1String(s.description),
                         kAppId,
                         ThunarCommand(program, s, language),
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

QStringList CommandLineTexts() {
    QStringList texts;
    const auto add = [&texts](const Notices& n) {
        for (const char* text :
             {n.goneScript, n.goneNemo, n.goneDolphin, n.goneThunar, n.oneFolder})
            texts << QString::fromUtf8(text);
    };
    for (const Suffix& s : kSuffixes) texts << QLatin1String(s.menuName);
    add(kNotices);
    for (const Translated& t : kTranslated) {
        for (const auto& w : t.words) texts << QString::fromUtf8(w.menuName);
        add(t.notices);
    }
    return texts;
}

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
            QString text = Filled(script, program, language);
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
                  Filled(Template(QStringLiteral("servicemenu.desktop.in")), program, language),
                  true, out);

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
                         program, language),
                  false, out);
    }

    InstallThunar(program, language, out);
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
