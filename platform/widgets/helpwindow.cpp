// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/helpwindow.h"

#include <QAction>
#include <QDir>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/error.h"
#include "platform/widgets/dialogsupport.h"
#include "platform/widgets/help.h"
#include "platform/widgets/pickers.h"

namespace bv {
namespace {

const QString kHelpScheme = QStringLiteral("qthelp");

// Pages come out of the help engine, not off the disk; links that leave the
// help file go to the desktop's own programs.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
        setObjectName(QStringLiteral("HelpBrowser"));
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }

    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == kHelpScheme) return engine_->fileData(name);
        // Nothing outside the help file is read into a page.
        return QVariant();
    }

private:
    QHelpEngine* engine_;
};

}  // namespace

HelpWindow::HelpWindow(QWidget* owner, const QString& helpFile)
    : QWidget(owner, Qt::Window), helpFile_(helpFile) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Brackenvale Help"));
    resize(820, 560);
    CentreOnScreen(this);
    // A help window is looked at and put away: Escape or Ctrl+W closes it.
    auto* closing = new QAction(this);
    closing->setObjectName(QStringLiteral("HelpClose"));
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
}

HelpWindow::~HelpWindow() {
    // The contents view reads the engine's model: it goes first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    engine_.reset();
}

HelpWindow* HelpWindow::Of(QWidget* owner, const QString& helpFile) {
    const auto windows =
        owner ? owner->findChildren<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
              : QList<HelpWindow*>{};
    for (HelpWindow* w : windows)
        if (w->helpFile_ == helpFile) return w;
    return nullptr;
}

HelpWindow* HelpWindow::Open(QWidget* owner, const QString& helpFile) {
    // Made from the temporary-files folder explicitly: with none to be had the
    // template would otherwise fall back to the file system's root.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty())
        throw RuntimeError(kErrPathNotFound, tr("The folder for temporary files cannot be found"));
    auto working =
        std::make_unique<QTemporaryDir>(temp + QStringLiteral("/brackenvale-help-XXXXXX"));
    if (!working->isValid())
        throw RuntimeError(
            kErrPathFileAccess,
            tr("The help window's working folder cannot be made: %1").arg(working->errorString()));
    auto* window = new HelpWindow(owner, helpFile);
    window->private_ = std::move(working);
    if (!window->Load()) {
        delete window;
        return nullptr;
    }
    return window;
}

// The engine's collection lives in the window's own temporary folder, private
// to the user and gone with the window, so nothing is written beside the
// program and two windows never share one.
bool HelpWindow::Load() {
    namespace_ = QHelpEngineCore::namespaceName(helpFile_);
    if (namespace_.isEmpty()) return false;
    engine_ = std::make_unique<QHelpEngine>(private_->filePath(QStringLiteral("help.qhc")));
    engine_->setReadOnly(false);
    engine_->setUsesFilterEngine(true);
    if (!engine_->setupData()) return false;
    if (!engine_->registerDocumentation(helpFile_)) return false;
    if (!engine_->setupData()) return false;

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("HelpTools"));
    QAction* back = tools->addAction(tr("Back"));
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setShortcut(QKeySequence::Back);
    QAction* forward = tools->addAction(tr("Forward"));
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setShortcut(QKeySequence::Forward);
    QAction* home = tools->addAction(tr("Overview"));
    home->setObjectName(QStringLiteral("HelpHome"));

    auto* split = split_ = new QSplitter(this);
    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setObjectName(QStringLiteral("HelpContents"));
    contents->setParent(split);
    browser_ = new HelpBrowser(engine_.get(), split);
    split->addWidget(contents);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({250, 570});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(split);

    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // The top of the contents is the overview.
    connect(home, &QAction::triggered, this, [this] {
        QHelpContentModel* model = engine_->contentModel();
        const QModelIndex top = model->index(0, 0);
        if (top.isValid()) browser_->setSource(model->contentItemAt(top)->url());
    });
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::Follow);
    // One click on an entry shows its page, as in any help viewer (the
    // widget itself opens it only on a double click or Enter).
    connect(contents, &QHelpContentWidget::clicked, this, [this](const QModelIndex& index) {
        if (QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
            Follow(item->url());
    });
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::ShowInContents);
    // The view takes the new rows after this signal: expand once it has them.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        QTimer::singleShot(0, this, [this] {
            engine_->contentWidget()->expandAll();
            FitContents();
            ShowInContents(browser_->source());
        });
    });
    return true;
}

QUrl HelpWindow::PageUrl(const QString& page) const {
    // The first file whose name below the virtual folder is the page.
    for (const QUrl& file : engine_->files(namespace_, QString())) {
        if (file.path().section(QLatin1Char('/'), 2) == page) return file;
    }
    return QUrl();
}

bool HelpWindow::ShowPage(const QString& page) {
    const QUrl url = PageUrl(page);
    if (!url.isValid()) return false;
    browser_->setSource(url);
    return true;
}

void HelpWindow::ShowContents() {
    ShowPage(QLatin1String(help::kContentsPage));
    engine_->contentWidget()->setFocus();
}

void HelpWindow::Follow(const QUrl& link) {
    if (link.scheme() == kHelpScheme) {
        // The engine answers any address inside the file; only data shows a page.
        QUrl file = link;
        file.setFragment(QString());
        if (!engine_->fileData(file).isEmpty()) browser_->setSource(link);
        return;
    }
    const QString scheme = link.scheme();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
        scheme == QLatin1String("mailto"))
        shell::OpenWithDesktop(link.toString());
}

// The contents as wide as their longest title, up to half the window, so
// that no title is cut short.
void HelpWindow::FitContents() {
    QHelpContentWidget* contents = engine_->contentWidget();
    int widest = 0;
    for (QModelIndex at = contents->model()->index(0, 0); at.isValid();
         at = contents->indexBelow(at)) {
        const int right = contents->visualRect(at).left() +
                          contents->horizontalScrollBar()->value() +
                          contents->sizeHintForIndex(at).width();
        widest = std::max(widest, right);
    }
    const int wanted =
        widest + 2 * contents->frameWidth() + contents->verticalScrollBar()->sizeHint().width();
    const int total = split_->width() > 0 ? split_->width() : width();
    const int room = std::min(wanted, total / 2);
    if (room > split_->sizes().value(0)) split_->setSizes({room, total - room});
}

void HelpWindow::ShowInContents(const QUrl& page) {
    QHelpContentWidget* contents = engine_->contentWidget();
    QUrl withoutAnchor = page;
    withoutAnchor.setFragment(QString());
    const QModelIndex at = contents->indexOf(withoutAnchor);
    if (at.isValid()) {
        contents->expand(at.parent());
        contents->setCurrentIndex(at);
    }
}

}  // namespace bv
