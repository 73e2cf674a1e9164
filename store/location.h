// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bv {

// Where a list lives: a hidden data folder inside the user's documents
// folder. Whoever starts the process finds the documents folder once and
// hands this value to each window and command that opens or guards the list,
// so no part of the store reads where it lives from the process.
struct StoreLocation {
    QString documents;

    QString DataFolder() const;
    QString Database() const;
    // The template a first start copies: a template file in the documents
    // folder when one lies there, else the one that ships in the program's
    // own folder.
    QString TemplateSource() const;
};

}  // namespace bv
