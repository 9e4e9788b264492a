/*
 * Drives the three history windows over their models: the past programs window reading played logs
 * from a temporary folder, the frequency count window counting dances over those logs and saving
 * the result, and the Magic Programmer window whose controls feed its model and whose run is
 * stepped by the virtual clock. A recording host counts what the past programs window asks of the
 * main window: playback, notices and focus. Logs are written as Latin-1 text with CRLF line ends,
 * and each test adds the logs it needs on top of the one written in SetUp.
 */
#include "history/frequencycountmodel.h"
#include "history/pastprogramshost.h"
#include "history/pastprogramsmodel.h"
#include "programmingfixture.h"
#include "ui/history/frequencycountwindow.h"
#include "ui/history/magicprogrammerwindow.h"
#include "ui/history/pastprogramswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

namespace {

// Finds a button by its accessible name, or returns null; callers use the result at once, so every
// name they pass must exist.
QPushButton* buttonNamed(QWidget* window, const QString& name) {
    for (auto* b : window->findChildren<QPushButton*>()) {
        if (b->accessibleName() == name)
            return b;
    }
    return nullptr;
}

// Counts each call the window makes to the host so the test can check them.
class HostRecord : public PastProgramsHost {
public:
    void startPlayback() override { ++plays; }
    void showQueueFullNotice(const QString& text) override { notices << text; }
    void focusSearchBox() override { ++focus; }
    int plays = 0;
    QStringList notices;
    int focus = 0;
};

class HistoryWindowsTest : public ProgrammingFixture {
protected:
    // Both databases read the same logs folder, so the log below is found whichever database is
    // active.
    void SetUp() override {
        QDir(folder.path()).mkdir(QStringLiteral("logs"));
        settings.playedLogFolder[Database1] = folder.file(QStringLiteral("logs"));
        settings.playedLogFolder[Database2] = folder.file(QStringLiteral("logs"));
        // Twelve dances with zero-padded names, e.g. i = 3 gives "Dance 03"; the other arguments
        // cycle with i % 8, i % 5 and i % 3.
        for (int i = 0; i < 12; ++i)
            addDance(QStringLiteral("Dance %1").arg(i, 2, 10, QLatin1Char('0')), 1 + i % 8,
                     1 + i % 5, 1 + i % 3, 200);
        settings.typeCaptions[Database1][0] = QStringLiteral("Circle");
        // A log with three header lines before its dances, so "Dance 03" is item 3 of the program
        // list and "Dance 04" is item 4.
        log(QStringLiteral("Saturday_2026_03_07.txt"),
            {QStringLiteral("Program start time: 7:00:00 PM"),
             QStringLiteral("Program database: international"), QStringLiteral("Programmer: Ann"),
             QStringLiteral("Dance 03"), QStringLiteral("Dance 04"), QString(),
             QStringLiteral("Program finish time: 9:45")});
    }
    void log(const QString& name, const QStringList& lines) {
        // Lines are joined with CRLF and the last one is ended too, then encoded as Latin-1.
        folder.write(QStringLiteral("logs/") + name,
                     (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    // A failed ASSERT here returns only from this helper; the test goes on.
    static void show(QWidget& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

TEST_F(HistoryWindowsTest, PastProgramsWindowShowsAndQueuesWhatTheUserPicks) {
    HostRecord host;
    PastProgramsModel model{{database, settings, queue, dances, prompter, clock, host}};
    PastProgramsWindow window(model);
    model.open(); // the clock stands on a Saturday: last Saturday's log is shown
    show(window);
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Past Programs                Saturday_2026_03_07"));
    ASSERT_EQ(window.dateList()->count(), 1);
    EXPECT_EQ(window.dateList()->accessibleName(), QStringLiteral("Logs by date"));
    EXPECT_EQ(window.programList()->item(3)->text(), QStringLiteral("Dance 03"));

    // The mouse over the first log shows its Programmer.
    const QPoint first = window.dateList()->visualItemRect(window.dateList()->item(0)).center();
    // Hovering over a log shows the Programmer named in its header.
    QTest::mouseMove(window.dateList()->viewport(), first);
    EXPECT_EQ(window.programmerLabel()->text(), QStringLiteral("Ann"));

    // The order button switches between the date list and the alphabetical name list; a second
    // click switches back.
    window.orderButton()->click();
    EXPECT_EQ(window.orderButton()->text(), PastProgramsModel::byAlphaCaption);
    EXPECT_TRUE(window.nameList()->isVisible());
    EXPECT_FALSE(window.dateList()->isVisible());
    window.orderButton()->click();
    EXPECT_TRUE(window.dateList()->isVisible());

    buttonNamed(&window, QStringLiteral("View Selected"))->click();
    const QRect line = window.programList()->visualItemRect(window.programList()->item(4));
    QTest::mouseClick(window.programList()->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(queue.texts(), QStringList{QStringLiteral("Dance 04")});

    // Answering no to the auto-play question leaves the queue and playback untouched.
    prompter.answer(false);
    buttonNamed(&window, QStringLiteral("Auto-Play this Program"))->click();
    EXPECT_EQ(prompter.shown.last(), PastProgramsModel::autoPlayQuestion);
    EXPECT_EQ(host.plays, 0);
    // Answering yes queues the whole program in order, starts playback once and hides the window.
    prompter.answer(true);
    buttonNamed(&window, QStringLiteral("Auto-Play this Program"))->click();
    EXPECT_EQ(queue.texts(), (QStringList{QStringLiteral("Dance 03"), QStringLiteral("Dance 04")}));
    EXPECT_EQ(host.plays, 1);
    EXPECT_FALSE(window.isVisible());

    show(window);
    // Quit hides the window and returns focus to the search box once.
    buttonNamed(&window, QStringLiteral("Quit"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(host.focus, 1);
}

TEST_F(HistoryWindowsTest, FrequencyCountWindowCountsFiltersShowsAndSaves) {
    // A second log holding Dance 03 makes its count 2, against 1 for Dance 04.
    log(QStringLiteral("Monday_2026_03_02.txt"), {QStringLiteral("Dance 03")});
    int saves = 0;
    // The callback counts saves so the test can check that exactly one happened.
    FrequencyCountModel model{
        {database, settings, prompter, notice, clock, folder.path(), [&saves] { ++saves; }}};
    FrequencyCountWindow window(model);
    model.open();
    show(window);
    EXPECT_EQ(window.windowTitle(), FrequencyCountModel::windowCaption);
    EXPECT_EQ(window.dateBox(6)->text(), QStringLiteral("2"));

    // Filling date box 0 moves focus to box 1, which refuses a non-digit; box 0 is then cleared so
    // no date limits the count.
    window.dateBox(0)->setText(QStringLiteral("2"));
    EXPECT_EQ(window.focusWidget(), window.dateBox(1));
    window.dateBox(1)->setText(QStringLiteral("x"));
    EXPECT_EQ(window.dateBox(1)->text(), QString());
    window.dateBox(0)->clear();

    window.goButton()->click();
    // Each result line is the count, four spaces and the upper-cased name, highest count first.
    EXPECT_EQ(window.resultBox()->toPlainText(), QStringLiteral("2    DANCE 03\n1    DANCE 04"));
    // Two log files were read and two distinct dances found.
    EXPECT_EQ(window.filesEvaluatedLabel()->text(), QStringLiteral("2"));
    EXPECT_EQ(window.totalDancesLabel()->text(), QStringLiteral("2"));
    EXPECT_FALSE(window.progressBar()->isVisible());

    // Ticking Monday keeps only Monday's log in the file list; unticking brings both back.
    window.weekdayBox(1)->click(); // Monday
    ASSERT_EQ(window.fileList()->count(), 1);
    EXPECT_EQ(window.fileList()->item(0)->text(), QStringLiteral("Monday_2026_03_02.txt"));
    window.weekdayBox(1)->click();
    EXPECT_EQ(window.fileList()->count(), 2);

    QTest::mouseClick(window.fileList()->viewport(), Qt::LeftButton, {},
                      window.fileList()->visualItemRect(window.fileList()->item(0)).center());
    // Clicking a file shows its name minus the four-character ".txt" in the heading.
    EXPECT_EQ(window.headingLabel()->text(), QStringLiteral("Past Programs             ") +
                                                 window.fileList()->item(0)->text().chopped(4));

    window.goButton()->click();
    window.saveButton()->click();
    // The saved file has CRLF line ends and one blank line at the end.
    EXPECT_EQ(folder.read(QStringLiteral("frequency_count.txt")),
              "2    DANCE 03\r\n1    DANCE 04\r\n\r\n");
    EXPECT_EQ(saves, 1);
    buttonNamed(&window, QStringLiteral("Exit"))->click();
    EXPECT_FALSE(window.isVisible());
}

class MagicWindowTest : public MagicTest {};

TEST_F(MagicWindowTest, TheFiveStepsDriveTheProgrammer) {
    // Forty dances, so the frequency list and the programmer have enough to draw on.
    for (int i = 0; i < 40; ++i)
        addDance(QStringLiteral("Dance %1").arg(i, 2, 10, QLatin1Char('0')), 1 + i % 8, 1 + i % 5,
                 1 + i % 3, 600);
    QStringList list;
    // Counts fall from 50 to 11: i = 0 gives "50    DANCE 00" and i = 39 gives "11    DANCE 39".
    for (int i = 0; i < 40; ++i)
        list << QStringLiteral("%1    DANCE %2").arg(50 - i).arg(i, 2, 10, QLatin1Char('0'));
    writeFrequencyList(list);
    settings.typeCaptions[Database1][0] = QStringLiteral("Circle");
    MagicProgrammer& model = magic();
    MagicProgrammerWindow window(model);
    model.open();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.hourList()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(window.minuteList()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(window.amPmList()->currentText(), QStringLiteral("PM"));
    EXPECT_EQ(window.obscurityValue()->text(), QStringLiteral("23")); // item 4 holds 46
    EXPECT_EQ(window.typeSlider(1)->accessibleName(), QStringLiteral("Circle"));
    EXPECT_EQ(window.startButton()->text(), MagicProgrammer::runCaption);
    EXPECT_FALSE(window.stopButton()->isEnabled());

    QSignalSpy countAsked(&window, &MagicProgrammerWindow::frequencyCountRequested);
    window.frequencyCountButton()->click();
    EXPECT_EQ(countAsked.count(), 1);

    // Each combo change reaches the model at once; minute index 2 reads "10".
    window.hourList()->setCurrentText(QStringLiteral("9"));
    EXPECT_EQ(model.endHour(), QStringLiteral("9"));
    window.minuteList()->setCurrentIndex(2);
    EXPECT_EQ(model.endMinute(), QStringLiteral("10"));
    window.amPmList()->setCurrentIndex(0);
    EXPECT_EQ(model.amPm(), QStringLiteral("AM"));
    // The label next to the obscurity slider follows its value.
    window.obscuritySlider()->setValue(40);
    EXPECT_EQ(window.obscurityValue()->text(), QStringLiteral("40"));
    window.obscuritySlider()->setValue(1);
    window.typeSlider(3)->setValue(70);
    EXPECT_EQ(model.typeSlider(3), 70);

    // The prompter is scripted to answer no to whatever the run asks.
    prompter.answer(false);
    window.startButton()->click();
    // While running, start and the time lists are disabled, so settings cannot change mid-run.
    EXPECT_EQ(window.startButton()->text(), MagicProgrammer::runningCaption);
    EXPECT_FALSE(window.startButton()->isEnabled());
    EXPECT_FALSE(window.hourList()->isEnabled());
    // A hundred fast ticks of virtual time let the run put dances in the queue.
    clock.advance(MagicProgrammer::kFastTick * 100);
    EXPECT_FALSE(queue.isEmpty());
    // Stopping enables the controls again, offers Continue and clears the indicator's style.
    window.stopButton()->click();
    EXPECT_EQ(window.startButton()->text(), MagicProgrammer::continueCaption);
    EXPECT_TRUE(window.hourList()->isEnabled());
    EXPECT_TRUE(window.indicator()->styleSheet().isEmpty());

    QSignalSpy closed(&window, &MagicProgrammerWindow::closed);
    // Closing the window emits closed once.
    window.close();
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
