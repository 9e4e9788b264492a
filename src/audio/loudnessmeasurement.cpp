#include "audio/loudnessmeasurement.h"

#include "audio/audioformat.h"
#include "audio/audiosource.h"
#include "audio/ffmpegsource.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <ebur128.h>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

namespace {

// The music is decoded and handed to the meters in blocks of a tenth of a second.
constexpr int blockFrames = AudioFormat::sampleRate / 10;
// Within a block, the true peak is worked out only for the spans of this many frames that may
// hold it: short enough to leave out the quieter moments between beats and notes.
constexpr int spanFrames = 64;
// Frames fed to the true-peak meter before and after each stretch of spans it measures, so
// that its oversampling filter (a dozen frames either side) has the real neighbours of the
// stretch's first and last frames and not what it saw last.
constexpr int contextFrames = 32;
// The context before a stretch that starts a block is the previous block's last span.
static_assert(contextFrames <= spanFrames && contextFrames <= blockFrames % spanFrames);
// Oversampling finds peaks between the samples, but for music (sound limited in bandwidth well
// below half the sample rate) those stay under about 3 dB above the samples around them. A
// span whose highest sample is more than this below the highest sample so far can therefore
// not hold the true peak, and the expensive true-peak meter skips it.
constexpr double truePeakMarginDb = 4.0;
// Blocks waiting for a meter; bounds the memory when decoding runs ahead of metering.
constexpr std::size_t queueLimit = 128;

struct MeterDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

// Stored values are kept to what the record holds, so a measurement reads back as it was made.
double hundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

std::int64_t framesToMs(std::int64_t frames) {
    return (frames * 1000 + AudioFormat::sampleRate / 2) / AudioFormat::sampleRate;
}

using Block = std::shared_ptr<const std::vector<float>>;

// Stretches of frames of one decoded block for one meter, in order.
struct Feed {
    struct Range {
        int firstFrame;
        int frames;
    };
    Block block;
    std::vector<Range> ranges;
    ebur128_state* meter = nullptr;
};

// A thread that feeds meters what the decoding thread hands it, at the decoding thread's own
// scheduling priority (idle, in the worker). The meters belong to the caller and are read
// after finish().
class MeterThread {
public:
    MeterThread() {
        pthread_getschedparam(pthread_self(), &policy_, &param_);
        thread_ = std::thread([this] { run(); });
    }
    ~MeterThread() { finish(true); }

    void push(Feed feed) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return queue_.size() < queueLimit || stop_; });
        if (stop_)
            return;
        queue_.push_back(std::move(feed));
        wake_.notify_one();
    }
    // Waits until everything handed over is metered (or, when abandoning, until the thread
    // stops). False when a meter refused frames.
    bool finish(bool abandon) {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
            if (abandon)
                stop_ = true;
        }
        wake_.notify_one();
        room_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return !failed_;
    }

private:
    void run() {
        pthread_setschedparam(pthread_self(), policy_, &param_);
        for (;;) {
            Feed feed;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || closed_ || !queue_.empty(); });
                if (stop_ || queue_.empty())
                    return;
                feed = std::move(queue_.front());
                queue_.pop_front();
                room_.notify_one();
            }
            for (const Feed::Range& range : feed.ranges) {
                const float* data =
                    feed.block->data() + std::size_t(range.firstFrame) * AudioFormat::channels;
                if (ebur128_add_frames_float(feed.meter, data, std::size_t(range.frames)) !=
                    EBUR128_SUCCESS) {
                    std::lock_guard lock(mutex_);
                    failed_ = true;
                    stop_ = true;
                    room_.notify_all();
                    return;
                }
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable room_;
    std::deque<Feed> queue_;
    bool closed_ = false;
    bool stop_ = false;
    bool failed_ = false;
    int policy_ = SCHED_OTHER;
    sched_param param_{};
    std::thread thread_;
};

// Fills the block from the source as far as the music goes; the frames read.
int readBlock(AudioSource& source, std::vector<float>& block) {
    int got = 0;
    while (got < blockFrames) {
        const int n =
            source.read(block.data() + std::size_t(got) * AudioFormat::channels, blockFrames - got);
        if (n <= 0)
            break;
        got += n;
    }
    return got;
}

} // namespace

std::optional<DanceLoudness> LoudnessMeasurement::measure(AudioSource& source,
                                                          const std::atomic<bool>* cancel) {
    // The decoding runs on the calling thread and the meters on two threads of their own: one
    // keeps the integrated loudness (the whole music, in order), and the true-peak work of the
    // loud stretches goes to whichever of the two has less to do. The histogram keeps the
    // integrated loudness in fixed memory whatever the length.
    Meter loudness(ebur128_init(AudioFormat::channels, AudioFormat::sampleRate,
                                EBUR128_MODE_I | EBUR128_MODE_HISTOGRAM));
    Meter peaks[2] = {
        Meter(ebur128_init(AudioFormat::channels, AudioFormat::sampleRate, EBUR128_MODE_TRUE_PEAK)),
        Meter(
            ebur128_init(AudioFormat::channels, AudioFormat::sampleRate, EBUR128_MODE_TRUE_PEAK))};
    if (!loudness || !peaks[0] || !peaks[1])
        return std::nullopt;
    MeterThread threads[2];
    // What each thread has been given, in blocks' worth of loudness metering (the true peak
    // costs about four times as much per frame).
    double work[2] = {0, 0};
    constexpr double peakWork = 4.0;

    const float threshold = float(std::pow(10.0, silenceDbfs / 20.0));
    const float margin = float(std::pow(10.0, -truePeakMarginDb / 20.0));
    std::int64_t frames = 0;
    std::int64_t firstLoud = -1;
    std::int64_t lastLoud = -1;
    float samplePeak = 0;
    Block previous;
    int previousFrames = 0;
    bool spanMetered = false;
    int stretchThread = 0;
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            threads[0].finish(true);
            threads[1].finish(true);
            return std::nullopt;
        }
        auto block =
            std::make_shared<std::vector<float>>(std::size_t(blockFrames) * AudioFormat::channels);
        const int got = readBlock(source, *block);
        if (got <= 0)
            break;
        const Block shared = block;
        std::vector<Feed::Range> peakRanges[2];
        const auto addRange = [&](int thread, int first, int count) {
            std::vector<Feed::Range>& ranges = peakRanges[thread];
            if (!ranges.empty() && ranges.back().firstFrame + ranges.back().frames == first)
                ranges.back().frames += count;
            else
                ranges.push_back({first, count});
            work[thread] += peakWork * count / blockFrames;
        };
        for (int start = 0; start < got; start += spanFrames) {
            const int end = std::min(got, start + spanFrames);
            float spanPeak = 0;
            for (int i = start; i < end; ++i) {
                const float m = std::max(std::fabs((*block)[std::size_t(2 * i)]),
                                         std::fabs((*block)[std::size_t(2 * i + 1)]));
                spanPeak = std::max(spanPeak, m);
                if (m > threshold) {
                    if (firstLoud < 0)
                        firstLoud = frames + i;
                    lastLoud = frames + i;
                }
            }
            samplePeak = std::max(samplePeak, spanPeak);
            const bool metered = spanPeak > 0 && spanPeak >= samplePeak * margin;
            if (metered && !spanMetered) {
                // A new stretch: to the thread with less to do, after the frames just before.
                stretchThread = work[1] < work[0] ? 1 : 0;
                if (start >= contextFrames)
                    addRange(stretchThread, start - contextFrames, contextFrames);
                else if (previous)
                    threads[stretchThread].push({previous,
                                                 {{previousFrames - contextFrames, contextFrames}},
                                                 peaks[stretchThread].get()});
            }
            if (metered) {
                addRange(stretchThread, start, end - start);
            } else if (spanMetered) {
                // The frames just after a stretch, so its last frames are oversampled with their
                // real neighbours. Where stretches join in one meter, the filter mixes the end of
                // one with the start of the next: those frames are from skipped spans, each well
                // below the highest sample, so whatever the filter makes of the join stays under
                // the peak already found.
                addRange(stretchThread, start, std::min(contextFrames, end - start));
            }
            spanMetered = metered;
        }
        threads[0].push({shared, {{0, got}}, loudness.get()});
        work[0] += 1;
        for (int thread = 0; thread < 2; ++thread) {
            if (!peakRanges[thread].empty())
                threads[thread].push({shared, std::move(peakRanges[thread]), peaks[thread].get()});
        }
        previous = shared;
        previousFrames = got;
        frames += got;
    }
    const bool metered = threads[0].finish(false) && threads[1].finish(false);
    if (frames == 0 || !metered)
        return std::nullopt;

    double lufs = 0;
    if (ebur128_loudness_global(loudness.get(), &lufs) != EBUR128_SUCCESS)
        return std::nullopt;
    // The skipped blocks' samples still count: the peak is never below the highest sample.
    double peak = samplePeak;
    for (const Meter& meter : peaks) {
        for (unsigned channel = 0; channel < unsigned(AudioFormat::channels); ++channel) {
            double channelPeak = 0;
            if (ebur128_true_peak(meter.get(), channel, &channelPeak) != EBUR128_SUCCESS)
                return std::nullopt;
            peak = std::max(peak, channelPeak);
        }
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
