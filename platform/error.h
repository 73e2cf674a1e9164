// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace bv {

// A run-time error as the program's handlers see it: a number and the
// description that goes in front of " --- <handler number>" in a message box.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description)
        : std::runtime_error(description.toStdString()),
          number_(number),
          description_(description) {}

    int Number() const { return number_; }
    const QString& Description() const { return description_; }

private:
    int number_;
    QString description_;
};

// Error numbers the logic tells apart.
inline constexpr int kErrInvalidArgument = 5;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrTypeMismatch = 13;
// A folder the system will not let a move take away, whatever the reason: the
// handlers answer it with the "in use" warning, so only a move raises it.
inline constexpr int kErrAccessDenied = 70;
inline constexpr int kErrPathFileAccess = 75;  // any other refusal for lack of permission
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrFileExists = 58;
inline constexpr int kErrDatabase = 3000;  // plus the engine's own result code

// The description of any exception a handler catches.
QString DescriptionOf(const std::exception& e);

// "<description> --- <number>", the text every handler's error box shows.
QString HandlerErrorText(const std::exception& e, int handlerNumber);

// The system's own text for errno.
QString SystemErrorText(int errnum);

// The number an errno is raised under, never 70: a permission refusal is 75,
// a missing path 76, an existing one 58, anything else 1000 plus errno.
int SystemErrorNumber(int errnum);

// An error carrying the system's own text for errno, numbered as above.
[[noreturn]] void ThrowSystemError(int errnum);

}  // namespace bv
