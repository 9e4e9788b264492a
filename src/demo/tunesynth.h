#pragma once

#include "demo/tunespec.h"

#include <cstdint>
#include <vector>

// Renders a TuneSpec to interleaved stereo float samples in [-1, 1].
class TuneSynth {
public:
    // The ring-out after the last note, part of every file.
    static constexpr double tailSeconds = 1.0;

    // Frames the rendering of the tune holds at the given rate.
    static std::int64_t frameCount(const TuneSpec& tune, int sampleRate);
    static std::vector<float> render(const TuneSpec& tune, int sampleRate);
};
