// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

#include "platform/shell.h"

namespace bv {
namespace {

QString& FolderOverride() {
    static QString folder;
    return folder;
}

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

void Keep(std::unique_ptr<QTranslator> translator) {
    if (!QCoreApplication::installTranslator(translator.get())) return;
    Installed().push_back(std::move(translator));
}

QString CatalogPath(const QString& language) {
    return TranslationsFolder() + QStringLiteral("/brackenvale_") + language +
           QStringLiteral(".qm");
}

// A catalog that cannot be read is no fault: that language simply stays
// untranslated.
void Install(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return;
    Keep(std::move(translator));
}

}  // namespace

QString TranslationsFolder() {
    if (!FolderOverride().isEmpty()) return FolderOverride();
    return shell::ProgramFolder() + QStringLiteral("/translations");
}

void SetTranslationsFolder(const QString& folder) {
    FolderOverride() = folder;
}

QString FirstAvailableLanguage(const QStringList& uiLanguages,
                               const std::function<bool(const QString&)>& available) {
    for (const QString& wanted : uiLanguages) {
        // "de-DE" is looked for as de_DE, then as de.
        QString name = wanted;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!name.isEmpty()) {
            if (available(name)) return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut <= 0) break;
            name.truncate(cut);
        }
        if (name.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
            name == QLatin1String("C"))
            return QString();
    }
    return QString();
}

int LoadTranslations(const QLocale& locale) {
    UnloadTranslations();
    if (!QCoreApplication::instance()) return 0;
    // The program's languages decide: Qt's own dialogs do not speak a language
    // the rest of the windows cannot.
    const QString language = FirstAvailableLanguage(
        locale.uiLanguages(), [](const QString& l) { return QFileInfo(CatalogPath(l)).isFile(); });
    if (language.isEmpty()) return 0;
    // Qt's catalog first: the program's own, installed last, is asked first.
    Install(QLocale(language), QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    auto own = std::make_unique<QTranslator>();
    if (own->load(CatalogPath(language))) Keep(std::move(own));
    return int(Installed().size());
}

void UnloadTranslations() {
    for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
}

}  // namespace bv
