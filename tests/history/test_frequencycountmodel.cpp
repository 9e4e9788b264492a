/*
 * Tests for FrequencyCountModel, the model behind the frequency count window. It opens on the
 * first database's played-log folder and takes a start and an end date, one digit per box. It
 * counts dance names across the log files in that period on the chosen weekdays, can show a single
 * file, and saves the counted list to frequency_count.txt in the program folder. The fixture
 * creates a logs folder as Database1's played-log folder, and counts saves through the callback
 * the model is given.
 */
#include "history/frequencycountmodel.h"
#include "programmingfixture.h"

namespace {

class FrequencyCountModelTest : public ProgrammingFixture {
protected:
    // Creates the folder before any test calls open(), which fails with noFolderMessage when the
    // folder is missing.
    void SetUp() override {
        QDir(folder.path()).mkdir(QStringLiteral("logs"));
        settings.playedLogFolder[Database1] = folder.file(QStringLiteral("logs"));
    }
    void log(const QString& name, const QStringList& lines) {
        folder.write(QStringLiteral("logs/") + name,
                     (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    // Boxes 0 to 5 hold the "From:" date and boxes 6 to 11 the "To:" date, and digits must have at
    // least six characters. Example: typeDate(0, "260301") sets From to 2026-03-01.
    void typeDate(int firstBox, const char* digits) {
        for (int i = 0; i < 6; ++i)
            model.typeInBox(firstBox + i, QString(QLatin1Char(digits[i])));
    }

    int listSaves = 0;
    // Built with the program folder as the place to save, and a callback that counts each saved
    // list.
    FrequencyCountModel model{
        {database, settings, prompter, notice, clock, folder.path(), [this] { ++listSaves; }}};
};

TEST_F(FrequencyCountModelTest, OpensOnTodayWithAnEmptyStart) {
    ASSERT_TRUE(model.open()); // the clock stands at 2026-03-14
    // The To boxes show today as yymmdd, which reads back with a leading 20. Empty From boxes read
    // as 20000000.
    EXPECT_EQ(model.toValue(), 20260314);
    EXPECT_EQ(model.fromValue(), 20000000);
    EXPECT_EQ(model.box(6), QStringLiteral("2"));
    EXPECT_EQ(model.box(0), QString());

    // open() checks the folder again on every call.
    settings.playedLogFolder[Database1] = folder.file(QStringLiteral("gone"));
    EXPECT_FALSE(model.open());
    EXPECT_EQ(prompter.shown, QStringList{FrequencyCountModel::noFolderMessage});
}

TEST_F(FrequencyCountModelTest, DateBoxesTakeOneDigitAndMoveOn) {
    const struct {
        int box;
        const char* text;
        int next;
        const char* kept;
    } cases[] = {
        {0, "2", 1, "2"},   {5, "7", 6, "7"}, // the last "From:" box moves to the first "To:" box
        {11, "9", -1, "9"},                   // the last box keeps the focus
        {3, "x", -1, ""},                     // anything else empties the box
        {4, "", -1, ""},
    };
    // In each case, next is the box that takes the focus (-1 for none), and kept is what the box
    // holds afterwards.
    for (const auto& c : cases) {
        EXPECT_EQ(model.typeInBox(c.box, QString::fromLatin1(c.text)), c.next) << c.box;
        EXPECT_EQ(model.box(c.box), QString::fromLatin1(c.kept)) << c.box;
    }
}

TEST_F(FrequencyCountModelTest, GoCountsThePeriodOnTheCheckedWeekdays) {
    log(QStringLiteral("Monday_2026_03_02.txt"), {QStringLiteral("Hora"), QStringLiteral("Kolo")});
    log(QStringLiteral("Thursday_2026_03_05.txt"), {QStringLiteral("Hora")});
    log(QStringLiteral("Monday_2026_01_05.txt"), {QStringLiteral("Syrtos")});
    ASSERT_TRUE(model.open());
    // From 2026-03-01 to today leaves out the January Monday, so two files are evaluated. Hora is
    // in both and Kolo in one.
    typeDate(0, "260301");
    model.go();
    EXPECT_EQ(model.filesEvaluated(), 2);
    EXPECT_EQ(model.totalDances(), 2);
    EXPECT_EQ(model.resultLines(),
              (QStringList{QStringLiteral("2    HORA"), QStringLiteral("1    KOLO")}));
    // The thinking notice is shown while counting and hidden again once the count ends.
    EXPECT_EQ(notice.shown, QStringList{FrequencyCountModel::thinking});
    EXPECT_FALSE(notice.visible);

    // With no weekday checked, both Monday and Thursday counted above. Checking weekday 4 limits
    // files() to Thursday logs.
    model.setWeekday(4, true); // Thursday only
    EXPECT_EQ(model.files(), QStringList{QStringLiteral("Thursday_2026_03_05.txt")});
    model.go();
    EXPECT_EQ(model.resultLines(), QStringList{QStringLiteral("1    HORA")});

    // showFile replaces the results with one log's raw lines and puts its name in the heading; the
    // next go() restores the count heading.
    model.showFile(QStringLiteral("Monday_2026_03_02.txt"));
    EXPECT_EQ(model.heading(), QStringLiteral("Past Programs             Monday_2026_03_02"));
    EXPECT_EQ(model.resultLines(), (QStringList{QStringLiteral("Hora"), QStringLiteral("Kolo")}));
    model.go();
    EXPECT_EQ(model.heading(), FrequencyCountModel::countHeading);

    // A name with a weekday but no date stops the count: the prompter names the file and the
    // results stay empty.
    log(QStringLiteral("Thursday_notes.txt"), {QStringLiteral("Hora")});
    model.go();
    EXPECT_EQ(prompter.shown.last(),
              FrequencyCountModel::badFileMessage(QStringLiteral("Thursday_notes.txt")));
    EXPECT_TRUE(model.resultLines().isEmpty());
}

TEST_F(FrequencyCountModelTest, SaveWritesTheListForTheMagicProgrammer) {
    log(QStringLiteral("Monday_2026_03_02.txt"), {QStringLiteral("Hora"), QStringLiteral("Kolo")});
    ASSERT_TRUE(model.open());
    model.go();
    model.save();
    // The saved file holds the result lines, each CR LF ended, followed by one extra empty line.
    EXPECT_EQ(folder.read(QStringLiteral("frequency_count.txt")), "1    HORA\r\n1    KOLO\r\n\r\n");
    EXPECT_EQ(listSaves, 1);

    // A save folder that does not exist makes save() show cannotWriteMessage. The callback is
    // empty, so listSaves does not change.
    FrequencyCountModel elsewhere{{database,
                                   settings,
                                   prompter,
                                   notice,
                                   clock,
                                   folder.file(QStringLiteral("no/such/folder")),
                                   {}}};
    elsewhere.save();
    EXPECT_EQ(prompter.shown.last(), FrequencyCountModel::cannotWriteMessage);
}

} // namespace
