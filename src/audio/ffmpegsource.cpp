#include "audio/ffmpegsource.h"

#include "audio/audioformat.h"
#include "audio/formatpermissions.h"
#include "audio/mp3gapless.h"
#include "audio/samplecleaner.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// The containers music files come in. Anything else (playlists, network manifests, images,
// video streams) is not opened, whatever the file's extension claims.
const char* const containerWhitelist =
    "mp3,aac,mov,asf,wav,w64,aiff,flac,ogg,matroska,wv,ape,au,caf,tta,mpc,mpc8,dsf,ac3,eac3";

// What real music files have; anything outside is a damaged or hostile header.
constexpr int minSampleRate = 4000;
constexpr int maxSampleRate = 768000;
constexpr double maxSeconds = 10.0 * 3600.0;

// Consecutive decode errors after which a damaged file counts as ended rather than retried.
constexpr int maxConsecutiveFailures = 200;

bool isFloatFormat(int format) {
    return format == AV_SAMPLE_FMT_FLT || format == AV_SAMPLE_FMT_FLTP ||
           format == AV_SAMPLE_FMT_DBL || format == AV_SAMPLE_FMT_DBLP;
}

// Decoders of lossy formats work in float and can produce anything from a damaged frame.
void cleanFrame(AVFrame* frame) {
    const int format = frame->format;
    if (!isFloatFormat(format) || av_frame_make_writable(frame) < 0)
        return;
    const bool planar = av_sample_fmt_is_planar(static_cast<AVSampleFormat>(format));
    const int channels = frame->ch_layout.nb_channels;
    const int planes = planar ? channels : 1;
    const std::size_t perPlane = static_cast<std::size_t>(frame->nb_samples) *
                                 static_cast<std::size_t>(planar ? 1 : channels);
    for (int p = 0; p < planes; ++p) {
        if (format == AV_SAMPLE_FMT_FLT || format == AV_SAMPLE_FMT_FLTP)
            cleanSamples(reinterpret_cast<float*>(frame->extended_data[p]), perPlane);
        else
            cleanSamples(reinterpret_cast<double*>(frame->extended_data[p]), perPlane);
    }
}

bool demuxerIs(const AVFormatContext* format, const char* name) {
    return format->iformat && av_match_name(name, format->iformat->name);
}

} // namespace

std::unique_ptr<FfmpegSource> FfmpegSource::open(const QString& path,
                                                 const FormatPermissions& permissions) {
    const QFileInfo info(path);
    if (!info.isAbsolute() || !info.isFile())
        return nullptr;
    static std::once_flag quiet;
    // Damaged files make the decoders talk a lot; the player reports failures its own way.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    std::unique_ptr<FfmpegSource> source(new FfmpegSource);
    if (!source->setUp(path, permissions))
        return nullptr;
    return source;
}

FfmpegSource::~FfmpegSource() {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    swr_free(&swr_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

const char* FfmpegSource::decoderName() const {
    return codec_ && codec_->codec ? codec_->codec->name : "";
}

bool FfmpegSource::setUp(const QString& path, const FormatPermissions& permissions) {
    format_ = avformat_alloc_context();
    if (!format_)
        return false;
    format_->format_whitelist = av_strdup(containerWhitelist);
    format_->protocol_whitelist = av_strdup("file");
    // "file:" keeps a colon in the name from being read as a protocol.
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
    if (avformat_open_input(&format_, url.constData(), nullptr, nullptr) < 0)
        return false; // avformat_open_input frees the context on failure
    if (avformat_find_stream_info(format_, nullptr) < 0)
        return false;
    const AVCodec* decoder = nullptr;
    streamIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex_ < 0 || !decoder || !permissions.allowsDecoder(decoder->name))
        return false;
    AVStream* stream = format_->streams[streamIndex_];
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        if (static_cast<int>(i) != streamIndex_)
            format_->streams[i]->discard = AVDISCARD_ALL;
    }
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, stream->codecpar) < 0)
        return false;
    codec_->pkt_timebase = stream->time_base;
    if (avcodec_open2(codec_, decoder, nullptr) < 0)
        return false;
    // A header claiming 1 Hz would make seconds of music a dance of days; no real music file
    // has a rate outside these.
    if (codec_->sample_rate < minSampleRate || codec_->sample_rate > maxSampleRate ||
        codec_->ch_layout.nb_channels <= 0)
        return false;
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_ || !setUpResampler())
        return false;

    double seconds = 0.0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
        if (demuxerIs(format_, "mp3")) {
            // The frame count includes the encoder's delay and padding, which are not music.
            if (const auto padding = readMp3Padding(path))
                seconds -= static_cast<double>(padding->startSamples + padding->endSamples) /
                           codec_->sample_rate;
        }
    } else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
        seconds = static_cast<double>(format_->duration) / AV_TIME_BASE;
    }
    if (!(seconds <= maxSeconds))
        return false;
    lengthFrames_ = std::max<std::int64_t>(std::llround(seconds * AudioFormat::sampleRate), 0);
    // An MP4 file states the exact length of its music; the decoder would add the encoder's
    // padding of the last packet after it.
    if (demuxerIs(format_, "mov") && lengthFrames_ > 0)
        endFrame_ = lengthFrames_;
    // ASF stamps its packets in whole milliseconds for several frames at once.
    seekFromStart_ = demuxerIs(format_, "asf");
    return true;
}

bool FfmpegSource::setUpResampler() {
    swr_free(&swr_);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout in;
    if (av_channel_layout_copy(&in, &codec_->ch_layout) < 0)
        return false;
    if (in.order == AV_CHANNEL_ORDER_UNSPEC) {
        const int channels = in.nb_channels;
        av_channel_layout_uninit(&in);
        av_channel_layout_default(&in, channels);
    }
    const int rc = swr_alloc_set_opts2(&swr_, &stereo, AV_SAMPLE_FMT_FLT, AudioFormat::sampleRate,
                                       &in, codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
    const bool mono = in.nb_channels == 1;
    av_channel_layout_uninit(&in);
    if (rc < 0 || !swr_)
        return false;
    if (mono) {
        // A mono recording sounds at full level on both speakers, not 3 dB down.
        const double matrix[2] = {1.0, 1.0};
        swr_set_matrix(swr_, matrix, 1);
    }
    return swr_init(swr_) >= 0;
}

int FfmpegSource::read(float* interleaved, int maxFrames) {
    if (endFrame_ >= 0)
        maxFrames =
            static_cast<int>(std::clamp<std::int64_t>(endFrame_ - deliveredFrame_, 0, maxFrames));
    int written = 0;
    while (written < maxFrames) {
        const std::size_t available = (pending_.size() - pendingOffset_) / 2;
        if (available == 0) {
            pending_.clear();
            pendingOffset_ = 0;
            if (!decodeMore())
                break;
            continue;
        }
        const int n = static_cast<int>(std::min<std::size_t>(available, maxFrames - written));
        std::memcpy(interleaved + 2 * written, pending_.data() + pendingOffset_,
                    sizeof(float) * 2 * static_cast<std::size_t>(n));
        pendingOffset_ += 2 * static_cast<std::size_t>(n);
        written += n;
    }
    deliveredFrame_ += written;
    return written;
}

bool FfmpegSource::decodeMore() {
    while (!decoderDone_) {
        const int rc = avcodec_receive_frame(codec_, frame_);
        if (rc == 0) {
            takeFrame();
            // A frame wholly before a seek target gives nothing; the decoder may hold more.
            if (!pending_.empty())
                return true;
            continue;
        }
        if (rc == AVERROR_EOF) {
            decoderDone_ = true;
            break;
        }
        // The decoder wants another packet (or could not make a frame of the last one).
        if (demuxerDone_) {
            if (flushSent_) {
                decoderDone_ = true;
                break;
            }
            avcodec_send_packet(codec_, nullptr);
            flushSent_ = true;
            continue;
        }
        if (av_read_frame(format_, packet_) < 0) {
            demuxerDone_ = true;
            continue;
        }
        if (packet_->stream_index == streamIndex_ && avcodec_send_packet(codec_, packet_) < 0 &&
            ++failures_ > maxConsecutiveFailures)
            demuxerDone_ = true;
        av_packet_unref(packet_);
    }
    drainResampler();
    return !pending_.empty();
}

void FfmpegSource::takeFrame() {
    failures_ = 0;
    if (!timestampKnown_ && frame_->best_effort_timestamp != AV_NOPTS_VALUE) {
        // After a seek the decoder lands somewhere before the target; its timestamp says where.
        const AVRational timeBase = format_->streams[streamIndex_]->time_base;
        nextFrame_ = av_rescale_q(frame_->best_effort_timestamp, timeBase,
                                  AVRational{1, AudioFormat::sampleRate});
        const std::int64_t start = format_->streams[streamIndex_]->start_time;
        if (start != AV_NOPTS_VALUE)
            nextFrame_ -= av_rescale_q(start, timeBase, AVRational{1, AudioFormat::sampleRate});
    }
    // Without a timestamp on the first frame the count of decoded frames stands.
    timestampKnown_ = true;
    cleanFrame(frame_);
    convert(frame_);
    av_frame_unref(frame_);
}

void FfmpegSource::convert(AVFrame* frame) {
    const int capacity = swr_get_out_samples(swr_, frame ? frame->nb_samples : 0);
    if (capacity <= 0)
        return;
    std::vector<float>& out = converted_;
    out.resize(static_cast<std::size_t>(capacity) * 2);
    uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(out.data())};
    const int produced =
        swr_convert(swr_, outPlanes, capacity,
                    frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                    frame ? frame->nb_samples : 0);
    if (produced <= 0)
        return;
    const std::size_t samples = static_cast<std::size_t>(produced) * 2;
    // Resampling can overshoot a full-scale input by a hair; keep the promise of [-1, 1].
    cleanSamples(out.data(), samples);
    std::size_t skip = 0;
    if (nextFrame_ < skipUntil_)
        skip = static_cast<std::size_t>(std::min<std::int64_t>(skipUntil_ - nextFrame_, produced));
    nextFrame_ += produced;
    pending_.insert(pending_.end(), out.begin() + static_cast<std::ptrdiff_t>(2 * skip),
                    out.begin() + static_cast<std::ptrdiff_t>(samples));
}

void FfmpegSource::drainResampler() {
    if (swr_)
        convert(nullptr);
}

bool FfmpegSource::seek(std::int64_t frame) {
    frame = std::max<std::int64_t>(frame, 0);
    AVStream* stream = format_->streams[streamIndex_];
    // Where timestamps are too coarse to land on a frame, decoding starts over from the
    // beginning and counts its way to the target.
    const std::int64_t landing = seekFromStart_ ? 0 : frame;
    std::int64_t target =
        av_rescale_q(landing, AVRational{1, AudioFormat::sampleRate}, stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE)
        target += stream->start_time;
    if (avformat_seek_file(format_, streamIndex_, INT64_MIN, target, target, 0) < 0 &&
        av_seek_frame(format_, streamIndex_, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(codec_);
    if (!setUpResampler())
        return false;
    pending_.clear();
    pendingOffset_ = 0;
    demuxerDone_ = false;
    decoderDone_ = false;
    flushSent_ = false;
    failures_ = 0;
    timestampKnown_ = seekFromStart_;
    // Without timestamps the decoder is taken to have landed exactly.
    nextFrame_ = landing;
    skipUntil_ = frame;
    deliveredFrame_ = frame;
    return true;
}
