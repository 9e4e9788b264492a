/*
 * Opens a tracker module file with libopenmpt after a header probe, then renders it once through
 * at the engine rate. open is the only way to build a source; the constructor fixes the length in
 * frames, and read and seek keep position_ in step with the library's own position. Playback stops
 * at that computed length, with a short fade-out of its own.
 */
#include "audio/trackersource.h"

#include "audio/audioformat.h"
#include "audio/samplecleaner.h"

#include <libopenmpt/libopenmpt.hpp>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {
// Larger files are not tracker modules anyone dances to; don't read them into memory.
constexpr qint64 maxModuleBytes = 64 * 1024 * 1024;
} // namespace

std::unique_ptr<TrackerSource> TrackerSource::open(const QString& path) {
    const QFileInfo info(path);
    // Relative paths, things that are not files and files over the size cap are refused before
    // anything is read.
    if (!info.isAbsolute() || !info.isFile() || info.size() > maxModuleBytes)
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray head =
        file.read(static_cast<qint64>(openmpt::probe_file_header_get_recommended_size()));
    const int probe = openmpt::probe_file_header(
        openmpt::probe_file_header_flags_default2,
        reinterpret_cast<const std::uint8_t*>(head.constData()),
        static_cast<std::size_t>(head.size()), static_cast<std::uint64_t>(info.size()));
    if (probe != openmpt::probe_file_header_result_success)
        return nullptr;
    // The header bytes already read are put back in front of the rest, so the library is given the
    // whole file.
    const QByteArray data = head + file.readAll();
    try {
        std::ostringstream quiet; // the library's chatter about odd files goes nowhere
        auto module = std::make_unique<openmpt::module>(
            data.constData(), static_cast<std::size_t>(data.size()), quiet);
        return std::unique_ptr<TrackerSource>(new TrackerSource(std::move(module)));
    } catch (...) {
        return nullptr;
    }
}

TrackerSource::TrackerSource(std::unique_ptr<openmpt::module> module) : module_(std::move(module)) {
    // A repeat count of 0 plays the song once, which lets the duration below be a finite length.
    module_->set_repeat_count(0);
    const double seconds = module_->get_duration_seconds();
    // A non-finite or non-positive duration gives length 0, so read returns nothing at once.
    lengthFrames_ =
        std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * AudioFormat::sampleRate) : 0;
}

TrackerSource::~TrackerSource() = default;

int TrackerSource::read(float* interleaved, int maxFrames) {
    // The song ends where its length says; the library would add a fade of its own after it,
    // which made the music longer than announced. A short fade of ours ends it without a click.
    const std::int64_t left = lengthFrames_ - position_;
    // The request is cut to the frames left before the length: with 100 frames left and 4096 asked
    // for, only 100 are rendered.
    maxFrames = static_cast<int>(std::clamp<std::int64_t>(left, 0, maxFrames));
    if (maxFrames == 0)
        return 0;
    std::size_t n = 0;
    try {
        n = module_->read_interleaved_stereo(AudioFormat::sampleRate,
                                             static_cast<std::size_t>(maxFrames), interleaved);
    } catch (...) {
        // A rendering error is reported as the end of data, and position_ does not move.
        return 0;
    }
    // n counts frames; the buffer holds two floats per frame, left and right.
    cleanSamples(interleaved, n * 2);
    const std::int64_t fadeStart = lengthFrames_ - fadeFrames;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t frame = position_ + static_cast<std::int64_t>(i);
        if (frame >= fadeStart) {
            // Gain falls linearly over the last fadeFrames (441) frames: the frame at fadeStart
            // gets 441/441 = 1, and the last frame gets 1/441.
            const float gain = static_cast<float>(lengthFrames_ - frame) / fadeFrames;
            interleaved[2 * i] *= gain;
            interleaved[2 * i + 1] *= gain;
        }
    }
    position_ += static_cast<std::int64_t>(n);
    return static_cast<int>(n);
}

bool TrackerSource::seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, lengthFrames_);
    try {
        // The library seeks by time; position_ changes only when the call does not throw.
        module_->set_position_seconds(AudioFormat::framesToSeconds(frame));
        position_ = frame;
        return true;
    } catch (...) {
        return false;
    }
}
