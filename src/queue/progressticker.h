#pragma once

#include <QString>

class NowPlayingModel;
class PlayerControlsModel;
class SequencerTimer;
class TimeDisplayModel;
struct PlaybackContext;

// The progress bar and the elapsed and total displays, ten times a second (ProgressTick): the
// dance's place while it plays, and the countdowns of a pause, a delayed start and a teaser's
// hold-off. Also the bar's seeking, by click and by the arrow keys.
class ProgressTicker {
public:
    static constexpr double kCountdownStep = 0.09;
    static constexpr int kSeekStepSeconds = 15;

    ProgressTicker(PlaybackContext& context, PlayerControlsModel& controls, TimeDisplayModel& times,
                   NowPlayingModel& nowPlaying, SequencerTimer& pauseTimer,
                   const SequencerTimer& delayTimer, const SequencerTimer& holdOffTimer);

    void ProgressTick();

    // A click at x (0 to 3900 across the bar).
    void clickAt(int x);
    // Right (+1) or Left (-1): 15 seconds from the marker, while a dance plays or is paused.
    void step(int direction);

    // "3:20" for 200 seconds.
    static QString minutesSeconds(double seconds);
    // The displays' leading numbers are equal, as the display texts are compared.
    static bool sameNumber(const QString& a, const QString& b);

private:
    void tickHoldOff();
    void tickCountdown();
    void tickPlaying(double position, double duration);
    void setMarkerFraction(double numerator, double denominator);

    PlaybackContext& context_;
    PlayerControlsModel& controls_;
    TimeDisplayModel& times_;
    NowPlayingModel& nowPlaying_;
    SequencerTimer& pauseTimer_;
    const SequencerTimer& delayTimer_;
    const SequencerTimer& holdOffTimer_;
};
