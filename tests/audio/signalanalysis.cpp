/*
 * Measures interleaved stereo captures, mostly through the left channel at index 2*frame. The
 * exceptions are peak and allFinite, which scan every sample, and soundSpan, which counts a frame
 * as silent only when both channels are exactly zero. Frame ranges are clamped to the buffer.
 * toneSpan builds 10 ms levels with rms, finds the first and last windows that reach half the
 * loudest, and then narrows each edge down to a single sample.
 */
#include "signalanalysis.h"

#include <algorithm>
#include <cmath>

namespace SignalAnalysis {

double frequency(const std::vector<float>& x, std::size_t first, std::size_t last, int rate) {
    last = std::min(last, x.size() / 2);
    double firstCrossing = -1.0;
    double lastCrossing = -1.0;
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float a = x[2 * (i - 1)];
        const float b = x[2 * i];
        if (a < 0.0f && b >= 0.0f) {
            // Linear interpolation between the two samples: a = -0.2 and b = 0.6 at i = 11 put the
            // crossing at 10 + 0.2/0.8 = 10.25.
            const double t = static_cast<double>(i - 1) + a / (a - b);
            // The first crossing only starts the clock; each later crossing adds one full period
            // between firstCrossing and lastCrossing.
            if (firstCrossing < 0)
                firstCrossing = t;
            else
                ++crossings;
            lastCrossing = t;
        }
    }
    if (crossings == 0)
        return 0.0;
    // For example, 440 periods across 44100 frames at 44100 Hz give 440 Hz; with fewer than two
    // crossings the result is 0.
    return crossings * rate / (lastCrossing - firstCrossing);
}

double rms(const std::vector<float>& x, std::size_t first, std::size_t last) {
    last = std::min(last, x.size() / 2);
    if (last <= first)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i)
        sum += static_cast<double>(x[2 * i]) * x[2 * i];
    return std::sqrt(sum / static_cast<double>(last - first));
}

double peak(const std::vector<float>& x) {
    double p = 0.0;
    for (float v : x)
        p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

Span toneSpan(const std::vector<float>& x, int rate) {
    // At 44100 Hz a window is 441 frames; trailing frames that do not fill a whole window are not
    // measured.
    const std::size_t window = static_cast<std::size_t>(rate / 100);
    const std::size_t frames = x.size() / 2;
    std::vector<double> levels;
    for (std::size_t start = 0; start + window <= frames; start += window)
        levels.push_back(rms(x, start, start + window));
    Span span;
    if (levels.empty())
        return span;
    const double loudest = *std::max_element(levels.begin(), levels.end());
    if (loudest <= 0.0)
        return span;
    std::size_t firstWindow = 0;
    // This loop cannot run off the end, because the loudest window itself passes the half-level
    // test.
    while (levels[firstWindow] < loudest / 2)
        ++firstWindow;
    std::size_t lastWindow = levels.size() - 1;
    while (levels[lastWindow] < loudest / 2)
        --lastWindow;
    // Within the edge windows, the sample where the level crosses half: the first and last
    // sample reaching half the loudest peak amplitude.
    const double threshold = loudest * std::sqrt(2.0) / 2;
    span.first = firstWindow * window;
    // The search starts one window before the first loud one, since the rising edge may fall
    // inside it.
    for (std::size_t i = (firstWindow > 0 ? firstWindow - 1 : 0) * window;
         i < (firstWindow + 1) * window; ++i) {
        if (std::fabs(x[2 * i]) >= threshold) {
            span.first = i;
            break;
        }
    }
    span.last = (lastWindow + 1) * window;
    // Scans backwards from the end of the window after the last loud one, capped at the frame
    // count.
    for (std::size_t i = std::min(frames, (lastWindow + 2) * window); i-- > lastWindow * window;) {
        if (std::fabs(x[2 * i]) >= threshold) {
            span.last = i;
            break;
        }
    }
    span.found = true;
    return span;
}

Span soundSpan(const std::vector<float>& x) {
    Span span;
    const std::size_t frames = x.size() / 2;
    auto silent = [&x](std::size_t i) { return x[2 * i] == 0.0f && x[2 * i + 1] == 0.0f; };
    while (span.first < frames && silent(span.first))
        ++span.first;
    span.last = frames;
    while (span.last > span.first && silent(span.last - 1))
        --span.last;
    span.found = span.last > span.first;
    return span;
}

bool allFinite(const std::vector<float>& x) {
    return std::all_of(x.begin(), x.end(), [](float v) { return std::isfinite(v); });
}

} // namespace SignalAnalysis
