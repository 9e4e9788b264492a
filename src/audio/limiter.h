#pragma once

// The last stage of the chain: a peak limiter without look-ahead that keeps every sample below
// full scale, whatever the equaliser's +10 dB, the reverb or the stretcher made of the music.
// Below the threshold it does nothing at all, so ordinary music passes bit for bit. Above it a
// soft knee bends the peak towards the ceiling; the gain that takes follows at once and
// recovers over the release time, the same for both channels, so the stereo image stays.
// Stereo, in place, on interleaved frames; no allocation, no locking.
class Limiter {
public:
    // About -1 dBFS: music that never goes above it is never touched.
    static constexpr float threshold = 0.89f;
    // No sample leaves louder than this.
    static constexpr float ceiling = 0.995f;

    explicit Limiter(double sampleRate, double releaseSeconds = 0.15);

    void process(float* interleaved, int frames);
    // Back to unity gain, for a new piece of music.
    void reset() { reduction_ = 0.0f; }
    // The gain applied to the last frame: 1 when the limiter is not acting.
    float gain() const { return 1.0f - reduction_; }

private:
    float recovery_;
    // How far below 1 the gain stands; kept as such so that its recovery stays exact down to
    // the last millionth, where a gain near 1 would round back to itself.
    float reduction_ = 0.0f;
};
