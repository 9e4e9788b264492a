#pragma once

#include <QString>
#include <optional>

struct DanceRecord;
struct Settings;

// The even-loudness settings, kept as later settings lines: "LoudnessTarget" (empty or absent:
// off; else the target in LUFS) and "SkipSilence" (1 on). Both off leave playing as it was.
struct LoudnessSettings {
    static const QString targetLine; // "LoudnessTarget"
    static const QString skipLine;   // "SkipSilence"
    static constexpr double defaultTargetLufs = -18;
    static constexpr double minTargetLufs = -40;
    static constexpr double maxTargetLufs = -5;

    std::optional<double> targetLufs;
    bool skipSilence = false;

    // A target outside the range is brought inside it; one that is no number is off.
    static LoudnessSettings storedIn(const Settings& settings);
    static void storeIn(Settings& settings, const LoudnessSettings& loudness);

    // Whether dances need measuring for what is switched on.
    bool anyOn() const { return targetLufs.has_value() || skipSilence; }
    // The seconds a dance plays at its stored speed 1.0: without its silence when that is
    // skipped and the dance has been measured.
    double playedSeconds(const DanceRecord& dance) const;

    bool operator==(const LoudnessSettings&) const = default;
};
