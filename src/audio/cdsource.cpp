/*
 * Plays one audio CD track by reading raw 16-bit stereo sectors through the CD module's reader and
 * converting them to float. open turns a 0-based index into the disc's own track number and its
 * extent, and the object then owns the disc handle, closing it in the destructor. read hands out
 * frames from a buffer of up to 16 sectors that fill refills as it empties. seek moves by whole
 * sectors and fills at once when the target lies inside a sector.
 */
#include "audio/cdsource.h"

#include "audio/modules/dunmoaudiomodule.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace {
// 16 sectors of 588 frames give 9408 frames per fill; the buffer holds 16 x 588 x 2 samples.
constexpr int sectorsPerRead = 16;
}

std::unique_ptr<CdSource> CdSource::open(const DunmoCdReader* reader, const QString& device,
                                         int trackIndex) {
    if (!reader || trackIndex < 0)
        return nullptr;
    const QByteArray name = QFile::encodeName(device);
    // An empty device name reaches the reader as null.
    void* disc = reader->open(name.isEmpty() ? nullptr : name.constData());
    if (!disc)
        return nullptr;
    const int first = reader->first_track(disc);
    const int last = reader->last_track(disc);
    long firstSector = 0;
    long sectors = 0;
    // Discs need not number from 1. With tracks 1 to 12, index 0 is track 1 and index 12 gives 13,
    // past the last, so open returns null.
    const int track = first + trackIndex;
    if (first <= 0 || track > last ||
        reader->track_extent(disc, track, &firstSector, &sectors) != 0 || sectors <= 0) {
        reader->close(disc);
        return nullptr;
    }
    return std::unique_ptr<CdSource>(new CdSource(reader, disc, firstSector, sectors));
}

CdSource::CdSource(const DunmoCdReader* reader, void* disc, long firstSector, long sectors)
    : reader_(reader), disc_(disc), firstSector_(firstSector), sectors_(sectors),
      raw_(static_cast<std::size_t>(sectorsPerRead) * framesPerSector * 2) {}

CdSource::~CdSource() {
    reader_->close(disc_);
}

std::int64_t CdSource::lengthFrames() const {
    return static_cast<std::int64_t>(sectors_) * framesPerSector;
}

bool CdSource::fill() {
    if (nextSector_ >= sectors_)
        return false;
    // The last fill may be short: with 20 sectors left after 16 have been read, it reads 4.
    const int count = static_cast<int>(std::min<long>(sectorsPerRead, sectors_ - nextSector_));
    if (reader_->read_sectors(disc_, firstSector_ + nextSector_, count, raw_.data()) != 0) {
        // A scratch the drive cannot read: give silence for these sectors and go on.
        std::fill(raw_.begin(), raw_.end(), std::int16_t{0});
    }
    nextSector_ += count;
    rawFrames_ = static_cast<std::size_t>(count) * framesPerSector;
    return true;
}

int CdSource::read(float* interleaved, int maxFrames) {
    int written = 0;
    while (written < maxFrames) {
        // The buffer is used up, so refill it. When fill fails at the track's end, the loop stops
        // and read returns fewer frames, or 0.
        if (rawOffset_ >= rawFrames_) {
            rawOffset_ = 0;
            rawFrames_ = 0;
            if (!fill())
                break;
        }
        const std::size_t n = std::min<std::size_t>(rawFrames_ - rawOffset_,
                                                    static_cast<std::size_t>(maxFrames - written));
        for (std::size_t i = 0; i < n * 2; ++i) {
            // CD audio is little-endian; convert to host order, then scale into -1.0 up to just
            // below 1.0.
            const std::int16_t s = qFromLittleEndian(raw_[rawOffset_ * 2 + i]);
            interleaved[static_cast<std::size_t>(written) * 2 + i] =
                static_cast<float>(s) / 32768.0f;
        }
        rawOffset_ += n;
        written += static_cast<int>(n);
    }
    return written;
}

bool CdSource::seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, lengthFrames());
    // Frame 1000 gives sector 1 with 412 frames to skip. fill loads from sector 1, and rawOffset_
    // skips 412. A frame equal to the length sets nextSector_ to sectors_, so reads return 0.
    nextSector_ = static_cast<long>(frame / framesPerSector);
    rawFrames_ = 0;
    rawOffset_ = 0;
    const std::size_t within = static_cast<std::size_t>(frame % framesPerSector);
    if (within > 0 && fill())
        rawOffset_ = within;
    return true;
}
