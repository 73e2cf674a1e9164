// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the encrypted folders' commands: each a whole sentence, so a
// translator can order it as the language wants.
#include "ui/encryptedwords.h"

#include <QCoreApplication>

namespace bv {
namespace {

// Looks up each text under the bv::EncryptedWords context, so these strings are translated apart
// from same-worded texts elsewhere.
QString Tr(const char* text) {
    return QCoreApplication::translate("bv::EncryptedWords", text);
}

// Shared by the create and the password-change outcomes, so both say the same thing when the
// engine programs are not installed.
QString EngineMissing() {
    return Tr(
        "Encrypted folders need the programs gocryptfs and fusermount, which are not "
        "installed. Install them (on Debian: sudo apt install gocryptfs fuse3) and try "
        "again.");
}

}  // namespace

// Created and Refused are not worded here: they leave the switch and give an empty string.
QString CreateFailureText(const CreateEncryptedResult& result) {
    using Kind = CreateEncryptedOutcome;
    switch (result.outcome) {
        case Kind::PlaceTaken:
            return Tr("Something already stands at %1. Choose the path of a folder that does "
                      "not exist yet.")
                .arg(result.path);
        case Kind::NoParent:
            return Tr("The folder that %1 would go into does not exist. Choose a place inside "
                      "an existing folder.")
                .arg(result.path);
        case Kind::EngineMissing:
            return EngineMissing();
        case Kind::UnusablePassword:
            return Tr(
                "This password cannot be used: it must not be empty, hold a line break "
                "or be longer than 2048 bytes.");
        case Kind::Failed:
            // %1 takes the folder's path and %2 the engine's detail, in that order.
            return Tr("The encrypted folder %1 could not be made, and nothing was left behind. "
                      "What went wrong: %2")
                .arg(result.path, result.detail);
        case Kind::Created:
        case Kind::Refused:
            break;
    }
    return QString();
}

// Failed breaks out of the switch to the general text below, which carries the engine's detail.
QString PasswordChangeText(const crypt::EngineResult& result, const QString& folder) {
    using Kind = crypt::EngineResult::Kind;
    switch (result.kind) {
        case Kind::Done:
            return Tr("The password of the encrypted folder %1 has been changed. Its recovery "
                      "key stays the same.")
                .arg(folder);
        case Kind::WrongPassword:
            return Tr("The old password is wrong, so the password of %1 was not changed.")
                .arg(folder);
        case Kind::UnusablePassword:
            return Tr(
                "This password cannot be used: it must not be empty, hold a line break "
                "or be longer than 2048 bytes.");
        case Kind::Missing:
            return EngineMissing();
        case Kind::Failed:
            break;
    }
    // The general failure names the folder, then adds result.detail after it.
    return Tr("The password of %1 could not be changed. What went wrong: %2")
        .arg(folder, result.detail);
}

// Worded for the unlock dialog's problem line, so it names both choices the dialog offers: trying
// again or skipping.
QString WrongPasswordText() {
    return Tr("The password is wrong. Try again, or skip this folder.");
}

}  // namespace bv
