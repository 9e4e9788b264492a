#pragma once

#include <QString>

class PlayerControlsModel;
class TimeDisplayModel;
struct PlaybackContext;

// The clock beside the player and the estimate of when the evening ends (UpdateFinishTime), and
// the "Dance ends at:" time of each queue row.
class FinishTimeEstimator {
public:
    static constexpr double kCdTrackSeconds = 180;
    static const QString rowTipPrefix; // " Dance ends at: "

    FinishTimeEstimator(PlaybackContext& context, const PlayerControlsModel& controls,
                        TimeDisplayModel& times);

    void UpdateFinishTime();
    // Seconds until the queue has been played: every dance queued with its pause, and the rest
    // of the dance now loaded.
    double remainingSeconds() const;
    // The tooltip of a queue row; empty for an empty row.
    QString rowEndTooltip(int row) const;

private:
    // A dance's playing time at its stored speed; a stored speed of 0 is put right as 1.0.
    double danceSeconds(const QString& text) const;
    double queueEntrySeconds(const QString& text) const;
    double restOfLoadedDance() const;

    PlaybackContext& context_;
    const PlayerControlsModel& controls_;
    TimeDisplayModel& times_;
};
