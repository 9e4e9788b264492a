#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class AudioSource;

// Small music files made by the tests themselves: generated tones, encoded through FFmpeg's
// libraries into the formats the player must open, plus raw writers for broken files.
namespace AudioFixtures {

// Interleaved stereo (or mono with channels = 1) sine, full length at the given rate.
std::vector<float> sine(double hz, double seconds, float amplitude, int rate = 44100,
                        int channels = 2);
// Silence before and after a block of audio.
std::vector<float> padded(const std::vector<float>& audio, double beforeSeconds,
                          double afterSeconds, int rate = 44100, int channels = 2);

// A 16-bit PCM WAV file.
bool writeWav16(const QString& path, const std::vector<float>& samples, int rate = 44100,
                int channels = 2);
// A 32-bit float WAV file, values written as they are (out of range, NaN and all).
bool writeWavFloat(const QString& path, const std::vector<float>& samples, int rate = 44100,
                   int channels = 2);

// Encodes samples with an FFmpeg muxer ("mp3", "ipod", "asf", "flac", "ogg", "aiff", "wav")
// and encoder ("libmp3lame", "aac", "wmav2", "flac", "libvorbis", "pcm_s16be", "pcm_s16le").
bool encode(const QString& path, const char* muxer, const char* encoder,
            const std::vector<float>& samples, int rate = 44100, int channels = 2,
            QString* error = nullptr);

// Every frame a source delivers, read to the end.
std::vector<float> decodeAll(AudioSource& source);

// A minimal four-channel ProTracker module: one pattern of a square-wave sample held on one note,
// played at speed 6 / 125 BPM, so its 64 rows last 7.68 seconds.
QByteArray trackerModule();

// A CUE sheet with a BIN image of raw CD audio (16-bit little-endian stereo), one track per
// block of samples, each padded to whole sectors. Returns the CUE path.
QString writeCueBin(const QString& folder, const std::vector<std::vector<float>>& tracks);

} // namespace AudioFixtures
