// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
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

// A catalog that cannot be found or read is no fault: that language simply
// has no translation yet.
void Install(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return;
    if (!QCoreApplication::installTranslator(translator.get())) return;
    Installed().push_back(std::move(translator));
}

}  // namespace

QString TranslationsFolder() {
    if (!FolderOverride().isEmpty()) return FolderOverride();
    return shell::ProgramFolder() + QStringLiteral("/translations");
}

void SetTranslationsFolder(const QString& folder) {
    FolderOverride() = folder;
}

int LoadTranslations(const QLocale& locale) {
    UnloadTranslations();
    if (!QCoreApplication::instance()) return 0;
    // Qt's catalog first: the program's own, installed last, is asked first.
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(locale, QStringLiteral("brackenvale"), TranslationsFolder());
    return int(Installed().size());
}

void UnloadTranslations() {
    for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
}

}  // namespace bv
