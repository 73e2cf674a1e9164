// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/location.h"

#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "security/storedtexts.h"

namespace bv {

QString StoreLocation::DataFolder() const {
    // AddBackslash gives a separator between the documents folder and the data folder's name.
    return paths::AddBackslash(documents) + stored::DataFolderName();
}

QString StoreLocation::Database() const {
    return DataFolder() + stored::DatabaseFileName();
}

// A template in the documents folder wins. "//" is collapsed where documents already ends in a
// separator. Otherwise the database file beside the program is used.
QString StoreLocation::TemplateSource() const {
    QString inDocuments = documents + stored::TemplateFileName();
    inDocuments.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (fs::FileExists(inDocuments)) return inDocuments;
    return shell::ProgramFolder() + stored::DatabaseFileName();
}

}  // namespace bv
