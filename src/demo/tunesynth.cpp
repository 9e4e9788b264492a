#include "demo/tunesynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// A small generator of our own: the standard distributions may differ between libraries, and a
// demo tune must sound the same wherever it is made.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        if (state_ == 0)
            state_ = 1;
    }
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int below(int n) { return int(next() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    float noise() { return float(next()) / 2147483648.0f - 1.0f; }

private:
    std::uint32_t state_;
};

struct Note {
    double startEighth;
    double eighths;
    int degree; // scale degree relative to the tonic; 7 is the octave
};

struct Harmony {
    std::array<int, 7> semitones;
    std::array<int, 4> phraseA; // chord root degree of each bar
    std::array<int, 4> phraseB;
};

Harmony harmonyOf(TuneSpec::Scale scale) {
    switch (scale) {
    case TuneSpec::Scale::Minor: // harmonic minor, for the major dominant
        return {{0, 2, 3, 5, 7, 8, 11}, {0, 3, 4, 0}, {5, 3, 4, 4}};
    case TuneSpec::Scale::Freygish:
        return {{0, 1, 4, 5, 7, 8, 10}, {0, 3, 6, 0}, {3, 3, 6, 0}};
    case TuneSpec::Scale::Dorian:
        return {{0, 2, 3, 5, 7, 9, 10}, {0, 3, 0, 0}, {6, 3, 6, 0}};
    case TuneSpec::Scale::Major:
        break;
    }
    return {{0, 2, 4, 5, 7, 9, 11}, {0, 3, 4, 0}, {3, 0, 4, 4}};
}

int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

double semitonesOf(const Harmony& h, int degree) {
    const int octave = floorDiv(degree, 7);
    return h.semitones[std::size_t(degree - 7 * octave)] + 12.0 * octave;
}

// The melody keeps to about an octave and a half around the middle of its range.
constexpr int kLowest = -2, kHighest = 9, kCentre = 4;

// A chord tone of the bar's chord close to the melody's last note, or one a little further away
// now and then so that the tune moves; a slight pull towards the middle keeps it from settling
// at the edge of its range.
int chordTone(Dice& dice, int root, int previous) {
    std::array<int, 9> tones{};
    std::size_t n = 0;
    for (int octave = -1; octave <= 1; ++octave)
        for (int third = 0; third < 3; ++third)
            tones[n++] = root + 2 * third + 7 * octave;
    auto cost = [previous](int t) {
        const bool outside = t < kLowest || t > kHighest;
        return std::abs(t - previous) * 2 + std::abs(t - kCentre) + (outside ? 100 : 0);
    };
    std::sort(tones.begin(), tones.end(), [&](int a, int b) { return cost(a) < cost(b); });
    const int pick = dice.chance(60) ? 0 : 1 + dice.below(2);
    return std::clamp(tones[std::size_t(pick)], kLowest, kHighest);
}

// A passing note: a step, sometimes a skip, more often towards the middle of the range.
int passingNote(Dice& dice, int previous) {
    const int upChance = previous <= 1 ? 80 : previous >= 7 ? 20 : 50;
    const int size = dice.chance(75) ? 1 : 2;
    return std::clamp(previous + (dice.chance(upChance) ? size : -size), kLowest, kHighest);
}

// Rhythms of one pulse group, in eighths.
std::vector<int> groupRhythm(Dice& dice, int group, bool cadence) {
    if (cadence)
        return {group};
    if (group == 2)
        return dice.chance(55) ? std::vector<int>{1, 1} : std::vector<int>{2};
    if (group == 3) {
        const int r = dice.below(3);
        return r == 0   ? std::vector<int>{3}
               : r == 1 ? std::vector<int>{2, 1}
                        : std::vector<int>{1, 1, 1};
    }
    return std::vector<int>(std::size_t(group), 1);
}

std::vector<Note> composePhrase(Dice& dice, const TuneSpec& tune, const std::array<int, 4>& chords,
                                int finalDegree) {
    std::vector<Note> notes;
    const int barEighths = tune.eighthsPerBar();
    int previous = kCentre;
    for (int bar = 0; bar < 4; ++bar) {
        double at = bar * barEighths;
        const bool lastBar = bar == 3;
        for (std::size_t g = 0; g < tune.meter.size(); ++g) {
            const int group = tune.meter[g];
            const auto rhythm = groupRhythm(dice, group, lastBar);
            for (std::size_t i = 0; i < rhythm.size(); ++i) {
                int degree;
                if (lastBar && g == 0) // the cadence lands in the octave nearest the melody
                    degree = std::abs(finalDegree + 7 - previous) < std::abs(finalDegree - previous)
                                 ? finalDegree + 7
                                 : finalDegree;
                else if (lastBar)
                    degree = previous;
                else if (i == 0)
                    degree = chordTone(dice, chords[std::size_t(bar)], previous);
                else
                    degree = passingNote(dice, previous);
                if (lastBar && g > 0) {
                    // The cadence note is held over the rest of the bar.
                    notes.back().eighths += rhythm[i];
                } else {
                    notes.push_back({at, double(rhythm[i]), degree});
                }
                at += rhythm[i];
                previous = degree;
            }
        }
    }
    return notes;
}

struct Wavetable {
    static constexpr int size = 4096;
    std::array<float, size + 1> samples{};

    explicit Wavetable(std::initializer_list<float> harmonics) {
        float peak = 0;
        for (int i = 0; i <= size; ++i) {
            double v = 0;
            int h = 1;
            for (float a : harmonics)
                v += a * std::sin(2 * std::numbers::pi * h++ * i / size);
            samples[std::size_t(i)] = float(v);
            peak = std::max(peak, float(std::abs(v)));
        }
        for (float& s : samples)
            s /= peak;
    }
    float at(double phase) const { // phase in cycles, [0, 1)
        const double x = phase * size;
        const int i = int(x);
        const float f = float(x - i);
        return samples[std::size_t(i)] +
               f * (samples[std::size_t(i) + 1] - samples[std::size_t(i)]);
    }
};

const Wavetable& voiceTable(TuneSpec::Voice voice) {
    static const Wavetable reed{1.0f, 0.55f, 0.45f, 0.3f, 0.2f, 0.12f, 0.08f};
    static const Wavetable pluck{1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.1f};
    static const Wavetable organ{1.0f, 0.8f, 0.0f, 0.4f, 0.0f, 0.2f, 0.0f, 0.1f};
    switch (voice) {
    case TuneSpec::Voice::Pluck:
        return pluck;
    case TuneSpec::Voice::Organ:
        return organ;
    case TuneSpec::Voice::Reed:
        break;
    }
    return reed;
}

const Wavetable& sineTable() {
    static const Wavetable sine{1.0f, 0.15f};
    return sine;
}

class Mixer {
public:
    Mixer(std::int64_t frames, int rate)
        : left_(std::size_t(frames)), right_(std::size_t(frames)), rate_(rate) {}

    // A tone with a short attack and release; pluckSeconds > 0 makes it die away like a string.
    void tone(const Wavetable& table, double startSeconds, double seconds, double hz, float gain,
              float pan, double pluckSeconds) {
        const std::int64_t first = std::int64_t(startSeconds * rate_);
        const std::int64_t length = std::int64_t(seconds * rate_);
        const double attack = 0.008 * rate_, release = 0.05 * rate_;
        const double step = hz / rate_;
        const double decay = pluckSeconds > 0 ? std::exp(-1.0 / (pluckSeconds * rate_)) : 1.0;
        double phase = 0, level = 1;
        const std::int64_t end = std::min<std::int64_t>(first + length + std::int64_t(release),
                                                        std::int64_t(left_.size()));
        for (std::int64_t i = std::max<std::int64_t>(first, 0); i < end; ++i) {
            const double t = double(i - first);
            double env = t < attack ? t / attack : 1.0;
            if (t > length)
                env *= 1.0 - (t - length) / release;
            const float v = table.at(phase) * float(env * level) * gain;
            left_[std::size_t(i)] += v * (1 - pan);
            right_[std::size_t(i)] += v * pan;
            phase += step;
            phase -= std::floor(phase);
            level *= decay;
        }
    }

    // A frame drum: a low thump whose pitch falls, or a dry tick of noise.
    void drum(double startSeconds, bool low, float gain, Dice& dice) {
        const std::int64_t first = std::int64_t(startSeconds * rate_);
        const std::int64_t length = std::int64_t((low ? 0.45 : 0.12) * rate_);
        const double decay = std::exp(-1.0 / ((low ? 0.11 : 0.018) * rate_));
        double level = 1, phase = 0;
        float lastNoise = 0;
        const std::int64_t end = std::min<std::int64_t>(first + length, std::int64_t(left_.size()));
        for (std::int64_t i = std::max<std::int64_t>(first, 0); i < end; ++i) {
            float v;
            if (low) {
                const double t = double(i - first) / rate_;
                const double hz = 55 + 65 * std::exp(-t / 0.04);
                v = sineTable().at(phase);
                phase += hz / rate_;
                phase -= std::floor(phase);
            } else {
                const float n = dice.noise();
                v = n - lastNoise; // a crude high-pass: a tick, not a hiss
                lastNoise = n;
            }
            v *= float(level) * gain;
            left_[std::size_t(i)] += v * (low ? 0.5f : 0.4f);
            right_[std::size_t(i)] += v * (low ? 0.5f : 0.6f);
            level *= decay;
        }
    }

    std::vector<float> interleaved(float peakLevel) const {
        float peak = 1e-6f;
        for (std::size_t i = 0; i < left_.size(); ++i)
            peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
        const float scale = peakLevel / peak;
        std::vector<float> out(left_.size() * 2);
        for (std::size_t i = 0; i < left_.size(); ++i) {
            out[2 * i] = left_[i] * scale;
            out[2 * i + 1] = right_[i] * scale;
        }
        return out;
    }

private:
    std::vector<float> left_, right_;
    int rate_;
};

} // namespace

std::int64_t TuneSynth::frameCount(const TuneSpec& tune, int sampleRate) {
    // Whole tenths of a second, so that the stored duration is a short, exact decimal.
    const auto tenths = std::int64_t(std::ceil((tune.musicSeconds() + tailSeconds) * 10 - 1e-9));
    return tenths * sampleRate / 10;
}

std::vector<float> TuneSynth::render(const TuneSpec& tune, int sampleRate) {
    Dice dice(tune.seed);
    const Harmony harmony = harmonyOf(tune.scale);
    const auto phraseA = composePhrase(dice, tune, harmony.phraseA, 0);
    const auto phraseB = composePhrase(dice, tune, harmony.phraseB, harmony.phraseB[3] + 2);

    Mixer mix(frameCount(tune, sampleRate), sampleRate);
    const Wavetable& melodyVoice = voiceTable(tune.voice);
    const double pluck = tune.voice == TuneSpec::Voice::Pluck ? 0.35 : 0.0;
    const double eighth = tune.secondsPerEighth();
    const int barEighths = tune.eighthsPerBar();
    const int phrases = tune.roundedBars() / tune.phraseBars();

    for (int p = 0; p < phrases; ++p) {
        // The form runs A A B A; the tune always ends on a resolved A phrase.
        const bool isB = p % 4 == 2 && p != phrases - 1;
        const auto& notes = isB ? phraseB : phraseA;
        const auto& chords = isB ? harmony.phraseB : harmony.phraseA;
        const double phraseStart = double(p) * 4 * barEighths;
        for (const Note& n : notes) {
            const double hz = tune.tonicHz * std::pow(2.0, semitonesOf(harmony, n.degree) / 12);
            // Notes are played a little short so that repeated pitches stay apart.
            mix.tone(melodyVoice, (phraseStart + n.startEighth) * eighth, n.eighths * eighth * 0.85,
                     hz, 0.32f, 0.58f, pluck);
        }
        for (int bar = 0; bar < 4; ++bar) {
            const int root = chords[std::size_t(bar)];
            double at = phraseStart + bar * barEighths;
            for (std::size_t g = 0; g < tune.meter.size(); ++g) {
                const int degree = g == 0 ? root : root + 4;
                const double hz =
                    tune.tonicHz / 4 * std::pow(2.0, semitonesOf(harmony, degree) / 12);
                mix.tone(sineTable(), at * eighth, tune.meter[g] * eighth * 0.7, hz, 0.45f, 0.5f,
                         0.25);
                mix.drum(at * eighth, g == 0, g == 0 ? 0.7f : 0.18f, dice);
                at += tune.meter[g];
            }
        }
    }
    return mix.interleaved(0.85f);
}
