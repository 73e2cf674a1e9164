// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the folder store lives: a hidden data folder inside the user's
// documents folder.
namespace bv {

// The user's documents folder, which the data folder lives in. Whoever starts
// the process hands it over before any list is opened.
void SetDocumentsFolder(const QString& documents);
QString DocumentsFolder();

QString DataFolderPath();
QString DatabasePath();
// The template a first start copies: a template file in the documents folder
// when one lies there, else the one that ships in the program's own folder.
QString TemplateSourcePath();

}  // namespace bv
