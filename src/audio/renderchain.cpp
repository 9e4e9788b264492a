#include "audio/renderchain.h"

#include "audio/audioformat.h"
#include "audio/chunkqueue.h"
#include "audio/engineshared.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Chunks in the queue below which an unpaced output waits for the decoder.
constexpr std::size_t starvationChunks = 8;
// A bound on the work of one slice, so that a misbehaving stretcher cannot hang the callback.
constexpr int maxStepsPerSlice = 256;
// Far more silence than any stretcher holds music: after this the music counts as ended.
constexpr int maxFlushFrames = 8 * TempoStretcher::maxBlockFrames;
} // namespace

RenderChain::RenderChain(ChunkQueue& queue, EngineShared& shared,
                         std::unique_ptr<TempoStretcher> stretcher)
    : queue_(queue), shared_(shared), stretcher_(std::move(stretcher)),
      equaliser_(AudioFormat::sampleRate), reverb_(AudioFormat::sampleRate),
      limiter_(AudioFormat::sampleRate),
      scratch_(static_cast<std::size_t>(TempoStretcher::maxBlockFrames) * 2, 0.0f),
      silence_(static_cast<std::size_t>(TempoStretcher::maxBlockFrames) * 2, 0.0f) {}

void RenderChain::render(float* interleaved, int frames) {
    while (frames > 0) {
        const int slice = std::min(frames, maxSliceFrames);
        renderSlice(interleaved, slice);
        interleaved += 2 * slice;
        frames -= slice;
    }
    shared_.renders.fetch_add(1, std::memory_order_release);
}

bool RenderChain::idle() const {
    return shared_.transport.load(std::memory_order_relaxed) != EngineShared::Playing;
}

bool RenderChain::wouldStarve() const {
    const std::uint32_t gen =
        shared_.generation.load(std::memory_order_acquire) & EngineShared::generationMask;
    if (idle() || shared_.endedGeneration.load(std::memory_order_acquire) == gen)
        return false;
    if (shared_.decoderIdleGeneration.load(std::memory_order_acquire) == gen)
        return false;
    return queue_.readable() < starvationChunks;
}

void RenderChain::outputUnderrun() {
    // Silence played for silence is not heard.
    if (!idle())
        shared_.underruns.fetch_add(1, std::memory_order_relaxed);
}

void RenderChain::renderSlice(float* out, int frames) {
    const std::uint32_t gen =
        shared_.generation.load(std::memory_order_acquire) & EngineShared::generationMask;
    if (gen != generation_)
        beginGeneration(gen);
    dropStaleChunks(gen);
    applyParameters();
    takeFadeRequest(gen);

    int produced = 0;
    if (shared_.transport.load(std::memory_order_acquire) == EngineShared::Playing && !ended_) {
        // Silence before the first music of a dance (the decoder has not delivered yet) only
        // makes the start a little later; a shortfall once the music sounds is a gap.
        const bool sounding = sounding_;
        produced = produce(out, frames, gen);
        sounding_ = sounding_ || produced > 0;
        if (produced < frames && !ended_ && sounding)
            shared_.underruns.fetch_add(1, std::memory_order_relaxed);
    }
    if (produced > 0) {
        equaliser_.process(out, produced);
        reverb_.process(out, produced);
        applyVolume(out, produced);
        applyFade(out, produced);
        limiter_.process(out, produced);
    }
    std::memset(out + 2 * produced, 0,
                sizeof(float) * 2 * static_cast<std::size_t>(frames - produced));
    if (started_)
        shared_.position.store(
            EngineShared::packPosition(gen, static_cast<std::int64_t>(position_)),
            std::memory_order_release);
}

void RenderChain::beginGeneration(std::uint32_t gen) {
    generation_ = gen;
    stretcher_->reset();
    equaliser_.reset();
    reverb_.reset();
    limiter_.reset();
    sounded_ = false;
    started_ = false;
    sounding_ = false;
    endReached_ = false;
    ended_ = false;
    flushFrames_ = 0;
    musicEnd_ = 0;
    chunkOffset_ = 0;
    discardFrames_ = 0;
    position_ = 0.0;
    fedEnd_ = 0;
    // A fade belongs to the music it was asked for; a seek asks again for the new position.
    fading_ = false;
}

void RenderChain::dropStaleChunks(std::uint32_t gen) {
    while (AudioChunk* chunk = queue_.front()) {
        const std::uint32_t chunkGen = chunk->generation & EngineShared::generationMask;
        if (chunkGen == gen)
            break;
        // A seek or an open after this slice read its generation may already have chunks in
        // the queue: they belong to the generation that comes next, not to the past, and are
        // kept for the next slice (dropping them would leave the new position without music).
        const std::uint32_t latest =
            shared_.generation.load(std::memory_order_acquire) & EngineShared::generationMask;
        if (chunkGen == latest)
            break;
        queue_.pop();
        chunkOffset_ = 0;
    }
}

void RenderChain::applyParameters() {
    const double speed = shared_.speed.load(std::memory_order_relaxed);
    if (speed != speed_) {
        speed_ = speed;
        stretcher_->setSpeed(speed);
    }
    const std::uint32_t eqVersion = shared_.eqVersion.load(std::memory_order_acquire);
    if (eqVersion != eqVersion_) {
        eqVersion_ = eqVersion;
        const float bandwidth = shared_.eqBandwidthOctaves.load(std::memory_order_relaxed);
        const float q = shared_.eqQ.load(std::memory_order_relaxed);
        for (int band = 0; band < Equaliser::bands; ++band) {
            equaliser_.setBand(band, shared_.eqCentreHz[band].load(std::memory_order_relaxed),
                               bandwidth, q,
                               shared_.eqGainDb[band].load(std::memory_order_relaxed));
        }
    }
    const float wet = shared_.wetMix.load(std::memory_order_relaxed);
    if (wet != wetMix_) {
        wetMix_ = wet;
        Reverb::Parameters parameters = reverb_.parameters();
        parameters.wetMix = wet;
        reverb_.setParameters(parameters);
    }
}

int RenderChain::produce(float* out, int frames, std::uint32_t gen) {
    int produced = 0;
    for (int step = 0; step < maxStepsPerSlice && produced < frames && !ended_; ++step) {
        const int available = stretcher_->available();
        if (available < 0) {
            finish(gen);
            break;
        }
        if (available > 0) {
            if (discardFrames_ > 0) {
                const int n = stretcher_->retrieve(
                    scratch_.data(),
                    std::min({available, discardFrames_, TempoStretcher::maxBlockFrames}));
                discardFrames_ -= std::max(n, 1);
                continue;
            }
            int n =
                stretcher_->retrieve(out + 2 * produced, std::min(available, frames - produced));
            if (n <= 0)
                break;
            if (endReached_) {
                // The music ends where the heard position reaches its last frame; what the
                // stretcher gives after that is the silence fed to flush it.
                const double left = static_cast<double>(musicEnd_) - position_;
                const int allowed = left <= 0.0 ? 0 : static_cast<int>(std::ceil(left / speed_));
                if (n >= allowed) {
                    produced += allowed;
                    finish(gen);
                    break;
                }
            }
            produced += n;
            position_ = std::min(position_ + n * speed_, static_cast<double>(fedEnd_));
            continue;
        }
        if (endReached_) {
            if (!feedSilence())
                finish(gen);
            continue;
        }
        if (!feed(gen))
            break;
    }
    return produced;
}

bool RenderChain::feed(std::uint32_t gen) {
    AudioChunk* chunk = queue_.front();
    if (!chunk || (chunk->generation & EngineShared::generationMask) != gen)
        return false;
    if (!started_) {
        started_ = true;
        position_ = static_cast<double>(chunk->startFrame);
        fedEnd_ = chunk->startFrame;
        feedStartPad();
    }
    if (chunk->endOfStream) {
        endReached_ = true;
        musicEnd_ = chunk->startFrame;
        flushFrames_ = 0;
        queue_.pop();
        chunkOffset_ = 0;
        if (position_ >= static_cast<double>(musicEnd_))
            finish(gen);
        return true;
    }
    const int wanted = std::clamp(stretcher_->inputWanted(), 1, TempoStretcher::maxBlockFrames);
    const int n = std::min(wanted, chunk->frames - chunkOffset_);
    stretcher_->process(chunk->samples + 2 * chunkOffset_, n, false);
    chunkOffset_ += n;
    fedEnd_ = chunk->startFrame + chunkOffset_;
    if (chunkOffset_ >= chunk->frames) {
        queue_.pop();
        chunkOffset_ = 0;
    }
    return true;
}

bool RenderChain::feedSilence() {
    // Told that the input has ended, the stretcher drops what it still holds; silence pushes
    // the last of the music out instead.
    if (flushFrames_ > maxFlushFrames)
        return false;
    const int n = std::clamp(stretcher_->inputWanted(), 1, TempoStretcher::maxBlockFrames);
    stretcher_->process(silence_.data(), n, false);
    flushFrames_ += n;
    return true;
}

void RenderChain::finish(std::uint32_t gen) {
    ended_ = true;
    position_ = static_cast<double>(endReached_ ? musicEnd_ : fedEnd_);
    // The final position is in place before anyone can see the dance as ended.
    shared_.position.store(EngineShared::packPosition(gen, static_cast<std::int64_t>(position_)),
                           std::memory_order_release);
    shared_.endedGeneration.store(gen, std::memory_order_release);
}

void RenderChain::feedStartPad() {
    int pad = stretcher_->startPadFrames();
    while (pad > 0) {
        const int n = std::min(pad, TempoStretcher::maxBlockFrames);
        stretcher_->process(silence_.data(), n, false);
        pad -= n;
    }
    discardFrames_ = stretcher_->startDelayFrames();
}

void RenderChain::applyVolume(float* out, int frames) {
    const float target = shared_.volume.load(std::memory_order_relaxed);
    // A new dance or position starts at its own level, not with a ramp from the last one's.
    if (!sounded_)
        volume_ = target;
    sounded_ = true;
    const float start = volume_;
    // A ramp across the buffer instead of a step, which would click.
    const float step = (target - start) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        const float gain = start + step * static_cast<float>(i + 1);
        out[2 * i] *= gain;
        out[2 * i + 1] *= gain;
    }
    volume_ = target;
}

void RenderChain::takeFadeRequest(std::uint32_t gen) {
    const std::uint32_t request = shared_.fadeRequest.load(std::memory_order_acquire);
    if (request == fadeRequestSeen_)
        return;
    const std::uint32_t fadeGen =
        shared_.fadeGeneration.load(std::memory_order_relaxed) & EngineShared::generationMask;
    if (fadeGen != gen) {
        // A request for a generation that has not begun yet waits for it; an older one is void.
        const std::uint32_t latest =
            shared_.generation.load(std::memory_order_acquire) & EngineShared::generationMask;
        if (fadeGen != latest)
            fadeRequestSeen_ = request;
        return;
    }
    fadeRequestSeen_ = request;
    const std::uint32_t frames = shared_.fadeFrames.load(std::memory_order_relaxed);
    if (frames == 0) {
        fading_ = false;
        return;
    }
    // A second fade goes down from where the first one stands, so it never jumps up.
    fadeFrom_ = fading_ ? fadeFrom_ * static_cast<double>(fadeLeft_) / fadeTotal_ : 1.0;
    fadeTotal_ = frames;
    fadeLeft_ = frames;
    fading_ = true;
}

void RenderChain::applyFade(float* out, int frames) {
    if (!fading_)
        return;
    for (int i = 0; i < frames; ++i) {
        if (fadeLeft_ > 0)
            --fadeLeft_;
        const float gain = static_cast<float>(fadeFrom_ * static_cast<double>(fadeLeft_) /
                                              static_cast<double>(fadeTotal_));
        out[2 * i] *= gain;
        out[2 * i + 1] *= gain;
    }
    if (fadeLeft_ > 0)
        return;
    // Silent now: the channel stops where it stands, as a stop from the control side would.
    fading_ = false;
    int playing = EngineShared::Playing;
    shared_.transport.compare_exchange_strong(playing, EngineShared::Stopped,
                                              std::memory_order_acq_rel);
}
