// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formlocker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "hiding/repair.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/widgets/dialogsupport.h"
#include "platform/widgets/windowfonts.h"
#include "security/dialogs/dialoglook.h"
#include "security/dialogs/frmchangepassword.h"
#include "startup/state.h"
#include "store/listidentity.h"
#include "ui/flexgrid.h"
#include "ui/foldergrid.h"
#include "ui/pictures.h"
#include "ui/shapes.h"
#include "ui/twips.h"

namespace bv {
namespace {

// The client area of the fixed-size window; ">> How to use ?" lies just below it.
constexpr int kClientWidth = 9360;
constexpr int kClientHeight = 5940;

void SetTextColors(QWidget* w, const QColor& text, const QColor& back) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
}

template <typename T>
T* Place(T* w, const QString& name, QRect twipsGeometry) {
    w->setObjectName(name);
    w->setGeometry(twipsGeometry);
    return w;
}

}  // namespace

// The dialog is modal; activation runs again when it closes over the window.
void FormLocker::ShowChangePassword() {
    {
        frmChangePassword dialog(session_, this);
        dialog.exec();
    }
    ShowPasswordWarning();
    Form_Activate();
}

FormLocker::FormLocker(const Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("FormLocker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    BuildLayout();
    BuildButtons();
    folders_ = std::make_unique<FolderGrid>(*grid_, imageLocked_->pixmap(), imageUnlock_->pixmap());
    BuildMenus();
    FitWindowSize();
    // The resume of one folder does not take its unhide's outcome itself:
    // its failure is shown here, as the window's other commands show theirs.
    Form_Load();
}

FormLocker::~FormLocker() {
    CloseFolderDatabase(database_);
}

// The window keeps the panels' fixed size, and grows by the warning line
// while that is shown.
void FormLocker::FitWindowSize() {
    const int width = Px(kClientWidth);
    const int warning =
        passwordWarning_->isVisibleTo(this) ? passwordWarning_->heightForWidth(width) : 0;
    setFixedSize(width, Px(kClientHeight) + warning + menuBar()->sizeHint().height());
}

void FormLocker::BuildLayout() {
    // The panels, and below them a line that only some lists show.
    auto* body = new QWidget(this);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    client_ = new QWidget(body);
    client_->setFixedSize(Px(kClientWidth), Px(kClientHeight));
    rows->addWidget(client_);
    rows->addWidget(BuildPasswordWarning(body));
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    client_->setAutoFillBackground(true);
    setCentralWidget(body);

    auto panel = [this](const char* name, bool rounded, QRect r) {
        auto* p = Place(new RoundedPanel(rounded, client_), QString::fromLatin1(name), r);
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        return p;
    };
    shape5_ = panel("Shape5", true, TwipsRect(240, 240, 3855, 3255));
    shape6_ = panel("Shape6", false, TwipsRect(240, 840, 3855, 4935));
    shape1_ = panel("Shape1", true, TwipsRect(4695, 240, 4455, 2895));
    shape10_ = panel("Shape10", true, TwipsRect(4695, 3360, 4455, 1695));
    shape2_ = panel("Shape2", true, TwipsRect(4695, 5160, 4455, 615));

    auto* title =
        Place(new QLabel(client_), QStringLiteral("Image1"), TwipsRect(1080, 375, 2310, 435));
    title->setPixmap(pictures::Title(title->size()));

    grid_ = new FlexGrid(QStringLiteral("MSHFlexGrid1"), client_);
    // Tab leaves the grid for the buttons; the arrows move within it.
    grid_->setTabKeyNavigation(false);
    grid_->setGeometry(TwipsRect(345, 1080, 3615, 4425));
    grid_->setFont(WindowFont("MS Sans Serif", 8.25, true));
    connect(grid_, &FlexGrid::RowColChange, this, &FormLocker::RowSelection);

    textTipLocker_ = Place(new QTextEdit(client_), QStringLiteral("TextTipLocker"),
                           TwipsRect(525, 1560, 3085, 2535));
    textTipLocker_->setReadOnly(true);
    textTipLocker_->setFrameShape(QFrame::NoFrame);
    textTipLocker_->setPlainText(
        tr("Tips:\r\n\r\nFree Brackenvale has a recovery function, \r\nthis function is used to "
           "resume the "
           "folders \r\non the occasion that the system is \r\ncorrupted and the lock folder "
           "information \r\nhas lost. Just click the menu \"Operate --> \r\nResume All Hidden "
           "Folders\".\r\n"));
    // The tip breaks its own lines, set for MS Sans Serif's narrow letters:
    // in the narrower of the stand-in faces, at the size where no line is
    // wider than the box, none of them wraps a second time.
    textTipLocker_->setFont(
        FittingFont(textTipLocker_->toPlainText(), WindowFont("Tahoma", 8.25, false),
                    textTipLocker_->contentsRect().size(),
                    textTipLocker_->document()->documentMargin(), 6, QTextOption::NoWrap));
    textTipLocker_->hide();

    BuildDetails();

    textTip_ =
        Place(new QTextEdit(client_), QStringLiteral("TextTip"), TwipsRect(4830, 5220, 4215, 500));
    textTip_->setReadOnly(true);
    textTip_->setFrameShape(QFrame::NoFrame);
    textTip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two lines of tip in a box of 500 twips: a pixel of margin, and a step
    // below the design size (the box shrinks a text further if it must).
    textTip_->document()->setDocumentMargin(1);
    tipFont_ = WindowFont("MS Sans Serif", 9, false);
    textTip_->setFont(tipFont_);

    labelHowTo_ = Place(new QLabel(tr(">> How to use ?"), client_), QStringLiteral("LabelHowTo"),
                        TwipsRect(4830, 6095, 1935, 225));
    labelHowTo_->setFont(WindowFont("Tahoma", 9.75, true));
    // Wider where a translation is longer; the box has room to its right.
    labelHowTo_->resize(std::max(labelHowTo_->width(), labelHowTo_->sizeHint().width()),
                        labelHowTo_->height());
    labelHowTo_->setCursor(Qt::PointingHandCursor);
    labelHowTo_->setMouseTracking(true);

    auto line = [this](const char* name, int x1, int y1, int x2, int y2) {
        auto* l = new LineShape(QString::fromLatin1(name), client_);
        l->SetEnds(x1, y1, x2, y2);
        return l;
    };
    line1_ = line("Line1", 4350, 1395, 4350, 1515);
    line2_ = line("Line2", 3990, 1395, 4350, 1395);
    line3_ = line("Line3", 4350, 1515, 4710, 1515);
    line4_ = line("Line4", 4515, 1365, 4635, 1485);
    line5_ = line("Line5", 4515, 1665, 4635, 1545);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &FormLocker::Timer1_Timer);
    timer1_->start();
}

// The details panel: captions and the read-only boxes of the selected folder.
void FormLocker::BuildDetails() {
    const QFont caption = WindowFont("Tahoma", 9.75, true);
    auto label = [&](const char* name, const char* text, int left, int top) {
        auto* l = Place(new QLabel(tr(text), client_), QString::fromLatin1(name),
                        TwipsRect(left, top, 1000, 285));
        l->setFont(caption);
        SetTextColors(l, QColor(0, 0, 192), Qt::transparent);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    };
    label("Label6", QT_TR_NOOP("Folder:"), 4965, 525);
    label("Label7", QT_TR_NOOP("Status:"), 4965, 945);
    label("Label1", QT_TR_NOOP("Path:"), 4965, 1350);

    auto lineBox = [&](const char* name, QRect r) {
        auto* box = Place(new QLineEdit(client_), QString::fromLatin1(name), r);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFont(caption);
        return box;
    };
    textFolder_ = lineBox("TextFolder", TwipsRect(6030, 525, 2895, 285));
    textStatus_ = lineBox("TextStatus", TwipsRect(6030, 945, 975, 300));
    // Right of the state's picture, as wide as the folder's name above.
    textKind_ = lineBox("TextKind", TwipsRect(7290, 945, 1635, 300));
    textPath_ = Place(new QPlainTextEdit(client_), QStringLiteral("TextPath"),
                      TwipsRect(6030, 1350, 2895, 975));
    textPath_->setReadOnly(true);
    textPath_->setFrameShape(QFrame::NoFrame);
    textPath_->setFont(caption);
    imageStatus_ =
        Place(new QLabel(client_), QStringLiteral("ImageStatus"), TwipsRect(6990, 900, 240, 240));
}

void FormLocker::ApplyTheme() {
    const QColor theme = ThemeBackColor();
    for (RoundedPanel* panel : {shape1_, shape2_, shape5_, shape6_}) panel->SetFillColor(theme);
    SetTextColors(textFolder_, QColor(0, 0, 255), theme);
    SetTextColors(textStatus_, QColor(0, 0, 255), theme);
    SetTextColors(textKind_, QColor(0, 0, 255), theme);
    SetTextColors(textPath_, QColor(0, 0, 255), theme);
    SetTextColors(textTip_, QColor(0, 0, 128), theme);
    SetTextColors(textTipLocker_, QColor(0, 128, 0), theme);
    labelHowTo_->setStyleSheet(QStringLiteral("color: rgb(0, 192, 0)"));
    QPalette gridPalette = grid_->palette();
    gridPalette.setColor(QPalette::Base, theme);
    gridPalette.setColor(QPalette::Window, theme);
    grid_->setPalette(gridPalette);
}

void FormLocker::Form_Load() {
    // A step that fails is skipped and loading goes on.
    auto step = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception&) {
        }
    };
    step([this] { ApplyTheme(); });
    step([this] { workspace_ = &db::Workspace::Default(); });
    step([this] {
        textFolder_->clear();
        textStatus_->clear();
        textPath_->clear();
        imageStatus_->hide();
    });
    step([this] { ReopenFolderDatabase(); });
    // A login has made the list's identity; opened directly on a list that
    // has none yet, it is made or brought back here, as the logins do.
    QString list;
    step([this, &list] {
        list = ListIdentityOf(*FolderDatabase());
        if (list.isEmpty()) list = LoadListIdentity(*FolderDatabase());
    });
    step([] { DoEvents(1); });
    // The list is shown as read, then checked against the disk beside the
    // window for rows a killed process or a power cut left behind; commands
    // wait for the check.
    std::optional<std::vector<FolderRow>> rows;
    step([this, &rows] { rows = ReadAllFolders(*FolderDatabase()); });
    step([this, &rows] { Refresh(true, rows); });
    if (rows)
        StartLoadCheck(std::move(*rows), list);
    else
        loadChecked_ = true;
    // Other instances leave their requests in the mailbox from now on.
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(1000);
    connect(timer2_, &QTimer::timeout, this, &FormLocker::Timer2_Timer);
    timer2_->start();
}

void FormLocker::Form_Activate() {
    CentreOnScreen(this);
    setWindowTitle(WindowCaption(kMainWindowTitle));
    shape10_->SetFillColor(QColor(239, 239, 222));
    // The dialog clears the flag as it opens, so this asks once per login.
    if (session_.DefaultPasswordInUse) ShowChangePassword();
}

void FormLocker::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (activatedOnce_) return;
    activatedOnce_ = true;
    // After the window is on screen, as activation follows showing.
    QTimer::singleShot(0, this, [this] {
        Form_Activate();
        activated_ = true;
        ShowRepairBox();
    });
}

void FormLocker::closeEvent(QCloseEvent* e) {
    // An unloading window reloads nothing more.
    if (timer2_) timer2_->stop();
    DoEvents(501);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->windowTitle() != windowTitle()) w->close();
    e->accept();
}

std::shared_ptr<db::Database> FormLocker::FolderDatabase() {
    if (!database_ || !database_->IsOpen())
        throw RuntimeError(kErrDatabase + 21,
                           QCoreApplication::translate("bv::Errors", "Object variable not set"));
    return database_;
}

void FormLocker::SetBusyPointer(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    imageU_->setCursor(busy ? Qt::WaitCursor : Qt::PointingHandCursor);
}

void FormLocker::ReopenFolderDatabase() {
    if (const auto failure = OpenFolderDatabase(database_, session_.location, *workspace_))
        ShowFailureIn(this, *failure);
    ShowPasswordWarning();
}

}  // namespace bv
