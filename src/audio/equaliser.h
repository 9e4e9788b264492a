#pragma once

#include <array>

// Three peaking bands for the tone controls, the textbook biquad ("Audio EQ Cookbook"
// peakingEQ) in transposed direct form II, double precision so that a bass band near 350 Hz
// stays exact at 44.1 kHz. Stereo, in place, on interleaved frames; no allocation anywhere.
class Equaliser {
public:
    static constexpr int bands = 3;

    explicit Equaliser(double sampleRate);

    // Bandwidth in octaves between the -3 dB points of the boost; when it is 0, q is used.
    // A gain of 0 dB makes the band transparent.
    void setBand(int band, double centreHz, double bandwidthOctaves, double q, double gainDb);
    void process(float* interleaved, int frames);
    // Forgets the filter memory, for a new piece of music.
    void reset();

    // Response of the whole equaliser at a frequency, for tests: linear magnitude.
    double magnitudeAt(double hz) const;

private:
    struct Coefficients {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };
    struct State {
        double z1 = 0, z2 = 0;
    };
    double sampleRate_;
    std::array<Coefficients, bands> coefficients_{};
    std::array<std::array<State, 2>, bands> state_{};
};
