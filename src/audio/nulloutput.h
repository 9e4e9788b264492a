#pragma once

#include "audio/audiooutput.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class RenderTarget;

// The output of a machine without a sound device: a thread that consumes the rendered music
// at real-time pace on its own clock, so that everything (position, end of a dance, tempo)
// behaves as with a device. Paced, it runs with real-time priority where the system allows it,
// and counts a gap wherever it fell behind its clock by more than a device would hold. Tests
// may run it faster, or as fast as the machine can, and tap what it consumes.
class NullOutput : public AudioOutput {
public:
    using Tap = std::function<void(const float* interleaved, int frames)>;
    static constexpr int bufferFrames = 1024;

    // speed 1 is real time, 4 four times as fast; 0 as fast as possible, waiting for the
    // decoder rather than producing gaps.
    NullOutput(RenderTarget& target, double speed, Tap tap = {});
    ~NullOutput() override;

    bool start() override;
    void stop() override;
    QString description() const override;

private:
    void run();

    RenderTarget& target_;
    double speed_;
    Tap tap_;
    std::vector<float> buffer_;
    std::atomic<bool> running_{false};
    std::thread thread_;
};
