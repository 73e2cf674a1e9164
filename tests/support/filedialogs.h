// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the file dialogs in tests and keeps what each one was asked.
#include <deque>
#include <optional>
#include <vector>

#include "platform/widgets/pickers.h"

namespace bv::test {

class FileDialogRecorder {
public:
    FileDialogRecorder() {
        shell::SetFileDialogAnswerer([this](const shell::FileDialogCall& call) {
            calls.push_back(call);
            if (answers.empty()) return std::optional<QString>();
            std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~FileDialogRecorder() { shell::SetFileDialogAnswerer({}); }
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    std::vector<shell::FileDialogCall> calls;
    // What the user types or picks, in order; nothing (or none left) cancels.
    std::deque<std::optional<QString>> answers;
};

}  // namespace bv::test
