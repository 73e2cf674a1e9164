// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/help.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>

#include "platform/messagebox.h"
#include "platform/shell.h"
#include "platform/translations.h"
#include "platform/widgets/helpwindow.h"

namespace bv::help {
namespace {

QString& HelpFileOverride() {
    static QString path;
    return path;
}

// F1 reaches the window's help whichever control has the focus: the key is
// taken before the control sees it.
class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::HelpContents)) return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (auto* help = qobject_cast<HelpWindow*>(window)) {
            help->ShowContents();
            return true;
        }
        try {
            if (DisplayContents(window)) return true;
        } catch (const std::exception&) {
            // No working folder for the help window: said as a missing file.
        }
        // The same words the main window's label uses, from its catalog.
        MsgBox(window, QCoreApplication::translate("bv::FormLocker", "Can not open help file !"));
        return true;
    }
};

}  // namespace

void InstallHelpKey() {
    static HelpKey* key = nullptr;
    if (key) return;
    key = new HelpKey(qApp);
    qApp->installEventFilter(key);
}

QWidget* DisplayContents(QWidget* owner) {
    QWidget* shown = DisplayTopic(owner, Topic(QLatin1String(kContentsPage)));
    if (auto* window = qobject_cast<HelpWindow*>(shown)) window->ShowContents();
    return shown;
}

void SetHelpFile(const QString& path) {
    HelpFileOverride() = path;
}

QString HelpFileIn(const QString& folder, const QStringList& uiLanguages) {
    const auto named = [&folder](const QString& language) {
        return folder + QStringLiteral("/help_") + language + QStringLiteral(".qch");
    };
    const QString language = FirstAvailableLanguage(
        uiLanguages, [&named](const QString& l) { return QFileInfo(named(l)).isFile(); });
    return language.isEmpty() ? folder + QStringLiteral("/help.qch") : named(language);
}

QString HelpFilePath() {
    if (!HelpFileOverride().isEmpty()) return HelpFileOverride();
    return HelpFileIn(shell::ProgramFolder(), QLocale().uiLanguages());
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
