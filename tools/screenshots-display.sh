#!/usr/bin/env bash
# Screenshots of the Dance Hall Display under Xvfb at 1920x1080 and 1280x720: during a dance,
# during the pause before the next one, with a show message and with a teaching stop coming up.
# PNGs go to build/screenshots/ (or the folder given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
build="${DUNMO_BUILD_DIR:-build-display}"
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (package xvfb)" >&2; exit 1; }
[ -f "$build/build.ninja" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUNMO_SANITIZE=ON >/dev/null
cmake --build "$build" --target dunmo_display_screenshots -- -j2 >/dev/null
for size in 1920x1080 1280x720; do
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
        "$build/tests/display/screenshots/dunmo_display_screenshots" "$out"
done
