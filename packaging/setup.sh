#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares a fresh Debian 12 machine and builds Brackenvale into ./build:
# installs the missing Debian packages (with sudo when not root), configures
# and builds. Used by both commands of the README and by CI.
#   packaging/setup.sh           the program and what it installs
#   packaging/setup.sh --tests   that, and the tests and benchmarks with the
#                                tools they use (validators, lintian, exFAT,
#                                btrfs, a private session bus, stress-ng to
#                                keep every core busy while the suite runs)
set -euo pipefail
cd "$(dirname "$0")/.."

tests=false
case "${1:-}" in
    "") ;;
    --tests) tests=true ;;
    *) echo "Usage: packaging/setup.sh [--tests]" >&2; exit 2 ;;
esac

# The test framework is named by the build's configuration, so it comes with
# the program's packages; it is small.
packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
          qt6-tools-dev qt6-documentation-tools qt6-l10n-tools libqt6sql6-sqlite
          dpkg-dev file libqt6svg6
          libsqlite3-dev libgtest-dev libgmock-dev
          fonts-liberation fonts-dejavu-core
          gocryptfs fuse3 qtkeychain-qt6-dev)
if $tests; then
    packages+=(appstream desktop-file-utils lintian exfat-fuse exfatprogs btrfs-progs dbus-daemon
               stress-ng qt6-translations-l10n)
fi

. packaging/install-packages.sh
install_missing_packages "${packages[@]}"

# Ninja prints each step as [done/total]; two jobs per core at most keeps a
# small machine usable meanwhile.
jobs="$(nproc)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if $tests; then
    echo "== Building the program, its tests and benchmarks (about 7 minutes on 2 cores)"
    cmake --build build -j "$jobs" --target all checks
else
    echo "== Building the program (about 2-3 minutes on 2 cores)"
    cmake --build build -j "$jobs"
fi
