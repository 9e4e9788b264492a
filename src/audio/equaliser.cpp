/*
 * Each band's centre, width and gain become normalised peaking-biquad coefficients in setBand;
 * process then runs every band that is not flat over the left and then the right channel, each
 * with its own filter memory, so the bands act in series. reset clears only the memory and keeps
 * the coefficients. magnitudeAt multiplies the bands' transfer functions at one frequency, giving
 * the same series response without running any samples.
 */
#include "audio/equaliser.h"

#include <cmath>
#include <complex>
#include <numbers>

Equaliser::Equaliser(double sampleRate) : sampleRate_(sampleRate) {}

void Equaliser::setBand(int band, double centreHz, double bandwidthOctaves, double q,
                        double gainDb) {
    if (band < 0 || band >= bands)
        return;
    Coefficients& c = coefficients_[static_cast<std::size_t>(band)];
    const double nyquist = sampleRate_ / 2.0;
    // A centre at or above Nyquist (22050 Hz at 44.1 kHz) cannot be placed, so it is treated as
    // flat too.
    if (!std::isfinite(centreHz) || !std::isfinite(gainDb) || centreHz <= 0.0 ||
        centreHz >= nyquist || gainDb == 0.0) {
        // A flat band is skipped; when it comes back it must not start from old memory.
        c = Coefficients{};
        state_[static_cast<std::size_t>(band)] = {};
        return;
    }
    // The centre gain is a squared: +6 dB gives a ≈ 1.41 and a linear boost of about 2 at
    // centreHz.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2.0 * std::numbers::pi * centreHz / sampleRate_;
    const double sinW0 = std::sin(w0);
    const double cosW0 = std::cos(w0);
    double alpha;
    // With no bandwidth and no positive q, q falls back to √2/2, about 0.707.
    if (bandwidthOctaves > 0.0)
        alpha = sinW0 * std::sinh(std::numbers::ln2 / 2.0 * bandwidthOctaves * w0 / sinW0);
    else
        alpha = sinW0 / (2.0 * (q > 0.0 ? q : std::numbers::sqrt2 / 2.0));
    const double a0 = 1.0 + alpha / a;
    c.b0 = (1.0 + alpha * a) / a0;
    c.b1 = -2.0 * cosW0 / a0;
    c.b2 = (1.0 - alpha * a) / a0;
    c.a1 = -2.0 * cosW0 / a0;
    c.a2 = (1.0 - alpha / a) / a0;
}

void Equaliser::process(float* interleaved, int frames) {
    for (int band = 0; band < bands; ++band) {
        const Coefficients& c = coefficients_[static_cast<std::size_t>(band)];
        // A computed band always has b1 == a1, and has b2 == a2 only when a is 1, so this holds
        // just for a flat band.
        if (c.b0 == 1.0 && c.b1 == c.a1 && c.b2 == c.a2)
            continue; // a flat band; its memory holds nothing worth keeping
        for (int ch = 0; ch < 2; ++ch) {
            State& s = state_[static_cast<std::size_t>(band)][static_cast<std::size_t>(ch)];
            float* x = interleaved + ch;
            for (int i = 0; i < frames; ++i) {
                const double in = x[2 * i];
                // Transposed direct form II: the output uses the memory left by earlier samples,
                // then z1 and z2 are updated for the next sample; the stride of 2 steps over the
                // other channel.
                const double out = c.b0 * in + s.z1;
                s.z1 = c.b1 * in - c.a1 * out + s.z2;
                s.z2 = c.b2 * in - c.a2 * out;
                x[2 * i] = static_cast<float>(out);
            }
        }
    }
}

void Equaliser::reset() {
    state_ = {};
}

double Equaliser::magnitudeAt(double hz) const {
    // z here stands for e^{-jω}, the delay term in the coefficients' polynomials.
    const std::complex<double> z = std::polar(1.0, -2.0 * std::numbers::pi * hz / sampleRate_);
    std::complex<double> total = 1.0;
    for (const Coefficients& c : coefficients_) {
        total *= (c.b0 + c.b1 * z + c.b2 * z * z) / (1.0 + c.a1 * z + c.a2 * z * z);
    }
    return std::abs(total);
}
