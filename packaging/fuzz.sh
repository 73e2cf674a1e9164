#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang into ./build-fuzz ($BV_FUZZ_BUILD if set)
# and runs each for a few seconds from its seeds in fuzz/corpus, installing
# the missing Debian packages first (with sudo when not root). Fails when a
# target finds a crash, a sanitizer report, a broken check or a hang; the
# inputs that did it are kept in the build folder's findings/.
#   packaging/fuzz.sh [SECONDS-PER-TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

# clang's sanitizer and libFuzzer runtimes are only recommended by clang, and
# llvm brings the symbolizer that names the frames of a report.
packages=(cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libsqlite3-dev qtkeychain-qt6-dev clang libclang-rt-dev llvm)

. packaging/install-packages.sh
install_missing_packages "${packages[@]}"

build="${BV_FUZZ_BUILD:-build-fuzz}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBV_FUZZ=ON -DBV_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target fuzz

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
passed=0
failed=0
for seeds in fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    # New inputs go to the build folder; the seeds in the tree stay as they are.
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    log="$build/findings/$target.log"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$findings/")
    if [ -f "fuzz/$target.dict" ]; then options+=(-dict="fuzz/$target.dict"); fi
    echo "== $target: ${seconds}s"
    if "$build/bin/$target" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
        grep -E "^#[0-9]+[[:space:]]+DONE" "$log" | tail -n 1 || true
        passed=$((passed + 1))
    else
        tail -n 60 "$log"
        echo "== $target FAILED: see $log and $findings/"
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
