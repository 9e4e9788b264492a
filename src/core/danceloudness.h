#pragma once

#include <cstdint>

// What a measurement of a dance's music found: its integrated loudness (EBU R128), its true
// peak, and where the music lies between the silence a file may carry at either end (the first
// and last moment louder than -50 dBFS). Kept with the dance; a dance without one has not been
// measured.
struct DanceLoudness {
    double integratedLufs = 0;
    double truePeakDb = 0;         // dBTP
    std::int64_t musicStartMs = 0; // the first moment of music
    std::int64_t musicEndMs = 0;   // just after the last moment of music

    // The bounds a stored measurement must keep; anything else is damage.
    static constexpr double minLufs = -120;
    static constexpr double maxLufs = 20;
    static constexpr double minPeakDb = -200;
    static constexpr double maxPeakDb = 40;
    static constexpr std::int64_t maxMs = 100LL * 3600 * 1000;

    bool plausible() const {
        return integratedLufs >= minLufs && integratedLufs <= maxLufs && truePeakDb >= minPeakDb &&
               truePeakDb <= maxPeakDb && musicStartMs >= 0 && musicEndMs >= musicStartMs &&
               musicEndMs <= maxMs;
    }
    bool operator==(const DanceLoudness&) const = default;
};
