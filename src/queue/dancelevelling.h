#pragma once

#include "audio/playlevelling.h"
#include "core/dancerecord.h"
#include "core/loudnesssettings.h"

// The levelling a dance plays with under the stored settings: the same for the evening, the
// Selector's snippet and the headphones, so a dance sounds alike wherever it is heard.
inline PlayLevelling danceLevelling(const Settings& settings, const DanceRecord& dance) {
    const LoudnessSettings loudness = LoudnessSettings::storedIn(settings);
    return PlayLevelling::of(dance.loudness, loudness.targetLufs, loudness.skipSilence);
}
