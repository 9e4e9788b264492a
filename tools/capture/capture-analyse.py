#!/usr/bin/python3
"""Measures a recording of the capture driver's evening against what it says it played.

    capture-analyse.py <recording: raw s16le stereo 44100 Hz> <driver's JSON lines>

For each dance it finds the tone in the recording and reports its pitch (ppm from the file's),
its level (dB from the volume rule), its length (% from the source length / speed), the level of
its first 25 ms against its steady level (a start with the previous dance's volume shows here),
and its dropouts: runs where the tone falls silent or jumps in phase. Prints a table and a
closing line of totals; the exit status is 1 when a dance is missing.
"""
import json
import sys

import numpy as np

RATE = 44100


def load(path):
    raw = np.fromfile(path, dtype="<i2").astype(np.float64) / 32768.0
    raw = raw[: len(raw) // 2 * 2].reshape(-1, 2)
    return raw.mean(axis=1)


def window_rms(x, window):
    n = len(x) // window
    return np.sqrt(np.mean(x[: n * window].reshape(n, window) ** 2, axis=1))


def segments(x, expected):
    """Runs of sound separated by at least 0.5 s of silence."""
    w = RATE // 100  # 10 ms
    rms = window_rms(x, w)
    loud = rms > 10 ** (-50 / 20)
    found, start, quiet = [], None, 0
    for i, on in enumerate(loud):
        if on:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet >= 50:
                found.append((start * w, (i - quiet + 1) * w))
                start, quiet = None, 0
    if start is not None:
        found.append((start * w, len(loud) * w))
    # Dropouts never last 0.5 s; anything shorter than a second is not a dance.
    found = [s for s in found if s[1] - s[0] > RATE]
    # Edges to the sample: the first and last sample above the threshold.
    exact = []
    for a, b in found[:expected]:
        above = np.nonzero(np.abs(x[a:b]) > 10 ** (-50 / 20))[0]
        exact.append((a + int(above[0]), a + int(above[-1]) + 1))
    return exact


def crossings_pitch(x):
    """Frequency from the upward zero crossings, interpolated between samples."""
    s = np.signbit(x)
    idx = np.nonzero(s[:-1] & ~s[1:])[0]
    if len(idx) < 3:
        return float("nan")
    t = idx + x[idx] / (x[idx] - x[idx + 1])
    return (len(t) - 1) / (t[-1] - t[0]) * RATE


def pitch(x):
    """The median over one-second blocks, so that a dropout spoils one block, not the tone."""
    blocks = [crossings_pitch(x[i:i + RATE]) for i in range(0, len(x) - RATE + 1, RATE)]
    return float(np.median(blocks)) if blocks else crossings_pitch(x)


def dropouts(x, amplitude, hz):
    """Gaps and phase jumps in a steady sine: silent 5 ms windows, and samples that the sine's
    own recurrence x[n] = 2 cos(w) x[n-1] - x[n-2] does not predict. Events closer than 50 ms
    are one dropout; returns the length of each in ms."""
    w = 2 * np.pi * hz / RATE
    residual = np.abs(x[2:] - 2 * np.cos(w) * x[1:-1] + x[:-2])
    jump = np.nonzero(residual > 0.25 * amplitude)[0] + 2
    win = RATE // 200
    rms = window_rms(x, win)
    silent_windows = np.nonzero(rms < 0.5 * amplitude / np.sqrt(2))[0]
    events = sorted([(int(i), int(i) + 1) for i in jump] +
                    [(int(i) * win, int(i + 1) * win) for i in silent_windows])
    merged = []
    for a, b in events:
        if merged and a - merged[-1][1] < RATE * 0.05:
            merged[-1][1] = max(merged[-1][1], b)
        else:
            merged.append([a, b])
    return [(b - a) * 1000.0 / RATE for a, b in merged]


def main():
    x = load(sys.argv[1])
    played = [json.loads(line) for line in open(sys.argv[2]) if line.startswith("{")]
    found = segments(x, len(played))
    print(f"recording: {len(x) / RATE:.1f} s, dances played: {len(played)}, found: {len(found)}")
    print(f"{'dance':>5} {'Hz':>8} {'pitch ppm':>10} {'level dB':>9} {'length %':>9} "
          f"{'start dB':>9} {'dropouts':>9}  lengths ms")
    total_drops, worst_ppm, worst_db, worst_len = 0, 0.0, 0.0, 0.0
    for dance, (a, b) in zip(played, found):
        seg = x[a:b]
        edge = int(0.1 * RATE)
        steady = seg[edge:-edge]
        level = 20 * np.log10(np.sqrt(np.mean(steady ** 2)) /
                              (dance["amplitude"] * dance["gain"] / np.sqrt(2)))
        ppm = (pitch(steady) / dance["hz"] - 1) * 1e6
        expected_len = dance["source_seconds"] / dance["speed"]
        length = ((b - a) / RATE / expected_len - 1) * 100
        first = seg[: int(0.025 * RATE)]
        start_db = 20 * np.log10(max(np.sqrt(np.mean(first ** 2)), 1e-9) /
                                 np.sqrt(np.mean(steady ** 2)))
        amplitude = dance["amplitude"] * dance["gain"]
        drops = dropouts(steady, amplitude, dance["hz"])
        total_drops += len(drops)
        worst_ppm = max(worst_ppm, abs(ppm))
        worst_db = max(worst_db, abs(level))
        worst_len = max(worst_len, abs(length))
        print(f"{dance['dance']:>5} {dance['hz']:>8.2f} {ppm:>10.2f} {level:>9.3f} "
              f"{length:>9.3f} {start_db:>9.2f} {len(drops):>9}  "
              + " ".join(f"{d:.1f}" for d in drops))
    print(f"TOTAL dropouts={total_drops} worst_pitch_ppm={worst_ppm:.2f} "
          f"worst_level_db={worst_db:.3f} worst_length_pct={worst_len:.3f}")
    return 0 if len(found) == len(played) else 1


if __name__ == "__main__":
    sys.exit(main())
