/*
 * Lists the drive nodes in a folder and reads an audio CD's track layout through a reader that a
 * loaded module supplies. The reader is fetched again on each readDisc and trackReadable call and
 * may be null, which gives NoReader or false. OpenDisc ties an open disc handle to one scope, so
 * every return path closes it.
 */
#include "audio/modulecddrive.h"

#include "audio/cdsource.h"
#include "audio/modules/dunmoaudiomodule.h"

#include <QDir>
#include <QFile>
#include <vector>

namespace {

// Opens a disc for the length of one scope.
class OpenDisc {
public:
    OpenDisc(const DunmoCdReader* reader, const QString& device) : reader_(reader) {
        const QByteArray name = QFile::encodeName(device);
        // With no reader the handle stays null and get() reports no disc; an empty device name is
        // passed as null, which the interface takes as the default drive.
        if (reader_)
            disc_ = reader_->open(name.isEmpty() ? nullptr : name.constData());
    }
    ~OpenDisc() {
        if (disc_)
            reader_->close(disc_);
    }
    OpenDisc(const OpenDisc&) = delete;
    OpenDisc& operator=(const OpenDisc&) = delete;

    void* get() const { return disc_; }

private:
    const DunmoCdReader* reader_;
    void* disc_ = nullptr;
};

} // namespace

ModuleCdDrive::ModuleCdDrive(std::function<const DunmoCdReader*()> reader, QString deviceFolder)
    : reader_(std::move(reader)), deviceFolder_(std::move(deviceFolder)) {}

QStringList ModuleCdDrive::drives() const {
    const QDir dir(deviceFolder_);
    QStringList found;
    // QDir::System is needed because device nodes are not regular files; the patterns take cdrom*
    // and sr followed by a digit.
    for (const QString& name :
         dir.entryList({QStringLiteral("cdrom*"), QStringLiteral("sr[0-9]*")},
                       QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        found << dir.filePath(name);
    return found;
}

CdDisc ModuleCdDrive::readDisc(const QString& device) {
    const DunmoCdReader* reader = reader_ ? reader_() : nullptr;
    CdDisc disc;
    if (!reader) {
        disc.status = CdDisc::Status::NoReader;
        return disc;
    }
    const OpenDisc open(reader, device);
    // No disc: the default status is returned with no tracks.
    if (!open.get())
        return disc;
    const int first = reader->first_track(open.get());
    const int last = reader->last_track(open.get());
    // The reader gives 0 for an unknown track number, so this also covers an unreadable table of
    // contents.
    if (first <= 0 || last < first)
        return disc;
    bool anyAudio = false;
    for (int number = first; number <= last; ++number) {
        long firstSector = 0;
        long sectors = 0;
        const bool audio =
            reader->track_extent(open.get(), number, &firstSector, &sectors) == 0 && sectors > 0;
        // Non-audio tracks stay in the list with zero sectors, so track numbers match the disc.
        disc.tracks.append({number, audio, audio ? sectors : 0});
        anyAudio = anyAudio || audio;
    }
    disc.status = anyAudio ? CdDisc::Status::Ready : CdDisc::Status::NoAudioTracks;
    return disc;
}

bool ModuleCdDrive::trackReadable(const QString& device, int trackNumber) {
    const DunmoCdReader* reader = reader_ ? reader_() : nullptr;
    if (!reader)
        return false;
    const OpenDisc open(reader, device);
    long firstSector = 0;
    long sectors = 0;
    if (!open.get() || reader->track_extent(open.get(), trackNumber, &firstSector, &sectors) != 0)
        return false;
    // A second's worth from the track's start: enough for the drive to show a bad disc.
    const int count = int(std::min<long>(sectors, 75));
    std::vector<char> buffer(std::size_t(count) * CdSource::bytesPerSector);
    // A track with zero sectors is never read and counts as unreadable.
    return count > 0 && reader->read_sectors(open.get(), firstSector, count, buffer.data()) == 0;
}
