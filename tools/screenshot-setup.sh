#!/usr/bin/env bash
# Pictures of the Setup screen under Xvfb at 1920x1080 and 1366x768, on a fresh demo folder.
# PNGs go to build/screenshots/ (or the folder given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${1:-build/screenshots}
BUILD=${DUNMO_BUILD_DIR:-build/test}
command -v xvfb-run >/dev/null || {
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get install -y -qq xvfb xauth >/dev/null
}
[ -f "$BUILD/build.ninja" ] ||
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUNMO_SANITIZE=ON >/dev/null
cmake --build "$BUILD" --target setup_screenshot -j 2 >/dev/null
for size in 1920x1080 1366x768; do
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
        "$BUILD/tests/ui_setup/setup_screenshot" "$OUT" "$size"
done
