#pragma once

#include "queue/dancefades.h"
#include "queue/dancestarter.h"
#include "queue/finishtimeestimator.h"
#include "queue/nowplayingmodel.h"
#include "queue/pausetimebox.h"
#include "queue/playbackcontext.h"
#include "queue/playercontrolsmodel.h"
#include "queue/progressticker.h"
#include "queue/sequencertimer.h"
#include "queue/tempovolumecontrols.h"
#include "queue/timedisplaymodel.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class PlayedEarlierModel;

// Plays the evening from the Program queue: starts the first entry, notices the end of each
// dance, waits the pause and starts the next, honours teasers, teaching stops, announcements and
// show messages, and carries out the Programmer's commands. It records what counts as played.
//
// The state lives where the Programmer sees it (the Now Playing line, the Pause button's caption,
// the "Stopped" and "Teaser in Progress" indicators, the timers); state() sums it up as one of the
// states of an evening. Every command and every timer runs on the user-interface thread, one at
// a time, and none of them lets an error escape.
class Sequencer : public QObject {
    Q_OBJECT
public:
    enum class State {
        Idle,          // nothing started, or the last dance has ended with nothing queued
        Playing,       // a dance plays under "Now Playing:"
        QueuingUp,     // the pause between dances: the next entry waits under "Queuing up:"
        Paused,        // Pause pressed while playing; "Un- Pause" continues
        Stopped,       // after Stop, a stop entry or a failed start; Play starts afresh
        TeaserSnippet, // a teaser snippet plays
        TeaserHoldOff, // the wait between snippet and the whole dance
        DelayedStart,  // "Play after delay" counts down
    };

    static const QString notAllowedFirstSuffix;
    static const QString problemMessage;
    static const QString skippedLogFileName;
    static const QString skippedLogMarker;
    static const QString showMessageEnding; // five spaces and a period

    Sequencer(PlaybackContext context, const PlayedEarlierModel& playedEarlier,
              QObject* parent = nullptr);
    ~Sequencer() override;

    NowPlayingModel& nowPlaying() { return nowPlaying_; }
    PlayerControlsModel& controls() { return controls_; }
    TimeDisplayModel& times() { return times_; }
    TempoVolumeControls& tempoVolume() { return tempoVolume_; }
    PauseTimeBox& pauseBox() { return pauseBox_; }
    ProgressTicker& progress() { return progress_; }
    FinishTimeEstimator& finishTime() { return finish_; }
    // Told the database index of each dance that starts without a loudness measurement while
    // even loudness or skipping silence is on.
    void setUnmeasuredDanceListener(std::function<void(int index)> listener) {
        context_.unmeasuredDanceStarted = std::move(listener);
    }

    State state() const;
    bool SequencingActive() const { return sequencingActive_; }
    const QStringList& StartedList() const { return started_; }
    bool haltedAfterProblem() const { return starter_.haltedAfterProblem(); }
    // Whether the Selector may play a snippet now: only while nothing plays and nothing is about
    // to start by itself (the pause before a queued-up entry, a delayed start, a teaser), since
    // the snippet's release stops the player and reloads the dance that was there before.
    bool snippetAllowed() const;

    // --- start-up and database ---
    // The end check runs from start-up on.
    void start();
    // A database was opened: its pause between dances and its "From:"/"By:" choice.
    void databaseOpened();

    // --- commands ---
    // Play from the main window (returnFocus) or from another window or Part; without
    // returnFocus nothing the command does moves the keyboard focus (the display's own keys).
    void Play(bool returnFocus = true);
    void PlayCommand(bool returnFocus = true);
    void PlayAfterDelay();
    void Pause();
    // The main window's Stop: StopCommand, then the focus goes back to the search box.
    void Stop(bool returnFocus = true);
    void StopCommand();
    void Prev();
    void Next();
    // A list row dropped on the Now Playing text plays at once.
    void dropOnNowPlaying(const QString& text);
    // Holding the mouse on the Now Playing text shows its dance's information until release.
    void pressOnNowPlaying(bool down);

    // A row of the playlist editor changed: the sequencer's notices are the user's business now.
    void playlistEditorRowChanged();

    // The 100 ms progress tick, which also shows a dance the dance editor plays.
    void startProgressTick() { progressTick_.setEnabled(true); }

    // The timers, for the clock to call; public so that a host without timers can drive them.
    void StartNextEntry();

Q_SIGNALS:
    void stateChanged();

private:
    // What a dance that has really started leaves behind: played list, journal, dates, marks.
    // Only dances of the open database and CD tracks are recorded; nothing else ever played.
    void recordStart(const QString& text, bool countForHistograms);
    void addToPlayedList(const QString& text);
    // The started list (the memory of Prev), which also keeps entries that did not play.
    void noteStarted(const QString& text);
    // The focus goes back to the search box unless the command runs for the display's keys.
    void returnFocus();
    void applyDatesAndMarks(int index);
    void setNowPlaying(const QString& text);
    void notInDatabaseNotice();
    // After an error while `text` started: the skipped-dance log, the problem message, and the
    // notice naming what failed and why.
    void skipAfterError(const QString& text, const QString& reason);
    void reportStartFailure(const QString& text, const QString& reason);
    void appendSkippedLog(const QString& text);
    DanceStarter::Outcome startDance(int index);
    void resume();
    void endCheck();
    void pauseTimerFired();
    void pausedTick();
    void delayFired();
    void teaserPlayFired();
    void teaserHoldOffFired();
    void putInFirstRow(const QString& text);
    // Takes down "Stopped" and the show message.
    void clearStoppedAndShowMessage();
    // Turns off the teaser's snippet and hold-off timers and "Teaser in Progress".
    void cancelTeaser();
    // What Stop, Next and Prev do before anything else: the teaser and a delayed start end,
    // "Stopped", "Teaser in Progress" and the show message go, and Pause can be pressed.
    void cancelTeaserAndDelay();
    // The database index of a dance of the open database, -1 for anything else.
    int findDance(const QString& text) const;
    bool startsAsStop(const QString& text) const;
    // Runs one command or timer; an error inside ends that operation, never the evening.
    void guarded(const char* operation, const std::function<void()>& body);
    // The reason of the error being handled; only inside a catch block.
    static QString caughtFailure();
    // The notice "<what> failed: <reason>", for an error that ends only part of an operation.
    void showFailure(const QString& what, const QString& reason);
    // A timer that fires while a command runs (a message box's own event loop lets timers
    // through) waits until the command has ended: the ticks are dropped, the pause, delay and
    // teaser timers run then, if still on.
    void timerFired(const char* operation, const SequencerTimer& timer, bool deferred,
                    const std::function<void()>& body);
    void runDeferredTimers();
    void emitStateIfChanged();
    // Next and Stop with a fade set: the playing dance fades first and the command follows the
    // fade (true); the focus returns at once. A second Next or Stop during any fade cuts it:
    // the command runs at once.
    bool fadeFirst(DanceFades::Purpose purpose, bool returnFocus);
    // Next would put another dance in place of the one playing.
    bool nextChangesDance() const;
    // From the progress tick: the longest play time, and the end of a fade.
    void fadeTick();

    PlaybackContext context_;
    const PlayedEarlierModel& playedEarlier_;
    NowPlayingModel nowPlaying_;
    PlayerControlsModel controls_;
    TimeDisplayModel times_;
    PauseTimeBox pauseBox_;
    TempoVolumeControls tempoVolume_;
    DanceStarter starter_;

    SequencerTimer progressTick_;
    SequencerTimer endCheck_;
    SequencerTimer pauseTimer_;
    SequencerTimer pausedTick_;
    SequencerTimer delayTimer_;
    SequencerTimer teaserPlay_;
    SequencerTimer teaserHoldOff_;
    ProgressTicker progress_;
    FinishTimeEstimator finish_;
    DanceFades fades_;
    // The command that waited for a fade runs now, and cuts.
    bool afterFade_ = false;

    QStringList started_;
    bool sequencingActive_ = false;
    bool stopFlag_ = false;
    bool nowPlayingSpecial_ = false;
    bool firstEntryRuleLifted_ = false;
    bool terminated_ = false;
    // Dances (and CD tracks) the player was told to play and that opened: a start that happened.
    int starts_ = 0;
    // Now Playing holds an entry that came up from the queue and has not started yet; its first
    // start records it, a later restart of the same entry does not.
    bool nowPlayingUnrecorded_ = false;
    int focusHeld_ = 0;
    int lastStartedIndex_ = -1;
    int depth_ = 0;
    struct DeferredTimer {
        const char* operation;
        const SequencerTimer* timer;
        std::function<void()> body;
    };
    std::vector<DeferredTimer> deferred_;
    bool runningDeferred_ = false;
    State lastState_ = State::Idle;
};
