/*
 * Lists the CD drives, reads the chosen drive's tracks through CdDrive, and queues a clicked audio
 * track as a "cd track" entry in the Program queue. open and chooseDrive both end in load, which
 * replaces the track list and tells the user through the Prompter when the drive has no music.
 * clickTrack tells the user why a track was not queued.
 */
#include "queue/playcdmodel.h"

#include "core/prompter.h"
#include "queue/playcdhost.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"

#include <QRegularExpression>

const QString PlayCdModel::caption = QStringLiteral("Queue CD");
const QString PlayCdModel::note = QStringLiteral("Click the CD track.");
const QString PlayCdModel::noDiscMessage =
    QStringLiteral("No Disk or Disk does not contain audio files");
const QString PlayCdModel::queueFullNotice =
    QStringLiteral("\n\n The visible part of the \nProgram queue is full. \nPlease wait until "
                   "there \nis free space  or use the  \ndrag and drop method to \nqueue more "
                   "dances.");

PlayCdModel::PlayCdModel(CdDrive& drive, ProgramQueue& queue, Prompter& prompter, PlayCdHost& host,
                         QObject* parent)
    : QObject(parent), drive_(drive), queue_(queue), prompter_(prompter), host_(host) {}

// Minutes and zero-padded seconds: track 2 of 185 seconds reads "Track 2    3:05".
QString PlayCdModel::trackRow(const CdTrack& track) {
    const QString number = QStringLiteral("Track %1    ").arg(track.number);
    if (!track.audio)
        return number + QStringLiteral("(data)");
    const int s = track.seconds();
    return number + QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString PlayCdModel::entryText(int position) {
    // The list position, not the track's own number, gives the entry: position 0 queues "cd track
    // 1".
    return QStringLiteral("cd track ") + QString::number(position + 1);
}

QStringList PlayCdModel::trackRows() const {
    QStringList rows;
    for (const CdTrack& track : tracks_)
        rows << trackRow(track);
    return rows;
}

bool PlayCdModel::open(const QString& settingsDrive, quint32 queueBackColour) {
    backColour_ = queueBackColour;
    // Settings written on Windows name a drive letter, which names no drive here: the drives
    // of this computer stand in for it.
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:?\\\\?$"));
    const QString named = settingsDrive.trimmed();
    QStringList drives;
    // A named drive comes first, then each drive found here that is not listed yet; with no drives
    // at all, current_ is empty.
    if (!named.isEmpty() && !driveLetter.match(named).hasMatch())
        drives << named;
    for (const QString& device : drive_.drives()) {
        if (!drives.contains(device))
            drives << device;
    }
    drives_ = drives;
    current_ = drives_.value(0);
    Q_EMIT drivesChanged();
    Q_EMIT driveChosen(current_);
    return load(current_);
}

void PlayCdModel::chooseDrive(const QString& device) {
    if (device == current_)
        return;
    current_ = device;
    Q_EMIT driveChosen(current_);
    // The result needs no handling here: on failure load has already told the user and emptied the
    // track list.
    load(device);
}

QString PlayCdModel::problemText(CdDisc::Status status, const QString& device) const {
    const QString where = device.isEmpty() ? QStringLiteral("the CD drive") : device;
    switch (status) {
    case CdDisc::Status::NoReader:
        return noDiscMessage + QStringLiteral("\n\nThe audio CD module is not loaded.");
    case CdDisc::Status::NoDisc:
        return noDiscMessage + QStringLiteral("\n\nThere is no disc in ") + where +
               QLatin1Char('.');
    case CdDisc::Status::NoAudioTracks:
        return noDiscMessage + QStringLiteral("\n\nThe disc in ") + where +
               QStringLiteral(" holds no audio tracks.");
    case CdDisc::Status::Ready:
        break;
    }
    return QString();
}

bool PlayCdModel::load(const QString& device) {
    const CdDisc disc = drive_.readDisc(device);
    tracks_ = disc.status == CdDisc::Status::Ready ? disc.tracks : QList<CdTrack>{};
    // Emitted on failure too, so the view drops the previous drive's tracks.
    Q_EMIT tracksChanged();
    if (disc.status == CdDisc::Status::Ready)
        return true;
    prompter_.inform(problemText(disc.status, device));
    return false;
}

// The checks run in order: position, data track, readability, then room in the visible queue. Each
// failure tells the user and queues nothing.
void PlayCdModel::clickTrack(int position) {
    if (position < 0 || position >= tracks_.size())
        return;
    const CdTrack& track = tracks_.at(position);
    if (!track.audio) {
        prompter_.inform(QStringLiteral("Track %1 holds data, not music.").arg(track.number));
        return;
    }
    if (!drive_.trackReadable(current_, track.number)) {
        prompter_.inform(QStringLiteral("Track %1 of the disc cannot be read: the disc may be "
                                        "scratched or dirty.\n\nThe track was not queued.")
                             .arg(track.number));
        return;
    }
    // The visible rows only: a click never reaches the overflow.
    if (queue_.filledRows() >= ProgramQueue::kRows) {
        host_.showPopupNotice(queueFullNotice);
        return;
    }
    QueueEntry entry;
    entry.text = entryText(position);
    // Black text on a light queue background, white otherwise, judged by the colour handed to
    // open.
    entry.colour = EntryColours::IsLightColour(backColour_) ? EntryColours::rgb(0, 0, 0)
                                                            : EntryColours::rgb(255, 255, 255);
    // Inserted at the row whose index is the count of filled rows.
    queue_.InsertQueueEntry(queue_.filledRows(), entry);
}
