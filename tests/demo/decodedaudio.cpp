/*
 * Opens a file with FFmpeg, decodes its best audio stream to the end and sums up the samples:
 * codec name, sample rate, length in seconds, peak and RMS level. Small deleters hand each FFmpeg
 * object to a unique_ptr, so each early return frees whatever was already allocated. Packets of
 * the chosen stream go to the decoder, and one shared lambda drains the ready frames after each
 * send and once more after the final flush. sampleAt turns every sample into a double on a full
 * scale of 1.0, and any failure leaves ok false with a short error.
 */
#include "decodedaudio.h"

#include <QFile>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Each deleter takes the pointer by value and passes its address, because these FFmpeg free
// functions take a pointer-to-pointer and null it.
struct InputClose {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// Interleaved formats keep all channels in data[0] at i * channels + channel, so sample 3 of
// channel 1 in stereo sits at index 7. Planar formats keep one plane per channel. Integers are
// divided by 2^15 or 2^31, so the most negative value maps to exactly -1.0. Other formats give
// NaN, which decode treats as a failure.
double sampleAt(const AVFrame* f, int channel, int i) {
    const int channels = f->ch_layout.nb_channels;
    switch (AVSampleFormat(f->format)) {
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const int16_t*>(f->data[0])[i * channels + channel] / 32768.0;
    case AV_SAMPLE_FMT_S16P:
        return reinterpret_cast<const int16_t*>(f->data[channel])[i] / 32768.0;
    case AV_SAMPLE_FMT_S32:
        return reinterpret_cast<const int32_t*>(f->data[0])[i * channels + channel] / 2147483648.0;
    case AV_SAMPLE_FMT_S32P:
        return reinterpret_cast<const int32_t*>(f->data[channel])[i] / 2147483648.0;
    case AV_SAMPLE_FMT_FLT:
        return reinterpret_cast<const float*>(f->data[0])[i * channels + channel];
    case AV_SAMPLE_FMT_FLTP:
        return reinterpret_cast<const float*>(f->data[channel])[i];
    default:
        return NAN;
    }
}

} // namespace

DecodedAudio DecodedAudio::decode(const QString& path) {
    DecodedAudio out;
    const QByteArray name = QFile::encodeName(path);
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, name.constData(), nullptr, nullptr) < 0) {
        out.error = QStringLiteral("cannot open");
        return out;
    }
    std::unique_ptr<AVFormatContext, InputClose> input(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0) {
        out.error = QStringLiteral("no stream information");
        return out;
    }
    const AVCodec* decoder = nullptr;
    // av_find_best_stream also returns the stream's decoder through its out parameter, and both
    // that decoder and a non-negative index are required.
    const int stream = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) {
        out.error = QStringLiteral("no audio stream");
        return out;
    }
    std::unique_ptr<AVCodecContext, CodecFree> codec(avcodec_alloc_context3(decoder));
    avcodec_parameters_to_context(codec.get(), raw->streams[stream]->codecpar);
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        out.error = QStringLiteral("cannot open the decoder");
        return out;
    }
    out.codec = QString::fromLatin1(decoder->name);
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());

    long long frames = 0;
    double sumSquares = 0;
    bool unknownFormat = false;
    // avcodec_receive_frame returns nonzero once the decoder needs more input or is finished,
    // which ends the loop. The lambda is shared by the packet loop and the flush, so the totals,
    // peak and sampleRate accumulate across both. av_frame_unref releases the frame's buffers
    // before the frame is reused.
    auto pull = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            for (int i = 0; i < frame->nb_samples; ++i)
                for (int c = 0; c < frame->ch_layout.nb_channels; ++c) {
                    const double v = sampleAt(frame.get(), c, i);
                    unknownFormat |= std::isnan(v);
                    out.peak = std::max(out.peak, std::abs(v));
                    sumSquares += v * v;
                }
            // frames counts sample positions per channel, not values: a 1024-sample stereo frame
            // adds 1024.
            frames += frame->nb_samples;
            out.sampleRate = frame->sample_rate;
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(raw, packet.get()) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) >= 0)
            pull();
        av_packet_unref(packet.get());
    }
    // A null packet starts draining, so the last pull collects the frames the decoder still holds.
    avcodec_send_packet(codec.get(), nullptr);
    pull();
    // sampleRate stays zero when no frame arrived, so it also checks that something was decoded.
    if (unknownFormat || out.sampleRate == 0) {
        out.error = QStringLiteral("no samples decoded");
        return out;
    }
    const int channels = codec->ch_layout.nb_channels;
    // For example, 441000 frames at 44100 Hz give 10 seconds. The RMS divides by every value
    // counted, which is frames times channels.
    out.seconds = double(frames) / out.sampleRate;
    out.rms = std::sqrt(sumSquares / double(frames * channels));
    out.ok = true;
    return out;
}
