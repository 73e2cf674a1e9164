// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/instances.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/events.h"
#include "platform/filelock.h"
#include "platform/widgets/activation.h"

namespace bv {
namespace {

// How long a question to another process may take, connecting included.
constexpr int kAnswerMs = 1000;
// How long a process waits for the window system to activate a window; well
// within kAnswerMs so the answer still reaches the one who asked.
constexpr int kActivationMs = 400;
// How long a process keeps a connection on which no full request arrives.
constexpr int kRequestMs = 2000;
constexpr qint64 kMaxLine = 4096;

const QByteArray kHello = "BRACKENVALE";

QPointer<QLocalServer> server;

qint64 OwnPid() {
    return QCoreApplication::applicationPid();
}

QString SocketPath(const QString& folder, qint64 pid) {
    return folder + QLatin1Char('/') + QString::number(pid);
}

// Two processes starting at once must not take each other's fresh socket,
// not yet listening, for a stale one: listening and clearing hold this lock.
class FolderLock : public FileLock {
public:
    FolderLock(const QString& folder, int waitMs)
        : FileLock(folder + QStringLiteral("/.lock"), waitMs) {}
};

// A folder the program may keep its sockets in: a real folder of the user's
// that no one else may enter. Made so when missing.
bool PrivateFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        if (!QDir().mkpath(QFileInfo(folder).path())) return false;
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
        if (::lstat(path.constData(), &st) != 0) return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The process ids of the other processes with a socket in the folder.
QList<qint64> Peers(const QString& folder) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    QList<qint64> pids;
    const QStringList names = QDir(folder).entryList(QDir::System | QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (!number.match(name).hasMatch()) continue;
        const qint64 pid = name.toLongLong();
        if (pid != OwnPid()) pids.append(pid);
    }
    return pids;
}

enum class Reply { Answered, Refused, NoAnswer };

// One request, one answer line (without its line end).
Reply Ask(const QString& path, const QByteArray& request, QByteArray* answer) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kAnswerMs))
        // Nobody listens on a socket file whose process died.
        return socket.error() == QLocalSocket::ConnectionRefusedError ? Reply::Refused
                                                                      : Reply::NoAnswer;
    socket.write(request + '\n');
    const QDeadlineTimer deadline(kAnswerMs);
    while (!socket.canReadLine()) {
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired()) break;
        socket.waitForReadyRead(int(deadline.remainingTime()));
    }
    if (!socket.canReadLine()) return Reply::NoAnswer;
    *answer = socket.readLine(kMaxLine).trimmed();
    socket.abort();
    return Reply::Answered;
}

// Removes the socket of a peer when nobody listens on it any more; asks
// again under the lock, since the peer may have been just starting.
void ClearIfStale(const QString& folder, qint64 pid) {
    const FolderLock lock(folder, kAnswerMs);
    if (!lock.Locked()) return;
    const QString path = SocketPath(folder, pid);
    QByteArray answer;
    if (Ask(path, "PING", &answer) == Reply::Refused) QFile::remove(path);
}

// Asks a peer; clears its socket when it turns out to be dead.
bool AskPeer(const QString& folder, qint64 pid, const QByteArray& request, QByteArray* answer) {
    const Reply reply = Ask(SocketPath(folder, pid), request, answer);
    if (reply == Reply::Refused) ClearIfStale(folder, pid);
    return reply == Reply::Answered;
}

// --- This process's windows -------------------------------------------------

QWidget* FindLocal(const QString& caption) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible() && w->internalWinId() != 0 &&
            w->windowTitle() == caption)
            return w;
    return nullptr;
}

QWidget* LocalById(quint64 id) {
    if (id == 0 || !qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && quint64(w->internalWinId()) == id) return w;
    return nullptr;
}

bool InFront(const QWidget* w) {
    return w->isActiveWindow() && !w->isMinimized();
}

bool BringLocalToFront(QWidget* window, const QString& token) {
    QPointer<QWidget> w = window;
    if (InFront(w)) return true;
    // The foreground request comes before the restore, as on the desktops
    // that raise an activated window out of the task bar themselves.
    w->raise();
    RequestActivation(w, token);
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    if (!w->isActiveWindow()) {
        // The window system answers the request through the event loop; a
        // desktop that refuses it (focus stealing prevention) never answers.
        QEventLoop loop;
        QTimer::singleShot(kActivationMs, &loop, &QEventLoop::quit);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
            if (!w || w->isActiveWindow()) loop.quit();
        });
        loop.exec();
    }
    return w && w->isActiveWindow();
}

// --- Answering the other processes ---------------------------------------------

QByteArray Answer(const QByteArray& line) {
    const int space = line.indexOf(' ');
    const QByteArray verb = space < 0 ? line : line.left(space);
    const QByteArray argument = space < 0 ? QByteArray() : line.mid(space + 1);
    if (verb == "PING") return kHello + ' ' + QByteArray::number(OwnPid());
    if (verb == "FIND") {
        const QWidget* w = FindLocal(QString::fromUtf8(QByteArray::fromPercentEncoding(argument)));
        return w ? "FOUND " + QByteArray::number(quint64(w->internalWinId())) : "NONE";
    }
    if (verb == "FRONT") {
        // "FRONT <window id>", and since activation tokens "FRONT <window
        // id> <token>": the asker's token, percent-encoded.
        const QList<QByteArray> fields = argument.split(' ');
        bool ok = false;
        QWidget* w = LocalById(fields[0].toULongLong(&ok));
        if (!ok || !w) return "GONE";
        const QString token = fields.size() > 1
                                  ? QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1]))
                                  : QString();
        return BringLocalToFront(w, token) ? "TRUE" : "FALSE";
    }
    if (verb == "END") {
        // After the answer has gone: the asker waits for it.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &EndProgramOnceIdle,
                                  Qt::QueuedConnection);
        return "ENDING";
    }
    return "ERROR";
}

void Serve(QLocalSocket* socket) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that connects and says nothing must not keep the connection.
    QTimer::singleShot(kRequestMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    auto handle = [socket] {
        if (socket->property("bvAnswered").toBool()) return;
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaxLine) socket->abort();
            return;
        }
        socket->setProperty("bvAnswered", true);
        const QByteArray answer = Answer(socket->readLine(kMaxLine).trimmed());
        if (socket->state() != QLocalSocket::ConnectedState) return;
        socket->write(answer + '\n');
        socket->flush();
        socket->disconnectFromServer();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, handle);
    handle();
}

}  // namespace

QString InstanceFolder() {
    QStringList candidates;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        candidates << runtime + QStringLiteral("/brackenvale");
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    candidates << state + QStringLiteral("/brackenvale/run");
    // Another user's folder, or one open to others, could hand this process
    // sockets of someone else's making.
    for (const QString& folder : candidates)
        if (PrivateFolder(folder)) return folder;
    // None fit: a private one of this process's own, once.
    static const QString own = [] {
        QByteArray name =
            QFile::encodeName(QDir::tempPath() + QStringLiteral("/brackenvale-XXXXXX"));
        return ::mkdtemp(name.data()) ? QFile::decodeName(name) : QString();
    }();
    return own;
}

bool StartInstanceService() {
    if (server && server->isListening()) return true;
    const QString folder = InstanceFolder();
    {
        const FolderLock lock(folder, kAnswerMs);
        if (!lock.Locked()) return false;
        const QString path = SocketPath(folder, OwnPid());
        // A socket under our process id is a dead process's with the same id.
        QLocalServer::removeServer(path);
        delete server;
        server = new QLocalServer(QCoreApplication::instance());
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server->listen(path)) {
            delete server;
            return false;
        }
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [] {
        while (QLocalSocket* socket = server->nextPendingConnection()) Serve(socket);
    });
    // Only a refused connection marks a dead process; a live one busy with
    // its own questions (maybe to us) must not delay the start.
    for (qint64 pid : Peers(folder)) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath(folder, pid));
        if (!socket.waitForConnected(kAnswerMs) &&
            socket.error() == QLocalSocket::ConnectionRefusedError)
            ClearIfStale(folder, pid);
    }
    return true;
}

void StopInstanceService() {
    // Closing the server removes its socket file.
    delete server;
}

bool PrevInstance() {
    const QString folder = InstanceFolder();
    for (qint64 pid : Peers(folder)) {
        QByteArray answer;
        if (AskPeer(folder, pid, "PING", &answer) && answer.startsWith(kHello + ' ')) return true;
    }
    return false;
}

QString FindTopLevelWindow(const QString& caption) {
    if (const QWidget* w = FindLocal(caption))
        return QStringLiteral("%1:%2").arg(OwnPid()).arg(quint64(w->internalWinId()));
    const QString folder = InstanceFolder();
    const QByteArray request = "FIND " + caption.toUtf8().toPercentEncoding();
    for (qint64 pid : Peers(folder)) {
        QByteArray answer;
        if (AskPeer(folder, pid, request, &answer) && answer.startsWith("FOUND "))
            return QStringLiteral("%1:%2").arg(pid).arg(QString::fromLatin1(answer.mid(6)));
    }
    return {};
}

bool BringWindowToFront(const QString& handle, const QString& token) {
    const QStringList parts = handle.split(QLatin1Char(':'));
    if (parts.size() != 2) return false;
    bool pidOk = false, idOk = false;
    const qint64 pid = parts[0].toLongLong(&pidOk);
    const quint64 id = parts[1].toULongLong(&idOk);
    if (!pidOk || !idOk || pid <= 0) return false;
    if (pid == OwnPid()) {
        QWidget* w = LocalById(id);
        return w && BringLocalToFront(w, token);
    }
    QByteArray request = "FRONT " + QByteArray::number(id);
    if (!token.isEmpty()) request += ' ' + token.toUtf8().toPercentEncoding();
    QByteArray answer;
    return AskPeer(InstanceFolder(), pid, request, &answer) && answer == "TRUE";
}

void AskInstancesToEnd() {
    const QString folder = InstanceFolder();
    for (qint64 pid : Peers(folder)) {
        QByteArray answer;
        AskPeer(folder, pid, "END", &answer);
    }
    if (server && server->isListening()) EndProgramOnceIdle();
}

}  // namespace bv
