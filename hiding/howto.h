// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "hiding/holdingcheck.h"

// A short text in every holding folder, beside its journal, for whoever holds
// the drive without the program: what the folder is and how to move a folder
// back by hand. It is only read by people: the journal, the repair and the
// resume take it for no entry (it is a file, and entries are folders).
namespace bv {

// Fixed names, like the journal's: found again by them.
inline const QString HowToFileName = QStringLiteral("How to bring these folders back.txt");
// The name it is written under before it is renamed into place.
inline const QString HowToTempName = QStringLiteral(".") + HowToFileName + QStringLiteral(".new");

// The text, in plain English: it is read outside the program, by anyone.
QByteArray HowToText();

// Writes the how-to file into the held holding folder when nothing stands
// under its name (a link planted there is neither followed nor replaced).
// Never raises: a hide goes on without it.
void LeaveHowTo(const HeldFolder& held);

}  // namespace bv
