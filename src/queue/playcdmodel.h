#pragma once

#include "audio/cddrive.h"

#include <QObject>
#include <QStringList>

class PlayCdHost;
class ProgramQueue;
class Prompter;

// The "Queue CD" window as a model: the drive list, the tracks of the chosen drive, and a click
// on a track that appends "cd track " and its number to the Program queue. A drive without a
// disc or without music is said plainly; nothing here ever stops the evening.
class PlayCdModel : public QObject {
    Q_OBJECT
public:
    static const QString caption;         // "Queue CD"
    static const QString note;            // "Click the CD track."
    static const QString noDiscMessage;   // "No Disk or Disk does not contain audio files"
    static const QString queueFullNotice; // the pop-up notice of a full visible queue

    PlayCdModel(CdDrive& drive, ProgramQueue& queue, Prompter& prompter, PlayCdHost& host,
                QObject* parent = nullptr);

    // Opening the window on the drive of the settings. False when that drive shows no music:
    // the user has been told, and the window closes.
    bool open(const QString& settingsDrive, quint32 queueBackColour);
    // The drive list changed: the tracks of that drive, or a message and an empty list.
    void chooseDrive(const QString& device);
    // A click on the track at list position i (from 0).
    void clickTrack(int position);

    QStringList drives() const { return drives_; }
    QString currentDrive() const { return current_; }
    // One line a track: "Track 2    3:05", or "Track 1    (data)".
    QStringList trackRows() const;
    const QList<CdTrack>& tracks() const { return tracks_; }

    static QString trackRow(const CdTrack& track);
    // The entry a click on list position i queues.
    static QString entryText(int position);

Q_SIGNALS:
    void drivesChanged();
    // The drive whose tracks are shown, which is where a queued track is played from.
    void driveChosen(const QString& device);
    void tracksChanged();

private:
    // Reads the drive's tracks; false (and the user told) when there is no music on it.
    bool load(const QString& device);
    QString problemText(CdDisc::Status status, const QString& device) const;

    CdDrive& drive_;
    ProgramQueue& queue_;
    Prompter& prompter_;
    PlayCdHost& host_;
    QStringList drives_;
    QString current_;
    QList<CdTrack> tracks_;
    quint32 backColour_ = 0;
};
