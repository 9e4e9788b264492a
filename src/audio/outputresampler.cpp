#include "audio/outputresampler.h"

#include "audio/audioformat.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>

bool OutputResampler::needed(int outputRate) {
    return outputRate != AudioFormat::sampleRate;
}

OutputResampler::OutputResampler(RenderTarget& source, int outputRate)
    : source_(source), outputRate_(std::clamp(outputRate, minimumRate, maximumRate)) {
    const double ratio = static_cast<double>(AudioFormat::sampleRate) / outputRate_;
    // Input for a whole slice and the lead, with room for the fraction the resampler carries.
    maxInputFrames_ = static_cast<int>((sliceFrames + leadFrames) * ratio) + 16;
    input_.assign(static_cast<std::size_t>(maxInputFrames_) * 2, 0.0f);

    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&swr_, &stereo, AV_SAMPLE_FMT_FLT, outputRate_, &stereo,
                            AV_SAMPLE_FMT_FLT, AudioFormat::sampleRate, 0, nullptr) < 0 ||
        !swr_ || swr_init(swr_) < 0) {
        swr_free(&swr_);
        return;
    }
    // Room for everything a full input buffer can give, so that the resampler never keeps
    // converted frames of its own.
    pendingCapacity_ = swr_get_out_samples(swr_, maxInputFrames_) + sliceFrames;
    pending_.assign(static_cast<std::size_t>(pendingCapacity_) * 2, 0.0f);

    // The resampler grows its buffers on the first input of a size, counting what its filter
    // still holds: full buffers of silence, with the filter's memory behind the later ones, make
    // them as large as they will ever need to be. What comes out is silence and is dropped; the
    // filter's memory is silence, as in a fresh one.
    for (int i = 0; i < 3; ++i) {
        convert(maxInputFrames_);
        pendingFrames_ = 0;
    }
    // The lead, in silence, through the filter's delay: from here on one call to the source
    // gives all a render needs.
    while (pendingFrames_ < leadFrames) {
        const int produced = convert(leadFrames);
        if (produced <= 0)
            break;
    }
}

OutputResampler::~OutputResampler() {
    swr_free(&swr_);
}

int OutputResampler::convert(int inFrames) {
    // The pending frames move to the front first, so that new ones follow them.
    if (pendingAt_ > 0) {
        std::memmove(pending_.data(), pending_.data() + 2 * pendingAt_,
                     sizeof(float) * 2 * static_cast<std::size_t>(pendingFrames_));
        pendingAt_ = 0;
    }
    auto* out = reinterpret_cast<std::uint8_t*>(pending_.data() + 2 * pendingFrames_);
    const auto* in = reinterpret_cast<const std::uint8_t*>(input_.data());
    const int produced = swr_convert(swr_, &out, pendingCapacity_ - pendingFrames_, &in, inFrames);
    if (produced > 0)
        pendingFrames_ += produced;
    return produced;
}

void OutputResampler::render(float* interleaved, int frames) {
    if (!swr_) {
        std::memset(interleaved, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
        return;
    }
    const double ratio = static_cast<double>(AudioFormat::sampleRate) / outputRate_;
    while (frames > 0) {
        const int slice = std::min(frames, sliceFrames);
        // Enough for the slice and the lead after it, rounded down: the frame the rounding
        // leaves out comes with the next call, and the lead covers it meanwhile.
        int attempts = 0;
        while (pendingFrames_ < slice + leadFrames && attempts < 4) {
            const int wanted = slice + leadFrames - pendingFrames_;
            const int inFrames = std::clamp(static_cast<int>(wanted * ratio), 1, maxInputFrames_);
            source_.render(input_.data(), inFrames);
            if (convert(inFrames) < 0)
                break;
            ++attempts;
            // With the lead in hand one call is enough; the loop only guards the start.
            if (pendingFrames_ >= slice)
                break;
        }
        const int n = std::min(slice, pendingFrames_);
        std::memcpy(interleaved, pending_.data() + 2 * pendingAt_,
                    sizeof(float) * 2 * static_cast<std::size_t>(n));
        std::memset(interleaved + 2 * n, 0,
                    sizeof(float) * 2 * static_cast<std::size_t>(slice - n));
        pendingAt_ += n;
        pendingFrames_ -= n;
        if (pendingFrames_ == 0)
            pendingAt_ = 0;
        interleaved += 2 * slice;
        frames -= slice;
    }
}
