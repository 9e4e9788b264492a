#pragma once

#include "audio/audiooutput.h"
#include "audio/outputresampler.h"
#include "audio/renderahead.h"

#include <atomic>
#include <memory>

class RenderTarget;
typedef void PaStream;
struct PaStreamCallbackTimeInfo;

// A sound device through PortAudio (ALSA, PulseAudio or JACK underneath), chosen by name (the
// system default when none is given), stereo float at the device's own rate (the engine's music
// is resampled for a device at another rate, so that a 48 kHz-only interface plays; the system
// default stays at the engine's rate where it takes it), with a buffer
// deep enough to ride over scheduling jitter on a busy desktop. The music is rendered a little
// ahead on a worker (RenderAhead); the device's callback, which runs with real-time priority where
// the system allows it, only copies it.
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
    // The rate the device was opened at; 0 while it is not open.
    int sampleRate() const { return sampleRate_; }

private:
    static int callback(const void* input, void* output, unsigned long frames,
                        const PaStreamCallbackTimeInfo* timeInfo, unsigned long statusFlags,
                        void* self);
    static void streamEnded(void* self);

    // Opens the stream at that rate, the music rendered ahead through a resampler when the
    // rate is not the engine's. False when the device refuses the rate.
    bool openAt(int deviceIndex, double suggestedLatency, int rate);

    RenderTarget& target_;
    QString deviceName_;
    // Made for the rate the device opens at, before the stream starts and the callback reads
    // them; released after it stopped.
    std::unique_ptr<OutputResampler> resampler_;
    std::unique_ptr<RenderAhead> ahead_;
    int sampleRate_ = 0;
    PaStream* stream_ = nullptr;
    bool initialised_ = false;
    QString description_;
    double latency_ = 0.0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> ended_{false};
};
