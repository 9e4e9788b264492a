/*
 * Runs a reverberator in place over interleaved stereo frames. setParameters turns the controls
 * into a comb feedback and a damping coefficient, and the constructor sizes each channel's delay
 * lines for the sample rate. process sends a mono sum of each frame through eight parallel combs
 * and then four series all-passes per channel, and mixes both wet outputs back with the dry
 * signal. The delay lines keep their positions between calls, so a tail runs on across blocks.
 */
#include "audio/reverb.h"

#include <algorithm>

namespace {
// Delay lengths in samples at 44.1 kHz, chosen mutually prime so the echoes do not line up.
constexpr std::array<int, 8> combTuning{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
// Series all-pass lengths in samples at 44.1 kHz, scaled the same way as the combs.
constexpr std::array<int, 4> allPassTuning{556, 441, 341, 225};
// Samples added to each right-channel delay before scaling, so the two channels' echoes fall
// apart.
constexpr int stereoSpread = 23;
constexpr float allPassFeedback = 0.5f;
// Keeps eight summed combs of a full-scale input well inside range.
constexpr float inputGain = 0.015f;
// feedback_ is roomSize times roomScale plus roomOffset: room 0 gives 0.7 and room 1 gives 0.98,
// so the combs stay below unity gain.
constexpr float roomScale = 0.28f;
constexpr float roomOffset = 0.7f;
constexpr float dampScale = 0.4f;
} // namespace

Reverb::Reverb(double sampleRate) {
    const double scale = sampleRate / 44100.0;
    for (int ch = 0; ch < 2; ++ch) {
        const int spread = ch == 0 ? 0 : stereoSpread;
        for (int i = 0; i < combCount; ++i) {
            // Lengths scale with the rate and truncate: at 48 kHz the first left comb is 1116 ×
            // 48000 / 44100 ≈ 1214.7, so 1214 samples. At least one sample keeps buffer[index]
            // valid at any rate.
            const auto length = static_cast<std::size_t>(
                (combTuning[static_cast<std::size_t>(i)] + spread) * scale);
            combs_[static_cast<std::size_t>(ch)][static_cast<std::size_t>(i)].buffer.assign(
                std::max<std::size_t>(length, 1), 0.0f);
        }
        for (int i = 0; i < allPassCount; ++i) {
            const auto length = static_cast<std::size_t>(
                (allPassTuning[static_cast<std::size_t>(i)] + spread) * scale);
            allPasses_[static_cast<std::size_t>(ch)][static_cast<std::size_t>(i)].buffer.assign(
                std::max<std::size_t>(length, 1), 0.0f);
        }
    }
    // Works out feedback_ and damp_ from the defaults, so process is ready without a call to
    // setParameters.
    setParameters(parameters_);
}

void Reverb::setParameters(const Parameters& parameters) {
    // process leaves the delay lines untouched while wet is 0 or below, so an old tail would
    // sound; only the switch from off to on marks it, and the clearing waits for process.
    if (parameters_.wetMix <= 0.0f && parameters.wetMix > 0.0f)
        stale_ = true;
    parameters_ = parameters;
    feedback_ = std::clamp(parameters.roomSize, 0.0f, 1.0f) * roomScale + roomOffset;
    // Damping 0 to 1 becomes a low-pass coefficient 0 to 0.4.
    damp_ = std::clamp(parameters.damping, 0.0f, 1.0f) * dampScale;
}

void Reverb::reset() {
    for (auto& channel : combs_) {
        for (Comb& c : channel) {
            std::fill(c.buffer.begin(), c.buffer.end(), 0.0f);
            c.index = 0;
            c.store = 0.0f;
        }
    }
    for (auto& channel : allPasses_) {
        for (AllPass& a : channel) {
            std::fill(a.buffer.begin(), a.buffer.end(), 0.0f);
            a.index = 0;
        }
    }
    stale_ = false;
}

void Reverb::process(float* interleaved, int frames) {
    const float wet = parameters_.wetMix;
    const float dry = parameters_.dryMix;
    // Reverb off: only the dry gain is applied, and skipped at exactly 1; the delay lines keep
    // their old contents.
    if (wet <= 0.0f) {
        if (dry != 1.0f) {
            for (int i = 0; i < 2 * frames; ++i)
                interleaved[i] *= dry;
        }
        return;
    }
    if (stale_)
        reset();
    const float width = std::clamp(parameters_.width, 0.0f, 1.0f);
    // Width 0 gives wet1 = wet2 = wet / 2, the same mix on both sides; width 1 gives wet1 = wet
    // and wet2 = 0.
    const float wet1 = wet * (width / 2.0f + 0.5f);
    const float wet2 = wet * ((1.0f - width) / 2.0f);
    const float damp1 = damp_;
    const float damp2 = 1.0f - damp_;
    for (int i = 0; i < frames; ++i) {
        float* frame = interleaved + 2 * i;
        // Both channels' networks hear the same mono sum and differ only by the spread in their
        // lengths.
        const float input = (frame[0] + frame[1]) * inputGain;
        float out[2] = {0.0f, 0.0f};
        for (int ch = 0; ch < 2; ++ch) {
            float acc = 0.0f;
            for (Comb& c : combs_[static_cast<std::size_t>(ch)]) {
                const float delayed = c.buffer[c.index];
                // One-pole low-pass in the feedback: damp 0 passes the delayed sample as it is,
                // and a larger damp leans on the previous store and dulls the decay.
                c.store = delayed * damp2 + c.store * damp1;
                c.buffer[c.index] = input + c.store * feedback_;
                if (++c.index == c.buffer.size())
                    c.index = 0;
                acc += delayed;
            }
            for (AllPass& a : allPasses_[static_cast<std::size_t>(ch)]) {
                const float delayed = a.buffer[a.index];
                a.buffer[a.index] = acc + delayed * allPassFeedback;
                if (++a.index == a.buffer.size())
                    a.index = 0;
                acc = delayed - acc;
            }
            out[ch] = acc;
        }
        // The dry term reads the frame before it is overwritten; wet2 crosses each channel's
        // reverb into the other side.
        const float left = frame[0] * dry + out[0] * wet1 + out[1] * wet2;
        const float right = frame[1] * dry + out[1] * wet1 + out[0] * wet2;
        frame[0] = left;
        frame[1] = right;
    }
}
