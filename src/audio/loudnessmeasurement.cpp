#include "audio/loudnessmeasurement.h"

#include "audio/audioformat.h"
#include "audio/audiosource.h"
#include "audio/ffmpegsource.h"

#include <cmath>
#include <ebur128.h>
#include <memory>
#include <vector>

namespace {

constexpr int blockFrames = 8192;

struct MeterDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

// Stored values are kept to what the record holds, so a measurement reads back as it was made.
double hundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

std::int64_t framesToMs(std::int64_t frames) {
    return (frames * 1000 + AudioFormat::sampleRate / 2) / AudioFormat::sampleRate;
}

} // namespace

std::optional<DanceLoudness> LoudnessMeasurement::measure(AudioSource& source,
                                                          const std::atomic<bool>* cancel) {
    // The histogram keeps the integrated loudness in fixed memory whatever the length.
    std::unique_ptr<ebur128_state, MeterDeleter> meter(
        ebur128_init(AudioFormat::channels, AudioFormat::sampleRate,
                     EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_HISTOGRAM));
    if (!meter)
        return std::nullopt;
    const float threshold = float(std::pow(10.0, silenceDbfs / 20.0));
    std::vector<float> block(std::size_t(blockFrames) * AudioFormat::channels);
    std::int64_t frames = 0;
    std::int64_t firstLoud = -1;
    std::int64_t lastLoud = -1;
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return std::nullopt;
        const int got = source.read(block.data(), blockFrames);
        if (got <= 0)
            break;
        if (ebur128_add_frames_float(meter.get(), block.data(), std::size_t(got)) !=
            EBUR128_SUCCESS)
            return std::nullopt;
        for (int i = 0; i < got; ++i) {
            const float l = block[std::size_t(2 * i)];
            const float r = block[std::size_t(2 * i + 1)];
            if (std::fabs(l) > threshold || std::fabs(r) > threshold) {
                if (firstLoud < 0)
                    firstLoud = frames + i;
                lastLoud = frames + i;
            }
        }
        frames += got;
    }
    if (frames == 0)
        return std::nullopt;

    double lufs = 0;
    if (ebur128_loudness_global(meter.get(), &lufs) != EBUR128_SUCCESS)
        return std::nullopt;
    double peak = 0;
    for (unsigned channel = 0; channel < unsigned(AudioFormat::channels); ++channel) {
        double channelPeak = 0;
        if (ebur128_true_peak(meter.get(), channel, &channelPeak) != EBUR128_SUCCESS)
            return std::nullopt;
        peak = std::max(peak, channelPeak);
    }
    DanceLoudness result;
    // Silence has no loudness (the meter says minus infinity): it is kept at the lowest value a
    // record holds, which no target will ever raise to hearing.
    result.integratedLufs = std::isfinite(lufs) ? std::max(hundredths(lufs), DanceLoudness::minLufs)
                                                : DanceLoudness::minLufs;
    result.truePeakDb = peak > 0 ? std::clamp(hundredths(20.0 * std::log10(peak)),
                                              DanceLoudness::minPeakDb, DanceLoudness::maxPeakDb)
                                 : DanceLoudness::minPeakDb;
    if (firstLoud >= 0) {
        result.musicStartMs = std::min(framesToMs(firstLoud), DanceLoudness::maxMs);
        result.musicEndMs =
            std::clamp(framesToMs(lastLoud + 1), result.musicStartMs, DanceLoudness::maxMs);
    }
    return result;
}

std::optional<DanceLoudness> LoudnessMeasurement::measureFile(const QString& path,
                                                              const FormatPermissions& permissions,
                                                              const std::atomic<bool>* cancel) {
    std::unique_ptr<FfmpegSource> source = FfmpegSource::open(path, permissions);
    if (!source)
        return std::nullopt;
    return measure(*source, cancel);
}
