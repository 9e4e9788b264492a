// Plays an evening of known tones through the real engine on the default sound device, as the
// sequencer does (open, tempo, volume, play, wait for the end, a pause, the next dance), and
// prints what was played as one JSON object per dance, for capture-analyse.py to check the
// recording against.
//
//   dunmo_capture_driver <folder for the tones> [seconds per dance]

#include "audio/engineplayer.h"
#include "audio/formatpermissions.h"
#include "audio/playerrules.h"
#include "core/atomicfile.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>

namespace {

struct Dance {
    double hz;
    float amplitude;
    int volumeSlider; // -4000..0, as the main window's slider
    double tempoFactor;
};

// Loud and quiet dances in turn, so that a start carrying the previous dance's volume shows;
// two tempo changes, so that the length and the pitch under the stretcher show.
constexpr Dance evening[] = {
    {440.0, 0.5f, 0, 1.0},     {554.37, 0.5f, -2000, 1.0}, {659.26, 0.5f, 0, 1.2},
    {523.25, 0.5f, -800, 0.9}, {880.0, 0.5f, 0, 1.0},      {392.0, 0.5f, -2400, 1.0},
};

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit stereo WAV file of a sine that starts and ends at a zero crossing of its envelope.
bool writeTone(const QString& path, double hz, float amplitude, double seconds) {
    const int rate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    QByteArray bytes("RIFF");
    appendLittleEndian(bytes, 36 + frames * 4, 4);
    bytes.append("WAVEfmt ");
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, 2, 2);
    appendLittleEndian(bytes, rate, 4);
    appendLittleEndian(bytes, rate * 4, 4);
    appendLittleEndian(bytes, 4, 2);
    appendLittleEndian(bytes, 16, 2);
    bytes.append("data");
    appendLittleEndian(bytes, frames * 4, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double x = amplitude * std::sin(2.0 * std::numbers::pi * hz * i / rate);
        const auto sample = static_cast<std::int16_t>(std::lround(x * 32767.0));
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return AtomicFile::write(path, bytes);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder for the tones> [seconds per dance]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const double seconds = argc > 2 ? std::atof(argv[2]) : 25.0;

    EnginePlayer player(AudioEngine::Options{}, FormatPermissions::everything());
    if (!player.initialiseDevice() || player.engine().usingNullOutput()) {
        std::fprintf(stderr, "no sound device opened\n");
        return 1;
    }
    std::fprintf(stderr, "device: %s\n", qPrintable(player.engine().outputDescription()));

    const auto start = std::chrono::steady_clock::now();
    int index = 0;
    for (const Dance& dance : evening) {
        const QString path = folder.filePath(QStringLiteral("dance%1.wav").arg(index));
        if (!writeTone(path, dance.hz, dance.amplitude, seconds)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        player.dance_name(path);
        player.dance_tempo(dance.tempoFactor);
        player.dance_volume(dance.volumeSlider);
        const double startedAt = secondsSince(start);
        player.play();
        while (player.is_playing() == bassplayer::Playing)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const double speed =
            PlayerRules::playbackSpeed(PlayerRules::tempoPercent(dance.tempoFactor));
        const double gain = PlayerRules::volumeGain(PlayerRules::volumeLevel(dance.volumeSlider));
        std::printf("{\"dance\": %d, \"hz\": %.4f, \"amplitude\": %.4f, \"gain\": %.6f, "
                    "\"speed\": %.6f, \"source_seconds\": %.4f, \"started_at\": %.3f, "
                    "\"ended_at\": %.3f}\n",
                    index, dance.hz, static_cast<double>(dance.amplitude), gain, speed, seconds,
                    startedAt, secondsSince(start));
        std::fflush(stdout);
        ++index;
        // The pause between dances, as an evening has.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    std::fprintf(stderr, "underruns counted by the engine: %llu\n",
                 static_cast<unsigned long long>(player.engine().underruns()));
    player.done();
    return 0;
}
