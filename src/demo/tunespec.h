#pragma once

#include <cstdint>
#include <vector>

// A short synthetic dance tune: a melody over an oom-pah bass and a drum, in a folk-dance metre.
// Everything about the sound follows from these values, so the same spec always gives the same
// samples.
struct TuneSpec {
    enum class Scale { Major, Minor, Freygish, Dorian };
    enum class Voice { Reed, Pluck, Organ };

    // Pulse groups of one bar in eighth notes: {2, 2} is 2/4, {2, 2, 2} is 3/4, {3, 2, 2} is 7/8.
    std::vector<int> meter;
    double eighthsPerMinute = 240;
    double tonicHz = 220;
    Scale scale = Scale::Major;
    Voice voice = Voice::Reed;
    int bars = 16;          // rounded up to whole four-bar phrases
    std::uint32_t seed = 1; // picks the melody

    int eighthsPerBar() const;
    int phraseBars() const { return 4; }
    int roundedBars() const;
    double secondsPerEighth() const { return 60.0 / eighthsPerMinute; }
    // The music itself, without the ring-out after the last note.
    double musicSeconds() const;
};
