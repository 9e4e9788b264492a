#pragma once

#include <QString>

struct Settings;

// How the evening's dances end when they are cut short: after a longest play time with a fade,
// and whether Next and Stop fade rather than cut. Kept as later lines of the settings file;
// a line that is absent, 0 or unreadable means off, so every older file plays as before.
struct FadeSettings {
    static const QString maxPlayMinutesLine;     // "MaxPlayMinutes"
    static const QString maxPlayFadeSecondsLine; // "MaxPlayFadeSeconds"
    static const QString stopFadeSecondsLine;    // "StopFadeSeconds"
    static constexpr int maxMinutes = 120;
    static constexpr int maxSeconds = 60;

    // Any dance stops after this many minutes of playing; 0 never.
    int maxPlayMinutes = 0;
    // The fade at that stop; 0 cuts.
    int maxPlayFadeSeconds = 0;
    // The fade of Next and Stop; 0 cuts, as the player always did.
    int stopFadeSeconds = 0;

    static FadeSettings storedIn(const Settings& settings);
    static void storeIn(Settings& settings, const FadeSettings& fades);

    bool operator==(const FadeSettings&) const = default;
};
