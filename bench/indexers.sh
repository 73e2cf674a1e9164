#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Asks the desktop search indexers installed on this machine whether they
# leave a holding folder out, after it was marked the way a hide marks a new
# one. An indexer that is not installed is reported as skipped. Runs in a
# home of its own; usage: bench/indexers.sh [build folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
       XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state
holding=$home/Backup6271395048
mkdir -m 0700 "$holding"
"$build/bin/bench_traces" --keep-out-of-search "$holding"

if command -v balooctl >/dev/null; then
    if balooctl config list excludeFolders 2>/dev/null | grep -qxF -e "$holding" -e "$holding/"; then
        echo "baloo: $holding is among the excluded folders"
    else
        echo "baloo: NOT excluded"; balooctl config list excludeFolders || true; exit 1
    fi
else
    echo "baloo: balooctl not installed, skipped"
fi

if command -v tracker3 >/dev/null && command -v gsettings >/dev/null; then
    marks=$(gsettings get org.freedesktop.Tracker3.Miner.Files ignored-directories-with-content 2>/dev/null || true)
    if [[ $marks == *"'.trackerignore'"* && -f $holding/.trackerignore ]]; then
        echo "tracker: skips folders holding .trackerignore ($marks), and the holding folder has one"
    else
        echo "tracker: NOT excluded (setting: ${marks:-unreadable})"; exit 1
    fi
else
    echo "tracker: tracker3 not installed, skipped"
fi
