#pragma once

#include "core/danceloudness.h"

#include <QString>
#include <atomic>
#include <optional>

class AudioSource;
struct FormatPermissions;

// Measures a dance's music the way the player hears it (decoded to the engine's format) with
// libebur128: integrated loudness (EBU R128), true peak, and the first and last frame louder
// than -50 dBFS. Decodes on the calling thread and meters on two threads of its own, started
// for the measurement at the caller's scheduling priority; a worker runs it away from the user
// interface.
class LoudnessMeasurement {
public:
    // Samples at or below this level count as silence at a dance's ends.
    static constexpr double silenceDbfs = -50.0;

    // Reads the source from where it stands to its end. Nothing when cancel became true on the
    // way, when the source gave no music, or when the meter failed. Silence throughout gives a
    // measurement with an empty stretch of music.
    static std::optional<DanceLoudness> measure(AudioSource& source,
                                                const std::atomic<bool>* cancel = nullptr);
    // Opens a music file as the player would and measures it; nothing when it does not open.
    static std::optional<DanceLoudness> measureFile(const QString& path,
                                                    const FormatPermissions& permissions,
                                                    const std::atomic<bool>* cancel = nullptr);
};
