#pragma once

#include "audio/rendertarget.h"

#include <vector>

struct SwrContext;

// Converts the engine's music (AudioFormat::sampleRate stereo float) to the rate of the device
// it goes to, with FFmpeg's resampler, for a device that does not run at the engine's rate (a
// 48 kHz-only USB interface). It sits between the engine and whatever pulls at the device's
// rate: the render-ahead worker of a sound device, the null output's thread; never the
// device's callback itself. Everything it needs is allocated in the constructor, the
// resampler's own buffers included, so render() neither allocates nor locks.
class OutputResampler : public RenderTarget {
public:
    // Rates a device may run at; the engine's rate needs no resampler at all.
    static constexpr int minimumRate = 8000;
    static constexpr int maximumRate = 384000;
    // The frames rendered ahead of the source at most: far less than a device buffer, so that a
    // change of tempo or volume is not heard later than without a resampler.
    static constexpr int leadFrames = 32;

    static bool needed(int outputRate);

    // outputRate within [minimumRate, maximumRate]; valid() tells whether FFmpeg accepted it.
    OutputResampler(RenderTarget& source, int outputRate);
    ~OutputResampler() override;
    OutputResampler(const OutputResampler&) = delete;
    OutputResampler& operator=(const OutputResampler&) = delete;

    bool valid() const { return swr_ != nullptr; }
    int outputRate() const { return outputRate_; }

    // Frames at the output rate. Asks the source once per call for as many frames as the
    // output needs (a second time only at the very start), so that an output that waits for
    // the decoder between calls is not starved within one.
    void render(float* interleaved, int frames) override;
    bool idle() const override { return source_.idle(); }
    bool wouldStarve() const override { return source_.wouldStarve(); }
    void outputUnderrun() override { source_.outputUnderrun(); }

private:
    // Converts `inFrames` frames of the input buffer into the pending buffer, which must be
    // taken up first; returns the frames produced.
    int convert(int inFrames);
    // The output frames on which one render works at most; longer calls are done in slices.
    static constexpr int sliceFrames = 2048;

    RenderTarget& source_;
    int outputRate_;
    SwrContext* swr_ = nullptr;
    int maxInputFrames_ = 0;
    int pendingCapacity_ = 0;
    std::vector<float> input_;
    // Converted and not yet handed on: frames [pendingAt_, pendingAt_ + pendingFrames_).
    std::vector<float> pending_;
    int pendingAt_ = 0;
    int pendingFrames_ = 0;
};
