#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One track of a disc as its table of contents gives it.
struct CdTrack {
    int number = 0; // as on the disc, counted from 1
    bool audio = false;
    long sectors = 0; // 75 sectors to the second; 0 for data tracks

    int seconds() const { return int(sectors / 75); }
    bool operator==(const CdTrack&) const = default;
};

// What a drive holds.
struct CdDisc {
    enum class Status {
        Ready,
        NoReader,      // the CD module is not loaded
        NoDisc,        // no disc in the drive, or no such drive or image
        NoAudioTracks, // a disc of data only
    };
    Status status = Status::NoDisc;
    QList<CdTrack> tracks;
};

// Audio CD drives and disc images (a CUE sheet opens like a drive): the table of contents and
// a test read. The real one reads through the CD module; tests use a fake.
class CdDrive {
public:
    virtual ~CdDrive() = default;
    // The drives this computer has, such as /dev/cdrom and /dev/sr0.
    virtual QStringList drives() const = 0;
    virtual CdDisc readDisc(const QString& device) = 0;
    // Whether the first sectors of an audio track can be read; a scratched or unreadable disc
    // fails here before its track is queued.
    virtual bool trackReadable(const QString& device, int trackNumber) = 0;
};
