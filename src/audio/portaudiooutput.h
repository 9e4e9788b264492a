#pragma once

#include "audio/audiooutput.h"
#include "audio/renderahead.h"

#include <atomic>

class RenderTarget;
typedef void PaStream;
struct PaStreamCallbackTimeInfo;

// A sound device through PortAudio (ALSA, PulseAudio or JACK underneath), chosen by name (the
// system default when none is given), stereo float, with a buffer deep enough to ride over
// scheduling jitter on a busy desktop. The music is rendered a little ahead on a worker
// (RenderAhead); the device's callback, which runs with real-time priority where the system allows
// it, only copies it.
class PortAudioOutput : public AudioOutput {
public:
    // An empty deviceName opens the system's default device.
    explicit PortAudioOutput(RenderTarget& target, QString deviceName = {});
    ~PortAudioOutput() override;

    // False when the device is absent or cannot be opened.
    bool start() override;
    void stop() override;
    QString description() const override { return description_; }
    // The stream ended without being stopped: the device went away or the sound system failed.
    bool failed() const override { return ended_.load(std::memory_order_acquire); }

    // Seconds of sound between the callback and the loudspeaker, as the device reports it.
    double latencySeconds() const { return latency_; }

private:
    static int callback(const void* input, void* output, unsigned long frames,
                        const PaStreamCallbackTimeInfo* timeInfo, unsigned long statusFlags,
                        void* self);
    static void streamEnded(void* self);

    RenderTarget& target_;
    QString deviceName_;
    RenderAhead ahead_;
    PaStream* stream_ = nullptr;
    bool initialised_ = false;
    QString description_;
    double latency_ = 0.0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> ended_{false};
};
