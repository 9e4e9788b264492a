#pragma once

#include "audio/audioformat.h"
#include "audio/audiooutput.h"
#include "audio/outputresampler.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class RenderTarget;

// The output of a machine without a sound device: a thread that consumes the rendered music
// at real-time pace on its own clock, so that everything (position, end of a dance, tempo)
// behaves as with a device. Paced, it runs with real-time priority where the system allows it,
// and counts a gap wherever it fell behind its clock by more than a device would hold. Tests
// may run it faster, or as fast as the machine can, at another rate than the engine's (through
// the resampler a device at that rate would have), and tap what it consumes.
class NullOutput : public AudioOutput {
public:
    using Tap = std::function<void(const float* interleaved, int frames)>;
    static constexpr int bufferFrames = 1024;

    // speed 1 is real time, 4 four times as fast; 0 as fast as possible, waiting for the
    // decoder rather than producing gaps. rate: the frames a second it consumes (and taps).
    NullOutput(RenderTarget& target, double speed, Tap tap = {},
               int rate = AudioFormat::sampleRate);
    ~NullOutput() override;

    bool start() override;
    void stop() override;
    QString description() const override;

private:
    void run();

    // The engine, or the resampler in front of it.
    std::unique_ptr<OutputResampler> resampler_;
    RenderTarget& target_;
    int rate_;
    double speed_;
    Tap tap_;
    std::vector<float> buffer_;
    std::atomic<bool> running_{false};
    std::thread thread_;
};
