// The folder grid of the main window: refresh from the database, the row
// selection with its connector arrow, and the details panel.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>

#include "platform/error.h"
#include "platform/messagebox.h"
#include "store/statements.h"
#include "ui/flexgrid.h"
#include "ui/formlocker.h"
#include "ui/shapes.h"
#include "ui/twips.h"

namespace bv {
namespace {

constexpr int kGridTop = 1080;
constexpr int kRowHeight = 630;
constexpr int kMaxRowIndex = 32767;  // the row index is 16-bit

}  // namespace

QString FormLocker::Cell(int row, int column) const {
    return grid_->TextMatrix(row, column);
}

void FormLocker::ShowRowState(int row, bool hidden) {
    grid_->SetCurrentCell(row, 1);
    grid_->SetCellPicture(
        images_.value(hidden ? QStringLiteral("ImageLocked") : QStringLiteral("ImageUnlock"))
            ->pixmap());
    grid_->SetTextMatrix(row, 5, hidden ? QStringLiteral("1") : QStringLiteral("0"));
}

void FormLocker::Refresh(bool selectFirst) {
    grid_->hide();
    grid_->Clear();
    try {
        auto rs =
            FolderDatabase()->OpenRecordset(sql::AllFolders(), db::dbOpenSnapshot, db::dbReadOnly);
        rs->MoveLast();
        const int count = rs->RecordCount();
        if (count != 0) {
            textTipLocker_->hide();
            grid_->SetShape(count, 6, 1);
            grid_->SetColAlignment(0, Qt::AlignCenter);
            grid_->SetColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
            const int widths[6] = {100, 630, 50, 50, count < 8 ? 2650 : 2460, 0};
            for (int c = 0; c < 6; ++c) grid_->SetColWidth(c, widths[c]);
            grid_->SetRowHeight(kRowHeight);
            const QPixmap locked = images_.value(QStringLiteral("ImageLocked"))->pixmap();
            const QPixmap unlocked = images_.value(QStringLiteral("ImageUnlock"))->pixmap();
            int row = 0;
            for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext(), ++row) {
                if (row > kMaxRowIndex)
                    throw RuntimeError(kErrOverflow, QStringLiteral("Overflow"));
                const QString status = rs->Field(QStringLiteral("STATUS")).toString();
                grid_->SetCurrentCell(row, 1);
                grid_->SetCellPicture(status == QLatin1String("1") ? locked : unlocked);
                grid_->SetTextMatrix(row, 2, rs->Field(QStringLiteral("RKEY")).toString());
                grid_->SetTextMatrix(row, 3, rs->Field(QStringLiteral("OLDPATH")).toString());
                grid_->SetTextMatrix(row, 4, rs->Field(QStringLiteral("FNAME")).toString());
                grid_->SetTextMatrix(row, 5, status);
            }
            grid_->SetCurrentCell(0, 5);
            selectedRow_ = 0;
            selectedKey_ = grid_->TextMatrix(0, 2).toInt();
            grid_->show();
            if (selectFirst) RowSelection();
            rs->Close();
        } else {
            grid_->SetShape(0, 6, 1);
            grid_->show();
            textFolder_->clear();
            textStatus_->clear();
            textPath_->clear();
            imageStatus_->hide();
            textTipLocker_->show();
            selectedKey_ = 0;
            selectedRow_ = 0;
            selectedName_.clear();
        }
    } catch (const std::exception& e) {
        grid_->show();
        MsgBox(HandlerErrorText(e, 32));
    }
}

void FormLocker::RowSelection() {
    try {
        if (grid_->Rows() == 0) {
            textFolder_->clear();
            textStatus_->clear();
            textPath_->clear();
            selectedName_.clear();
            selectedKey_ = 0;
            imageStatus_->hide();
            return;
        }
        selectedRow_ = grid_->Row();
        selectedKey_ = grid_->TextMatrix(selectedRow_, 2).toInt();
        selectedName_ = grid_->TextMatrix(selectedRow_, 4);
        MoveArrow(selectedRow_);
        DetailsUpdate(selectedRow_);
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, 31));
    }
}

// The connector arrow runs from the selected row to the details panel.
void FormLocker::MoveArrow(int row) {
    int y = int(std::lround(kGridTop + grid_->RowPos(row) + grid_->RowHeight() / 2.0));
    if (y > 5500) y = 5175;
    if (y < 2000) y = 1395;
    lines_[QStringLiteral("Line2")]->SetEnds(3990, y, 4350, y);
    lines_[QStringLiteral("Line1")]->SetEnds(4350, y, 4350, 1515);
}

void FormLocker::DetailsUpdate(int row) {
    try {
        textFolder_->setText(grid_->TextMatrix(row, 4));
        textFolder_->setCursorPosition(0);  // a long name shows its beginning
        buttons_[QStringLiteral("ImageU")]->hide();
        buttons_[QStringLiteral("ImageB")]->hide();
        mnuUnlockSel_->setEnabled(false);
        mnuLockSel_->setEnabled(false);
        const bool hidden = grid_->TextMatrix(row, 5).toInt() == 1;
        textStatus_->setText(hidden ? QStringLiteral("Hidden") : QStringLiteral("Unhidden"));
        textStatus_->setCursorPosition(0);
        imageStatus_->setPixmap(images_
                                    .value(hidden ? QStringLiteral("ImageStatusLock")
                                                  : QStringLiteral("ImageStatusUnLock"))
                                    ->pixmap());
        buttons_[hidden ? QStringLiteral("ImageU") : QStringLiteral("ImageB")]->show();
        (hidden ? mnuUnlockSel_ : mnuLockSel_)->setEnabled(true);
        textPath_->setPlainText(grid_->TextMatrix(row, 3));
        imageStatus_->show();
        textTip_->clear();
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, 36));
    }
}

}  // namespace bv
