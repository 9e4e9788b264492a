/*
 * Drives the evening's playback: Play, Stop, Pause, Next and Prev act on the Program queue, the
 * player and the control models, while clock-driven timers carry countdowns, delayed starts and
 * teasers. Each public operation and each timer callback runs through guarded, which counts
 * nesting depth and turns any exception into a message box. When the outermost call returns,
 * guarded runs the timer callbacks deferred in the meantime and emits stateChanged if state() has
 * moved. state() is computed from enabled timers, control flags, sequencingActive_ and the player;
 * only the last emitted value is stored.
 */
#include "queue/sequencer.h"

#include "audio/bassplayer.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/prompter.h"
#include "queue/playbackrecorder.h"
#include "queue/playedearliermodel.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/queueentrydances.h"
#include "queue/sequencerhost.h"

#include <chrono>
#include <exception>

using namespace std::chrono_literals;

const QString Sequencer::notAllowedFirstSuffix =
    QStringLiteral(" is not allowed as first entry in the queue");
const QString Sequencer::showMessageEnding = QStringLiteral("     .");

namespace {
// Next on a "SHOW:" entry seeks the dance under the show message to two marker steps short of
// the end of the bar: it ends at once, through the player's own end of dance, without a seek to
// the very end.
constexpr int kShowEndMarker = PlayerControlsModel::kMarkerMax - 2;
} // namespace

// Each timer's callback goes through timerFired with an operation name for failure messages. The
// pause, delay, teaser and teaser hold-off timers are marked deferred, so a firing during another
// operation is kept and run afterwards. The progress, end-check and paused ticks are simply
// dropped in that case.
Sequencer::Sequencer(PlaybackContext context, const PlayedEarlierModel& playedEarlier,
                     QObject* parent)
    : QObject(parent), context_(std::move(context)), playedEarlier_(playedEarlier),
      pauseBox_(controls_, context_.settings), tempoVolume_(context_, controls_, nowPlaying_),
      starter_(context_, nowPlaying_, controls_, tempoVolume_),
      progressTick_(context_.clock,
                    [this] {
                        timerFired("ProgressTick", progressTick_, false, [this] {
                            progress_.ProgressTick();
                            fadeTick();
                        });
                    }),
      endCheck_(context_.clock,
                [this] { timerFired("end check", endCheck_, false, [this] { endCheck(); }); }),
      pauseTimer_(
          context_.clock,
          [this] { timerFired("pause", pauseTimer_, true, [this] { pauseTimerFired(); }); }),
      pausedTick_(
          context_.clock,
          [this] { timerFired("paused tick", pausedTick_, false, [this] { pausedTick(); }); }),
      delayTimer_(context_.clock,
                  [this] { timerFired("delay", delayTimer_, true, [this] { delayFired(); }); }),
      teaserPlay_(
          context_.clock,
          [this] { timerFired("teaser", teaserPlay_, true, [this] { teaserPlayFired(); }); }),
      teaserHoldOff_(context_.clock,
                     [this] {
                         timerFired("teaser hold-off", teaserHoldOff_, true,
                                    [this] { teaserHoldOffFired(); });
                     }),
      progress_(context_, controls_, times_, nowPlaying_, pauseTimer_, delayTimer_, teaserHoldOff_),
      finish_(context_, controls_, times_),
      fades_(context_.player, context_.settings, context_.clock) {
    // The player is given a pointer to the controls here, and the destructor sets it back to null.
    context_.player.setControls(&controls_);
    progressTick_.setInterval(100ms);
    endCheck_.setInterval(1s);
    pausedTick_.setInterval(1s);
    // The pause length chosen in the box becomes the pause timer's interval and is passed on to
    // the host.
    connect(&pauseBox_, &PauseTimeBox::pauseChanged, this, [this](double seconds) {
        pauseTimer_.setIntervalSeconds(seconds);
        context_.host.pauseTimeChanged(seconds);
    });
    // Once the played list has been edited, the rule that a stop, announcements or show entry
    // cannot open the evening no longer applies.
    connect(&playedEarlier_, &PlayedEarlierModel::editTicked, this,
            [this] { firstEntryRuleLifted_ = true; });
    // No screen saver on the display while the Programmer corrects the played list.
    connect(&playedEarlier_, &PlayedEarlierModel::editingChanged, this,
            [this](bool editing) { context_.host.setDisplayIdleTimerHeld(editing); });
}

Sequencer::~Sequencer() {
    context_.player.setControls(nullptr);
}

// The checks run in a fixed order and the first match wins. For example, an enabled delay timer
// reports DelayedStart even while Stopped is shown, and a shown unpause means Paused unless
// Stopped is also shown.
Sequencer::State Sequencer::state() const {
    if (delayTimer_.enabled())
        return State::DelayedStart;
    if (teaserHoldOff_.enabled())
        return State::TeaserHoldOff;
    if (teaserPlay_.enabled())
        return State::TeaserSnippet;
    if (controls_.unPauseShown())
        return controls_.stoppedShown() ? State::Stopped : State::Paused;
    if (controls_.stoppedShown())
        return State::Stopped;
    // QueuingUp and Playing count only while sequencing is active, so a player started outside the
    // sequence reads as Idle.
    if (sequencingActive_ && nowPlaying_.queuingUp())
        return State::QueuingUp;
    const int playerState = context_.player.is_playing();
    if (sequencingActive_ &&
        (playerState == bassplayer::Playing || playerState == bassplayer::Paused))
        return State::Playing;
    return State::Idle;
}

// A snippet may use the player only when no timer that starts or resumes playback is running, the
// state is Idle or Stopped, and the player is not playing.
bool Sequencer::snippetAllowed() const {
    if (pauseTimer_.enabled() || delayTimer_.enabled() || teaserPlay_.enabled() ||
        teaserHoldOff_.enabled())
        return false;
    const State now = state();
    return (now == State::Idle || now == State::Stopped) &&
           context_.player.is_playing() != bassplayer::Playing;
}

// Runs body with depth_ raised. Nested guarded calls made from inside body only adjust the depth,
// so the deferred timers and the state signal are handled once, by the outermost call. Once
// terminated_ is set, nothing runs.
void Sequencer::guarded(const char* operation, const std::function<void()>& body) {
    if (terminated_)
        return;
    ++depth_;
    QString failure;
    try {
        // A throw ends the body where it happens; depth_ is still lowered below, so later calls
        // are not treated as nested.
        body();
    } catch (...) {
        failure = caughtFailure();
    }
    --depth_;
    // The operation ends here; the timers and the queue go on, and the user is told.
    if (!failure.isNull())
        showFailure(QString::fromLatin1(operation), failure);
    if (depth_ == 0) {
        runDeferredTimers();
        emitStateIfChanged();
    }
}

// Must be called inside a catch block. It rethrows the exception in flight to read a
// std::exception's message; any other thrown type gives a fixed text.
QString Sequencer::caughtFailure() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// A throw from the notice itself is swallowed, so reporting a failure cannot let an exception
// escape guarded.
void Sequencer::showFailure(const QString& what, const QString& reason) {
    try {
        context_.notice.smallMsgBoxOn(what + QStringLiteral(" failed: ") + reason, true);
    } catch (...) {
        // Nothing is left to tell the user with.
    }
}

// At depth zero the callback runs at once under guarded. Inside another operation, a non-deferred
// tick is dropped and a deferred one is queued once per timer, so a second firing of the same
// timer before the queue runs adds nothing.
void Sequencer::timerFired(const char* operation, const SequencerTimer& timer, bool deferred,
                           const std::function<void()>& body) {
    if (depth_ == 0) {
        guarded(operation, body);
        return;
    }
    if (!deferred)
        return;
    for (const DeferredTimer& waiting : deferred_) {
        if (waiting.timer == &timer)
            return;
    }
    deferred_.push_back({operation, &timer, body});
}

// Runs the queued callbacks in arrival order, skipping any whose timer has since been disabled,
// such as a pause countdown the operation itself stopped. The reentry flag stops a nested guarded
// call from starting a second loop; callbacks queued during the loop are picked up by this same
// loop.
void Sequencer::runDeferredTimers() {
    if (runningDeferred_)
        return;
    runningDeferred_ = true;
    while (!deferred_.empty() && !terminated_) {
        const DeferredTimer next = deferred_.front();
        deferred_.erase(deferred_.begin());
        if (next.timer->enabled())
            guarded(next.operation, next.body);
    }
    // When terminated_ ends the loop early, the remaining callbacks are discarded here.
    deferred_.clear();
    runningDeferred_ = false;
}

void Sequencer::emitStateIfChanged() {
    const State now = state();
    if (now == lastState_)
        return;
    lastState_ = now;
    Q_EMIT stateChanged();
}

// Enables the once-a-second end check and applies the settings of the open database.
void Sequencer::start() {
    endCheck_.setEnabled(true);
    databaseOpened();
    // The clock shows from the first moment, not only after the first second's check.
    finish_.UpdateFinishTime();
}

void Sequencer::databaseOpened() {
    pauseBox_.loadFromSettings();
    const Settings& s = context_.settings;
    // Chooses between the two info labels using the open database's showCountryWhilePlaying
    // setting.
    nowPlaying_.setInfoLabel(s.forOpenDatabase(s.showCountryWhilePlaying)
                                 ? NowPlayingModel::fromLabel
                                 : NowPlayingModel::byLabel);
}

// Blank text gives -1 without a lookup, and a FindDance result outside 0 to count-1 is also turned
// into -1, so callers only need to test for a negative value.
int Sequencer::findDance(const QString& text) const {
    if (text.trimmed().isEmpty())
        return -1;
    const int index = context_.database.FindDance(text);
    return index >= 0 && index < context_.database.count() ? index : -1;
}

// Entries that may not open the evening: the stop text, the announcements text, and anything
// starting with the show prefix.
bool Sequencer::startsAsStop(const QString& text) const {
    return text == QueueTexts::stop || text == QueueTexts::announcements ||
           text.startsWith(QueueTexts::showPrefix);
}

// The same text is a no-op and leaves both flags as they were; a new text clears the unrecorded
// flag. A show entry is displayed without its prefix and with showMessageEnding appended, and the
// pause box is set aside while it is up.
void Sequencer::setNowPlaying(const QString& text) {
    if (text == nowPlaying_.text())
        return;
    nowPlayingUnrecorded_ = false;
    QString shown = text;
    if (text.startsWith(QueueTexts::showPrefix)) {
        shown = text.mid(QueueTexts::showPrefix.size()) + showMessageEnding;
        nowPlaying_.setShowMessage(shown);
        pauseBox_.putAside();
    } else {
        pauseBox_.putBack();
    }
    nowPlaying_.setText(shown);
    // This only sets the flag; PlayCommand clears it before each start, and Prev uses it to drop a
    // special entry from the started list.
    if (shown == QueueTexts::teaser || shown.startsWith(QueueTexts::stop) ||
        shown.endsWith(showMessageEnding))
        nowPlayingSpecial_ = true;
}

// Clears both the pause and the stop on the controls and starts the player again; the paused tick
// gives way to the end check.
void Sequencer::resume() {
    controls_.setPauseButtonCaption(PlayerControlsModel::pauseCaption);
    context_.player.play();
    sequencingActive_ = true;
    controls_.setStoppedShown(false);
    endCheck_.setEnabled(true);
    pausedTick_.setEnabled(false);
}

// focusHeld_ counts callers that asked for focus not to be returned; while any of them is active,
// nested calls leave the search box alone.
void Sequencer::returnFocus() {
    if (focusHeld_ == 0)
        context_.host.focusSearchBox();
}

// With returnFocus false, focusHeld_ stays raised for the whole call, so nothing inside it moves
// the focus. Nothing is played when the first queue row is blank and Now Playing is empty.
void Sequencer::Play(bool returnFocus) {
    if (!returnFocus)
        ++focusHeld_;
    guarded("Play", [&] {
        context_.host.RefreshDanceHallDisplay();
        if (!context_.queue.row(0).isBlank() || !nowPlaying_.text().isEmpty())
            PlayCommand(returnFocus);
    });
    if (!returnFocus)
        --focusHeld_;
}

void Sequencer::PlayCommand(bool returnFocus) {
    guarded("Play", [&] {
        fades_.cancel();
        ProgramQueue& queue = context_.queue;
        SequencerHost& host = context_.host;
        nowPlayingSpecial_ = false;
        // Play during the countdown starts the queued-up entry now. It is recorded below, once
        // it has really started: a special entry or a refused start never reaches the log.
        if (pauseTimer_.enabled() && findDance(nowPlaying_.text()) >= 0)
            noteStarted(nowPlaying_.text());

        const QString& first = queue.row(0).text;
        // While either of the played list's first two rows is blank, a stop-like entry at the head
        // of the queue is refused with a prompt, unless an edit has lifted the rule.
        if (!firstEntryRuleLifted_ && (playedEarlier_.rowBlank(0) || playedEarlier_.rowBlank(1)) &&
            startsAsStop(first)) {
            context_.prompter.inform(first + notAllowedFirstSuffix);
            return;
        }
        if (controls_.unPauseShown())
            resume();
        const QString text = nowPlaying_.text();
        // A stop or announcements entry already in Now Playing is not played: Next moves the queue
        // on instead, and the profile is refreshed before returning.
        if (text == QueueTexts::stop || text == QueueTexts::announcements) {
            Next();
            if (host.displayShown())
                host.RefreshDanceHallDisplay();
            host.ShowProgramProfile();
            return;
        }
        clearStoppedAndShowMessage();
        pauseTimer_.setEnabled(false);
        cancelTeaser();
        // The journal header is written only while the started list is empty and no run is being
        // rebuilt.
        if (!host.restoringRun() && started_.isEmpty())
            context_.recorder.AppendJournalHeader();
        nowPlaying_.setInfoLine(NowPlayingModel::queuingDanceInfo);

        if (!text.isEmpty()) {
            const int index = findDance(text);
            // A CD track is recognised by its prefix and started with index -1; it has no tab
            // stops to follow.
            const bool cdTrack = text.startsWith(DanceStarter::cdTrackPrefix.trimmed());
            if (cdTrack || index >= 0) {
                const int startsBefore = starts_;
                DanceStarter::Outcome outcome = DanceStarter::Outcome::Started;
                // A throw from the start is reported without ending the operation, so the rest of
                // Play still runs with outcome left as Started.
                try {
                    outcome = startDance(cdTrack ? -1 : index);
                } catch (...) {
                    reportStartFailure(text, caughtFailure());
                }
                if (outcome == DanceStarter::Outcome::Terminated)
                    return;
                // A rise in starts_ shows the starter really began playback; only then is an entry
                // that Stop left unrecorded written to the log.
                if (starts_ > startsBefore && nowPlayingUnrecorded_)
                    recordStart(text, true);
                if (!cdTrack)
                    host.followTabStops(index);
            }
        } else {
            StartNextEntry();
            if (terminated_)
                return;
        }
        sequencingActive_ = true;
        progressTick_.setEnabled(true);
        if (host.displayShown())
            host.RefreshDanceHallDisplay();
        host.ShowProgramProfile();
        if (returnFocus)
            this->returnFocus();
        pauseTimer_.setIntervalSeconds(controls_.pauseSeconds());
        // When the first row holds the entry just started and the times still show the pause text,
        // the queue is moved up from row 0.
        if (queue.row(0).text == nowPlaying_.text() && times_.totalText() == controls_.pauseText())
            queue.move_up_queue(0);
    });
}

// A fade may come first: when fadeFirst takes the call, Stop returns without running StopCommand
// now.
void Sequencer::Stop(bool returnFocus) {
    if (!returnFocus)
        ++focusHeld_;
    guarded("Stop", [&] {
        if (fadeFirst(DanceFades::Purpose::Stop, returnFocus))
            return;
        StopCommand();
        if (returnFocus)
            this->returnFocus();
    });
    if (!returnFocus)
        --focusHeld_;
}

void Sequencer::StopCommand() {
    guarded("Stop", [&] {
        // Resuming first means a paused player is stopped from a playing state. Nothing more
        // happens unless the evening is sequencing or a teaser is running.
        if (controls_.unPauseShown())
            resume();
        const bool teaserRunning = teaserPlay_.enabled() || teaserHoldOff_.enabled();
        if (controls_.unPauseShown() || !(sequencingActive_ || teaserRunning))
            return;
        bassplayer& player = context_.player;
        // A stop entry in Now Playing gives way to the text of the second queue row.
        if (nowPlaying_.text() == QueueTexts::stop)
            setNowPlaying(context_.queue.row(1).text);
        pauseTimer_.setEnabled(false);
        // An entry stopped in its countdown joins the started list, so that Prev finds it, but
        // it is recorded only when Play really starts it.
        if (player.is_playing() != bassplayer::Playing && nowPlaying_.queuingUp()) {
            noteStarted(nowPlaying_.text());
            nowPlayingUnrecorded_ = true;
            returnFocus();
        }
        cancelTeaserAndDelay();
        controls_.setPlayEnabled(true);
        sequencingActive_ = false;
        // stopdance is told whether Now Playing was still queuing up.
        player.stopdance(nowPlaying_.queuingUp());
        if (!teaserPlay_.enabled() && !teaserHoldOff_.enabled())
            controls_.setStoppedShown(true);
        controls_.setPauseButtonCaption(PlayerControlsModel::unPauseCaption);
    });
}

// Pause toggles: a paused player resumes, a stopped one plays again without PlayCommand, and a
// playing one pauses, with the paused tick replacing the end check. Pause is ignored during the
// teaser hold-off.
void Sequencer::Pause() {
    guarded("Pause", [&] {
        if (teaserHoldOff_.enabled())
            return;
        // Pause takes over from a fade: the dance pauses at its full level, and Next or Stop
        // no longer follows.
        fades_.cancel();
        bassplayer& player = context_.player;
        if (controls_.unPauseShown()) {
            resume();
        } else if (controls_.stoppedShown()) {
            controls_.setStoppedShown(false);
            player.play();
            endCheck_.setEnabled(true);
            pausedTick_.setEnabled(false);
            sequencingActive_ = true;
        } else if (player.is_playing() == bassplayer::Playing) {
            controls_.setPauseButtonCaption(PlayerControlsModel::unPauseCaption);
            player.pause(true);
            endCheck_.setEnabled(false);
            pausedTick_.setEnabled(true);
        }
        returnFocus();
    });
}

void Sequencer::Next() {
    guarded("Next", [&] {
        if (fadeFirst(DanceFades::Purpose::Next, true))
            return;
        ProgramQueue& queue = context_.queue;
        SequencerHost& host = context_.host;
        host.RefreshDanceHallDisplay();
        // While a show message is up the display shows it instead of Now Playing: Next then
        // carries on as Play does.
        if (!nowPlaying_.showMessage().trimmed().isEmpty()) {
            Play();
            host.RefreshDanceHallDisplay();
            return;
        }
        if (controls_.unPauseShown())
            resume();
        // A show entry at the head is ended early rather than skipped: the player seeks to
        // kShowEndMarker out of kMarkerMax, and a stopped evening is restarted so it plays out
        // from there.
        if (queue.row(0).text.startsWith(QueueTexts::showPrefix)) {
            context_.player.dance_positionfine(double(kShowEndMarker) /
                                               PlayerControlsModel::kMarkerMax);
            if (controls_.stoppedShown())
                Play();
            return;
        }
        if (!queue.isEmpty()) {
            cancelTeaserAndDelay();
            const QString first = queue.row(0).text;
            const bool more = !queue.row(1).isBlank();
            // A stop-like head with more entries behind it is removed, and the next entry is
            // started and then stopped at once. With nothing behind it, the stop is removed and
            // Now Playing is cleared.
            if (startsAsStop(first) && more) {
                queue.move_up_queue(0);
                setNowPlaying(QString());
                Play();
                StopCommand();
            } else if (startsAsStop(first)) {
                queue.move_up_queue(0);
                setNowPlaying(QString());
                nowPlaying_.setInfoLine(QString());
                StopCommand();
            } else if (first == QueueTexts::teaser && !more) {
                // A teaser with nothing to tease waits for a dance behind it.
            } else {
                setNowPlaying(QString());
                Play();
            }
        }
        returnFocus();
        host.checkDisplayNotHidden();
    });
}

void Sequencer::Prev() {
    guarded("Prev", [&] {
        fades_.cancel();
        bassplayer& player = context_.player;
        if (controls_.unPauseShown())
            resume();
        cancelTeaserAndDelay();
        if (started_.isEmpty()) {
            returnFocus();
            return;
        }
        bool dropLast = nowPlayingSpecial_;
        // With one started entry, that entry goes back to the head unless Now Playing already
        // shows it or the head holds Now Playing's text.
        if (started_.size() == 1) {
            // Restarting the only dance must not also queue it a second time.
            const QString& only = started_.first();
            if (nowPlaying_.text() != context_.queue.row(0).text && nowPlaying_.text() != only)
                putInFirstRow(only);
        } else {
            // With more than one, the player stops. If it was already stopped, the last started
            // entry goes back to the head; otherwise the entry now playing does and is then
            // dropped from the started list.
            const int playerState = player.is_playing();
            const bool wasStopped =
                playerState != bassplayer::Playing && playerState != bassplayer::Paused;
            player.stopdance(false);
            putInFirstRow(wasStopped ? started_.last() : nowPlaying_.text());
            dropLast = dropLast || !wasStopped;
        }
        if (dropLast)
            started_.removeLast();
        // Example: with A and B started and B playing, B returns to row 0 and is dropped, then A
        // is set and played again.
        setNowPlaying(started_.isEmpty() ? QString() : started_.last());
        Play();
    });
}

void Sequencer::clearStoppedAndShowMessage() {
    controls_.setStoppedShown(false);
    nowPlaying_.setShowMessage(QString());
}

void Sequencer::cancelTeaser() {
    teaserPlay_.setEnabled(false);
    teaserHoldOff_.setEnabled(false);
    controls_.setTeaserShown(false);
}

// Also re-enables Pause, which a delayed start disables.
void Sequencer::cancelTeaserAndDelay() {
    cancelTeaser();
    delayTimer_.setEnabled(false);
    clearStoppedAndShowMessage();
    controls_.setPauseEnabled(true);
}

// Special texts get the special-entry colour; any other text gets the dance's colour.
void Sequencer::putInFirstRow(const QString& text) {
    QueueEntryDances& dances = context_.dances;
    const quint32 colour = QueueTexts::isSpecialEntry(text) ? dances.specialEntryColour()
                                                            : dances.danceColour(text, 0);
    context_.queue.InsertQueueEntry(0, QueueEntry{text, colour});
}

// A running teaser is cancelled and its dance started, so the stop below halts that dance. The
// delay timer then restarts with the pause length, and both times show the pause text until
// delayFired plays.
void Sequencer::PlayAfterDelay() {
    guarded("Play after delay", [&] {
        fades_.cancel();
        clearStoppedAndShowMessage();
        if (teaserPlay_.enabled() || teaserHoldOff_.enabled()) {
            cancelTeaser();
            Play();
        }
        StopCommand();
        // Disabled after the stop, which enables both: the delayed start owns them until it ends.
        controls_.setPlayEnabled(false);
        controls_.setPauseEnabled(false);
        controls_.setClockFaceGreen(true);
        delayTimer_.setEnabled(false);
        delayTimer_.setIntervalSeconds(controls_.pauseSeconds());
        delayTimer_.setEnabled(true);
        progressTick_.setEnabled(true);
        times_.setElapsedText(controls_.pauseText());
        times_.setTotalText(controls_.pauseText());
        returnFocus();
    });
}

// Gives the buttons back and plays. It runs as a deferred timer, so during an active operation it
// waits for that operation to finish.
void Sequencer::delayFired() {
    controls_.setPauseEnabled(true);
    controls_.setPlayEnabled(true);
    delayTimer_.setEnabled(false);
    Play();
}

// When the teaser snippet's time is up, playback stops and the hold-off countdown starts, with its
// length shown in both time fields. The Pause caption is restored after StopCommand set it to
// unpause.
void Sequencer::teaserPlayFired() {
    StopCommand();
    teaserPlay_.setEnabled(false);
    teaserHoldOff_.setIntervalSeconds(context_.settings.teaserHoldoffSeconds);
    teaserHoldOff_.setEnabled(true);
    progressTick_.setEnabled(true);
    controls_.setPauseButtonCaption(PlayerControlsModel::pauseCaption);
    const QString holdOff = QString::number(context_.settings.teaserHoldoffSeconds);
    times_.setElapsedText(holdOff);
    times_.setTotalText(holdOff);
}

// After the hold-off, the queued entry is played without moving the focus, and the teaser
// indicator goes out.
void Sequencer::teaserHoldOffFired() {
    PlayCommand(false);
    teaserHoldOff_.setEnabled(false);
    controls_.setTeaserShown(false);
}

// Only a text naming a database dance is accepted; anything else is ignored.
void Sequencer::dropOnNowPlaying(const QString& text) {
    guarded("drop on Now Playing", [&] {
        const int index = findDance(text);
        if (index < 0)
            return;
        fades_.cancel();
        clearStoppedAndShowMessage();
        StopCommand();
        setNowPlaying(text);
        // The drop records the dance itself, once Play has really started it: Play may refuse
        // (a stop at the head of the queue before anything was played) or the file may fail.
        nowPlayingUnrecorded_ = false;
        const int startsBefore = starts_;
        Play();
        if (terminated_)
            return;
        if (starts_ > startsBefore) {
            // The log gets the database's display name for the dance, not the dropped text.
            const QString& name = context_.database[index].displayName;
            noteStarted(name);
            recordStart(name, true);
        }
        progressTick_.setEnabled(true);
        returnFocus();
    });
}

// Shows the dance information while pressed and hides it on release; SelectorSnippet::end uses the
// release to close any information left up.
void Sequencer::pressOnNowPlaying(bool down) {
    guarded("dance information", [&] {
        if (down)
            context_.host.showDanceInfo(nowPlaying_.text());
        else
            context_.host.hideDanceInfo();
    });
}

// A change of the playlist editor's row hides the starter's notice.
void Sequencer::playlistEditorRowChanged() {
    starter_.setNoticeShown(false);
}
