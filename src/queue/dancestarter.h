#pragma once

#include <QString>

class NowPlayingModel;
class PlayerControlsModel;
class TempoVolumeControls;
struct DanceRecord;
struct PlaybackContext;

// Opens and starts one dance through the player (StartDance): the checks of its file and its
// stored duration, the device test and the questions after a device failure, and the volume,
// tempo and dates the dance starts with.
class DanceStarter {
public:
    enum class Outcome {
        Started,    // the player was told to play (the file may still have failed to open)
        Missing,    // the file is not there; the user was told
        Terminated, // the user chose to end the program after a device failure
    };

    static const QString cdTrackPrefix; // "cd track "

    DanceStarter(PlaybackContext& context, NowPlayingModel& nowPlaying,
                 PlayerControlsModel& controls, TempoVolumeControls& tempoVolume);

    // index -1 starts the CD track named in Now Playing.
    Outcome StartDance(int index);

    // Set when the dance just started failed to open although other files open; the sequence
    // then does not move on by itself.
    bool haltedAfterProblem() const { return halted_; }
    // The Notice frame was filled by the sequencer's own rules.
    bool noticeShown() const { return noticeShown_; }
    void setNoticeShown(bool shown) { noticeShown_ = shown; }

    // Tries the dances at database indexes 1 to 10 whose files exist; true at the first one that
    // the player opens with a duration.
    bool deviceTest();

    QString danceInfoLine(const DanceRecord& dance) const;

    // The speed factor a dance starts with for a stored one: 0 (or nonsense) and anything at or
    // below 0.8 play at 1.0, anything above 1.2 at 1.2.
    static double startingSpeed(double storedFactor);

    static QString missingFileMessage(const QString& path);
    static QString invalidDurationNotice(const QString& path);
    static const QString terminateQuestion;
    static const QString cannotWriteProblemReport;
    static const QString unknownProblemPrefix;
    static QString cantPlayQuestion();
    static const QString speedTooSlowNotice;
    // The Notice frame's words for a CD track that did not open.
    static QString cdTrackNotOpenedNotice(const QString& entry);

private:
    Outcome startCdTrack();
    // Steps from the bad-duration notice on; false when the program is to end.
    bool reportInvalidDuration(const QString& path, const DanceRecord& dance);
    bool handleUnopenableFile(const QString& path);
    void applyVolume(DanceRecord& dance);
    // The gain to the target loudness and the silence skipped, when those are on.
    void applyLevelling(int index, const QString& path);
    void applyTempo(DanceRecord& dance, bool sameFile);
    void showDates(const DanceRecord& dance);

    PlaybackContext& context_;
    NowPlayingModel& nowPlaying_;
    PlayerControlsModel& controls_;
    TempoVolumeControls& tempoVolume_;
    bool halted_ = false;
    bool noticeShown_ = false;
};
