// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>
#include <QByteArrayView>
#include <cerrno>
#include <utility>

namespace bv {

// A descriptor closed on every path out of a function.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }
    void Reset(int f = -1) {
        if (fd >= 0) ::close(fd);
        fd = f;
    }
    int Release() { return std::exchange(fd, -1); }
};

// Writes all of `data`, going on after an interrupted or short write; false
// (errno set) on the first failure.
inline bool WriteAll(int fd, QByteArrayView data) {
    while (!data.isEmpty()) {
        const ssize_t n = ::write(fd, data.data(), size_t(data.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data = data.sliced(n);
    }
    return true;
}

}  // namespace bv
