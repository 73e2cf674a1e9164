#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start to the login window on the screen, against a Qt program that shows
# one label, on a private X server and in a home of its own.
# usage: bench/firstwindow.sh [build folder] [runs]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
       XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/run
mkdir -m 0700 "$XDG_RUNTIME_DIR"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# The first start makes the list from its template; every later one is a
# normal start.
"$build/bin/bench_firstwindow" 1 "$build/bin/brackenvale" -- "$build/bin/bench_onelabel" >/dev/null
"$build/bin/bench_firstwindow" "$runs" "$build/bin/brackenvale" -- "$build/bin/bench_onelabel"
