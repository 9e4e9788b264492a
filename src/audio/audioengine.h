#pragma once

#include "audio/nulloutput.h"
#include "audio/tempostretcher.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class AudioOutput;
class AudioSource;
class ChunkQueue;
class DecoderWorker;
class RenderChain;
class RenderTarget;
struct EngineShared;

// One playing stream: decoder thread -> chunk queue -> time-stretcher -> equaliser -> reverb
// -> volume -> output. Controlled from one thread (the user-interface thread); parameters
// cross to the audio side as atomics and take effect within one output buffer; position and
// state are polled.
class AudioEngine {
public:
    enum class OutputMode {
        Automatic, // the default sound device, or the null output when there is none
        Null,      // always the null output
    };
    using DeviceFactory = std::function<std::unique_ptr<AudioOutput>(RenderTarget&)>;
    // A sound device that has asked for no sound for this long has gone away: a device asks
    // for sound all the time, silence included.
    static constexpr std::chrono::milliseconds deviceStallTimeout{2000};

    struct Options {
        OutputMode output = OutputMode::Automatic;
        // Pace of the null output: 1 real time; 0 as fast as the machine allows.
        double nullOutputSpeed = 1.0;
        NullOutput::Tap nullOutputTap;
        // Frames a second the null output consumes: another rate than the engine's goes through
        // the same resampler as a device at that rate.
        int nullOutputRate = AudioFormat::sampleRate;
        TempoStretcher::Kind stretcher = TempoStretcher::Kind::RubberBandFiner;
        // Opens the sound device; PortAudio when empty.
        DeviceFactory deviceFactory;
        // The sound device by name; empty for the system's default device.
        QString deviceName;
    };

    explicit AudioEngine(Options options);
    ~AudioEngine();

    // Opens the output (the device, or the null output as a fallback). False when none opened.
    bool openOutput();
    void closeOutput();
    // Closes the output and opens the sound device again. An engine that had a device (or lost
    // it) takes nothing less: when no device opens it stays without output, device lost, so
    // that nothing plays unheard. One that ran on the null output opens as openOutput does.
    bool reopenOutput();
    // The sound device stopped taking sound: it reported a failure, or asked for none for
    // deviceStallTimeout. Stays so until an output is opened again. The null output is never
    // lost. Control thread only.
    bool deviceLost() const;
    bool outputOpen() const { return output_ != nullptr; }
    bool usingNullOutput() const { return usingNull_; }
    QString outputDescription() const;
    // The device the next openOutput or reopenOutput opens; the open output stays as it is.
    void setDeviceName(const QString& name) { options_.deviceName = name; }
    const QString& deviceName() const { return options_.deviceName; }
    OutputMode outputMode() const { return options_.output; }

    // The source replaces the current channel, stopped at its start.
    void open(std::unique_ptr<AudioSource> source);
    void close();
    // Closes the channel and waits until the decoder thread has released its source, whose
    // code may live in a module about to be unloaded. False when it is still busy after the
    // timeout.
    bool closeAndWait(std::chrono::milliseconds timeout);
    bool hasChannel() const { return hasChannel_; }
    std::int64_t lengthFrames() const { return hasChannel_ ? lengthFrames_ : -1; }
    // The source frame being heard; -1 without a channel.
    std::int64_t positionFrames() const;
    // 0 stopped (also after the end), 1 playing, 2 stalled (playing, but the device is lost),
    // 3 paused. Control thread only.
    int state() const;

    void play();
    void pause();
    void stop();
    void seek(std::int64_t frame);
    // Turns the playing channel down evenly to exact silence over `frames` output frames, then
    // stops it where it stands, as stop() does. Without a playing channel, or for 0 frames, it
    // stops at once. A seek during the fade starts it again at the new position; stop, open
    // and close end it.
    void fadeOut(std::int64_t frames);
    // 1.0 the original tempo.
    void setSpeed(double speed);
    void setVolume(float gain);
    void setEqualiserBand(int band, float centreHz, float bandwidthOctaves, float q, float gainDb);
    void setEqualiserGain(int band, float gainDb);
    void setReverbWetMix(float wetMix);
    // Flat equaliser, reverb off: the effects of a newly opened channel before they are set.
    void resetEffects();

    // Gaps in the sound: buffers in which the output ran short of decoded music while playing,
    // and buffers the output missed (the device ran dry, the null output fell behind its clock).
    std::uint64_t underruns() const;
    // Output buffers rendered since the engine was made.
    std::uint64_t renders() const;

private:
    void assertControlThread() const;
    std::uint32_t nextGeneration();
    bool ended() const;
    void watchNewOutput();
    std::unique_ptr<AudioOutput> makeDevice();
    void requestFade(std::int64_t frames);

    Options options_;
    std::unique_ptr<EngineShared> shared_;
    std::unique_ptr<ChunkQueue> queue_;
    std::unique_ptr<RenderChain> chain_;
    std::unique_ptr<DecoderWorker> decoder_;
    std::unique_ptr<AudioOutput> output_;
    bool usingNull_ = false;
    // What deviceLost() has seen: the render count and when it last moved.
    mutable bool deviceLost_ = false;
    mutable std::uint64_t watchedRenders_ = 0;
    mutable std::chrono::steady_clock::time_point rendersMoved_;

    bool hasChannel_ = false;
    std::int64_t lengthFrames_ = -1;
    // Where the channel stands until the audio side reports the current generation.
    std::int64_t pendingPosition_ = 0;
    std::uint32_t generation_ = 0;
    // The length of the fade asked for, until it is over or taken back; 0 for none.
    std::int64_t fadeFrames_ = 0;
    std::thread::id controlThread_;
};
