/*
 * Updates the progress bar and the elapsed and total displays from the player on each tick, in one
 * of three modes. The hold-off countdown runs while that timer is enabled. The pause or
 * delayed-start countdown runs when the position is before the start or at the end, or while the
 * delay timer runs. Otherwise the displays show the dance's place. The countdown value lives in
 * times_ and drops by kCountdownStep each tick. It is re-seeded from the displayed text whenever
 * elapsed and total show the same leading number. Click and arrow-key seeking map the marker's
 * 0..kMarkerMax range onto the dance's duration.
 */
#include "queue/progressticker.h"

#include "audio/bassplayer.h"
#include "queue/nowplayingmodel.h"
#include "queue/pausetimebox.h"
#include "queue/playbackcontext.h"
#include "queue/playercontrolsmodel.h"
#include "queue/programqueue.h"
#include "queue/sequencerhost.h"
#include "queue/sequencertimer.h"
#include "queue/timedisplaymodel.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole seconds as the displays show them during a countdown: never below 0.
QString wholeSeconds(double countdown) {
    // Rounds down, so 2.95 shows "2"; a countdown at or below 0 shows "0".
    return QString::number(countdown > 0 ? static_cast<long long>(std::floor(countdown)) : 0);
}

} // namespace

ProgressTicker::ProgressTicker(PlaybackContext& context, PlayerControlsModel& controls,
                               TimeDisplayModel& times, NowPlayingModel& nowPlaying,
                               SequencerTimer& pauseTimer, const SequencerTimer& delayTimer,
                               const SequencerTimer& holdOffTimer)
    : context_(context), controls_(controls), times_(times), nowPlaying_(nowPlaying),
      pauseTimer_(pauseTimer), delayTimer_(delayTimer), holdOffTimer_(holdOffTimer) {}

QString ProgressTicker::minutesSeconds(double seconds) {
    // Truncates to whole seconds and pads the seconds: 65.9 gives "1:05", and a negative value
    // gives "0:00".
    const long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

void ProgressTicker::ProgressTick() {
    // A failing tick leaves the displays as they were; the next one tries again.
    try {
        // Both values are rounded to whole seconds, so the end of a dance can be caught by
        // position == duration.
        const double duration = std::nearbyint(context_.player.dance_duration());
        const double position = std::nearbyint(context_.player.dance_position());
        if (holdOffTimer_.enabled())
            tickHoldOff();
        else if (position < 0 || position == duration || delayTimer_.enabled())
            tickCountdown();
        else
            tickPlaying(position, duration);
        // The host's progress display is mirrored only while the unpause control is hidden.
        if (!controls_.unPauseShown() && context_.host.displayShown())
            context_.host.showDisplayProgress(controls_.ProgressMarker());
    } catch (...) {
    }
}

void ProgressTicker::tickHoldOff() {
    // Equal leading numbers mean the hold-off has just been set up, so the countdown restarts from
    // the displayed number.
    if (sameNumber(times_.elapsedText(), times_.totalText()))
        times_.setCountdown(PauseTimeBox::leadingValue(times_.elapsedText()));
    // At 0.09 per tick a countdown seeded at 5 reads 4.91 and shows "4" on its first tick.
    times_.setCountdown(times_.countdown() - kCountdownStep);
    times_.setElapsedText(wholeSeconds(times_.countdown()));
    setMarkerFraction(times_.countdown(), PauseTimeBox::leadingValue(times_.totalText()));
}

bool ProgressTicker::sameNumber(const QString& a, const QString& b) {
    return PauseTimeBox::leadingValue(a) == PauseTimeBox::leadingValue(b);
}

void ProgressTicker::tickCountdown() {
    const QString& pauseText = controls_.pauseText();
    // The displays hold the same number when a countdown is set up, and at the end of a dance
    // ("3:19" and "3:20" both read 3); a display still showing minutes and seconds means the
    // dance has just ended too (as after "3:59" of "4:00").
    if (sameNumber(times_.elapsedText(), times_.totalText()) ||
        times_.elapsedText().contains(QLatin1Char(':'))) {
        times_.setElapsedText(pauseText);
        if (delayTimer_.enabled()) {
            controls_.setClockFaceGreen(true);
            controls_.setStoppedShown(false);
            nowPlaying_.setShowMessage(QString());
        }
        times_.setCountdown(PauseTimeBox::leadingValue(times_.elapsedText()));
    }
    times_.setTotalText(pauseText);
    times_.setCountdown(times_.countdown() - kCountdownStep);
    times_.setElapsedText(wholeSeconds(times_.countdown()));
    // With nothing queued the pause timer waits for the countdown, so a dance queued during it
    // starts when it ends, and one queued later after a second.
    const double left = PauseTimeBox::leadingValue(times_.elapsedText());
    // Only while something is left: a countdown that reached 0 leaves the pause timer's interval
    // alone.
    if (context_.queue.isEmpty() && left > 0)
        pauseTimer_.setIntervalSeconds(left);
    setMarkerFraction(times_.countdown(), PauseTimeBox::leadingValue(times_.totalText()));
}

void ProgressTicker::tickPlaying(double position, double duration) {
    times_.setElapsedText(minutesSeconds(position));
    times_.setTotalText(minutesSeconds(duration));
    // Both sides get +1 so the marker is already past 0 at position 0; 199 of 200 seconds gives
    // 200/201 of kMarkerMax.
    setMarkerFraction(position + 1, duration + 1);
}

void ProgressTicker::setMarkerFraction(double numerator, double denominator) {
    const double marker = PlayerControlsModel::kMarkerMax * numerator / denominator;
    // A zero denominator, as with a total display reading 0, gives infinity or NaN, and then the
    // marker keeps its place.
    if (!std::isfinite(marker))
        return;
    controls_.setProgressMarker(static_cast<int>(
        std::clamp(std::floor(marker), 0.0, double(PlayerControlsModel::kMarkerMax))));
}

void ProgressTicker::clickAt(int x) {
    x = std::clamp(x, 0, PlayerControlsModel::kMarkerMax);
    context_.player.dance_positionfine(double(x) / PlayerControlsModel::kMarkerMax);
    context_.host.focusSearchBox();
}

void ProgressTicker::step(int direction) {
    // Seeking works only while a dance plays or the unpause control shows.
    if (context_.player.is_playing() != bassplayer::Playing && !controls_.unPauseShown())
        return;
    const double duration = context_.player.dance_duration();
    // Written as a negation so a NaN duration also returns here.
    if (!(duration > 0))
        return;
    const double atMarker =
        double(controls_.ProgressMarker()) / PlayerControlsModel::kMarkerMax * duration;
    double target = atMarker + direction * kSeekStepSeconds;
    // A step forward past the end is ignored, while a step back is clamped to 0: a marker at 10
    // seconds with Left seeks to 0.
    if (direction > 0 && target >= duration)
        return;
    target = std::max(0.0, target);
    clickAt(static_cast<int>(PlayerControlsModel::kMarkerMax * target / duration));
}
