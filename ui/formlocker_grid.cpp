// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the folder grid: refresh from the database, the
// selection record, the row selection with its connector arrow, and the
// details panel.
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>

#include "platform/error.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "platform/widgets/windowfonts.h"
#include "ui/flexgrid.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"
#include "ui/shapes.h"

namespace bv {
namespace {

constexpr int kGridTop = 1080;

}  // namespace

std::optional<FolderRow> FormLocker::SelectedFolder() const {
    // The buttons ask for the name while the window is built, before the grid.
    const int row = folders_ ? folders_->SelectedRow() : -1;
    if (row < 0) return std::nullopt;
    return folders_->RowAt(row);
}

int FormLocker::SelectedRow() const {
    return folders_ ? folders_->SelectedRow() : -1;
}

int FormLocker::SelectedKey() const {
    const std::optional<FolderRow> folder = SelectedFolder();
    return folder ? folder->key : 0;
}

QString FormLocker::SelectedName() const {
    const std::optional<FolderRow> folder = SelectedFolder();
    return folder ? folder->name : QString();
}

void FormLocker::ShowFolderState(const FolderRow& folder, bool hidden) {
    const int row = folders_->RowOfKey(folder.key);
    if (row >= 0) folders_->ShowState(row, hidden);
}

void FormLocker::Refresh(bool selectFirst, std::optional<std::vector<FolderRow>> listed) {
    const int keptKey = selectFirst ? 0 : SelectedKey();
    grid_->hide();
    folders_->Empty();
    try {
        std::vector<FolderRow> rows =
            listed ? std::move(*listed) : ReadAllFolders(*FolderDatabase());
        if (!rows.empty()) {
            textTipLocker_->hide();
            folders_->Fill(std::move(rows));
            folders_->MakeFirstRowCurrent();
            grid_->show();
            // The highlighted row, the details and the commands name one
            // folder: the one selected before, while it is listed.
            const int kept = keptKey == 0 ? -1 : folders_->RowOfKey(keptKey);
            if (kept > 0) folders_->MakeCurrent(kept);
            RowSelection();
        } else {
            grid_->show();
            ClearDetails();
            textTipLocker_->show();
        }
    } catch (const std::exception& e) {
        grid_->show();
        MsgBox(this, HandlerErrorText(e, handler::kRefreshList));
    }
}

// Nothing selected: the details panel empty and no row highlighted.
void FormLocker::ClearDetails() {
    textFolder_->clear();
    textFolder_->setToolTip(QString());
    textStatus_->clear();
    textKind_->clear();
    textPath_->clear();
    textPath_->setToolTip(QString());
    imageStatus_->hide();
    folders_->ClearSelection();
}

void FormLocker::RowSelection() {
    try {
        // A row the grid does not highlight is not selected, whatever cell
        // is current.
        const int row = folders_->SelectedRow();
        if (row < 0) {
            ClearDetails();
            return;
        }
        MoveArrow(row);
        DetailsUpdate();
    } catch (const std::exception& e) {
        MsgBox(this, HandlerErrorText(e, handler::kRowSelection));
    }
}

// Makes a listed row the grid's current row, scrolled to the top of the view,
// and selects it.
void FormLocker::SelectListedRow(int row) {
    folders_->MakeCurrent(row);
    grid_->SetTopRow(row);
    RowSelection();
}

// The connector arrow runs from the selected row to the details panel.
void FormLocker::MoveArrow(int row) {
    int y = int(std::lround(kGridTop + grid_->RowPos(row) + grid_->RowHeight() / 2.0));
    if (y > 5500) y = 5175;
    if (y < 2000) y = 1395;
    line2_->SetEnds(3990, y, 4350, y);
    line1_->SetEnds(4350, y, 4350, 1515);
}

// The width a name may take in its box: the box less its frame and the
// line edit's own margins, two pixels each on either side, and a pixel spare.
int FormLocker::NameRoom() const {
    constexpr int kFrameAndMargins = 2 * (2 + 2) + 2;
    return textFolder_->contentsRect().width() - textFolder_->textMargins().left() -
           textFolder_->textMargins().right() - kFrameAndMargins;
}

// A path too long for the lines of its box is shortened in the middle, never
// cut mid-letter at the box's foot, and the whole path is its tooltip.
void FormLocker::ShowPath(const QString& path) {
    const QFont font = textPath_->font();
    const QSize room = textPath_->contentsRect().size();
    const qreal margin = textPath_->document()->documentMargin();
    const auto wrap = textPath_->wordWrapMode();
    const QString shown =
        PlainTextFits(path, font, room, margin, wrap)
            ? path
            : ShortenedToFit(
                  [&](int width) {
                      return QFontMetrics(font).elidedText(path, Qt::ElideMiddle, width);
                  },
                  QFontMetrics(font).horizontalAdvance(path), font, room, margin, wrap);
    textPath_->setPlainText(shown);
    textPath_->setToolTip(shown == path ? QString() : path);
}

void FormLocker::DetailsUpdate() {
    try {
        const int row = folders_->SelectedRow();
        if (row < 0) return;
        const FolderRow folder = folders_->RowAt(row);
        // A name too long for its box is shortened in the middle, never cut
        // mid-letter, and the whole name is its tooltip.
        const QString shown =
            QFontMetrics(textFolder_->font()).elidedText(folder.name, Qt::ElideMiddle, NameRoom());
        textFolder_->setText(shown);
        textFolder_->setToolTip(shown == folder.name ? QString() : folder.name);
        textFolder_->setCursorPosition(0);
        imageU_->hide();
        imageB_->hide();
        mnuUnlockSel_->setEnabled(false);
        mnuLockSel_->setEnabled(false);
        textStatus_->setText(folder.hidden ? tr("Hidden") : tr("Unhidden"));
        // An encrypted folder says so beside its state: hidden, its files
        // cannot be read even where the holding folder is found.
        textKind_->setText(folder.encrypted ? tr("Encrypted") : QString());
        textStatus_->setCursorPosition(0);
        imageStatus_->setPixmap((folder.hidden ? imageStatusLock_ : imageStatusUnLock_)->pixmap());
        (folder.hidden ? imageU_ : imageB_)->show();
        (folder.hidden ? mnuUnlockSel_ : mnuLockSel_)->setEnabled(true);
        ShowPath(folder.parentPath);
        imageStatus_->show();
        textTip_->clear();
    } catch (const std::exception& e) {
        MsgBox(this, HandlerErrorText(e, handler::kDetailsUpdate));
    }
}

}  // namespace bv
