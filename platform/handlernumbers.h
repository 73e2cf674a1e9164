// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number each handler puts after " --- " in its error box: a user who
// reports a box tells by it where the program was. Every handler's number is
// here, so that no two handlers share one by accident.
namespace bv::handler {

// Hide dialog of the file manager's context menu.
inline constexpr int kHideDialogLoad = 1;
// Restore's password dialog.
inline constexpr int kRestoreLoginOk = 4;
inline constexpr int kRestoreLoginLoad = 5;
// Main window commands.
inline constexpr int kAddFolder = 9;
inline constexpr int kHideSelected = 10;
inline constexpr int kOpenFolder = 17;
inline constexpr int kRemoveFolder = 18;
inline constexpr int kUnhideSelected = 20;
inline constexpr int kResumeSelected = 20;  // shares the unhide's number
inline constexpr int kHelpHowTo = 21;
inline constexpr int kHelpContents = 22;
inline constexpr int kHelpWeb = 23;
inline constexpr int kRestore = 28;
inline constexpr int kResumeAll = 29;
inline constexpr int kUnhideAll = 30;
inline constexpr int kRowSelection = 31;
inline constexpr int kRefreshList = 32;
inline constexpr int kDetailsUpdate = 36;
inline constexpr int kHideOneFolder = 43;
inline constexpr int kOpenFolderDatabase = 47;
inline constexpr int kNewEncryptedFolder = 60;
inline constexpr int kChangeEncryptedPassword = 61;
// Change of password.
inline constexpr int kChangePasswordOk = 50;
inline constexpr int kChangePasswordLoad = 51;
// Logins.
inline constexpr int kLoginOk = 52;
inline constexpr int kLoginLoad = 53;
inline constexpr int kShortLoginOk = 54;
inline constexpr int kShortLoginLoad = 55;
inline constexpr int kLoginHelp = 101;
inline constexpr int kBackup = 561;
inline constexpr int kHideAll = 2701;
inline constexpr int kMailboxTimer = 4002;

}  // namespace bv::handler
