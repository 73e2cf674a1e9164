// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bv::test {

// A folder of the test's own shown again at a second place by a bind mount:
// the same file system, yet another mount, so a rename between the two places
// fails. Root (or a user namespace) is needed; without it nothing is mounted
// and the test skips. Unmounted when the object goes.
class BindMount {
public:
    // Both folders are made when missing.
    BindMount(const QString& source, const QString& mountPoint);
    ~BindMount();
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool Mounted() const { return mounted_; }
    QString Root() const { return root_; }

private:
    QString root_;
    bool mounted_ = false;
};

}  // namespace bv::test
