/*
 * Test doubles and a fixture for driving the Sequencer through a simulated evening with no real
 * audio and no wall time. FakeHistory keeps the played list and journal in memory and refreshes
 * the PlayedEarlierModel on each recorded entry. FakeHost stores every host callback so tests can
 * assert on it. EveningTest owns every collaborator and registers each dance in both the database
 * and the player. It builds the Sequencer only in startSequencer, so dances and settings must be
 * set up first, and time moves only through run and runUntil.
 */
#pragma once

#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/settings.h"
#include "fakeplayer.h"
#include "queue/playbackrecorder.h"
#include "queue/playedearliermodel.h"
#include "queue/playedentries.h"
#include "queue/programqueue.h"
#include "queue/queueentrydatabasedances.h"
#include "queue/sequencer.h"
#include "quietsequencerhost.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// The history as the sequencer sees it: the played list and the journal, in memory.
class FakeHistory : public PlaybackRecorder, public PlayedEntries {
public:
    void AppendJournalHeader() override { journal.append(QStringLiteral("<header>")); }
    void appendJournalLine(const QString& line) override { journal.append(line); }
    // Blank or whitespace-only texts are dropped before they reach the list or the model, so an
    // empty entry never counts as played.
    void recordPlayed(const QString& text) override {
        if (text.trimmed().isEmpty())
            return;
        played.append(text);
        // The model is told after the append, so it already sees the new entry; with no model
        // attached the list still grows.
        if (model)
            model->entryAdded();
    }
    QStringList entries() const override { return played; }
    void setEntry(int i, const QString& text) override {
        if (i >= 0 && i < played.size())
            played[i] = text;
    }
    bool insertEmptyAfter(int i) override {
        // Refuses with false once the list holds 401 or more entries; otherwise the blank goes
        // just after index i, so i = -1 inserts at the front.
        if (played.size() >= 401)
            return false;
        played.insert(i + 1, QString());
        return true;
    }
    void removeEntry(int i) override {
        if (i >= 0 && i < played.size())
            played.removeAt(i);
    }

    QStringList played;
    QStringList journal;
    // Not owned; the fixture points it at its own PlayedEarlierModel so recorded entries update
    // the model the sequencer reads.
    PlayedEarlierModel* model = nullptr;
};

// Stands in for the main window: each callback only sets a flag, counter, list or string for tests
// to inspect, and restoring and switched are switches a test flips to steer the sequencer.
class FakeHost : public QuietSequencerHost {
public:
    bool restoringRun() const override { return restoring; }
    bool databaseSwitched() const override { return switched; }
    void terminateKeepingRecoveryFiles() override { ++terminations; }
    void CountPlayedDance(int index) override { counted.append(index); }
    void focusSearchBox() override { ++focusReturns; }
    void showDanceInfo(const QString& name) override { infoShown = name; }
    void hideDanceInfo() override { infoShown.clear(); }
    void setDisplayIdleTimerHeld(bool held) override { idleTimerHeld = held; }

    bool restoring = false;
    bool switched = false;
    int terminations = 0;
    int focusReturns = 0;
    QList<int> counted;
    QString infoShown;
    bool idleTimerHeld = false;
};

// A player that fails in the middle of opening one file, as a broken decoder might.
class ThrowingPlayer : public FakePlayer {
public:
    void dance_name(const QString& text) override {
        // Throws only when the requested text equals throwOn exactly; any other text opens as on
        // the FakePlayer.
        if (text == throwOn)
            throw std::runtime_error("decoder failure");
        FakePlayer::dance_name(text);
    }
    double dance_position() const override {
        if (throwOnPosition)
            throw std::runtime_error("position unavailable");
        return FakePlayer::dance_position();
    }
    QString throwOn;
    bool throwOnPosition = false;
};

// One evening: a database of dances, the Program queue, the fake player and the virtual clock.
// Dances are "<name>.mp3" in "/music"; time runs in steps of 100 ms with the player playing on.
class EveningTest : public ::testing::Test {
protected:
    EveningTest() {
        settings.pauseSeconds = {QStringLiteral("5"), QStringLiteral("5")};
        settings.showCountryWhilePlaying = {true, true};
        settings.teaserPlaySeconds = 4;
        settings.teaserHoldoffSeconds = 3;
        // The device test skips index 0; a first dance keeps the others free for the scenarios.
        addDance(QStringLiteral("Aaa Opening"), 30);
        // played is already built here because members are constructed before the body runs;
        // linking it lets recordPlayed refresh the model.
        history.model = &played;
    }

    void startSequencer() {
        // Replaces any earlier Sequencer, so a test may call this again to start over while queue,
        // player and history carry on. A path counts as existing unless the test put it in
        // missing.
        sequencer = std::make_unique<Sequencer>(
            PlaybackContext{
                player, queue, dances, db, settings, clock, prompter, notice, host, history,
                folder.path(), [this](const QString& path) { return !missing.contains(path); },
                [](const QTime& t) { return t.toString(QStringLiteral("h:mm:ss AP")); }},
            played);
        sequencer->start();
    }

    // The player gets the same duration under the dance's path, so checks and playback agree on
    // its length; the fixed last-played date is expected to become the clock's day once the dance
    // plays.
    DanceRecord& addDance(const QString& name, double seconds, double speed = 1.0, int volume = 0) {
        DanceRecord d;
        d.displayName = name;
        d.fileName = name + QStringLiteral(".mp3");
        d.folder = QStringLiteral("/music");
        d.durationSeconds = seconds;
        d.speedFactor = speed;
        d.volumeAdjust = std::int16_t(volume);
        d.country = QStringLiteral("Country of ") + name;
        d.lastPlayed = QDate(2025, 1, 1);
        db.records().push_back(d);
        player.setDuration(path(name), seconds);
        return db.records().back();
    }
    static QString path(const QString& name) { return QStringLiteral("/music/") + name + ".mp3"; }
    DanceRecord& dance(const QString& name) { return db[db.FindDance(name)]; }

    void queueUp(const QStringList& texts) { queue.restore(texts); }

    // Runs the evening for a while: the player plays on as the clock moves.
    void run(double seconds) {
        // Rounds to the nearest 100 ms step: run(2.8) makes 28 steps, where truncating 27.999…
        // would give 27.
        for (int step = 0; step < int(seconds * 10 + 0.5); ++step) {
            player.advance(0.1);
            clock.advance(std::chrono::milliseconds(100));
        }
    }
    // Runs until the condition holds, at most `limit` seconds; false when it never did.
    template <typename F> bool runUntil(F condition, double limit = 120) {
        // Unlike run, the limit is truncated, and the condition is checked before every step and
        // once after the last, so runUntil(f, 0.5) makes 5 steps and 6 checks.
        for (int step = 0; step < int(limit * 10); ++step) {
            if (condition())
                return true;
            player.advance(0.1);
            clock.advance(std::chrono::milliseconds(100));
        }
        return condition();
    }
    bool playing(const QString& name) const {
        // Needs both the right file and the Playing state, so a dance loaded and waiting at its
        // start does not count.
        return player.get_file_name() == path(name) && player.is_playing() == bassplayer::Playing;
    }
    int opens(const QString& name) const {
        return int(player.calls.count(QStringLiteral("dance_name ") + path(name)));
    }
    static QString playerOpens(const QString& name) {
        return QStringLiteral("dance_name ") + path(name);
    }

    // Declaration order matters: folder precedes db, which takes its path; db precedes dances and
    // queue; history precedes played, which is built from it.
    TempFolder folder;
    VirtualClock clock;
    ScriptedPrompter prompter;
    NoticeFrame notice;
    Settings settings;
    DanceDatabase db{folder.path(), prompter, notice, clock};
    // The lookup ignores the palette and turns every code straight into a Colour, so no entry
    // lacks one.
    QueueEntryDatabaseDances dances{db, settings, [](int code, const std::array<Colour, 8>&) {
                                        return std::optional<Colour>(Colour(code));
                                    }};
    ProgramQueue queue{dances, prompter, notice, clock};
    ThrowingPlayer player;
    FakeHost host;
    FakeHistory history;
    PlayedEarlierModel played{history, dances};
    QSet<QString> missing;
    std::unique_ptr<Sequencer> sequencer;
};
