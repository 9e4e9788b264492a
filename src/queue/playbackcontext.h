#pragma once

#include <QString>
#include <QTime>
#include <functional>

class bassplayer;
class Clock;
class DanceDatabase;
class NoticeFrame;
class PlaybackRecorder;
class ProgramQueue;
class Prompter;
class QueueEntryDances;
class SequencerHost;
struct Settings;

// Everything the playing of an evening works with, handed in once by the composition root. None
// of it is owned; all of it outlives the sequencer.
struct PlaybackContext {
    bassplayer& player;
    ProgramQueue& queue;
    QueueEntryDances& dances;
    DanceDatabase& database;
    Settings& settings;
    Clock& clock;
    Prompter& prompter;
    NoticeFrame& notice;
    SequencerHost& host;
    PlaybackRecorder& recorder;
    QString programFolder;
    // Whether a music file can be found under its path; MusicPaths::FileIsThere when empty.
    std::function<bool(const QString& path)> fileCheck = {};
    // The platform's long time text ("9:05:33 PM", or "21:05:33" where the locale has no AM/PM);
    // the locale's when empty.
    std::function<QString(const QTime& time)> longTimeText = {};
    // Told the database index of a dance that starts without a loudness measurement while even
    // loudness or skipping silence is on, so it can be measured for its next play.
    std::function<void(int index)> unmeasuredDanceStarted = {};

    bool fileIsThere(const QString& path) const;
    QString longTime(const QTime& time) const;
};
