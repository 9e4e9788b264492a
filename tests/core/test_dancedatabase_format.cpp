/*
 * Tests the one-line record format, the duplicate-tag helpers, the collation used to order names
 * and the sorted name list. Parsing is checked on the sample line, on older spellings of numbers
 * and dates, and on lines that must be refused. Formatting is checked by round trips, including
 * texts that hold quotes, line breaks or characters that CP-1252 cannot hold.
 */
#include "core/dancerecordformat.h"
#include "core/databasecollation.h"
#include "core/namelist.h"
#include "test_dancedatabase_fixture.h"

#include <algorithm>

TEST(DanceRecordFormat, ReadsTheSampleLine) {
    DanceRecord r;
    ASSERT_TRUE(DanceRecordFormat::parse(
        "\"Sample.mp3\",\"/music/Dances\",1.05,0,187.4,\"Sample Country\",1,3,2,#2024-05-12#,"
        "\"Sample Teacher\",1988,2,#1900-01-01#,5,1,\"Warm up\",\"Sample Dance\"",
        r));
    EXPECT_EQ(r.fileName, "Sample.mp3");
    EXPECT_EQ(r.folder, "/music/Dances");
    EXPECT_DOUBLE_EQ(r.speedFactor, 1.05);
    EXPECT_EQ(r.volumeAdjust, 0);
    EXPECT_DOUBLE_EQ(r.durationSeconds, 187.4);
    EXPECT_EQ(r.country, "Sample Country");
    EXPECT_EQ(r.complexity, 1);
    EXPECT_EQ(r.danceType, 3);
    EXPECT_EQ(r.energy, 2);
    EXPECT_EQ(r.lastPlayed, QDate(2024, 5, 12));
    EXPECT_EQ(r.choreographer, "Sample Teacher");
    EXPECT_EQ(r.yearReleased, 1988);
    EXPECT_EQ(r.style, 2);
    // The #1900-01-01# date reads as the same value that neverDate() returns.
    EXPECT_EQ(r.lastTaught, DanceRecord::neverDate());
    EXPECT_EQ(r.repertoireFlags, 5);
    EXPECT_EQ(r.preferred, 1);
    EXPECT_EQ(r.comment, "Warm up");
    EXPECT_EQ(r.displayName, "Sample Dance");
}

TEST(DanceRecordFormat, AcceptsTheFormsOlderFilesUse) {
    DanceRecord r;
    // Decimals without leading zero, blanks around values, a date with a time of day, a comma
    // inside a quoted text, and 0x0F standing for a double quote.
    ASSERT_TRUE(DanceRecordFormat::parse(
        "\"a,b.mp3\",\"/m\", .95 ,-3,-.5,\"\",0,0,0,#2023-01-02 13:45:10#,\"\",0,0,"
        "# 2020-2-3 #,0,0,\"say \x0Fhi\x0F\",\"Caf\xE9\"",
        r));
    EXPECT_EQ(r.fileName, "a,b.mp3");
    EXPECT_DOUBLE_EQ(r.speedFactor, 0.95);
    EXPECT_EQ(r.volumeAdjust, -3);
    EXPECT_DOUBLE_EQ(r.durationSeconds, -0.5);
    // A date written with a time of day keeps only its date.
    EXPECT_EQ(r.lastPlayed, QDate(2023, 1, 2));
    EXPECT_EQ(r.lastTaught, QDate(2020, 2, 3));
    // Each 0x0F byte comes back as a double quote in the text that is read.
    EXPECT_EQ(r.comment, "say \"hi\"");
    // The 0xE9 byte is read through CP-1252 and gives é.
    EXPECT_EQ(r.displayName, QString::fromUtf8("Caf\u00e9"));
}

TEST(DanceRecordFormat, RejectsLinesThatDoNotHoldTheFields) {
    const QByteArray good = danceLine(QStringLiteral("X"));
    DanceRecord r;
    ASSERT_TRUE(DanceRecordFormat::parse(good, r));
    // Each variant breaks exactly one rule. The cases are too few or too many fields, a number
    // that fails or does not fit its field, an impossible or unfenced date, an empty number, and
    // an empty or lone-quote line. The first variant cuts at the last comma, dropping the name
    // field.
    const QByteArray bad[] = {
        good.left(good.lastIndexOf(',')),                 // 17 fields
        good + ",1",                                      // 19 fields
        QByteArray(good).replace("1.05", "nan"),          // not a number
        QByteArray(good).replace("1.05", "1.05x"),        // trailing garbage
        QByteArray(good).replace(",1988,", ",99999,"),    // year beyond 16 bits
        QByteArray(good).replace(",1,3,2,", ",300,3,2,"), // complexity beyond 8 bits
        QByteArray(good).replace("#2024-05-12#", "#2024-13-12#"),
        QByteArray(good).replace("#2024-05-12#", "2024-05-12"),
        QByteArray(good).replace("187.4", ""),
        "",
        "\"",
    };
    for (const QByteArray& line : bad)
        EXPECT_FALSE(DanceRecordFormat::parse(line, r)) << line.toStdString();
}

TEST(DanceRecordFormat, WritesWhatItReadsBack) {
    DanceRecord r;
    r.fileName = QStringLiteral("Sirba.mp3");
    r.folder = QStringLiteral("/home/ana/Music/Folk dances");
    // As a double, 0.1 + 0.2 is 0.30000000000000004, so writing fewer than 17 significant digits
    // would read back a different value and the equality below would fail.
    r.speedFactor = 0.1 + 0.2; // needs all 17 digits to read back the same
    r.volumeAdjust = -12;
    r.durationSeconds = 187.4;
    r.country = QString::fromUtf8("Rom\u00e2nia \"East\"");
    r.complexity = 3;
    r.danceType = 8;
    r.energy = 5;
    r.lastPlayed = QDate(2025, 12, 31);
    r.choreographer = QStringLiteral("Teacher");
    r.yearReleased = -5;
    r.style = 7;
    r.repertoireFlags = 255;
    r.preferred = 1;
    r.comment = QString::fromUtf8("quote \" and \u20ac");
    r.displayName = QStringLiteral("He said \"hop\"");
    const QByteArray line = DanceRecordFormat::format(r);
    // Twelve quotes means only the six field fences remain; the quotes inside the country, the
    // comment and the name were all written as 0x0F.
    EXPECT_EQ(line.count('"'), 12);
    EXPECT_TRUE(line.contains("\"He said \x0Fhop\x0F\"")) << line.toStdString();
    EXPECT_TRUE(line.contains("#2025-12-31#"));
    DanceRecord back;
    ASSERT_TRUE(DanceRecordFormat::parse(line, back));
    // Full equality shows that the accented letters, the euro sign, the negative year and the
    // 17-digit double all survive the round trip.
    EXPECT_EQ(back, r);
}

TEST(DanceRecordFormat, KeepsEveryLineWholeWhateverTheTexts) {
    // Linux file names may hold quotes and line breaks; neither may split or spoil the line.
    DanceRecord r;
    r.fileName = QStringLiteral("odd \"name\".mp3");
    r.folder = QStringLiteral("/music/a\nb");
    r.displayName = QString::fromUtf8("\u05D0 Hebrew");
    const QByteArray line = DanceRecordFormat::format(r);
    // The quotes in the file name do not raise the count, and the line break in the folder is not
    // written as a line break.
    EXPECT_EQ(line.count('"'), 12);
    EXPECT_FALSE(line.contains('\n'));
    DanceRecord back;
    ASSERT_TRUE(DanceRecordFormat::parse(line, back));
    EXPECT_EQ(back.fileName, r.fileName);
    // The line break comes back as a blank, so this folder text does not round-trip exactly.
    EXPECT_EQ(back.folder, "/music/a b");
    // The Hebrew letter has no CP-1252 form and comes back as a question mark.
    EXPECT_EQ(back.displayName, "? Hebrew");
}

TEST(DuplicateTags, SplitAndMake) {
    struct Case {
        const char* name;
        const char* base;
        int tag;
    } cases[] = {
        {"Hora", "Hora", 0},
        {"Hora#01", "Hora", 1},
        {"Hora#99", "Hora", 99},
        {"Hora#00", "Hora#00", 0},
        {"Hora#1", "Hora#1", 0},
        {"Hora#123", "Hora#123", 0},
        {"Hora#0a", "Hora#0a", 0},
        {"Hora#99#01", "Hora#99", 1},
        {"#05", "", 0},
        {"A#B#07", "A#B", 7},
        {"", "", 0},
    };
    // The cases show that a tag is exactly two digits, 01 to 99, after the last '#'. "#00", a
    // single digit, three digits or a letter leave the name whole with tag 0, and of several tags
    // only the last is split off.
    for (const auto& c : cases) {
        const DuplicateTag split = DanceDatabase::SplitDuplicateTag(QString::fromUtf8(c.name));
        EXPECT_EQ(split.base, QString::fromUtf8(c.base)) << c.name;
        EXPECT_EQ(split.tag, c.tag) << c.name;
    }
    // Tags are written zero-padded to two digits, so 7 gives "Hora#07".
    EXPECT_EQ(DanceDatabase::MakeTaggedName(QStringLiteral("Hora"), 7), "Hora#07");
    EXPECT_EQ(DanceDatabase::MakeTaggedName(QStringLiteral("Hora"), 42), "Hora#42");
}

TEST(DatabaseCollation, SortsAccentsWithTheirLettersAndIgnoresCase) {
    const DatabaseCollation collation(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList names = {QStringLiteral("zorba"), QString::fromUtf8("\u00c9cossaise"),
                         QStringLiteral("Fado"),  QStringLiteral("ecossaise"),
                         QStringLiteral("Debka"), QString::fromUtf8("\u00e9t\u00e9")};
    // Under this collation accented letters sit beside their plain forms and case does not decide
    // the order of different words, so "Debka" comes before "ecossaise" and "Fado" comes after
    // "été".
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return collation.lessThan(a, b); });
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Debka"), QStringLiteral("ecossaise"),
                           QString::fromUtf8("\u00c9cossaise"), QString::fromUtf8("\u00e9t\u00e9"),
                           QStringLiteral("Fado"), QStringLiteral("zorba")}));
    // Equal apart from case: a fixed order, never "equal" for different texts.
    EXPECT_NE(collation.compare(u"Hora", u"hora"), 0);
    // Only the case-blind comparison reports the two spellings as equal.
    EXPECT_EQ(collation.compareIgnoringCase(u"Hora", u"hora"), 0);
}

TEST(DatabaseCollation, FallsBackToEnglishWithoutAUserLocale) {
    // When the system locale is C the default falls back to English; otherwise it is the system
    // locale itself.
    const QLocale chosen = DatabaseCollation::defaultLocale();
    if (QLocale::system().language() == QLocale::C) {
        EXPECT_EQ(chosen.language(), QLocale::English);
    } else {
        EXPECT_EQ(chosen, QLocale::system());
    }
    // Under the C locale accented letters would sort after z.
    const DatabaseCollation collation(chosen);
    EXPECT_TRUE(collation.lessThan(QString::fromUtf8("\u00e9t\u00e9"), u"fado"));
}

TEST(NameList, SortedAndDistinctIgnoringCase) {
    const DatabaseCollation collation(QLocale(QLocale::English, QLocale::UnitedStates));
    NameList list(collation);
    for (const char* name :
         {"Israel", "greece", "ISRAEL", "Bulgaria", "", "Greece", "\xC3\x89gypte"})
        list.add(QString::fromUtf8(name));
    // The empty name is dropped, and names equal apart from case appear once, in the spelling
    // added first ("greece", "Israel"). "Égypte" sorts among the E words, ahead of "greece".
    EXPECT_EQ(list.items(),
              (QStringList{QStringLiteral("Bulgaria"), QString::fromUtf8("\u00c9gypte"),
                           QStringLiteral("greece"), QStringLiteral("Israel")}));
}
