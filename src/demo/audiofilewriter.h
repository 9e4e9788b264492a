#pragma once

#include <QString>
#include <vector>

// Writes interleaved stereo float samples as a music file the player can open. WAV is written
// directly; the compressed formats go through FFmpeg's encoders and muxers.
class AudioFileWriter {
public:
    enum class Format { Wav, Flac, OggVorbis, Mp3 };

    static QString extension(Format format);
    // The file appears complete or not at all: it is written under a temporary name first.
    static bool write(const QString& path, Format format, const std::vector<float>& stereo,
                      int sampleRate, QString* error);
};
