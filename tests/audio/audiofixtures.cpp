/*
 * Builds test audio in memory and writes it as files the player must open. It makes sine tones and
 * silence padding as interleaved floats, WAV files with a hand-built RIFF header in 16-bit or
 * float form, FFmpeg-encoded files for a muxer and encoder pair, a tiny ProTracker module, and a
 * CUE sheet with its BIN image. Every sample buffer holds interleaved frames of `channels` floats
 * each. encode() follows the FFmpeg order: output context, encoder, stream parameters, file and
 * header, then per block a resample and a send, then a flush and the trailer. decodeAll() reads
 * any AudioSource back into one vector.
 */
#include "audiofixtures.h"

#include "audio/audiosource.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace AudioFixtures {

std::vector<float> sine(double hz, double seconds, float amplitude, int rate, int channels) {
    // Frames are rounded from seconds × rate: 0.5 s at 44100 gives 22050 frames, or 44100 floats
    // in stereo.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // The phase is computed from the sample index each time rather than accumulated, so no
        // rounding drift builds up over long tones.
        const float v = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz *
                                                                static_cast<double>(i) / rate));
        // Every channel of a frame gets the same value.
        for (int c = 0; c < channels; ++c)
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

std::vector<float> padded(const std::vector<float>& audio, double beforeSeconds,
                          double afterSeconds, int rate, int channels) {
    // The counts are in floats, not frames: 0.25 s at 44100 stereo is 11025 frames, giving 22050
    // zeros.
    const auto before = static_cast<std::size_t>(std::llround(beforeSeconds * rate)) *
                        static_cast<std::size_t>(channels);
    const auto after = static_cast<std::size_t>(std::llround(afterSeconds * rate)) *
                       static_cast<std::size_t>(channels);
    std::vector<float> out(before, 0.0f);
    out.insert(out.end(), audio.begin(), audio.end());
    out.insert(out.end(), after, 0.0f);
    return out;
}

namespace {

// Writes a 44-byte PCM-style header. For example, 44100 Hz stereo 16-bit gives a byte rate of
// 44100 × 2 × 16 / 8 = 176400 and a block align of 4.
QByteArray wavHeader(quint16 format, quint16 bits, int rate, int channels, quint32 dataBytes) {
    QByteArray h;
    auto u32 = [&h](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        h.append(b, 4);
    };
    auto u16 = [&h](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        h.append(b, 2);
    };
    h.append("RIFF");
    u32(36 + dataBytes);
    h.append("WAVEfmt ");
    u32(16);
    u16(format);
    u16(static_cast<quint16>(channels));
    u32(static_cast<quint32>(rate));
    u32(static_cast<quint32>(rate * channels * bits / 8));
    u16(static_cast<quint16>(channels * bits / 8));
    u16(bits);
    h.append("data");
    u32(dataBytes);
    return h;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // True only when the file opens and every byte is written; a short write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

bool writeWav16(const QString& path, const std::vector<float>& samples, int rate, int channels) {
    QByteArray data;
    data.reserve(static_cast<qsizetype>(samples.size() * 2));
    for (float s : samples) {
        // Samples are clamped to [-1, 1], scaled by 32767 and rounded: 0.5 gives 16384 (from
        // 16383.5), 2.0 gives 32767, and -1.0 gives -32767, so -32768 never appears.
        const auto v = static_cast<qint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    }
    // The header's sizes come from the data actually built.
    return writeFile(path,
                     wavHeader(1, 16, rate, channels, static_cast<quint32>(data.size())) + data);
}

bool writeWavFloat(const QString& path, const std::vector<float>& samples, int rate, int channels) {
    // The floats' in-memory bytes are copied unchanged with no clamping, so NaN and out-of-range
    // values reach the file under format tag 3 at 32 bits.
    QByteArray data(reinterpret_cast<const char*>(samples.data()),
                    static_cast<qsizetype>(samples.size() * 4));
    return writeFile(path,
                     wavHeader(3, 32, rate, channels, static_cast<quint32>(data.size())) + data);
}

bool encode(const QString& path, const char* muxer, const char* encoderName,
            const std::vector<float>& samples, int rate, int channels, QString* error) {
    // Stores a short reason when an error pointer was given and returns false, so "return
    // fail(...)" both reports and exits.
    auto fail = [error](const char* what) {
        if (error)
            *error = QString::fromLatin1(what);
        return false;
    };
    const QByteArray file = QFile::encodeName(path);
    AVFormatContext* fmt = nullptr;
    // Both the return code and the context pointer are checked.
    if (avformat_alloc_output_context2(&fmt, nullptr, muxer, file.constData()) < 0 || !fmt)
        return fail("muxer");
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
    // Only the format context exists at this point, so it is the one thing freed.
    if (!codec) {
        avformat_free_context(fmt);
        return fail("encoder");
    }
    AVStream* stream = avformat_new_stream(fmt, nullptr);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->sample_rate = rate;
    av_channel_layout_default(&ctx->ch_layout, channels);
    // Takes the first sample format the encoder lists, or interleaved float when it lists none.
    ctx->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLT;
    ctx->bit_rate = 128000;
    // A time base of 1/rate lets pts count samples.
    ctx->time_base = AVRational{1, rate};
    // Containers that want global headers need the flag set before the codec is opened.
    if (fmt->oformat->flags & AVFMT_GLOBALHEADER)
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The codec must be opened before its parameters are copied to the stream, since opening fills
    // in values such as the frame size.
    bool ok = avcodec_open2(ctx, codec, nullptr) >= 0 &&
              avcodec_parameters_from_context(stream->codecpar, ctx) >= 0;
    // The muxer may change the stream time base when the header is written, so drain rescales
    // every packet from the codec's time base to the stream's.
    stream->time_base = AVRational{1, rate};
    ok = ok && avio_open(&fmt->pb, file.constData(), AVIO_FLAG_WRITE) >= 0;
    ok = ok && avformat_write_header(fmt, nullptr) >= 0;

    SwrContext* swr = nullptr;
    // The resampler uses the same rate and layout on both sides and only converts interleaved
    // float into the encoder's sample format.
    ok = ok &&
         swr_alloc_set_opts2(&swr, &ctx->ch_layout, ctx->sample_fmt, rate, &ctx->ch_layout,
                             AV_SAMPLE_FMT_FLT, rate, 0, nullptr) >= 0 &&
         swr_init(swr) >= 0;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    // A frame_size of 0 means the encoder takes any count, and 1024 frames per block is used then.
    const int frameSize = ctx->frame_size > 0 ? ctx->frame_size : 1024;
    // total is in frames, not floats.
    const std::size_t total = samples.size() / static_cast<std::size_t>(channels);

    // Pulls every ready packet. EAGAIN (more input needed) and EOF (fully flushed) both end the
    // loop normally; any other negative code is a failure.
    auto drain = [&](bool flushing) {
        for (;;) {
            const int rc = avcodec_receive_packet(ctx, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return true;
            if (rc < 0)
                return false;
            av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(fmt, packet) < 0)
                return false;
            (void)flushing;
        }
    };

    // The loop stops at the first failed step.
    for (std::size_t pos = 0; ok && pos < total; pos += static_cast<std::size_t>(frameSize)) {
        int n = static_cast<int>(
            std::min<std::size_t>(static_cast<std::size_t>(frameSize), total - pos));
        // Encoders that accept a short or variable frame get only the n real frames. Otherwise the
        // last block is zero-padded to full size: with 1152-frame blocks and 3000 frames, the last
        // block has 696 real frames and 456 zeros.
        const bool variable = codec->capabilities &
                              (AV_CODEC_CAP_VARIABLE_FRAME_SIZE | AV_CODEC_CAP_SMALL_LAST_FRAME);
        const int frameSamples = variable ? n : frameSize;
        frame->nb_samples = frameSamples;
        frame->format = ctx->sample_fmt;
        frame->sample_rate = rate;
        av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
        ok = av_frame_get_buffer(frame, 0) >= 0;
        // The block starts zero-filled and only n frames are copied in, which supplies that
        // padding.
        std::vector<float> block(static_cast<std::size_t>(frameSamples * channels), 0.0f);
        std::copy(
            samples.begin() + static_cast<std::ptrdiff_t>(pos * static_cast<std::size_t>(channels)),
            samples.begin() + static_cast<std::ptrdiff_t>((pos + static_cast<std::size_t>(n)) *
                                                          static_cast<std::size_t>(channels)),
            block.begin());
        const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(block.data())};
        ok = ok && swr_convert(swr, frame->extended_data, frameSamples, in, frameSamples) >= 0;
        // pts is the first frame's index, matching the 1/rate time base.
        frame->pts = static_cast<int64_t>(pos);
        ok = ok && avcodec_send_frame(ctx, frame) >= 0 && drain(false);
        // Unreferencing releases the buffer, so the next av_frame_get_buffer allocates a fresh
        // one.
        av_frame_unref(frame);
    }
    // A null frame puts the encoder into flushing, and drain then collects packets until EOF.
    ok = ok && avcodec_send_frame(ctx, nullptr) >= 0 && drain(true);
    ok = ok && av_write_trailer(fmt) >= 0;

    av_packet_free(&packet);
    av_frame_free(&frame);
    swr_free(&swr);
    avcodec_free_context(&ctx);
    // pb is still null when avio_open was never reached or failed.
    if (fmt->pb)
        avio_closep(&fmt->pb);
    avformat_free_context(fmt);
    // A failure at any step after the encoder was found is reported as "encoding".
    return ok || fail("encoding");
}

std::vector<float> decodeAll(AudioSource& source) {
    std::vector<float> out;
    // Room for 4096 frames at two floats per frame, so the source is read as stereo.
    std::vector<float> block(4096 * 2);
    for (;;) {
        const int n = source.read(block.data(), 4096);
        // Zero or a negative count ends the reading.
        if (n <= 0)
            break;
        out.insert(out.end(), block.begin(), block.begin() + 2 * n);
    }
    return out;
}

QByteArray trackerModule() {
    // A 20-byte title field whose first four bytes hold a name.
    QByteArray mod(20, '\0');
    mod.replace(0, 4, "test");
    // Sample 1: a 32-byte square wave looped over its whole length; samples 2 to 31 empty.
    QByteArray sample(30, '\0');
    sample.replace(0, 6, "square");
    // Module header fields are big-endian 16-bit values.
    auto be16 = [](QByteArray& b, int at, quint16 v) {
        b[at] = static_cast<char>(v >> 8);
        b[at + 1] = static_cast<char>(v & 0xFF);
    };
    be16(sample, 22, 16); // length in words
    sample[25] = 64;      // volume
    be16(sample, 26, 0);  // loop start
    be16(sample, 28, 16); // loop length
    mod += sample;
    // Thirty more empty 30-byte sample headers make 31 in all.
    for (int i = 1; i < 31; ++i)
        mod += QByteArray(30, '\0');
    mod += char(1); // one position
    mod += char(127);
    mod += QByteArray(128, '\0'); // position 0 plays pattern 0
    mod += "M.K.";
    // One pattern is 64 rows × 4 channels × 4 bytes = 1024 bytes.
    QByteArray pattern(64 * 4 * 4, '\0');
    // Row 0, channel 0: sample 1 at period 428.
    pattern[0] = static_cast<char>(0x00 | (428 >> 8));
    pattern[1] = static_cast<char>(428 & 0xFF);
    pattern[2] = static_cast<char>(0x10);
    // Row 15, channel 1: pattern break, so the song is 16 rows of 120 ms.
    const int cell = (15 * 4 + 1) * 4;
    pattern[cell + 2] = 0x0D;
    mod += pattern;
    // Sample data is 32 bytes, matching the 16-word length: 16 bytes at +100 followed by 16 at
    // -100.
    for (int i = 0; i < 32; ++i)
        mod += static_cast<char>(i < 16 ? 100 : -100);
    return mod;
}

QString writeCueBin(const QString& folder, const std::vector<std::vector<float>>& tracks) {
    QByteArray bin;
    QString cue = QStringLiteral("FILE \"disc.bin\" BINARY\r\n");
    int track = 1;
    for (const std::vector<float>& audio : tracks) {
        // A sector is 2352 bytes, and a track starts at the first sector after the audio already
        // written.
        const qsizetype startSector = bin.size() / 2352;
        // At 75 sectors per second, after one track of 1 s stereo at 44100 (176400 bytes, exactly
        // 75 sectors) the next track starts at 00:01:00.
        const int mm = static_cast<int>(startSector / (75 * 60));
        const int ss = static_cast<int>((startSector / 75) % 60);
        const int ff = static_cast<int>(startSector % 75);
        cue += QStringLiteral("  TRACK %1 AUDIO\r\n    INDEX 01 %2:%3:%4\r\n")
                   .arg(track++, 2, 10, QLatin1Char('0'))
                   .arg(mm, 2, 10, QLatin1Char('0'))
                   .arg(ss, 2, 10, QLatin1Char('0'))
                   .arg(ff, 2, 10, QLatin1Char('0'));
        for (float s : audio) {
            const auto v = static_cast<qint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
            char b[2];
            qToLittleEndian(v, b);
            bin.append(b, 2);
        }
        // Each track is padded with zeros to a whole sector, so the next one starts on a sector
        // boundary.
        if (bin.size() % 2352)
            bin.append(QByteArray(2352 - bin.size() % 2352, '\0'));
    }
    const QDir dir(folder);
    // The CUE refers to "disc.bin" by bare name, so both files are written into the same folder.
    writeFile(dir.filePath(QStringLiteral("disc.bin")), bin);
    writeFile(dir.filePath(QStringLiteral("disc.cue")), cue.toLatin1());
    return dir.filePath(QStringLiteral("disc.cue"));
}

} // namespace AudioFixtures
