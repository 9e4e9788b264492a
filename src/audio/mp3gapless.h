#pragma once

#include <QString>
#include <optional>

// The encoder delay and end padding an MP3 encoder records in its info tag (the "LAME" tag of
// the Xing/Info frame). The decoder drops them, so the length of the music is the frame count
// less these, which is what a gapless file promises and what the player reports.
struct Mp3Padding {
    int startSamples = 0;
    int endSamples = 0;
};

std::optional<Mp3Padding> readMp3Padding(const QString& path);
