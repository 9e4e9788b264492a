/*
 * Drives one audio stream from a single control thread while a decoder thread fills a chunk queue
 * and an output thread pulls sound through the render chain. Commands and parameters cross to the
 * audio side only through the EngineShared atomics; each open, close and seek starts a new
 * generation, and reports from the audio side count only when tagged with the current one. The
 * output is a sound device or a null output; loss of a device is judged by polling its render
 * count, never by waiting on its thread. A fade is a request published through a counter and
 * restarted under the new generation on seek.
 */
#include "audio/audioengine.h"

#include "audio/audioformat.h"
#include "audio/audiosource.h"
#include "audio/chunkqueue.h"
#include "audio/decoderworker.h"
#include "audio/engineshared.h"
#include "audio/portaudiooutput.h"
#include "audio/renderchain.h"

#include <QDebug>
#include <QtGlobal>
#include <algorithm>

namespace {
// About six seconds of decoded music ahead of the output.
constexpr std::size_t queueChunks = 256;
} // namespace

// Members initialise in declaration order, so shared_ and queue_ exist before the chain and
// decoder take references to them; the constructing thread becomes the only thread allowed to
// control the engine.
AudioEngine::AudioEngine(Options options)
    : options_(std::move(options)), shared_(std::make_unique<EngineShared>()),
      queue_(std::make_unique<ChunkQueue>(queueChunks)),
      chain_(std::make_unique<RenderChain>(
          *queue_, *shared_, TempoStretcher::create(options_.stretcher, AudioFormat::sampleRate))),
      decoder_(std::make_unique<DecoderWorker>(*queue_, *shared_)),
      controlThread_(std::this_thread::get_id()) {}

AudioEngine::~AudioEngine() {
    // The output reads the chain and the decoder writes the queue: both stop first.
    closeOutput();
    decoder_.reset();
}

// Q_ASSERT_X checks only in debug builds; release builds do not test the thread.
void AudioEngine::assertControlThread() const {
    Q_ASSERT_X(std::this_thread::get_id() == controlThread_, "AudioEngine",
               "called from a thread other than the one that created it");
}

// A factory may return null; the callers treat that like a device that failed to start.
std::unique_ptr<AudioOutput> AudioEngine::makeDevice() {
    if (options_.deviceFactory)
        return options_.deviceFactory(*chain_);
    return std::make_unique<PortAudioOutput>(*chain_, options_.deviceName);
}

// An output already open is kept and reported as success. In Automatic mode a device that is null
// or fails to start falls back to the null output; Null mode goes straight to it.
bool AudioEngine::openOutput() {
    assertControlThread();
    if (output_)
        return true;
    if (options_.output == OutputMode::Automatic) {
        std::unique_ptr<AudioOutput> device = makeDevice();
        if (device && device->start()) {
            output_ = std::move(device);
            usingNull_ = false;
            watchNewOutput();
            return true;
        }
    }
    auto null = std::make_unique<NullOutput>(*chain_, options_.nullOutputSpeed,
                                             options_.nullOutputTap, options_.nullOutputRate);
    if (!null->start())
        return false;
    output_ = std::move(null);
    usingNull_ = true;
    watchNewOutput();
    return true;
}

bool AudioEngine::reopenOutput() {
    assertControlThread();
    // Read before closeOutput, which clears output_ and usingNull_. Example: a device that stalled
    // gives deviceLost_ true, so a failed reopen leaves no output with the device marked lost
    // instead of falling back to the null output.
    const bool hadDevice = deviceLost_ || (output_ && !usingNull_);
    closeOutput();
    if (!hadDevice || options_.output != OutputMode::Automatic)
        return openOutput();
    std::unique_ptr<AudioOutput> device = makeDevice();
    if (!device || !device->start()) {
        deviceLost_ = true;
        return false;
    }
    output_ = std::move(device);
    watchNewOutput();
    return true;
}

// A new output starts with the current render count and time as its baseline, so it gets a full
// deviceStallTimeout before it can count as stalled.
void AudioEngine::watchNewOutput() {
    deviceLost_ = false;
    watchedRenders_ = shared_->renders.load(std::memory_order_acquire);
    rendersMoved_ = std::chrono::steady_clock::now();
}

// Once lost, it stays lost until watchNewOutput runs. Example: a render count held at 500 for 2000
// ms marks the device lost on the next poll; any change of the count restarts the clock.
bool AudioEngine::deviceLost() const {
    if (deviceLost_)
        return true;
    if (!output_ || usingNull_)
        return false;
    if (output_->failed()) {
        deviceLost_ = true;
        return true;
    }
    // Polled by the user-interface thread: the output's thread is never waited for, only its
    // count of rendered buffers is watched.
    const auto now = std::chrono::steady_clock::now();
    const std::uint64_t renders = shared_->renders.load(std::memory_order_acquire);
    if (renders != watchedRenders_) {
        watchedRenders_ = renders;
        rendersMoved_ = now;
    } else if (now - rendersMoved_ >= deviceStallTimeout) {
        deviceLost_ = true;
    }
    return deviceLost_;
}

// The output is stopped before it is destroyed, so its thread no longer reads the chain.
void AudioEngine::closeOutput() {
    assertControlThread();
    if (output_)
        output_->stop();
    output_.reset();
    usingNull_ = false;
}

QString AudioEngine::outputDescription() const {
    return output_ ? output_->description() : QString();
}

// With mask M, generations run up to M-1 and wrap to 0 (M-1 + 1 = M, M % M = 0). The release store
// lets the audio side see the new number along with the work sent under it.
std::uint32_t AudioEngine::nextGeneration() {
    // The mask value itself never occurs: it marks "no generation" in the reports.
    generation_ = (generation_ + 1) % EngineShared::generationMask;
    shared_->generation.store(generation_, std::memory_order_release);
    return generation_;
}

// A null source acts as close(). A negative source length counts as 0, and any fade of the
// previous channel is dropped.
void AudioEngine::open(std::unique_ptr<AudioSource> source) {
    assertControlThread();
    if (!source) {
        close();
        return;
    }
    shared_->transport.store(EngineShared::Stopped, std::memory_order_release);
    lengthFrames_ = std::max<std::int64_t>(source->lengthFrames(), 0);
    pendingPosition_ = 0;
    fadeFrames_ = 0;
    hasChannel_ = true;
    decoder_->open(std::move(source), nextGeneration(), 0);
}

// Without a channel only the transport is stopped; no new generation is started.
void AudioEngine::close() {
    assertControlThread();
    shared_->transport.store(EngineShared::Stopped, std::memory_order_release);
    if (!hasChannel_)
        return;
    hasChannel_ = false;
    lengthFrames_ = -1;
    fadeFrames_ = 0;
    decoder_->close(nextGeneration());
}

bool AudioEngine::closeAndWait(std::chrono::milliseconds timeout) {
    close();
    return decoder_->drain(timeout);
}

// An end reported for an earlier generation does not count, so a seek after the end, which starts
// a new generation, makes the channel playable again.
bool AudioEngine::ended() const {
    return shared_->endedGeneration.load(std::memory_order_acquire) == generation_;
}

// Until the audio side reports a frame tagged with the current generation, the requested position
// is returned. Example: right after seek(44100) this gives 44100, not the frame of the old
// position still in the shared word.
std::int64_t AudioEngine::positionFrames() const {
    if (!hasChannel_)
        return -1;
    const std::uint64_t packed = shared_->position.load(std::memory_order_acquire);
    if (EngineShared::positionGeneration(packed) == generation_)
        return EngineShared::positionFrame(packed);
    return pendingPosition_;
}

// Stalled only replaces Playing; a paused channel on a lost device still reads as paused. Polling
// here also advances the device watch.
int AudioEngine::state() const {
    if (!hasChannel_ || ended())
        return EngineShared::Stopped;
    const int transport = shared_->transport.load(std::memory_order_acquire);
    if (transport == EngineShared::Playing && deviceLost())
        return EngineShared::Stalled;
    return transport;
}

// A channel that has ended does not restart; it needs a seek or a new source first.
void AudioEngine::play() {
    assertControlThread();
    if (!hasChannel_ || ended())
        return;
    // Played again after its fade has stopped it, the channel sounds at its full level.
    if (fadeFrames_ > 0 && state() == EngineShared::Stopped)
        requestFade(0);
    shared_->transport.store(EngineShared::Playing, std::memory_order_release);
}

void AudioEngine::pause() {
    assertControlThread();
    if (state() == EngineShared::Playing)
        shared_->transport.store(EngineShared::Paused, std::memory_order_release);
}

void AudioEngine::stop() {
    assertControlThread();
    shared_->transport.store(EngineShared::Stopped, std::memory_order_release);
    if (fadeFrames_ > 0)
        requestFade(0);
}

// Only a playing channel fades; every other case stops at once.
void AudioEngine::fadeOut(std::int64_t frames) {
    assertControlThread();
    if (frames <= 0 || state() != EngineShared::Playing) {
        stop();
        return;
    }
    requestFade(frames);
}

// Lengths are clamped to the 32-bit field, so 5,000,000,000 frames become 4,294,967,295. The
// frames and generation are stored first and the counter is bumped last with release, so an audio
// side that reads the new count with acquire also sees both values.
void AudioEngine::requestFade(std::int64_t frames) {
    fadeFrames_ = std::clamp<std::int64_t>(frames, 0, 0xFFFFFFFF);
    shared_->fadeFrames.store(static_cast<std::uint32_t>(fadeFrames_), std::memory_order_relaxed);
    shared_->fadeGeneration.store(generation_, std::memory_order_relaxed);
    shared_->fadeRequest.fetch_add(1, std::memory_order_release);
}

void AudioEngine::seek(std::int64_t frame) {
    assertControlThread();
    if (!hasChannel_)
        return;
    // lengthFrames_ is at least 0 while a channel is open, so seek(-10) goes to 0 and a frame past
    // the end goes to the length.
    frame = std::clamp<std::int64_t>(frame, 0, lengthFrames_);
    pendingPosition_ = frame;
    decoder_->seek(nextGeneration(), frame);
    // The fade is asked for again with its full length under the new generation, so it starts over
    // at the new position.
    if (fadeFrames_ > 0 && state() == EngineShared::Playing)
        requestFade(fadeFrames_);
}

void AudioEngine::setSpeed(double speed) {
    shared_->speed.store(speed, std::memory_order_relaxed);
}

void AudioEngine::setVolume(float gain) {
    shared_->volume.store(gain, std::memory_order_relaxed);
}

// Bands 0 to 2 only. Bandwidth and Q are single values shared by all bands, so each call sets them
// for every band. The eqVersion bump comes last so the audio side sees the values stored before
// it.
void AudioEngine::setEqualiserBand(int band, float centreHz, float bandwidthOctaves, float q,
                                   float gainDb) {
    if (band < 0 || band > 2)
        return;
    shared_->eqCentreHz[band].store(centreHz, std::memory_order_relaxed);
    shared_->eqBandwidthOctaves.store(bandwidthOctaves, std::memory_order_relaxed);
    shared_->eqQ.store(q, std::memory_order_relaxed);
    shared_->eqGainDb[band].store(gainDb, std::memory_order_relaxed);
    shared_->eqVersion.fetch_add(1, std::memory_order_release);
}

void AudioEngine::setEqualiserGain(int band, float gainDb) {
    if (band < 0 || band > 2)
        return;
    shared_->eqGainDb[band].store(gainDb, std::memory_order_relaxed);
    shared_->eqVersion.fetch_add(1, std::memory_order_release);
}

void AudioEngine::setReverbWetMix(float wetMix) {
    shared_->wetMix.store(wetMix, std::memory_order_relaxed);
}

// Gains are flattened but centre frequencies, bandwidth and Q stay as last set.
void AudioEngine::resetEffects() {
    for (int band = 0; band < 3; ++band)
        shared_->eqGainDb[band].store(0.0f, std::memory_order_relaxed);
    shared_->eqVersion.fetch_add(1, std::memory_order_release);
    shared_->wetMix.store(0.0f, std::memory_order_relaxed);
}

// A counter read relaxed: a statistic that orders no other data.
std::uint64_t AudioEngine::underruns() const {
    return shared_->underruns.load(std::memory_order_relaxed);
}

std::uint64_t AudioEngine::renders() const {
    return shared_->renders.load(std::memory_order_acquire);
}
