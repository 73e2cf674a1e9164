// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyring.h"

#include <qt6keychain/keychain.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>

namespace bv::keyring {
namespace {

const QString kService = QStringLiteral("Brackenvale");

Backend& Replaced() {
    static Backend backend;
    return backend;
}

bool KeyringRuns() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
}

// Runs the job to its end; true when the keyring did what was asked.
bool Finished(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

}  // namespace

std::optional<QByteArray> Read(const QString& name) {
    if (Replaced().read) return Replaced().read(name);
    if (!KeyringRuns()) return std::nullopt;
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(name);
    if (!Finished(job)) return std::nullopt;
    return job.binaryData();
}

bool Write(const QString& name, const QByteArray& secret) {
    if (Replaced().write) return Replaced().write(name, secret);
    if (!KeyringRuns()) return false;
    QKeychain::WritePasswordJob job(kService);
    job.setKey(name);
    job.setBinaryData(secret);
    return Finished(job);
}

void Forget(const QString& name) {
    if (Replaced().forget) return Replaced().forget(name);
    if (!KeyringRuns()) return;
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(name);
    Finished(job);
}

void SetBackend(Backend backend) {
    Replaced() = std::move(backend);
}

}  // namespace bv::keyring
