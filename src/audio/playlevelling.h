#pragma once

#include "core/danceloudness.h"

#include <cstdint>
#include <optional>

// How one dance is to sound beyond its stored volume: a gain that brings its measured loudness
// to the evening's target, and the stretch of the file that holds its music when the silence
// at its ends is skipped. The neutral levelling leaves the player exactly as it was.
struct PlayLevelling {
    // The measured true peak is kept at or below this after the gain (dBTP).
    static constexpr double peakCeilingDb = -1.0;
    // No dance is raised by more than this: a file of near silence would otherwise bring its
    // noise up to the level of music.
    static constexpr double maxBoostDb = 20.0;

    double gainDb = 0;
    std::int64_t firstFrame = 0;
    std::int64_t endFrame = -1; // -1: to the end of the file

    bool neutral() const { return gainDb == 0 && firstFrame == 0 && endFrame < 0; }
    bool trims() const { return firstFrame > 0 || endFrame >= 0; }
    // The linear factor of gainDb; exactly 1 for no gain.
    float linearGain() const { return linearGainOf(gainDb); }
    static float linearGainOf(double gainDb);

    // Target minus measured loudness, lowered so the measured peak stays under the ceiling.
    static double gainFor(const DanceLoudness& measured, double targetLufs);
    // Nothing to do for a dance without a measurement, and none with both settings off.
    static PlayLevelling of(const std::optional<DanceLoudness>& measured,
                            std::optional<double> targetLufs, bool skipSilence);

    bool operator==(const PlayLevelling&) const = default;
};
