#pragma once

// What an output pulls its samples from. render() runs on the output's thread and must not
// allocate, lock, block or touch files.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    // Fills frames interleaved stereo frames, silence where there is no music.
    virtual void render(float* interleaved, int frames) = 0;
    // True while nothing is playing: an output that is not paced may rest.
    virtual bool idle() const = 0;
    // True when rendering now would run short of decoded music that is still coming: an
    // output faster than real time waits instead of counting a gap.
    virtual bool wouldStarve() const = 0;
    // The output itself missed a buffer: the device ran dry, or the null output fell behind
    // its clock. Counted with the engine's underruns while a dance plays. Any thread; never
    // blocks.
    virtual void outputUnderrun() = 0;
};
