// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/help.h"

#include <QFileInfo>

#include "platform/shell.h"
#include "platform/widgets/helpwindow.h"

namespace bv::help {
namespace {

QString& HelpFileOverride() {
    static QString path;
    return path;
}

}  // namespace

void SetHelpFile(const QString& path) {
    HelpFileOverride() = path;
}

QString HelpFilePath() {
    if (!HelpFileOverride().isEmpty()) return HelpFileOverride();
    return shell::ProgramFolder() + QStringLiteral("/help.qch");
}

QString Topic(const QString& page) {
    return HelpFilePath() + QLatin1String(kTopicSeparator) + page;
}

QWidget* DisplayTopic(QWidget* owner, const QString& topic) {
    const qsizetype cut = topic.indexOf(QLatin1String(kTopicSeparator));
    if (cut <= 0) return nullptr;
    const QString file = topic.left(cut);
    const QString page = topic.mid(cut + qsizetype(qstrlen(kTopicSeparator)));
    if (page.isEmpty() || !QFileInfo(file).isFile()) return nullptr;

    HelpWindow* window = HelpWindow::Of(owner, file);
    const bool fresh = window == nullptr;
    if (fresh) {
        window = HelpWindow::Open(owner, file);
        if (!window) return nullptr;
    }
    if (!window->ShowPage(page)) {
        // A page the file lacks: nothing shows, as with a missing file.
        if (fresh) delete window;
        return nullptr;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace bv::help
