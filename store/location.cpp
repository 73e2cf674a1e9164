// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/location.h"

#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "security/storedtexts.h"

namespace bv {
namespace {

QString& Documents() {
    static QString documents;
    return documents;
}

}  // namespace

void SetDocumentsFolder(const QString& documents) {
    Documents() = documents;
}

QString DocumentsFolder() {
    return Documents();
}

QString DataFolderPath() {
    return paths::AddBackslash(Documents()) + stored::DataFolderName();
}

QString DatabasePath() {
    return DataFolderPath() + stored::DatabaseFileName();
}

QString TemplateSourcePath() {
    QString inDocuments = Documents() + stored::TemplateFileName();
    inDocuments.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (fs::FileExists(inDocuments)) return inDocuments;
    return shell::ProgramFolder() + stored::DatabaseFileName();
}

}  // namespace bv
