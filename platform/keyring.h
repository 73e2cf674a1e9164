// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Secrets kept in the desktop's keyring (the Secret Service, through
// QtKeychain), under the program's name. Only asked where a keyring runs on
// the session bus, so a desktop without one is never made to wait; every
// call waits for the keyring's answer with events going on.
namespace bv::keyring {

std::optional<QByteArray> Read(const QString& name);
bool Write(const QString& name, const QByteArray& secret);
void Forget(const QString& name);

// Tests put a keyring of their own in its place; empty functions bring back
// the desktop's.
struct Backend {
    std::function<std::optional<QByteArray>(const QString& name)> read;
    std::function<bool(const QString& name, const QByteArray& secret)> write;
    std::function<void(const QString& name)> forget;
};
void SetBackend(Backend backend);

}  // namespace bv::keyring
