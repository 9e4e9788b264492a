/*
 * Tests for MagicProgrammer, which fills the Program queue over time with dances drawn from the
 * frequency list until an end time. sessionMinutes is checked on its own. The MagicTest cases
 * check how open() sets the end time and the obscurity slider from the list, how start() refuses
 * or warns, and how candidates and type sliders are formed. MagicTimerTest drives the virtual
 * clock through fast and slow ticks to watch the queue fill, stop and continue. A year of
 * generated logs is counted and fed to eight seeded evenings to check properties of the picks. The
 * final test checks DancePrefixIndex against FindDance's prefix mode.
 */
#include "history/frequencycount.h"
#include "history/programlog.h"
#include "programmingfixture.h"

#include <QSet>
#include <random>

namespace {

TEST(MagicSessionLength, MinutesToTheEndTimeWithinTheNextTwelveHours) {
    const struct {
        int hour, minute;
        QTime now;
        int minutes;
    } cases[] = {
        {10, 0, QTime(19, 30), 150}, {1, 0, QTime(23, 0), 120}, // twelve added twice
        {9, 45, QTime(19, 45), 120}, {12, 0, QTime(0, 0), 720},
        {7, 0, QTime(19, 30), -30}, // an end already passed: the programmer will idle
    };
    // Traced: 10:00 seen from 19:30 is 22:00, 150 minutes away. 7:00 seen from 19:30 becomes
    // 19:00, which gives -30. 12:00 from midnight gives 720.
    for (const auto& c : cases)
        EXPECT_EQ(MagicProgrammer::sessionMinutes(c.hour, c.minute, c.now), c.minutes)
            << c.hour << ":" << c.minute;
}

TEST_F(MagicTest, OpeningSetsTheEndTimeAndTheObscurityFromTheList) {
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("%1    DANCE %2").arg(40 - i).arg(i);
    writeFrequencyList(lines);
    MagicProgrammer& m = magic();
    m.open();
    EXPECT_EQ(m.endHour(), QStringLiteral("10")); // 19:30 + 3 hours on a 12-hour clock
    EXPECT_EQ(m.endMinute(), QStringLiteral("30"));
    EXPECT_EQ(m.amPm(), QStringLiteral("PM"));
    EXPECT_EQ(m.obscurityCommonEnd(), 37); // item 30 / 10 = 3
    EXPECT_EQ(m.obscurity(), 18);
    EXPECT_EQ(m.typeSlider(1), 50);
    EXPECT_EQ(m.startButtonCaption(), MagicProgrammer::runCaption);
    EXPECT_TRUE(m.startEnabled());
    EXPECT_FALSE(m.stopEnabled());

    // With the list removed and the clock at 9:05 AM, reopening sets the end three hours on at
    // 12:05, and with no list the common end is 0.
    QDir(folder.path()).remove(QStringLiteral("frequency_count.txt"));
    m.close();
    clock.setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 5)));
    m.open();
    EXPECT_EQ(m.endHour(), QStringLiteral("12"));
    EXPECT_EQ(m.endMinute(), QStringLiteral("05"));
    EXPECT_EQ(m.obscurityCommonEnd(), 0);
}

// One dance of type 1 in the database. Each case removes the list and builds a new programmer, so
// no state carries over between cases.
TEST_F(MagicTest, StartRefusesWhatCannotMakeAnEvening) {
    addDance(QStringLiteral("Hora"), 1, 1, 1, 200);
    const struct {
        const char* what;
        QStringList list; // empty: no file at all
        int sliders;      // every type slider, -1 to leave them at 50
        QString message;
    } cases[] = {
        {"no list", {}, -1, MagicProgrammer::noListMessage},
        {"count above a byte", {QStringLiteral("300    HORA")}, -1, MagicProgrammer::wrongMessage},
        {"no usable item",
         {QStringLiteral("5"), QStringLiteral("4    ")},
         -1,
         MagicProgrammer::wrongMessage},
        {"every type at 0", {QStringLiteral("5    HORA")}, 0, MagicProgrammer::wrongMessage},
        {"no dance in the database",
         {QStringLiteral("5    KOLO")},
         -1,
         MagicProgrammer::wrongMessage},
    };
    // Each start() must show exactly the expected message and leave the phase at Ready.
    for (const auto& c : cases) {
        QDir(folder.path()).remove(QStringLiteral("frequency_count.txt"));
        if (!c.list.isEmpty())
            writeFrequencyList(c.list);
        prompter.shown.clear();
        MagicProgrammer& m = magic();
        m.open();
        m.setObscurity(1);
        // A sliders value of -1 leaves every type slider at its opening value of 50.
        for (int t = 1; c.sliders >= 0 && t <= 8; ++t)
            m.setTypeSlider(t, c.sliders);
        m.start();
        EXPECT_EQ(prompter.shown, QStringList{c.message}) << c.what;
        EXPECT_EQ(m.phase(), MagicProgrammer::Phase::Ready) << c.what;
    }
}

TEST_F(MagicTest, CandidatesEndAtTheObscurityCountAndSlidersTakeTheDurationShares) {
    addDance(QStringLiteral("Hora"), 1, 1, 1, 3000);
    addDance(QStringLiteral("Kolo"), 1, 2, 1, 3000);
    addDance(QStringLiteral("Syrtos"), 2, 1, 1, 4000);
    addDance(QStringLiteral("Rare"), 3, 1, 1, 5000);
    writeFrequencyList({QStringLiteral("9    HORA"), QStringLiteral("7    KOLO"),
                        QStringLiteral("7    SYRTOS"), QStringLiteral("3    RARE")});
    MagicProgrammer& m = magic();
    m.open();
    m.setObscurity(3);
    m.setEndHour(QStringLiteral("9")); // 90 minutes from 19:30
    m.start();
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join(u'|').toStdString();
    ASSERT_EQ(m.phase(), MagicProgrammer::Phase::Running);
    ASSERT_EQ(m.candidates().size(), 3U); // RARE was played 3 times: not more often than 3
    // start() sets each slider to its type's share of the candidates' duration. Type 1 has Hora
    // and Kolo, 6000 s of 10000 s, giving 60. Type 2 has Syrtos at 4000 s, giving 40. Type 3 has
    // no candidate, giving 0.
    EXPECT_EQ(m.typeSlider(1), 60);
    EXPECT_EQ(m.typeSlider(2), 40);
    EXPECT_EQ(m.typeSlider(3), 0);
    // type + 8 * energy + 64 * complexity
    EXPECT_EQ(m.candidates()[0].code, 1 + 8 + 64);
    // Kolo has energy 2, so it adds 16 where the others add 8.
    EXPECT_EQ(m.candidates()[1].code, 1 + 16 + 64);
    EXPECT_EQ(m.candidates()[2].code, 2 + 8 + 64);
    // While running, Start shows runningCaption and is disabled, Stop is enabled, and the settings
    // are locked.
    EXPECT_EQ(m.startButtonCaption(), MagicProgrammer::runningCaption);
    EXPECT_FALSE(m.startEnabled());
    EXPECT_TRUE(m.stopEnabled());
    EXPECT_FALSE(m.settingsEnabled());
}

// Twenty Circle dances and one Line dance, each 300 s long and listed 5 times. The names in the
// messages come from Database1's type captions.
TEST_F(MagicTest, ShortTypesAreNamedAndTheProgrammerAsksOrRefuses) {
    settings.typeCaptions[Database1][0] = QStringLiteral("Circle");
    settings.typeCaptions[Database1][1] = QStringLiteral("Line");
    for (int i = 0; i < 20; ++i)
        addDance(QStringLiteral("Circle %1").arg(i, 2, 10, QLatin1Char('0')), 1, 1, 1, 300);
    addDance(QStringLiteral("Line 00"), 2, 1, 1, 300);
    QStringList list;
    for (int i = 0; i < 20; ++i)
        list << QStringLiteral("5    CIRCLE %1").arg(i, 2, 10, QLatin1Char('0'));
    list << QStringLiteral("5    LINE 00");
    writeFrequencyList(list);
    const QString shortLine = MagicProgrammer::fewerMessage(QStringLiteral("Line"));

    const struct {
        const char* endHour;
        bool adjust; // the answer to "Would you like to adjust some of the settings?"
        QStringList shown;
        MagicProgrammer::Phase phase;
    } cases[] = {
        // 60 minutes: Line needs 1440 s of its 40 % share and has 300.
        {"8", true, {shortLine, MagicProgrammer::mayNotFindMessage}, MagicProgrammer::Phase::Ready},
        {"8",
         false,
         {shortLine, MagicProgrammer::mayNotFindMessage},
         MagicProgrammer::Phase::Running},
        // Ten hours is more than all the dances together.
        {"5",
         true,
         {MagicProgrammer::fewerMessage(QStringLiteral("Circle")), shortLine,
          MagicProgrammer::notEnoughMessage},
         MagicProgrammer::Phase::Ready},
    };
    // For the "5" case, 5:30 seen from 19:30 is ten hours, 36000 s. Circle's 60 % asks for 21600 s
    // against the 6000 s it has, and Line's 40 % asks for 14400 s against 300 s, so both types are
    // named.
    for (const auto& c : cases) {
        prompter.shown.clear();
        prompter.titles.clear();
        // The queued answer goes to the adjust question. In these cases, yes leaves the programmer
        // Ready and no lets it run.
        prompter.answer(c.adjust);
        MagicProgrammer& m = magic();
        m.open();
        m.setObscurity(1);
        m.setEndHour(QString::fromLatin1(c.endHour));
        m.setEndMinute(QStringLiteral("30"));
        m.setTypeSlider(1, 60);
        m.setTypeSlider(2, 40);
        for (int t = 3; t <= 8; ++t)
            m.setTypeSlider(t, 0);
        m.start();
        EXPECT_EQ(prompter.shown, c.shown) << c.endHour << c.adjust;
        EXPECT_EQ(prompter.titles.last(), MagicProgrammer::lowQuantityTitle);
        EXPECT_EQ(m.phase(), c.phase) << c.endHour << c.adjust;
        // Drops any unused answer so that it cannot carry into the next case.
        prompter.answers.clear();
    }
}

// One dance of every type, energy and complexity, several times over, each played often.
class MagicTimerTest : public MagicTest {
protected:
    // 4 copies × 3 complexities × 5 energies × 8 types gives 480 dances of 240 s each, every one
    // listed 9 times, so every combination has candidates.
    void SetUp() override {
        QStringList list;
        int n = 0;
        for (int copy = 0; copy < 4; ++copy) {
            for (int c = 1; c <= 3; ++c) {
                for (int e = 1; e <= 5; ++e) {
                    for (int t = 1; t <= 8; ++t) {
                        const QString name =
                            QStringLiteral("Dance %1").arg(n++, 4, 10, QLatin1Char('0'));
                        addDance(name, t, e, c, 240);
                        list << QStringLiteral("9    ") + name.toUpper();
                    }
                }
            }
        }
        writeFrequencyList(list);
    }
    // Starts with obscurity 1 and end hour 10. From 19:30, with the end minute that open() set,
    // that is 10:30 PM.
    MagicProgrammer& running(std::uint32_t seed, const char* endHour = "10") {
        MagicProgrammer& m = magic(seed);
        m.open();
        m.setObscurity(1);
        m.setEndHour(QString::fromLatin1(endHour));
        m.start();
        return m;
    }
};

TEST_F(MagicTimerTest, TheFirstDanceStartsTheEveningAndTenQueuedSlowTheTimer) {
    MagicProgrammer& m = running(3);
    ASSERT_EQ(m.phase(), MagicProgrammer::Phase::Running);
    int ticks = 0;
    // Ticks at the fast interval until the first dance is queued. The 100-tick limit makes a stuck
    // programmer fail instead of hang.
    while (queue.isEmpty() && ticks++ < 100)
        clock.advance(MagicProgrammer::kFastTick);
    ASSERT_FALSE(queue.isEmpty());
    // Queuing the first dance starts playback exactly once.
    EXPECT_EQ(playbackStarts, 1);
    EXPECT_EQ(queue.row(0).colour,
              100U + database[database.FindDance(queue.row(0).text)].danceType);
    // Keeps ticking until the tenth row is filled. The extra tick afterwards is the one after
    // which the interval must be kSlowTick.
    while (queue.row(9).isBlank() && ticks++ < 2000)
        clock.advance(MagicProgrammer::kFastTick);
    clock.advance(MagicProgrammer::kFastTick);
    EXPECT_EQ(m.tickInterval(), MagicProgrammer::kSlowTick);
    const int queued = queue.count();
    EXPECT_EQ(queued, 10);
    // Thirty seconds later, with ten dances queued, nothing more is added and playback is not
    // started again.
    clock.advance(std::chrono::seconds(30));
    EXPECT_EQ(queue.count(), queued);
    EXPECT_EQ(playbackStarts, 1);
    // Four played away: the fourth row empties and the timer hurries again.
    for (int i = 0; i < 7; ++i)
        queue.move_up_queue(0);
    clock.advance(MagicProgrammer::kSlowTick);
    EXPECT_EQ(m.tickInterval(), MagicProgrammer::kFastTick);
    EXPECT_GT(queue.count(), 3);
}

TEST_F(MagicTimerTest, AnEndBeforeTheQueuedTimeIdles) {
    MagicProgrammer& m = running(5);
    m.stop();
    m.setEndHour(QStringLiteral("7"));
    m.setEndMinute(QStringLiteral("33")); // three minutes
    // Puts one 240 s dance in the queue by hand, which is longer than the three minutes to the
    // end.
    queue.InsertQueueEntry(0, {database[0].displayName, 0});
    m.start();
    clock.advance(std::chrono::seconds(5));
    EXPECT_EQ(queue.count(), 1);
    EXPECT_FALSE(m.indicator().has_value());
}

TEST_F(MagicTimerTest, StopAndContinueNeverQueueACandidateTwice) {
    MagicProgrammer& m = running(11);
    QSet<QString> seen;
    // drain ticks fifty times and takes every queued row off the head, failing on any name already
    // seen.
    const auto drain = [&] {
        for (int i = 0; i < 50; ++i) {
            clock.advance(MagicProgrammer::kFastTick);
            while (!queue.isEmpty()) {
                ASSERT_FALSE(seen.contains(queue.row(0).text)) << queue.row(0).text.toStdString();
                seen.insert(queue.row(0).text);
                queue.move_up_queue(0);
            }
        }
    };
    drain();
    m.stop();
    EXPECT_EQ(m.startButtonCaption(), MagicProgrammer::continueCaption);
    EXPECT_TRUE(m.startEnabled());
    EXPECT_FALSE(m.stopEnabled());
    // Candidates with code 0 are counted as used and must match the names taken off the queue.
    const auto used = std::count_if(m.candidates().begin(), m.candidates().end(),
                                    [](const auto& c) { return c.code == 0; });
    EXPECT_EQ(used, seen.size());
    clock.advance(std::chrono::seconds(5));
    EXPECT_TRUE(queue.isEmpty()); // stopped: nothing added
    m.start();
    EXPECT_EQ(m.phase(), MagicProgrammer::Phase::Running);
    drain();
    // After Continue, new names are queued, and drain has checked that none of them repeats a name
    // from before the stop.
    EXPECT_GT(int(seen.size()), used);
}

// A year of club evenings, counted, then evenings filled by the programmer with many seeds:
// the properties hold for every evening, not one fixed output.
TEST_F(ProgrammingFixture, MagicEveningsFromAYearOfLogs) {
    // 240 dances of every combination; a few popular ones, the rest now and then.
    QStringList names;
    // Dance i has type i%8+1, energy i/8%5+1, complexity i/40%3+1 and a length of 150 to 330 s.
    // Dance 0009, for example, is type 2, energy 2, complexity 1, 210 s.
    for (int i = 0; i < 240; ++i) {
        names << QStringLiteral("Dance %1").arg(i, 4, 10, QLatin1Char('0'));
        addDance(names.last(), i % 8 + 1, i / 8 % 5 + 1, i / 40 % 3 + 1, 150 + i % 7 * 30);
    }
    settings.pauseSeconds[Database1] = QStringLiteral("5");
    settings.playedLogFolder[Database1] = folder.file(QStringLiteral("logs"));
    QDir(folder.path()).mkdir(QStringLiteral("logs"));
    std::mt19937 rng(99);
    // Every Monday of 2025 from 6 January, 52 in all, gets one block of 40 random picks from the
    // 240 names.
    for (QDate day(2025, 1, 6); day.year() == 2025; day = day.addDays(7)) {
        ProgramLog::Block block;
        block.startTime = QStringLiteral("7:30:00 PM");
        block.finishTime = QStringLiteral("10:30");
        block.entries << QStringLiteral("Programmer: Ann");
        for (int k = 0; k < 40; ++k)
            block.entries << names[int(rng() % 240U)];
        ASSERT_TRUE(ProgramLog::append(settings.playedLogFolder[Database1], day, block));
    }
    const QString logs = settings.playedLogFolder[Database1];
    const auto count =
        FrequencyCount::run(logs, FrequencyCount::filesOf(logs, {}), 20250101, 20251231);
    ASSERT_TRUE(count.ok());
    // The year's count becomes the frequency list the programmers read.
    writeFrequencyList(FrequencyCount::resultLines(count.tally));

    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // Every seed starts from the same time with an empty queue and a fresh MagicRandom and
        // programmer.
        clock.setNow(QDateTime(QDate(2026, 3, 14), QTime(19, 30)));
        queue.clear();
        prompter.shown.clear();
        MagicRandom random(seed);
        MagicProgrammer m(
            {database, settings, queue, dances, prompter, clock, random, folder.path(), [] {}});
        std::vector<std::array<int, 3>> picks;
        // picked reports the type, energy and complexity of each pick, in order.
        QObject::connect(&m, &MagicProgrammer::picked, [&](int t, int e, int c) {
            picks.push_back({t, e, c});
        });
        m.open();
        m.setObscurity(1);
        m.setEndHour(QStringLiteral("10"));
        m.setEndMinute(QStringLiteral("30"));
        prompter.answer(false); // take the chances
        m.start();
        ASSERT_EQ(m.phase(), MagicProgrammer::Phase::Running) << "seed " << seed;

        // Play the evening: the head of the queue ends after its duration.
        QSet<QString> played;
        // headLeft holds the seconds left for the head dance: its duration plus the 5 s pause, or
        // -1 before it starts. Each tick takes 0.1 off it.
        double headLeft = -1;
        const QDateTime end = QDateTime(QDate(2026, 3, 14), QTime(22, 30));
        while (clock.now() < end) {
            clock.advance(MagicProgrammer::kFastTick);
            if (queue.isEmpty())
                continue;
            if (headLeft < 0)
                headLeft = database[database.FindDance(queue.row(0).text)].durationSeconds + 5;
            headLeft -= 0.1;
            if (headLeft <= 0) {
                ASSERT_FALSE(played.contains(queue.row(0).text)) << "seed " << seed;
                played.insert(queue.row(0).text);
                queue.move_up_queue(0);
                headLeft = -1;
            }
        }
        // Across the picks, complexity stays between 1 and 3, no two picks in a row share an
        // energy, and the complexities of the last third add up to more than those of the first
        // third.
        ASSERT_GE(picks.size(), 20U) << "seed " << seed;
        double early = 0, late = 0;
        const std::size_t third = picks.size() / 3;
        for (std::size_t i = 0; i < picks.size(); ++i) {
            ASSERT_GE(picks[i][2], 1);
            ASSERT_LE(picks[i][2], 3);
            if (i > 0) {
                ASSERT_NE(picks[i][1], picks[i - 1][1]) << "seed " << seed << " pick " << i;
            }
            if (i < third)
                early += picks[i][2];
            else if (i >= picks.size() - third)
                late += picks[i][2];
        }
        EXPECT_LT(early, late) << "seed " << seed;
        // The evening is filled to its end and not far beyond it.
        EXPECT_GE(played.size(), 30) << "seed " << seed;
        // Dances played plus dances still queued must stay at or below 50 for a three-hour
        // evening.
        EXPECT_LE(played.size() + std::size_t(queue.count()), 50U) << "seed " << seed;
    }
}

} // namespace

namespace {

// The index answers as FindDance's prefix mode does, also after the database changed under it.
TEST_F(MagicTest, ThePrefixIndexFollowsTheDatabase) {
    addDance(QStringLiteral("Hora"), 1, 1, 1, 100);
    addDance(QStringLiteral("Hora Medura"), 1, 1, 1, 100);
    addDance(QStringLiteral("Zorba"), 1, 1, 1, 100);
    // The index is built once, before the database changes, and must then follow the erase and the
    // addition.
    DancePrefixIndex index(database);
    for (const char* prefix : {"HORA", "HORA M", "ZOR", "KOLO", ""}) {
        const QString p = QString::fromLatin1(prefix);
        const int expected = database.FindDance(p, true);
        // Prefix-mode FindDance returns count() when nothing matches, and the index reports that
        // case as -1.
        EXPECT_EQ(index.find(p), expected == database.count() ? -1 : expected) << prefix;
    }
    // Erasing Hora and Hora Medura leaves Zorba at index 0.
    database.records().erase(database.records().begin(), database.records().begin() + 2);
    EXPECT_EQ(index.find(QStringLiteral("ZOR")), 0);
    EXPECT_EQ(index.find(QStringLiteral("HORA")), -1);
    addDance(QStringLiteral("Kolo"), 1, 1, 1, 100);
    // Kolo is sorted in ahead of Zorba, so it takes index 0.
    EXPECT_EQ(index.find(QStringLiteral("KOLO")), 0);
}

} // namespace
