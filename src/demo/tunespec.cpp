/*
 * Derives a tune's length from its metre, phrasing and tempo.
 */
#include "demo/tunespec.h"

#include <algorithm>
#include <numeric>

int TuneSpec::eighthsPerBar() const {
    return std::accumulate(meter.begin(), meter.end(), 0);
}

int TuneSpec::roundedBars() const {
    // Ceiling division with at least one bar: 17 bars give 5 phrases, so 20 bars.
    const int phrases = (std::max(bars, 1) + phraseBars() - 1) / phraseBars();
    return phrases * phraseBars();
}

double TuneSpec::musicSeconds() const {
    return roundedBars() * eighthsPerBar() * secondsPerEighth();
}
