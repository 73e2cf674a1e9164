#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares a fresh Debian 12 machine and builds Brackenvale into ./build:
# installs the missing Debian packages (with sudo when not root), configures
# and builds. Used by both commands of the README and by CI.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-base-dev-tools libgl-dev
          qt6-tools-dev qt6-documentation-tools qt6-l10n-tools libqt6sql6-sqlite
          appstream desktop-file-utils dpkg-dev file libqt6svg6
          libsqlite3-dev libgtest-dev libgmock-dev
          fonts-liberation fonts-dejavu-core
          exfat-fuse exfatprogs)

. packaging/install-packages.sh
install_missing_packages "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
