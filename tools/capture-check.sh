#!/usr/bin/env bash
# End-to-end check of what the program really sends to the loudspeaker: the engine plays an
# evening of known tones on ALSA's default device, which is routed to a PulseAudio null sink;
# the sink's monitor is recorded with parec and measured (dropouts, level, pitch, length, the
# start of each dance).
#
#   tools/capture-check.sh [--load] [--tree DIR] [--seconds N] [--sine]
#     --load      keep both cores busy while the evening plays
#     --tree DIR  measure the engine of another source tree (default: this one)
#     --seconds N seconds of each of the six dances (default 25, about three minutes in all)
#     --sine      play the yardstick instead: a trivial PortAudio sine client, as long as the
#                 evening, on the same route
#
# The PulseAudio daemon runs privately (its own runtime folder, not autospawned), so nothing
# else on the machine plays into the recording or is routed to it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
ROOT=$PWD

load=0 tree=$ROOT seconds=25 sine=0
while [ $# -gt 0 ]; do
    case "$1" in
        --load) load=1 ;;
        --tree) tree=$(readlink -f "$2"); shift ;;
        --seconds) seconds=$2; shift ;;
        --sine) sine=1 ;;
        *) echo "usage: $0 [--load] [--tree DIR] [--seconds N] [--sine]" >&2; exit 2 ;;
    esac
    shift
done

PACKAGES=(pulseaudio pulseaudio-utils libasound2-plugins python3-numpy)
missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The driver, built in release against the tree being measured.
build=$tree/build/capture
export CCACHE_BASEDIR="$tree" CCACHE_NOHASHDIR=true
cmake -S "$ROOT/tools/capture" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDUNMO_TREE="$tree" >/dev/null
cmake --build "$build" --target dunmo_capture_driver dunmo_capture_sineclient >/dev/null

run=$(mktemp -d /tmp/dunmo-capture.XXXXXX)
pids=()
cleanup() {
    # The recorder and the load before the daemon they hang on.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$run PULSE_RUNTIME_PATH=$run/pulse PULSE_STATE_PATH=$run/state
mkdir -p "$run/pulse" "$run/state" "$run/tones"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$run/pulse.log" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$run/pulse/native" \
    -L "module-null-sink sink_name=capture rate=44100 channels=2" \
    -L "module-always-sink" &
pids+=($!)
export PULSE_SERVER=unix:$run/pulse/native
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "capture-check: the PulseAudio daemon did not start:" >&2; cat "$run/pulse.log" >&2; exit 1; }
pactl set-default-sink capture

# ALSA's default device goes to the private daemon: the driver's own home holds the routing.
cat > "$run/.asoundrc" <<ALSA
pcm.!default { type pulse server "unix:$run/pulse/native" }
ctl.!default { type pulse server "unix:$run/pulse/native" }
ALSA

parec -d capture.monitor --format=s16le --rate=44100 --channels=2 --latency-msec=20 \
    >"$run/recording.raw" 2>/dev/null &
pids+=($!)
sleep 0.5

if [ "$load" = 1 ]; then
    for _ in $(seq "$(nproc)"); do
        sh -c 'while :; do :; done' &
        pids+=($!)
    done
fi

what="the engine of $tree, $seconds s a dance"
[ "$sine" = 1 ] && what="the trivial sine client, $((6 * seconds)) s"
echo "capture-check: $what, $([ $load = 1 ] && echo "both cores busy" || echo idle)"
if [ "$sine" = 1 ]; then
    HOME=$run "$build/dunmo_capture_sineclient" "$((6 * seconds))" >"$run/played.jsonl" \
        2>"$run/driver.log" &
else
    HOME=$run "$build/dunmo_capture_driver" "$run/tones" "$seconds" >"$run/played.jsonl" \
        2>"$run/driver.log" &
fi
player=$!
# Which threads got real-time scheduling (FF/RR) from the system, the player's and the sound
# server's.
sleep 3
ps -L -o tid=,cls=,rtprio=,comm= -p "$player" -p "${pids[0]}" | sed 's/^/capture-check: thread /' || true
wait "$player"
sleep 0.5
# The last run's files stay for a closer look.
mkdir -p "$build/last"
cp "$run/driver.log" "$run/recording.raw" "$run/played.jsonl" "$build/last/"
grep -c "underrun" "$run/driver.log" | sed 's/^/capture-check: "underrun" lines on the standard error: /' || true
grep -h "device:\|counted\|reported" "$run/driver.log" | sed 's/^/capture-check: /' || true
/usr/bin/python3 "$ROOT/tools/capture/capture-analyse.py" "$run/recording.raw" "$run/played.jsonl"
