#!/usr/bin/env bash
# Screenshots of the chooser, the main window and the Setup screen under Xvfb at two screen
# sizes, on a fresh demo folder. PNGs go to build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xvfb-run >/dev/null || { sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo); "${sudo[@]}" apt-get install -y -qq xvfb xauth >/dev/null; }
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUNMO_SANITIZE=ON >/dev/null
cmake --build build/test --target dunmo_screenshots >/dev/null
for size in 1920x1080 1366x768; do
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
        build/test/tools/screenshots/dunmo_screenshots build/screenshots "$size"
done
