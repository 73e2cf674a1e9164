// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "startup/state.h"
#include "store/location.h"

namespace bv::test {
namespace {

const char* const kVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                  "XDG_STATE_HOME", "XDG_CACHE_HOME",  "XDG_RUNTIME_DIR"};

}  // namespace

TempHome::TempHome() : home_(QDir(dir_.path()).canonicalPath() + QStringLiteral("/home")) {
    QDir().mkpath(home_);
    for (const char* name : kVariables) saved_.emplace_back(name, qgetenv(name));
    qputenv("HOME", QFile::encodeName(home_));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_ + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_ + QStringLiteral("/.local/share")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home_ + QStringLiteral("/.local/state")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home_ + QStringLiteral("/.cache")));
    const QString runtime = home_ + QStringLiteral("/.run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) qputenv(name.constData(), value);
    // Folders a test made unreadable would stop the clean-up.
    const QString root = dir_.path();
    std::function<void(const QString&)> open = [&](const QString& path) {
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QFileInfo& e : QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot |
                                                           QDir::Hidden | QDir::NoSymLinks))
            open(e.filePath());
    };
    open(root);
}

QString TempHome::MakeFolder(const QString& relative) const {
    const QString path = home_ + QLatin1Char('/') + relative;
    QDir().mkpath(path);
    return path;
}

QString TempHome::MakeFile(const QString& relative, const QByteArray& content) const {
    const QString path = home_ + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return path;
}

MsgBoxRecorder::MsgBoxRecorder() {
    SetMsgBoxAnswerer([this](const MsgBoxCall& call) {
        calls.push_back(call);
        if (!answers.empty()) {
            const MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return call.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
    });
}

MsgBoxRecorder::~MsgBoxRecorder() {
    SetMsgBoxAnswerer({});
}

HomeTest::HomeTest() {
    ResetState();
    SetTestDocuments(home.Documents());
    QDir().mkpath(home.Documents());
}

HomeTest::~HomeTest() {
    ResetState();
    SetTestDocuments(QString());
}

}  // namespace bv::test

namespace bv {
namespace {

StoreLocation& Location() {
    static StoreLocation location;
    return location;
}

}  // namespace

void SetTestDocuments(const QString& documents) {
    Location().documents = documents;
}

const StoreLocation& TestLocation() {
    return Location();
}

}  // namespace bv
