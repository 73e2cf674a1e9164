// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <memory>

#include "platform/cryptengine.h"
#include "platform/widgets/pickers.h"
#include "store/folderdb.h"
#include "store/folderrow.h"
#include "store/location.h"
#include "tests/support/loadcheck.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"
#include "ui/flexgrid.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"
#include "ui/shapes.h"

namespace bv::test {

// A provisioned folder store in the test's home, folders on disk, and the
// main window over them.
class UiTest : public HomeTest {
protected:
    UiTest() {
        ProvisionFolderStore(TestLocation());
        session.location = TestLocation();
    }
    ~UiTest() override {
        form.reset();
        shell::SetFolderPicker({});
        shell::SetOpener({});
    }

    // A listed folder: the row, and the folder on disk unless it is hidden.
    QString AddFolder(int key, const QString& relative, int status = 0) {
        const QString full = home.Home() + QLatin1Char('/') + relative;
        const qsizetype cut = full.lastIndexOf(QLatin1Char('/'));
        const QString sql = QStringLiteral("insert into TBMAIN values (%1, '%2', '%3', %4)")
                                .arg(key)
                                .arg(full.mid(cut + 1), full.left(cut + 1))
                                .arg(status);
        RunSql(DatabasePath(), sql.toUtf8().constData());
        if (status == 0) {
            home.MakeFolder(relative);
        } else {
            home.MakeFolder(QStringLiteral("Backup6271395048/Folder") + QString::number(key));
            // Private to the user, as the program makes it: any other is refused.
            QFile::setPermissions(
                home.Home() + QStringLiteral("/Backup6271395048"),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        return full;
    }
    int Status(int key) const {
        return QueryText(DatabasePath(), QStringLiteral("select STATUS from TBMAIN where RKEY = %1")
                                             .arg(key)
                                             .toUtf8()
                                             .constData())
            .toInt();
    }
    int RowCount() const {
        return QueryText(DatabasePath(), "select count(*) from TBMAIN").toInt();
    }

    // Every listed folder found on the disk is at its place or in its holding
    // entry, and its row, in the store and in the grid, says which; every
    // entry of the holding folder belongs to a row that says hidden.
    void ExpectListFollowsDisk() const {
        const QString holding = home.Home() + QStringLiteral("/Backup6271395048/");
        QStringList orphans =
            QDir(holding).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        auto store = db::Workspace::Default().OpenDatabase(DatabasePath());
        for (const FolderRow& row :
             ReadFolderRows(*store, QStringLiteral("select * from TBMAIN"))) {
            const QString entry = QStringLiteral("Folder") + QString::number(row.key);
            if (row.encrypted) {
                // Its cipher folder stays in its entry; shown means mounted.
                EXPECT_TRUE(QFileInfo(holding + entry).isDir()) << row.FullPath().toStdString();
                EXPECT_EQ(row.hidden, !crypt::IsMountPoint(row.FullPath()))
                    << row.FullPath().toStdString();
                orphans.removeAll(entry);
                continue;
            }
            const bool atPlace = QFileInfo(row.FullPath()).isDir();
            const bool inHolding = QFileInfo(holding + entry).isDir();
            EXPECT_FALSE(atPlace && inHolding) << row.FullPath().toStdString();
            if (atPlace || inHolding) {
                EXPECT_EQ(row.hidden, inHolding) << row.FullPath().toStdString();
            }
            if (row.hidden) orphans.removeAll(entry);
            if (!form) continue;
            const FolderGrid& shown = form->Folders();
            const int gridRow = shown.RowOfKey(row.key);
            if (gridRow >= 0) {
                EXPECT_EQ(shown.RowAt(gridRow).hidden, row.hidden) << row.FullPath().toStdString();
            }
        }
        EXPECT_TRUE(orphans.isEmpty()) << orphans.join(QLatin1Char(' ')).toStdString();
    }

    // The window as a user meets it: shown, and its list checked against
    // the disk (commands wait for that check).
    FormLocker& Open() {
        form = std::make_unique<FormLocker>(session);
        form->show();
        QApplication::processEvents();
        WaitForLoadCheck(*form);
        return *form;
    }
    template <typename T>
    T* Find(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    FlexGrid* Grid() const { return Find<FlexGrid>("MSHFlexGrid1"); }
    bool Visible(const char* name) const { return Find<QWidget>(name)->isVisibleTo(form.get()); }
    bool Enabled(const char* action) const { return Find<QAction>(action)->isEnabled(); }
    QString Text(const char* name) const {
        if (auto* line = Find<QLineEdit>(name)) return line->text();
        if (auto* plain = Find<QPlainTextEdit>(name)) return plain->toPlainText();
        return Find<QTextEdit>(name)->toPlainText();
    }
    qint64 PictureKey(const char* label) const { return Find<QLabel>(label)->pixmap().cacheKey(); }
    void Select(int row) {
        Grid()->setCurrentIndex(Grid()->model()->index(row, 4));
        QApplication::processEvents();
    }

    // What the login handed to the window Open() opens.
    Session session;
    std::unique_ptr<FormLocker> form;
};

}  // namespace bv::test
