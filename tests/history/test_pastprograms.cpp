/*
 * Tests the past-programs browser model against log files written into a temporary folder. The
 * fixture makes two log folders, fills the database with 45 dances and fixes the clock to a
 * Thursday evening. It wires the model to a recording host that counts playback starts, queue-full
 * notices and search-box focus requests. Each test writes logs with chosen modification times
 * through log(), opens the model, and drives it by hover, click, auto-play and quit calls. It then
 * checks the file lists, captions, prompter messages, the queue and the host counters.
 */
#include "history/logfilename.h"
#include "history/pastprogramshost.h"
#include "history/pastprogramsmodel.h"
#include "programmingfixture.h"

#include <QFile>
#include <QSignalSpy>

namespace {

// Records each host call instead of acting on it, so tests can assert how often the model asked
// for playback, notices or search focus.
class RecordingPastProgramsHost : public PastProgramsHost {
public:
    void startPlayback() override { ++playStarts; }
    void showQueueFullNotice(const QString& text) override { notices.append(text); }
    void focusSearchBox() override { ++searchFocus; }
    int playStarts = 0;
    QStringList notices;
    int searchFocus = 0;
};

class PastProgramsTest : public ProgrammingFixture {
protected:
    void SetUp() override {
        QDir(folder.path()).mkdir(QStringLiteral("int"));
        QDir(folder.path()).mkdir(QStringLiteral("isr"));
        settings.playedLogFolder[Database1] = folder.file(QStringLiteral("int"));
        settings.playedLogFolder[Database2] = folder.file(QStringLiteral("isr"));
        // Names run "Dance 00" to "Dance 44"; the second argument cycles 1 to 8, e.g. i = 9 gives
        // 1 + 9 % 8 = 2.
        for (int i = 0; i < 45; ++i)
            addDance(QStringLiteral("Dance %1").arg(i, 2, 10, QLatin1Char('0')), 1 + i % 8, 1, 1,
                     200);
        clock.setNow(QDateTime(QDate(2026, 3, 12), QTime(19, 0))); // a Thursday
    }
    // A log whose modification time is `daysAgo` days before now.
    void log(const QString& name, const QStringList& lines, int daysAgo) {
        // The modification time is set from the real current date, not the fixture clock, because
        // the file system stamps real times; the model orders the date list by these stamps.
        const QString path = folder.file(QStringLiteral("int/") + name);
        folder.write(QStringLiteral("int/") + name,
                     (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        QFile f(path);
        // The file is reopened only so setFileTime can act on it, since Qt needs an open file for
        // that.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo),
                      QFileDevice::FileModificationTime);
    }
    // Builds one log block: three header lines, the dances, a blank and a finish line, so the
    // first dance always sits at index 3.
    static QStringList program(const QString& db, const QStringList& dances) {
        return QStringList{QStringLiteral("Program start time: 7:00:00 PM"),
                           QStringLiteral("Program database: ") + db,
                           QStringLiteral("Programmer: Ann")} +
               dances + QStringList{QString(), QStringLiteral("Program finish time: 9:45")};
    }
    QStringList dancesFrom(int first, int n) const {
        QStringList out;
        for (int i = first; i < first + n; ++i)
            out << database[i].displayName;
        return out;
    }

    // Declared before the model so it is built before the model takes a reference to it.
    RecordingPastProgramsHost host;
    PastProgramsModel model{{database, settings, queue, dances, prompter, clock, host}};
};

TEST_F(PastProgramsTest, OpensOnTheNewestLogOfTodaysWeekday) {
    // Ages 14, 7 and 3 days give a date order of Monday, then Thursday 03_05, then Thursday 02_26,
    // the reverse of the name order for the Thursdays.
    log(QStringLiteral("Thursday_2026_02_26.txt"), program(QStringLiteral("international"), {}),
        14);
    log(QStringLiteral("Thursday_2026_03_05.txt"),
        program(QStringLiteral("international"), dancesFrom(0, 2)), 7);
    log(QStringLiteral("Monday_2026_03_09.txt"), program(QStringLiteral("international"), {}), 3);
    model.open();
    EXPECT_EQ(model.orderCaption(), PastProgramsModel::byDateCaption);
    // The placeholder is made in both folders and listed last by name, never by date.
    EXPECT_TRUE(folder.exists(QStringLiteral("isr/") + LogFileName::placeholder));
    EXPECT_EQ(folder.read(QStringLiteral("int/") + LogFileName::placeholder), "\r\n");
    EXPECT_EQ(model.nameFiles(),
              (QStringList{QStringLiteral("Monday_2026_03_09.txt"),
                           QStringLiteral("Thursday_2026_02_26.txt"),
                           QStringLiteral("Thursday_2026_03_05.txt"), LogFileName::placeholder}));
    EXPECT_EQ(model.dateFiles(), (QStringList{QStringLiteral("Monday_2026_03_09.txt"),
                                              QStringLiteral("Thursday_2026_03_05.txt"),
                                              QStringLiteral("Thursday_2026_02_26.txt")}));
    // Index 2 of the name list is Thursday_2026_03_05, the newer of the two Thursday logs, chosen
    // because the clock is on a Thursday.
    EXPECT_EQ(model.nameSelected(), 2);
    // The caption pads the title and appends the selected file name without ".txt".
    EXPECT_EQ(model.caption(), QStringLiteral("Past Programs                Thursday_2026_03_05"));
    EXPECT_EQ(model.programLines().mid(3, 2), dancesFrom(0, 2));

    // No log of today's weekday: the last file by name.
    clock.setNow(QDateTime(QDate(2026, 3, 13), QTime(19, 0)));
    model.open();
    EXPECT_EQ(model.nameSelected(), 3);

    model.toggleOrder();
    EXPECT_EQ(model.orderCaption(), PastProgramsModel::byAlphaCaption);
}

TEST_F(PastProgramsTest, HoverShowsTheProgrammerAndViewShowsTheDateListsFile) {
    log(QStringLiteral("Monday_2026_03_09.txt"), program(QStringLiteral("international"), {}), 3);
    log(QStringLiteral("Friday_2026_03_06.txt"), {QStringLiteral("Programmer: Bob")}, 6);
    model.open();
    // Date index 1 is the Friday log (6 days old) and index 0 the Monday log (3 days old).
    model.hoverDate(1);
    EXPECT_EQ(model.programmer(), QStringLiteral("Bob"));
    model.hoverDate(0);
    EXPECT_EQ(model.programmer(), QStringLiteral("Ann"));
    model.hoverDate(7); // below the last file
    EXPECT_EQ(model.programmer(), QString());
    model.hoverDate(1);
    model.viewSelected();
    EXPECT_EQ(model.programLines(), QStringList{QStringLiteral("Programmer: Bob")});
    // In name order the files are Friday, Monday, placeholder, so name index 1 is the Monday log.
    model.clickName(1);
    EXPECT_EQ(model.caption(), QStringLiteral("Past Programs                Monday_2026_03_09"));

    QDir(folder.path()).remove(QStringLiteral("int/Friday_2026_03_06.txt"));
    // The date list still names the deleted file; loading it yields no lines instead of failing.
    model.doubleClickDate(1); // gone since the list was made: nothing shown, no crash
    EXPECT_TRUE(model.programLines().isEmpty());
}

TEST_F(PastProgramsTest, PlayedDancesAreMarkedAndTheOtherDatabaseWarnedOncePerLine) {
    database[1].playedThisSession = true;
    // The trailing spaces on the first dance are gone in the shown lines, and dance 1, played
    // tonight, gets the played mark in front.
    log(QStringLiteral("Monday_2026_03_09.txt"),
        program(QStringLiteral("israeli"),
                {database[0].displayName + QStringLiteral("   "), database[1].displayName}),
        3);
    model.open(); // no Thursday log: the placeholder is shown, which is empty
    EXPECT_TRUE(prompter.shown.isEmpty());
    // The log's database line differs from the model's, so loading it gives exactly one prompt
    // built by otherDatabaseWarning.
    model.clickName(0);
    EXPECT_EQ(prompter.shown, QStringList{PastProgramsModel::otherDatabaseWarning(
                                  QStringLiteral("international"))});
    EXPECT_EQ(model.programLines().mid(3, 2),
              (QStringList{database[0].displayName,
                           PastProgramsModel::playedMark + database[1].displayName}));

    // A marked line still queues by a click; the header lines and blank lines do nothing.
    for (int row = 0; row < model.programLines().size(); ++row)
        model.clickLine(row);
    EXPECT_EQ(queue.texts(), dancesFrom(0, 2));
    // Dance 1 has type 1 + 1 % 8 = 2, so its queue row colour is 102.
    EXPECT_EQ(queue.row(1).colour, 100U + database[1].danceType);
}

TEST_F(PastProgramsTest, AFullVisibleQueueTakesNoClickedDance) {
    log(QStringLiteral("Monday_2026_03_09.txt"),
        program(QStringLiteral("international"), dancesFrom(40, 1)), 3);
    // Twenty-nine dances fill the visible queue, so the click on row 3 is refused with a notice
    // and the count stays 29.
    queue.restore(dancesFrom(0, 29));
    model.open();
    model.clickName(0);
    model.clickLine(3);
    EXPECT_EQ(host.notices, QStringList{PastProgramsModel::queueFullNotice});
    EXPECT_EQ(queue.count(), 29);
}

TEST_F(PastProgramsTest, AutoPlayReplacesTheQueueLeavingOutTonightsDances) {
    database[5].playedThisSession = true;
    log(QStringLiteral("Monday_2026_03_09.txt"),
        program(QStringLiteral("international"),
                dancesFrom(0, 41) + QStringList{QStringLiteral("Not a dance here")}),
        3);
    queue.restore(dancesFrom(44, 1));
    model.open();
    model.clickName(0);
    QSignalSpy closing(&model, &PastProgramsModel::closeRequested);

    // A declined question leaves the queue as it was and starts no playback.
    prompter.answer(false);
    model.autoPlay();
    EXPECT_EQ(queue.texts(), dancesFrom(44, 1));
    EXPECT_EQ(host.playStarts, 0);

    prompter.answer(true);
    model.autoPlay();
    EXPECT_EQ(prompter.shown.last(), PastProgramsModel::autoPlayQuestion);
    // Of 41 dances, dance 5 was played tonight and is dropped, leaving 40: 29 fill the visible
    // rows and 11 go to the overflow. The non-dance line and the old queued dance are gone.
    QStringList expected = dancesFrom(0, 41);
    expected.removeAt(5);
    EXPECT_EQ(queue.texts(), expected); // 29 visible, 11 behind them
    EXPECT_EQ(queue.filledRows(), 29);
    EXPECT_EQ(queue.overflow().size(), 11);
    EXPECT_EQ(host.playStarts, 1);
    EXPECT_EQ(closing.count(), 1);

    // Quitting asks to close again and, unlike auto-play, asks the host to focus the search box.
    model.quit();
    EXPECT_EQ(closing.count(), 2);
    EXPECT_EQ(host.searchFocus, 1);
}

} // namespace
