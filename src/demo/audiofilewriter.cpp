/*
 * Writes interleaved stereo float samples to an audio file. WAV is built here as 16-bit PCM and
 * saved through QSaveFile. FLAC, Ogg Vorbis and MP3 go through FFmpeg in Encoder, which opens the
 * container and encoder, feeds the samples in chunks timestamped by sample position, writes every
 * finished packet, then flushes and closes. write keeps such a file under a temporary name until
 * it is complete.
 */
#include "demo/audiofilewriter.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace {

constexpr int channels = 2;

// Values past full scale are clamped first: 0.5 becomes 16384, 1.5 becomes 32767 and -1.0 becomes
// -32767, so -32768 is never produced.
std::int16_t toS16(float v) {
    return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

QString avError(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(text));
}

bool writeWav(const QString& path, const std::vector<float>& stereo, int sampleRate,
              QString* error) {
    // Each float becomes two bytes, so 1000 sample frames are 2000 values and 4000 data bytes.
    const quint32 dataBytes = quint32(stereo.size() * sizeof(std::int16_t));
    QByteArray bytes;
    auto u32 = [&bytes](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), 4);
    };
    auto u16 = [&bytes](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), 2);
    };
    bytes.append("RIFF");
    // The RIFF size counts everything after its own eight bytes: 36 more header bytes plus the
    // data, which is 4036 in the example above.
    u32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(channels);
    u32(quint32(sampleRate));
    // Byte rate and block align follow from two channels of two bytes each: 44100 Hz gives 176400
    // bytes a second and 4 bytes a frame.
    u32(quint32(sampleRate * channels * 2));
    u16(channels * 2);
    u16(16);
    bytes.append("data");
    u32(dataBytes);
    const auto header = bytes.size();
    bytes.resize(header + qsizetype(dataBytes));
    auto* out = reinterpret_cast<uchar*>(bytes.data() + header);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        qToLittleEndian(toS16(stereo[i]), out + 2 * i);

    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves any older file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// These deleters let Encoder's unique_ptrs release the FFmpeg objects on every early return; the
// output is closed here only if run has not closed it already.
struct FormatContextFree {
    void operator()(AVFormatContext* c) const {
        if (c->pb)
            avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
struct CodecContextFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// The FFmpeg muxer and encoder names for a format, and the bit rate to request, where 0 leaves the
// bit rate unset.
struct Target {
    const char* muxer;
    const char* encoder;
    std::int64_t bitRate;
};

Target targetOf(AudioFileWriter::Format format) {
    switch (format) {
    case AudioFileWriter::Format::Flac:
        return {"flac", "flac", 0};
    case AudioFileWriter::Format::OggVorbis:
        return {"ogg", "libvorbis", 128000};
    case AudioFileWriter::Format::Mp3:
    case AudioFileWriter::Format::Wav:
        break;
    }
    return {"mp3", "libmp3lame", 160000};
}

// The first sample layout of the encoder that we know how to fill.
AVSampleFormat pickSampleFormat(const AVCodec* codec) {
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == AV_SAMPLE_FMT_S16 || *f == AV_SAMPLE_FMT_S16P || *f == AV_SAMPLE_FMT_FLT ||
            *f == AV_SAMPLE_FMT_FLTP)
            return *f;
    return AV_SAMPLE_FMT_NONE;
}

// Packed layouts take the interleaved values as they are in data[0], while planar layouts give
// each channel its own plane data[c]; the default case is planar float, the only layout left of
// the four that pickSampleFormat returns.
void fillFrame(AVFrame* frame, const float* src, int frames) {
    const auto fmt = AVSampleFormat(frame->format);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const float v = src[i * channels + c];
            switch (fmt) {
            case AV_SAMPLE_FMT_S16:
                reinterpret_cast<std::int16_t*>(frame->data[0])[i * channels + c] = toS16(v);
                break;
            case AV_SAMPLE_FMT_S16P:
                reinterpret_cast<std::int16_t*>(frame->data[c])[i] = toS16(v);
                break;
            case AV_SAMPLE_FMT_FLT:
                reinterpret_cast<float*>(frame->data[0])[i * channels + c] = v;
                break;
            default:
                reinterpret_cast<float*>(frame->data[c])[i] = v;
                break;
            }
        }
    }
}

// Each instance serves one file: run calls open, sends the samples, flushes the encoder, writes
// the trailer and closes the output, stopping at the first failure with its message in error.
class Encoder {
public:
    bool run(const QString& path, AudioFileWriter::Format format, const std::vector<float>& stereo,
             int sampleRate, QString* error) {
        if (!open(path, format, sampleRate, error))
            return false;
        // Counting is per sample frame, and no chunk exceeds frameSize_: with 1024 and 3000 frames
        // the chunks are 1024, 1024 and 952, at positions 0, 1024 and 2048.
        const int total = int(stereo.size() / channels);
        for (int done = 0; done < total;) {
            const int n = std::min(frameSize_, total - done);
            if (!sendFrame(stereo.data() + std::size_t(done) * channels, n, done, error))
                return false;
            done += n;
        }
        // A null frame tells the encoder the input has ended, and the drain that follows collects
        // the packets it still held.
        int rc = avcodec_send_frame(codec_.get(), nullptr);
        if (rc < 0 || !drain(error))
            return fail(error, avError("flushing the encoder", rc));
        if ((rc = av_write_trailer(out_.get())) < 0)
            return fail(error, avError("finishing the file", rc));
        // Closing here reports write errors, and it leaves pb null, so the deleter does not close
        // the file a second time.
        if ((rc = avio_closep(&out_->pb)) < 0)
            return fail(error, avError("closing the file", rc));
        return true;
    }

private:
    bool open(const QString& path, AudioFileWriter::Format format, int sampleRate, QString* error) {
        const Target target = targetOf(format);
        const AVCodec* codec = avcodec_find_encoder_by_name(target.encoder);
        if (!codec)
            return fail(error,
                        QStringLiteral("no %1 encoder").arg(QString::fromLatin1(target.encoder)));
        AVFormatContext* oc = nullptr;
        const QByteArray name = QFile::encodeName(path);
        int rc = avformat_alloc_output_context2(&oc, nullptr, target.muxer, name.constData());
        if (rc < 0 || !oc)
            return fail(error, avError("preparing the file", rc));
        out_.reset(oc);

        codec_.reset(avcodec_alloc_context3(codec));
        AVCodecContext* c = codec_.get();
        c->sample_rate = sampleRate;
        c->sample_fmt = pickSampleFormat(codec);
        if (c->sample_fmt == AV_SAMPLE_FMT_NONE)
            return fail(error, QStringLiteral("the encoder takes no sample format we write"));
        av_channel_layout_default(&c->ch_layout, channels);
        // With a time base of one sample, a frame's pts is simply the index of its first sample
        // frame.
        c->time_base = AVRational{1, sampleRate};
        if (target.bitRate > 0)
            c->bit_rate = target.bitRate;
        if (format == AudioFileWriter::Format::Flac)
            c->compression_level = 1; // the tunes are small; making the demo fast matters more
        // Containers that keep codec setup in their header need it as extradata from the encoder,
        // so the flag must be set before avcodec_open2.
        if (oc->oformat->flags & AVFMT_GLOBALHEADER)
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((rc = avcodec_open2(c, codec, nullptr)) < 0)
            return fail(error, avError("opening the encoder", rc));

        stream_ = avformat_new_stream(oc, nullptr);
        if (!stream_)
            return fail(error, QStringLiteral("cannot add an audio stream"));
        stream_->time_base = c->time_base;
        if ((rc = avcodec_parameters_from_context(stream_->codecpar, c)) < 0)
            return fail(error, avError("describing the stream", rc));
        if ((rc = avio_open(&oc->pb, name.constData(), AVIO_FLAG_WRITE)) < 0)
            return fail(error, avError("creating the file", rc));
        if ((rc = avformat_write_header(oc, nullptr)) < 0)
            return fail(error, avError("writing the file header", rc));

        const bool anySize = codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE;
        // An encoder that takes any frame size, or reports none, gets chunks of 1024; otherwise
        // its own frame_size sets the chunk length.
        frameSize_ = (anySize || c->frame_size <= 0) ? 1024 : c->frame_size;
        frame_.reset(av_frame_alloc());
        packet_.reset(av_packet_alloc());
        if (!frame_ || !packet_)
            return fail(error, QStringLiteral("out of memory"));
        return true;
    }

    bool sendFrame(const float* src, int frames, std::int64_t pts, QString* error) {
        AVFrame* f = frame_.get();
        // The previous buffer is released so that av_frame_get_buffer allocates a fresh one for
        // this chunk's sample count, format and layout.
        av_frame_unref(f);
        f->format = codec_->sample_fmt;
        f->sample_rate = codec_->sample_rate;
        f->nb_samples = frames;
        int rc = av_channel_layout_copy(&f->ch_layout, &codec_->ch_layout);
        if (rc >= 0)
            rc = av_frame_get_buffer(f, 0);
        if (rc < 0)
            return fail(error, avError("allocating samples", rc));
        fillFrame(f, src, frames);
        f->pts = pts;
        if ((rc = avcodec_send_frame(codec_.get(), f)) < 0)
            return fail(error, avError("encoding", rc));
        return drain(error);
    }

    bool drain(QString* error) {
        for (;;) {
            int rc = avcodec_receive_packet(codec_.get(), packet_.get());
            // EAGAIN means the encoder needs more input and EOF means it is fully flushed; both
            // end the loop without error.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return true;
            if (rc < 0)
                return fail(error, avError("encoding", rc));
            // Packet times are converted from the encoder's time base to the stream's, which
            // writing the header may have changed.
            av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            rc = av_interleaved_write_frame(out_.get(), packet_.get());
            if (rc < 0)
                return fail(error, avError("writing", rc));
        }
    }

    static bool fail(QString* error, const QString& message) {
        if (error)
            *error = message;
        return false;
    }

    std::unique_ptr<AVFormatContext, FormatContextFree> out_;
    std::unique_ptr<AVCodecContext, CodecContextFree> codec_;
    std::unique_ptr<AVFrame, FrameFree> frame_;
    std::unique_ptr<AVPacket, PacketFree> packet_;
    AVStream* stream_ = nullptr;
    int frameSize_ = 1024;
};

} // namespace

QString AudioFileWriter::extension(Format format) {
    switch (format) {
    case Format::Wav:
        return QStringLiteral("wav");
    case Format::Flac:
        return QStringLiteral("flac");
    case Format::OggVorbis:
        return QStringLiteral("ogg");
    case Format::Mp3:
        break;
    }
    return QStringLiteral("mp3");
}

bool AudioFileWriter::write(const QString& path, Format format, const std::vector<float>& stereo,
                            int sampleRate, QString* error) {
    // WAV needs no temporary name, since QSaveFile already replaces the file only once the write
    // is complete.
    if (format == Format::Wav) {
        QString why;
        if (writeWav(path, stereo, sampleRate, &why))
            return true;
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    }

    // The muxer writes in place, so the file is made under a temporary name and renamed when
    // complete; a half-written file never stands under the name the database points at.
    const QString partial = path + QStringLiteral(".part");
    QString why;
    bool ok = Encoder().run(partial, format, stereo, sampleRate, &why);
    if (ok) {
        // The old file is removed first because QFile::rename does not overwrite an existing file.
        QFile::remove(path);
        ok = QFile::rename(partial, path);
        if (!ok)
            why = QStringLiteral("cannot rename %1").arg(partial);
    }
    if (!ok) {
        // On any failure the partial file is removed, and the error names the target path, as
        // "path: reason".
        QFile::remove(partial);
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
    }
    return ok;
}
