#pragma once

#include "audio/equaliser.h"
#include "audio/limiter.h"
#include "audio/rendertarget.h"
#include "audio/reverb.h"
#include "audio/tempostretcher.h"

#include <cstdint>
#include <memory>
#include <vector>

class ChunkQueue;
struct EngineShared;

// The output side of the engine: takes decoded chunks from the queue and runs them through the
// time-stretcher, the equaliser, the reverb, the volume and the limiter, straight into the
// output buffer.
// Runs on the output's thread only; all its memory is allocated in the constructor.
class RenderChain : public RenderTarget {
public:
    RenderChain(ChunkQueue& queue, EngineShared& shared, std::unique_ptr<TempoStretcher> stretcher);

    void render(float* interleaved, int frames) override;
    bool idle() const override;
    bool wouldStarve() const override;
    void outputUnderrun() override;

    // The largest slice worked on at once; longer device buffers are done in slices.
    static constexpr int maxSliceFrames = 2048;

private:
    void renderSlice(float* out, int frames);
    void beginGeneration(std::uint32_t gen);
    void dropStaleChunks(std::uint32_t gen);
    void applyParameters();
    // Fills out with stretched music; returns the frames produced.
    int produce(float* out, int frames, std::uint32_t gen);
    // Feeds the stretcher from the queue; false when there is nothing to feed.
    bool feed(std::uint32_t gen);
    bool feedSilence();
    void feedStartPad();
    void finish(std::uint32_t gen);
    void applyVolume(float* out, int frames);
    // Takes up a fade-out asked for since the last slice.
    void takeFadeRequest(std::uint32_t gen);
    // Turns the frames down along the fade; at its end the rest is silence and the transport
    // stops.
    void applyFade(float* out, int frames);

    ChunkQueue& queue_;
    EngineShared& shared_;
    std::unique_ptr<TempoStretcher> stretcher_;
    Equaliser equaliser_;
    Reverb reverb_;
    Limiter limiter_;
    std::vector<float> scratch_;
    const std::vector<float> silence_;

    std::uint32_t generation_ = 0xFFFFFFFF;
    bool started_ = false;
    // Music of this generation has reached the output.
    bool sounding_ = false;
    // The decoder's end of the music has been taken from the queue.
    bool endReached_ = false;
    bool ended_ = false;
    std::int64_t musicEnd_ = 0;
    int flushFrames_ = 0;
    int chunkOffset_ = 0;
    int discardFrames_ = 0;
    double speed_ = 1.0;
    float volume_ = 1.0f;
    // Music of this generation has been heard: from then on volume changes are ramped.
    bool sounded_ = false;
    std::uint32_t eqVersion_ = 0xFFFFFFFF;
    float wetMix_ = -1.0f;
    // Source frame being heard, and the end of what was fed in.
    double position_ = 0.0;
    std::int64_t fedEnd_ = 0;
    // The fade-out under way: a straight line from fadeFrom_ down to exact silence, one equal
    // step a frame, so that no step is larger than the fade's own slope.
    std::uint32_t fadeRequestSeen_ = 0;
    bool fading_ = false;
    double fadeFrom_ = 1.0;
    std::int64_t fadeTotal_ = 0;
    std::int64_t fadeLeft_ = 0;
};
