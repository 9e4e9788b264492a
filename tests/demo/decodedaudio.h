#pragma once

#include <QString>

// A music file decoded to the end with FFmpeg, as the player will read it.
struct DecodedAudio {
    bool ok = false;
    QString error;
    QString codec;
    int sampleRate = 0;
    double seconds = 0; // samples delivered by the decoder, after encoder delay and padding
    double peak = 0;    // of all channels, full scale 1.0
    double rms = 0;

    static DecodedAudio decode(const QString& path);
};
