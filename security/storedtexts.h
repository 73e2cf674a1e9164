// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's private constant texts, kept in their stored (scrambled) form
// and turned into plain text only at the moment of use.
namespace bv::stored {

QString DataFolderName();       // the hidden data folder inside the documents folder
QString DatabaseFileName();     // begins with "/": joined straight onto a folder path
QString TemplateFileName();     // begins with "/"
QString MasterPasswordQuery();  // first row, field VAL1: the stored master password
QString StateColumn();          // the column the status updates set
QString KeyComparison();        // what stands between "where " and the key
QString HelpAddress();          // the help file's page the login's help button opens
QString WebSiteLink();          // the program's web site (Help menu, About box)
QString HelpContentsLink();     // the help pages on the web site (Help menu, Contents)

}  // namespace bv::stored
