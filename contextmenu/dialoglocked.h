// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "store/location.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace bv {

namespace db {
class Database;
class Workspace;
}  // namespace db

// Hides the folder of a hide request (`folderPath`) while it loads,
// before it is shown: checks it against the list, records it as hidden in a
// transaction, hides it, commits or rolls back, and leaves the refresh request
// for a running main window. Only after success does it become visible, to
// say so; every outcome ends the program (OK after success).
class DialogLocked : public QDialog {
    Q_OBJECT
public:
    DialogLocked(const QString& folderPath, StoreLocation location, QWidget* parent = nullptr);
    ~DialogLocked() override;

    // Runs the load; true when the folder was hidden and the dialog may show.
    bool Form_Load();
    void OKButton_Click();

protected:
    bool event(QEvent* e) override;  // activate: centre again
    void closeEvent(QCloseEvent* e) override;

private:
    void Load();
    void Unload();
    void CloseConnection();

    QString folderPath_;
    StoreLocation location_;
    QLineEdit* Text5_;
    QPlainTextEdit* Text1_;
    QPushButton* OKButton_;
    db::Workspace* workspace_ = nullptr;
    std::shared_ptr<db::Database> database_;
    bool ended_ = false;
};

// Creates the dialog, runs its load and shows it when the folder was hidden;
// otherwise the dialog is gone and the program has been told to end.
void ShowDialogLocked(const QString& folderPath, const StoreLocation& location);

}  // namespace bv
