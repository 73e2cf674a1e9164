// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/location.h"

#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "security/storedtexts.h"
#include "startup/state.h"

namespace bv {

QString DataFolderPath() {
    return paths::AddBackslash(State().DocumentsPath) + stored::DataFolderName();
}

QString DatabasePath() {
    return DataFolderPath() + stored::DatabaseFileName();
}

QString TemplateSourcePath() {
    QString inDocuments = State().DocumentsPath + stored::TemplateFileName();
    inDocuments.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (fs::FileExists(inDocuments)) return inDocuments;
    return shell::ProgramFolder() + stored::DatabaseFileName();
}

}  // namespace bv
