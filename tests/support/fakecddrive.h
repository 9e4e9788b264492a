#pragma once

#include "audio/cddrive.h"

#include <QMap>
#include <QSet>

// Drives and discs set up by hand: each device holds a disc (or none), and tracks can be made
// unreadable as a scratched disc is.
class FakeCdDrive : public CdDrive {
public:
    QStringList drives() const override { return systemDrives; }
    CdDisc readDisc(const QString& device) override {
        ++reads;
        return discs.value(device, CdDisc{});
    }
    bool trackReadable(const QString& device, int trackNumber) override {
        return discs.contains(device) && !unreadable.contains(trackNumber);
    }

    // A disc of audio tracks of the given lengths in seconds, numbered from 1.
    static CdDisc audioDisc(const QList<int>& seconds) {
        CdDisc disc;
        disc.status = CdDisc::Status::Ready;
        for (int i = 0; i < seconds.size(); ++i)
            disc.tracks.append({i + 1, true, seconds[i] * 75L});
        return disc;
    }

    QStringList systemDrives;
    QMap<QString, CdDisc> discs;
    QSet<int> unreadable;
    int reads = 0;
};
