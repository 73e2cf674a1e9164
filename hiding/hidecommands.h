#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace bv {

namespace db {
class Database;
}

// What the hide and unhide commands need from the window that lists the
// folders: its connection, its selection, the cells of the selected row, and
// ways to show a row's new state, refresh the list and show the busy pointer.
class FolderListHost {
public:
    virtual ~FolderListHost() = default;
    // Raises when the window has none. Shared: the window may reopen its
    // connection while a command walks the list.
    virtual std::shared_ptr<db::Database> FolderDatabase() = 0;
    virtual int SelectedKey() const = 0;
    virtual void SetSelectedKey(int key) = 0;
    virtual int SelectedRow() const = 0;
    virtual QString Cell(int row, int column) const = 0;  // 2 key, 3 parent, 4 name, 5 state
    virtual void ShowRowState(int row, bool hidden) = 0;  // picture in column 1, "1"/"0" in 5
    virtual void DetailsUpdate(int row) = 0;
    virtual void RefreshList(bool selectFirst) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
};

// The four commands that hide and unhide the selected folder or all folders.
// The file system changes first and the list second; Busy keeps them out of
// each other while they let pending events run.
class HideCommands {
public:
    explicit HideCommands(FolderListHost& host) : host_(host) {}

    void HideSelected();
    void UnhideSelected();
    void HideAll();
    void UnhideAll();
    bool Busy() const { return busy_; }

private:
    void RunSelected(bool hide);
    void RunAll(bool hide);
    // The busy pointer and Busy around a command; its errors reported with its number.
    void Guarded(int errorNumber, const std::function<void()>& body);

    FolderListHost& host_;
    bool busy_ = false;
};

}  // namespace bv
