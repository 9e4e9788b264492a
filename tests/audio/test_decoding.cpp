/*
 * Tests decoding through FfmpegSource and TrackerSource on files generated once per suite. A 1.5 s
 * 440 Hz tone is encoded into every container in the formats table, inside a TempFolder that lasts
 * for the whole suite. The tests compare declared and decoded length, pitch, seek accuracy for
 * both lossless and lossy files, decoder permissions, and the cleaning of out-of-range samples.
 * They also check how EnginePlayer, run through PlayerHarness, handles broken or implausible
 * files.
 */
#include "audiofixtures.h"
#include "playerharness.h"
#include "signalanalysis.h"

#include "audio/audioformat.h"
#include "audio/ffmpegsource.h"
#include "audio/trackersource.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

struct FormatCase {
    const char* file;
    const char* muxer;
    const char* encoder;
    // How far the duration known at open may lie from what decodes: exact for the containers
    // that state it, a packet or so where they only estimate it.
    double toleranceSeconds;
};

// SetUpTestSuite writes each entry's file, and several tests then find it by the name in the first
// field.
const FormatCase formats[] = {
    {"tone.wav", "wav", "pcm_s16le", 0.0001}, {"tone.aiff", "aiff", "pcm_s16be", 0.0001},
    {"tone.flac", "flac", "flac", 0.0001},    {"tone.mp3", "mp3", "libmp3lame", 0.001},
    {"tone.m4a", "ipod", "aac", 0.001},       {"tone.ogg", "ogg", "libvorbis", 0.001},
    {"tone.wma", "asf", "wmav2", 0.05},
};

// All tests share one folder and add their own files to it, so file names must stay distinct
// across tests.
class Decoding : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        const auto tone = AudioFixtures::sine(440.0, 1.5, 0.5f, 44100);
        for (const FormatCase& f : formats) {
            QString error;
            // An ASSERT in SetUpTestSuite returns from this function only, so if one format fails
            // to encode, the formats after it are not written.
            ASSERT_TRUE(AudioFixtures::encode(folder_->file(QString::fromLatin1(f.file)), f.muxer,
                                              f.encoder, tone, 44100, 2, &error))
                << f.file << " " << error.toStdString();
        }
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static QString file(const char* name) { return folder_->file(QString::fromLatin1(name)); }

    static TempFolder* folder_;
};
TempFolder* Decoding::folder_ = nullptr;

} // namespace

TEST_F(Decoding, EveryFormatOpensWithTheDurationItDecodesTo) {
    for (const FormatCase& f : formats) {
        SCOPED_TRACE(f.file);
        auto source = FfmpegSource::open(file(f.file), FormatPermissions::everything());
        ASSERT_TRUE(source);
        // The length the source reports before any decoding, compared below with the number of
        // frames actually produced.
        const double declared = AudioFormat::framesToSeconds(source->lengthFrames());
        const std::vector<float> decoded = AudioFixtures::decodeAll(*source);
        const double actual =
            AudioFormat::framesToSeconds(static_cast<std::int64_t>(decoded.size() / 2));
        EXPECT_NEAR(declared, actual, f.toleranceSeconds);
        EXPECT_NEAR(actual, 1.5, 0.05);
        const std::size_t frames = decoded.size() / 2;
        // Measures only the middle half of the frames, away from the start and end of the tone.
        EXPECT_NEAR(SignalAnalysis::frequency(decoded, frames / 4, 3 * frames / 4), 440.0, 0.5);
        EXPECT_LE(SignalAnalysis::peak(decoded), 1.0);
    }
}

TEST_F(Decoding, SeekingLandsOnTheRequestedFrame) {
    // A click marks one exact frame; after seeking to it, it is the first thing read.
    std::vector<float> silence(44100 * 2, 0.0f);
    // Sets frame 30000 in both channels of audio that is otherwise all zero.
    silence[2 * 30000] = silence[2 * 30000 + 1] = 0.9f;
    const QString path = folder_->file(QStringLiteral("click.flac"));
    ASSERT_TRUE(AudioFixtures::encode(path, "flac", "flac", silence));
    auto source = FfmpegSource::open(path, FormatPermissions::everything());
    ASSERT_TRUE(source);
    // Seeking ten frames early means the click must sit at index 10 of what is read, with index 9
    // still silent, which pins the seek to the exact frame.
    ASSERT_TRUE(source->seek(29990));
    std::vector<float> block(64 * 2);
    ASSERT_EQ(source->read(block.data(), 64), 64);
    EXPECT_NEAR(block[2 * 10], 0.9f, 0.001f);
    EXPECT_EQ(block[2 * 9], 0.0f);
}

TEST_F(Decoding, SeekingKeepsTimeInEveryFormat) {
    // After a seek, the music matches a straight decode from the start at the same frame (a
    // little later, past what a lossy decoder needs to settle).
    for (const FormatCase& f : formats) {
        SCOPED_TRACE(f.file);
        auto straight = FfmpegSource::open(file(f.file), FormatPermissions::everything());
        ASSERT_TRUE(straight);
        const std::vector<float> reference = AudioFixtures::decodeAll(*straight);
        auto sought = FfmpegSource::open(file(f.file), FormatPermissions::everything());
        const std::int64_t target = 33333;
        ASSERT_TRUE(sought->seek(target));
        std::vector<float> block(8192 * 2);
        ASSERT_EQ(sought->read(block.data(), 8192), 8192);
        double worst = 0.0;
        // Skips the first 4096 frames read; the index 2*target + i pairs each interleaved sample
        // with the same sample in the straight decode.
        for (std::size_t i = 2 * 4096; i < block.size(); ++i)
            worst = std::max(worst,
                             static_cast<double>(std::fabs(
                                 block[i] - reference[2 * static_cast<std::size_t>(target) + i])));
        EXPECT_LT(worst, 0.01);
    }
}

TEST_F(Decoding, AFormatWhoseModuleIsMissingDoesNotOpen) {
    FormatPermissions withoutAac = FormatPermissions::everything();
    // These patterns allow only MP3 and PCM decoders, so the AAC m4a and the WMA file must be
    // refused at open while the MP3 still opens.
    withoutAac.decoders = {QStringLiteral("mp3*"), QStringLiteral("pcm_*")};
    EXPECT_FALSE(FfmpegSource::open(file("tone.m4a"), withoutAac));
    EXPECT_FALSE(FfmpegSource::open(file("tone.wma"), withoutAac));
    EXPECT_TRUE(FfmpegSource::open(file("tone.mp3"), withoutAac));
}

TEST_F(Decoding, OutOfRangeAndNaNSamplesAreCleanedAtOnce) {
    std::vector<float> wild = AudioFixtures::sine(440.0, 0.5, 0.5f);
    // Every 97th sample is set; because 97 is odd, the spikes fall in both channels.
    for (std::size_t i = 0; i < wild.size(); i += 97)
        wild[i] = 40000.0f; // +92 dBFS
    wild[1001] = std::nanf("");
    wild[2002] = -std::numeric_limits<float>::infinity();
    const QString path = folder_->file(QStringLiteral("wild.wav"));
    // A float WAV carries values beyond ±1 and non-finite numbers into the decoder unchanged.
    ASSERT_TRUE(AudioFixtures::writeWavFloat(path, wild));
    auto source = FfmpegSource::open(path, FormatPermissions::everything());
    ASSERT_TRUE(source);
    const std::vector<float> decoded = AudioFixtures::decodeAll(*source);
    ASSERT_EQ(decoded.size(), wild.size());
    EXPECT_TRUE(SignalAnalysis::allFinite(decoded));
    EXPECT_LE(SignalAnalysis::peak(decoded), 1.0);
    // The NaN sample comes out as exactly zero, and the size check above shows nothing was
    // dropped.
    EXPECT_EQ(decoded[1001], 0.0f);
}

TEST_F(Decoding, TrackerModuleOpensWithItsLength) {
    const QString path = folder_->file(QStringLiteral("tune.mod"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AudioFixtures::trackerModule());
    }
    // FfmpegSource refuses the module file; only TrackerSource opens it.
    EXPECT_FALSE(FfmpegSource::open(path, FormatPermissions::everything()));
    auto module = TrackerSource::open(path);
    ASSERT_TRUE(module);
    EXPECT_NEAR(AudioFormat::framesToSeconds(module->lengthFrames()), 1.92, 0.01);
    const std::vector<float> decoded = AudioFixtures::decodeAll(*module);
    EXPECT_NEAR(AudioFormat::framesToSeconds(static_cast<std::int64_t>(decoded.size() / 2)), 1.92,
                0.01);
    EXPECT_GT(SignalAnalysis::rms(decoded, 0, decoded.size() / 2), 0.01);
}

TEST_F(Decoding, BrokenFilesGiveNoChannelOrPlayCleanly) {
    // given a missing file, a text file, an empty file, and audio files cut short
    QByteArray mp3;
    {
        QFile f(file("tone.mp3"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        mp3 = f.readAll();
    }
    QByteArray m4a;
    {
        QFile f(file("tone.m4a"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        m4a = f.readAll();
    }
    folder_->write(QStringLiteral("notes.mp3"),
                   QByteArray("This is not music at all.\r\n").repeated(50));
    folder_->write(QStringLiteral("empty.wav"), QByteArray());
    folder_->write(QStringLiteral("cut.mp3"), mp3.left(mp3.size() / 2));
    folder_->write(QStringLiteral("header-only.m4a"), m4a.left(600));
    QByteArray scrambled = mp3;
    // Starting at byte 2000 leaves the start of the file untouched and changes every 7th byte
    // after it.
    for (qsizetype i = 2000; i < scrambled.size(); i += 7)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    folder_->write(QStringLiteral("scrambled.mp3"), scrambled);

    PlayerHarness harness;
    EnginePlayer& player = harness.player();
    // Each of these must be refused: duration and position read negative, and play leaves
    // is_playing at zero.
    for (const char* name : {"missing.mp3", "notes.mp3", "empty.wav", "header-only.m4a"}) {
        SCOPED_TRACE(name);
        player.dance_name(file(name));
        EXPECT_LT(player.dance_duration(), 0.0);
        EXPECT_LT(player.dance_position(), 0.0);
        EXPECT_EQ(player.is_playing(), 0);
        player.play();
        EXPECT_EQ(player.is_playing(), 0);
    }
    for (const char* name : {"cut.mp3", "scrambled.mp3"}) {
        SCOPED_TRACE(name);
        player.dance_name(file(name));
        // A damaged file may open or be refused; if it opens, playing it to the end must give
        // finite output within ±1.
        if (player.dance_duration() < 0)
            continue; // refused is fine
        const std::vector<float> out = harness.playToEnd();
        EXPECT_EQ(player.is_playing(), 0);
        EXPECT_TRUE(SignalAnalysis::allFinite(out));
        EXPECT_LE(SignalAnalysis::peak(out), 1.0);
    }
    // and the player is still fine afterwards
    player.dance_name(file("tone.wav"));
    // The same player must still open a good file after all the failures.
    EXPECT_NEAR(player.dance_duration(), 1.5, 0.001);
    EXPECT_EQ(player.get_file_name(), file("tone.wav"));
}

TEST_F(Decoding, HeadersNoMusicFileHasAreRefused) {
    // given WAV files whose headers state a rate no real music has: twelve seconds at 1 Hz
    // would be a dance of 147 hours; and a FLAC file that claims to last 432 hours
    struct Case {
        const char* name;
        int rate;
        bool opens;
    };
    const Case cases[] = {
        {"one-hertz.wav", 1, false},         {"below-4k.wav", 3999, false},
        {"above-768k.wav", 800000, false},   {"low-but-real.wav", 8000, true},
        {"high-but-real.wav", 192000, true},
    };
    PlayerHarness harness;
    EnginePlayer& player = harness.player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(c.name);
        ASSERT_TRUE(AudioFixtures::writeWav16(path, AudioFixtures::sine(440.0, 0.5, 0.5f), c.rate));
        // when the player opens it
        player.dance_name(path);
        // then it is refused like any unreadable file, or opens with its true length
        if (c.opens) {
            // The sine has 0.5 × 44100 = 22050 frames, so at rate r it lasts 22050/r seconds: 2.76
            // s at 8000 Hz and 0.115 s at 192000 Hz.
            EXPECT_NEAR(player.dance_duration(), 0.5 * 44100.0 / c.rate, 0.01);
        } else {
            EXPECT_LT(player.dance_duration(), 0.0);
        }
    }

    QFile flac(file("tone.flac"));
    ASSERT_TRUE(flac.open(QIODevice::ReadOnly));
    QByteArray bytes = flac.readAll();
    ASSERT_TRUE(bytes.startsWith("fLaC"));
    // STREAMINFO's count of samples: the low 4 bits of its 14th byte and the 4 bytes after.
    bytes[8 + 13] = static_cast<char>(bytes[8 + 13] | 0x0F);
    // With the low four bits above and these four bytes, all 36 bits of the sample count are set
    // to one.
    for (int i = 14; i < 18; ++i)
        bytes[8 + i] = static_cast<char>(0xFF);
    folder_->write(QStringLiteral("endless.flac"), bytes);
    player.dance_name(file("endless.flac"));
    // Only the header's stated length was changed, and the file must still be refused.
    EXPECT_LT(player.dance_duration(), 0.0);
}
