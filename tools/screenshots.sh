#!/usr/bin/env bash
# Screenshots of the chooser, the main window and the Setup screen under Xvfb at the screen
# sizes of a small laptop, a common desktop (also at 150 % scaling) and a large desktop, on a
# fresh demo folder. PNGs go to build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xvfb-run >/dev/null || { sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo); "${sudo[@]}" apt-get install -y -qq xvfb xauth >/dev/null; }
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUNMO_SANITIZE=ON >/dev/null
cmake --build build/test --target dunmo_screenshots >/dev/null
shoot() { # size prefix [scale]
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=${3:-1} \
        xvfb-run -a -s "-screen 0 ${1}x24" \
        build/test/tools/screenshots/dunmo_screenshots build/screenshots "$2"
}
for size in 1366x768 1920x1080 2560x1440; do
    shoot "$size" "$size"
done
shoot 1920x1080 1920x1080-150 1.5
