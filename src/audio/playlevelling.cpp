/*
 * Turns a dance's loudness measurement into a gain towards the evening's target, limited by peak
 * room and the boost cap, plus the frame range of its music when silence is skipped.
 */
#include "audio/playlevelling.h"

#include "audio/audioformat.h"

#include <algorithm>
#include <cmath>

float PlayLevelling::linearGainOf(double gainDb) {
    return gainDb == 0 ? 1.0f : float(std::pow(10.0, gainDb / 20.0));
}

double PlayLevelling::gainFor(const DanceLoudness& measured, double targetLufs) {
    const double wanted = targetLufs - measured.integratedLufs;
    const double peakRoom = peakCeilingDb - measured.truePeakDb;
    // Example: measured -30 LUFS, target -14, true peak -6 dBTP: wanted 16, room 5, so 5 dB.
    return std::min({wanted, peakRoom, maxBoostDb});
}

PlayLevelling PlayLevelling::of(const std::optional<DanceLoudness>& measured,
                                std::optional<double> targetLufs, bool skipSilence) {
    PlayLevelling l;
    if (!measured)
        return l;
    if (targetLufs)
        l.gainDb = gainFor(*measured, *targetLufs);
    // A file that is silent throughout keeps all of itself: there is no music to cut to.
    if (skipSilence && measured->musicEndMs > measured->musicStartMs) {
        // Multiplies before dividing, so milliseconds convert to whole frames without losing
        // precision.
        const auto frames = [](std::int64_t ms) { return ms * AudioFormat::sampleRate / 1000; };
        l.firstFrame = frames(measured->musicStartMs);
        l.endFrame = frames(measured->musicEndMs);
    }
    return l;
}
