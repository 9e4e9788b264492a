// What an evening leaves in its record: the played list, the journal and the day's log hold the
// dances that really started, and nothing else.
#include "eveningfixture.h"

#include "history/historyrecorder.h"
#include "history/programlog.h"
#include "recordingnoticeboard.h"

#include <QDir>

namespace {
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
const QString C = QStringLiteral("Cocek");

// The sequencer's view of the real history, as the composition root gives it.
class RecorderView : public PlaybackRecorder, public PlayedEntries {
public:
    explicit RecorderView(HistoryRecorder& history) : history_(history) {}
    void AppendJournalHeader() override { history_.AppendJournalHeader(); }
    void appendJournalLine(const QString& line) override { history_.appendJournalLine(line); }
    void recordPlayed(const QString& text) override { history_.recordPlayed(text); }
    QStringList entries() const override { return history_.playedList().entries(); }
    void setEntry(int i, const QString& text) override { history_.playedList().setEntry(i, text); }
    bool insertEmptyAfter(int i) override { return history_.playedList().insertEmptyAfter(i); }
    void removeEntry(int i) override { history_.playedList().removeEntry(i); }

private:
    HistoryRecorder& history_;
};

} // namespace

class Record : public EveningTest {
protected:
    Record() {
        addDance(A, 10);
        addDance(B, 10);
        addDance(C, 10);
        QDir(folder.path()).mkpath(QStringLiteral("logs"));
        recorder.recordPlayed(PlayedList::programmerLine(QStringLiteral("Mia")));
        sequencer = std::make_unique<Sequencer>(
            PlaybackContext{
                player, queue, dances, db, settings, clock, prompter, notice, host, view,
                folder.path(), [this](const QString& p) { return !missing.contains(p); },
                [](const QTime& t) { return t.toString(QStringLiteral("h:mm:ss AP")); }},
            playedModel);
        sequencer->start();
    }
    NowPlayingModel& now() { return sequencer->nowPlaying(); }

    // The dances of the played list, of the journal and of the log written at exit; all three
    // must agree.
    QStringList dancesRecorded() {
        QStringList played = recorder.playedList().entries();
        played.removeFirst(); // the Programmer line
        const auto journal = recorder.journal().read();
        const QStringList journaled = journal ? journal->entries : QStringList();
        EXPECT_EQ(journaled, played) << "the journal holds what the played list holds";
        const QString logs = folder.file(QStringLiteral("logs"));
        if (!recorder.anyDancePlayed())
            return {};
        EXPECT_TRUE(recorder.WriteProgramLog({logs, logs}, QStringLiteral("9:45")));
        QStringList logged;
        for (const QString& line :
             QString::fromLatin1(folder.read("logs/" + ProgramLog::fileName(clock.today())))
                 .split(QStringLiteral("\r\n"))) {
            if (!line.isEmpty() && !line.startsWith(QStringLiteral("Program")))
                logged << line;
        }
        EXPECT_EQ(logged, played) << "the log holds what the played list holds";
        return logged;
    }

    RecordingNoticeBoard board;
    HistoryRecorder recorder{folder.path(),
                             clock,
                             prompter,
                             board,
                             {[] { return QStringLiteral("Mia"); }, [] { return Database1; }}};
    RecorderView view{recorder};
    PlayedEarlierModel playedModel{view, dances};
};

// Each special entry of the queue, met by the end of the dance before it: Play or Stop pressed
// while it is queued up, or the evening left with it as Now Playing.
struct SpecialCase {
    const char* name;
    QStringList queue;
    const char* shownAs; // Now Playing while it is queued up
    enum Action { Nothing, PressPlay, PressStop } action;
    bool playOn; // then Play until the queue is done; otherwise the evening ends here
    QStringList logged;
    friend void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }
};

class SpecialEntries : public Record, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialEntries, NeverReachThePlayedListTheJournalOrTheLog) {
    const SpecialCase& c = GetParam();
    queueUp(c.queue);
    sequencer->Play();
    ASSERT_TRUE(playing(A));
    const QString shown = QString::fromLatin1(c.shownAs);
    ASSERT_TRUE(runUntil([&] { return now().text() == shown && now().queuingUp(); }, 20));
    if (c.action == SpecialCase::PressPlay)
        sequencer->Play();
    else if (c.action == SpecialCase::PressStop)
        sequencer->Stop();
    run(8);
    for (int round = 0; c.playOn && round < 5 && !queue.isEmpty(); ++round) {
        if (sequencer->state() == Sequencer::State::Stopped)
            sequencer->Play();
        run(15);
    }
    if (c.playOn && sequencer->state() == Sequencer::State::Stopped) {
        sequencer->Play();
        run(15);
    }
    EXPECT_EQ(dancesRecorded(), c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Evenings, SpecialEntries,
    ::testing::Values(
        SpecialCase{"PlayDuringTheTeachingStop",
                    {A, "STOP", B},
                    "STOP",
                    SpecialCase::PressPlay,
                    true,
                    {A, B}},
        SpecialCase{"StopDuringTheTeachingStop",
                    {A, "STOP", B},
                    "STOP",
                    SpecialCase::PressStop,
                    false,
                    {A}},
        SpecialCase{"PlayDuringAnnouncements",
                    {A, "ANNOUNCEMENTS", B},
                    "ANNOUNCEMENTS",
                    SpecialCase::PressPlay,
                    true,
                    {A, B}},
        SpecialCase{"StopDuringAnnouncements",
                    {A, "ANNOUNCEMENTS", B},
                    "ANNOUNCEMENTS",
                    SpecialCase::PressStop,
                    false,
                    {A}},
        SpecialCase{"PlayDuringTheTeaser",
                    {A, "TEASER", B},
                    "TEASER",
                    SpecialCase::PressPlay,
                    true,
                    {A, B}},
        SpecialCase{
            "StopDuringTheTeaser", {A, "TEASER", B}, "TEASER", SpecialCase::PressStop, false, {A}},
        SpecialCase{"PlayDuringTheShowMessage",
                    {A, "SHOW:Break", B},
                    "Break     .",
                    SpecialCase::PressPlay,
                    true,
                    {A, B}},
        SpecialCase{"StopDuringTheShowMessage",
                    {A, "SHOW:Break", B},
                    "Break     .",
                    SpecialCase::PressStop,
                    false,
                    {A}},
        SpecialCase{
            "TeaserLeftAsNowPlaying", {A, "TEASER"}, "TEASER", SpecialCase::Nothing, false, {A}},
        SpecialCase{"AnnouncementsLeftAsNowPlaying",
                    {A, "ANNOUNCEMENTS", "STOP"},
                    "ANNOUNCEMENTS",
                    SpecialCase::Nothing,
                    false,
                    {A}}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

// A dance stopped in its countdown has not played; Play starts and records it, once.
TEST_F(Record, ADanceStoppedInItsCountdownIsRecordedWhenPlayStartsIt) {
    queueUp({A, B});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return now().text() == B && now().queuingUp(); }, 20));
    sequencer->Stop();
    EXPECT_EQ(recorder.playedList().entries().size(), 2) << "only A so far";
    EXPECT_NE(dance(B).lastPlayed, clock.today());
    sequencer->Play();
    ASSERT_TRUE(playing(B));
    run(3);
    sequencer->Stop();
    sequencer->Play(); // a restart is not a second dance
    EXPECT_EQ(dancesRecorded(), QStringList({A, B}));
    EXPECT_EQ(dance(B).lastPlayed, clock.today());
}

// A dance dropped on Now Playing counts only when it really starts.
struct DropCase {
    const char* name;
    QStringList queue;
    bool fileMissing;
    QStringList logged;
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
};

class DropOnNowPlaying : public Record, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropOnNowPlaying, IsRecordedOnlyWhenItStarts) {
    const DropCase& c = GetParam();
    if (c.fileMissing)
        missing.insert(path(C));
    queueUp(c.queue);
    sequencer->dropOnNowPlaying(C);
    EXPECT_EQ(playing(C), c.logged.contains(C));
    EXPECT_EQ(dance(C).lastPlayed == clock.today(), c.logged.contains(C));
    EXPECT_EQ(dancesRecorded(), c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropOnNowPlaying,
    ::testing::Values(DropCase{"Plays", {A}, false, {C}},
                      DropCase{"RefusedBehindAStopBeforeAnythingPlayed", {"STOP", A}, false, {}},
                      DropCase{"FileMissing", {A}, true, {}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// An entry that does not start (its file is gone, or it belongs to the other database) is not
// logged; the evening goes on with the next dance.
TEST_F(Record, EntriesThatDoNotStartAreNotLogged) {
    missing.insert(path(B));
    queueUp({A, B, "Hava Nagila", C});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return playing(C); }, 60));
    EXPECT_EQ(dancesRecorded(), QStringList({A, C}));
    EXPECT_NE(dance(B).lastPlayed, clock.today());
}
