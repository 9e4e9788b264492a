#include "audio/nulloutput.h"

#include "audio/audioformat.h"
#include "audio/flushtozero.h"
#include "audio/realtimepriority.h"
#include "audio/rendertarget.h"

#include <chrono>

using Clock = std::chrono::steady_clock;

namespace {
// Further behind than this, a device would have run dry: the gap is counted and the clock starts
// afresh instead of rushing to catch up.
constexpr std::chrono::milliseconds maxLag{50};
constexpr std::chrono::microseconds starvedWait{200};
constexpr std::chrono::milliseconds idleWait{1};
} // namespace

namespace {
std::unique_ptr<OutputResampler> resamplerFor(RenderTarget& target, int rate) {
    if (!OutputResampler::needed(rate))
        return nullptr;
    auto resampler = std::make_unique<OutputResampler>(target, rate);
    return resampler->valid() ? std::move(resampler) : nullptr;
}
} // namespace

NullOutput::NullOutput(RenderTarget& target, double speed, Tap tap, int rate)
    : resampler_(resamplerFor(target, rate)),
      target_(resampler_ ? static_cast<RenderTarget&>(*resampler_) : target),
      rate_(resampler_ ? resampler_->outputRate() : AudioFormat::sampleRate),
      speed_(speed < 0 ? 1.0 : speed), tap_(std::move(tap)),
      buffer_(static_cast<std::size_t>(bufferFrames) * 2) {}

NullOutput::~NullOutput() {
    stop();
}

bool NullOutput::start() {
    if (running_.exchange(true))
        return true;
    thread_ = std::thread([this] { run(); });
    return true;
}

void NullOutput::stop() {
    if (!running_.exchange(false))
        return;
    thread_.join();
}

QString NullOutput::description() const {
    if (rate_ != AudioFormat::sampleRate)
        return QStringLiteral("no sound device (silent output at %1 Hz)").arg(rate_);
    return QStringLiteral("no sound device (silent output)");
}

void NullOutput::run() {
    enableFlushToZero();
    const bool paced = speed_ > 0.0;
    // Paced, it stands for a device and is owed the same priority; unpaced, it never sleeps
    // while there is music and must not starve the rest of the machine.
    if (paced)
        RealtimePriority::request(RealtimePriority::outputPriority);
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(bufferFrames / (rate_ * (paced ? speed_ : 1.0))));
    auto deadline = Clock::now();
    while (running_.load(std::memory_order_acquire)) {
        if (paced) {
            deadline += period;
            const auto now = Clock::now();
            if (now - deadline > maxLag) {
                target_.outputUnderrun();
                deadline = now;
            }
            std::this_thread::sleep_until(deadline);
        } else if (target_.wouldStarve()) {
            std::this_thread::sleep_for(starvedWait);
            continue;
        } else if (target_.idle()) {
            std::this_thread::sleep_for(idleWait);
        }
        target_.render(buffer_.data(), bufferFrames);
        if (tap_)
            tap_(buffer_.data(), bufferFrames);
    }
}
