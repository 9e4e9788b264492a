#pragma once

#include <array>
#include <vector>

// A Schroeder-Moorer reverberator: eight parallel comb filters with a low-pass in their
// feedback path, then four all-pass filters in series, per channel, the right channel's delays
// a little longer than the left's for a wider image. Its parameters are the ones the tone
// controls speak in: dry and wet mix, room size, damping and stereo width.
class Reverb {
public:
    struct Parameters {
        float dryMix = 1.0f;   // gain of the untouched signal
        float wetMix = 0.0f;   // gain of the reverberated signal, 0 to 3; 0 switches it off
        float roomSize = 0.5f; // 0 to 1: longer decay
        float damping = 0.0f;  // 0 to 1: duller decay
        float width = 0.0f;    // 0 mono reverb, 1 full stereo
    };

    // All memory is allocated here; process() never allocates.
    explicit Reverb(double sampleRate);

    void setParameters(const Parameters& parameters);
    const Parameters& parameters() const { return parameters_; }
    void process(float* interleaved, int frames);
    void reset();

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t index = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t index = 0;
    };
    static constexpr int combCount = 8;
    static constexpr int allPassCount = 4;

    Parameters parameters_;
    float feedback_ = 0.0f;
    float damp_ = 0.0f;
    // Memory that holds an old tail while the reverb was off must not sound when it comes back.
    bool stale_ = false;
    std::array<std::array<Comb, combCount>, 2> combs_;
    std::array<std::array<AllPass, allPassCount>, 2> allPasses_;
};
