/*
 * Estimates when the program and each queued row will end, and shows the current time.
 * remainingSeconds sums the queue rows and the overflow, each dance at its starting speed plus the
 * pause, and adds the rest of the loaded dance at the tempo slider. UpdateFinishTime adds that to
 * the clock and shows both times. rowEndTooltip sums rows up to one row, rounding at each step.
 * danceSeconds writes 1.0 back into a dance stored with speed factor 0.
 */
#include "queue/finishtimeestimator.h"

#include "audio/bassplayer.h"
#include "audio/playerrules.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/loudnesssettings.h"
#include "core/settings.h"
#include "queue/clocktexts.h"
#include "queue/dancestarter.h"
#include "queue/playbackcontext.h"
#include "queue/playercontrolsmodel.h"
#include "queue/programqueue.h"
#include "queue/sequencerhost.h"
#include "queue/tempovolumecontrols.h"
#include "queue/timedisplaymodel.h"

#include <cmath>

const QString FinishTimeEstimator::rowTipPrefix = QStringLiteral(" Dance ends at: ");

namespace {

// How many times faster than written the player plays a speed factor: the player's own rule,
// so that the estimates end when the music does.
double playbackRate(double factor) {
    return PlayerRules::playbackSpeed(PlayerRules::tempoPercent(factor));
}

} // namespace

FinishTimeEstimator::FinishTimeEstimator(PlaybackContext& context,
                                         const PlayerControlsModel& controls,
                                         TimeDisplayModel& times)
    : context_(context), controls_(controls), times_(times) {}

double FinishTimeEstimator::danceSeconds(const QString& text) const {
    DanceDatabase& db = context_.database;
    const int index = db.FindDance(text);
    // A text that names no dance counts as 0 seconds.
    if (index < 0 || index >= db.count())
        return 0;
    DanceRecord& dance = db[index];
    if (dance.speedFactor == 0)
        dance.speedFactor = 1.0;
    // A dance without a duration, or with a non-finite factor, adds nothing.
    if (dance.durationSeconds == 0 || !std::isfinite(dance.speedFactor))
        return 0;
    // At the speed the dance will start with, corrections included, and without the silence
    // at its ends when that is skipped.
    const double seconds = LoudnessSettings::storedIn(context_.settings).playedSeconds(dance);
    return seconds / playbackRate(DanceStarter::startingSpeed(dance.speedFactor));
}

double FinishTimeEstimator::queueEntrySeconds(const QString& text) const {
    // Any text starting with "CD", in any case, counts as a CD track of kCdTrackSeconds and is
    // never looked up.
    if (text.left(2).compare(QLatin1String("CD"), Qt::CaseInsensitive) == 0)
        return kCdTrackSeconds;
    return danceSeconds(text);
}

double FinishTimeEstimator::restOfLoadedDance() const {
    const bassplayer& player = context_.player;
    const double duration = player.dance_duration();
    const double position = player.dance_position();
    // No loaded dance, or an unreadable position, adds nothing.
    if (duration < 0 || position < 0)
        return 0;
    // The dance loaded plays at the tempo slider, whatever its stored speed.
    return (duration - position) /
           playbackRate(TempoVolumeControls::tempoFactor(controls_.tempoSlider()));
}

double FinishTimeEstimator::remainingSeconds() const {
    const ProgramQueue& queue = context_.queue;
    const double pause = controls_.pauseSeconds();
    double total = 0;
    // Blank rows are skipped without stopping the count. Special entries add nothing here, not
    // even a pause.
    for (int r = 0; r < ProgramQueue::kRows; ++r) {
        const QString& text = queue.row(r).text;
        if (text.trimmed().isEmpty() || QueueTexts::isSpecialEntry(text))
            continue;
        total += queueEntrySeconds(text) + pause;
    }
    // Overflow entries count like rows (a CD track too), up to the first empty one.
    for (const QueueEntry& entry : queue.overflow()) {
        // The overflow, unlike the rows, stops at its first blank entry.
        if (entry.isBlank())
            break;
        if (QueueTexts::isSpecialEntry(entry.text))
            continue;
        total += queueEntrySeconds(entry.text) + pause;
    }
    // Each counted entry carries a pause after it, the last one included.
    return total + restOfLoadedDance();
}

void FinishTimeEstimator::UpdateFinishTime() {
    const QDateTime now = context_.clock.now();
    const ClockTexts current = ClockTexts::from(context_.longTime(now.time()), now.time());
    times_.setCurrentTime(current.time, current.amPm);
    context_.host.showDisplayClock(current.display);

    // The finish is updated only while something is pending: paused, a non-empty queue, or
    // playing. Otherwise the last finish shown stays.
    const bool running = controls_.unPauseShown() || !context_.queue.isEmpty() ||
                         context_.player.is_playing() == bassplayer::Playing;
    if (!running)
        return;
    const double seconds = remainingSeconds();
    if (!std::isfinite(seconds))
        return;
    // Only the time of day is kept, so a finish past midnight shows as the clock time it reaches.
    const QTime finish = now.addSecs(static_cast<qint64>(std::llround(seconds))).time();
    const QString text = context_.longTime(finish);
    // Texts shorter than 7 characters leave the shown finish unchanged.
    if (text.size() < 7)
        return;
    const ClockTexts shown = ClockTexts::from(text, finish);
    times_.setProgramFinish(shown.time, shown.amPm);
}

QString FinishTimeEstimator::rowEndTooltip(int row) const {
    const ProgramQueue& queue = context_.queue;
    if (row < 0 || row >= ProgramQueue::kRows || queue.row(row).isBlank())
        return QString();
    const Settings& settings = context_.settings;
    const double pause = controls_.pauseSeconds();
    double ahead = 0;
    for (int r = 0; r <= row; ++r) {
        const QString& text = queue.row(r).text;
        if (text.trimmed().isEmpty())
            continue;
        // Here only texts starting with the trimmed prefix count as CD tracks, matched
        // case-sensitively, unlike queueEntrySeconds.
        if (text.startsWith(DanceStarter::cdTrackPrefix.trimmed())) {
            // Rounding after each addition keeps ahead in whole seconds: 0 + 182.6 gives 183, and
            // then a pause of 5.4 gives 188.
            ahead = std::nearbyint(ahead + kCdTrackSeconds);
            ahead = std::nearbyint(ahead + pause);
        } else if (text == QueueTexts::teaser) {
            ahead = std::nearbyint(ahead + settings.teaserPlaySeconds);
            ahead = std::nearbyint(ahead + settings.teaserHoldoffSeconds);
        } else if (!QueueTexts::isSpecialEntry(text)) {
            ahead = std::nearbyint(ahead + danceSeconds(text));
            ahead = std::nearbyint(ahead + pause);
        }
    }
    // The loaded dance's rest comes first, so every row's end is measured from now.
    const double loaded = restOfLoadedDance();
    const QDateTime ends =
        context_.clock.now().addSecs(static_cast<qint64>(std::llround(loaded + ahead)));
    return rowTipPrefix + context_.longTime(ends.time()) + QLatin1Char(' ');
}
