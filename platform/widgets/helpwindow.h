// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>
#include <memory>

class QHelpEngine;
class QSplitter;
class QTemporaryDir;
class QTextBrowser;

namespace bv {

// The program's help window: the pages of one compressed help file, its table
// of contents beside them, back and forward. It belongs to the window that
// asked for it and goes when that window goes or when it is closed.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    ~HelpWindow() override;

    // A new help window for the help file, owned by `owner`; nullptr when the
    // file is no help file. Raises when its private working folder cannot be made.
    static HelpWindow* Open(QWidget* owner, const QString& helpFile);
    // The help window `owner` already has for that file, if any.
    static HelpWindow* Of(QWidget* owner, const QString& helpFile);

    // Shows a page of the file by its name; false when the file has none such.
    bool ShowPage(const QString& page);
    // The top of the contents, the contents in the keyboard's focus.
    void ShowContents();
    // The address of a page by its name; invalid when the file has none such.
    QUrl PageUrl(const QString& page) const;

    QString HelpFile() const { return helpFile_; }
    QTextBrowser* Browser() const { return browser_; }
    QHelpEngine* Engine() const { return engine_.get(); }

private:
    HelpWindow(QWidget* owner, const QString& helpFile);
    bool Load();
    void Follow(const QUrl& link);
    void ShowInContents(const QUrl& page);
    void FitContents();

    QString helpFile_;
    QString namespace_;
    std::unique_ptr<QTemporaryDir> private_;  // the engine's collection and its caches
    std::unique_ptr<QHelpEngine> engine_;
    QTextBrowser* browser_ = nullptr;
    QSplitter* split_ = nullptr;
};

}  // namespace bv
