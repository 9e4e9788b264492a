/*
 * Checks SettingsFormat, which turns ini lines into a Settings and back, and the derived values
 * that Settings offers. parse takes the file lines, a flag for also reading the region lines and
 * the named lines after them, and an optional out number for the failing line; it returns false
 * and leaves the target untouched when any value does not fit. format writes the lines in a fixed
 * order, with regions and then the named later lines last. normalise repairs geometry, scroll
 * amount and programmer names, returning the indexes of the names it changed. Reading uses the
 * fixture file, and round trips use a Settings with every field set.
 */
#include "core/recordline.h"
#include "core/settingsformat.h"
#include "test_settings_fixture.h"

#include <gtest/gtest.h>

namespace {

// Parses with the later lines read and records a test failure, rather than aborting, when parsing
// fails, so callers still get a Settings to compare.
Settings parsed(const QStringList& lines) {
    Settings s;
    EXPECT_TRUE(SettingsFormat::parse(lines, s, true));
    return s;
}

// A Settings with a distinct, non-default value in every field, accented letters included.
Settings everyFieldSet() {
    Settings s;
    s.headerLine = QStringLiteral("header");
    // Tags differ per database, so a value that lands in the other database's field fails the
    // equality check.
    for (int db : {Database1, Database2}) {
        const QString tag = db == Database1 ? QStringLiteral("one") : QStringLiteral("two");
        for (int i = 0; i < 8; ++i) {
            s.repertoireCaptions[db][i] = QStringLiteral("rep %1 %2").arg(tag).arg(i);
            s.styleCaptions[db][i] = QStringLiteral("style %1 %2").arg(tag).arg(i);
            // An accented letter in each type caption checks that the text survives format and
            // parse.
            s.typeCaptions[db][i] = QStringLiteral("typ\u00e9 %1 %2").arg(tag).arg(i);
            // Each database and index gets a different colour number.
            s.typeColours[db][i] = Colour(1000 * (db + 1) + i);
        }
        s.databaseNicknames[db] = QStringLiteral("nick ") + tag;
        s.musicFolder[db] = QStringLiteral("/music/") + tag;
        s.playedLogFolder[db] = QStringLiteral("/logs/") + tag;
        // Pause seconds are stored as text, so the decimal form must survive unchanged.
        s.pauseSeconds[db] = db == Database1 ? QStringLiteral("4") : QStringLiteral("12.5");
        s.showCountryWhilePlaying[db] = db == Database1;
        s.duplicateWarning[db] = db == Database1 ? 1 : 0;
        s.yearSliderMin[db] = 1940 + db;
        s.yearSliderMax[db] = 2020 + db;
    }
    s.cdDrive = QStringLiteral("/dev/sr1");
    for (int i = 0; i < 16; ++i) {
        s.programmerNames[i] = QStringLiteral("Prog %1").arg(i);
        s.regionNames[i] = QStringLiteral(" Region %1 (A, B)").arg(i);
    }
    s.teaserPlaySeconds = 7.5;
    s.teaserHoldoffSeconds = 2;
    s.rememberedRepertoire = 1;
    s.autoTeachingDate = 1;
    s.recentlyTaughtWeeks = 12;
    s.dragIconIndex = 13;
    s.displayLeft = -1200;
    s.displayTop = 300;
    s.displayFlags = 3;
    s.colourByDifficulty = 2;
    s.displayWindowState = 2;
    // A comma inside the reserved text checks that quoted values are not split at commas.
    s.reservedText = QStringLiteral("reserved, with comma");
    s.queueBackColour = 0x123456;
    s.screenSaverMode = QStringLiteral("ON");
    s.doTradPopups = true;
    s.showDurationOnDisplay = true;
    s.doPathTooltips = true;
    s.wheelScrollAmount = QStringLiteral("17");
    s.displayBandPosition = 0.35;
    s.displayDanceCount = 4;
    s.displaySpareNumber = -3;
    s.hideLegend = true;
    s.higherContrast = true;
    // Later lines hold name and value text; the second value contains an equals sign, which the
    // writer keeps after the first one.
    s.setLaterLine(QStringLiteral("MainWindow"), QStringLiteral("10,20,1300,700"));
    s.setLaterLine(QStringLiteral("Other"), QStringLiteral("a=b, c"));
    return s;
}

} // namespace

// Each field holds a distinct value in the fixture, so reading one into another's place fails
// here.
TEST(SettingsFormat, FixtureValuesLandInTheirFields) {
    const Settings s = parsed(settingsFixtureLines());
    EXPECT_EQ(s.headerLine, "DunmoPlayer settings");
    EXPECT_EQ(s.repertoireCaptions[Database1][2], "Kids");
    EXPECT_EQ(s.repertoireCaptions[Database2][1], "Hora");
    EXPECT_EQ(s.databaseNicknames[Database1], "International");
    EXPECT_EQ(s.databaseNicknames[Database2], "Israeli");
    EXPECT_EQ(s.styleCaptions[Database1][4], "Mixer");
    EXPECT_EQ(s.styleCaptions[Database2][2], "Line");
    EXPECT_TRUE(s.showCountryWhilePlaying[Database1]);
    EXPECT_FALSE(s.showCountryWhilePlaying[Database2]);
    EXPECT_EQ(s.musicFolder[Database1], "/home/dj/Music/Intl");
    EXPECT_EQ(s.musicFolder[Database2], "/home/dj/Music/Israeli");
    EXPECT_EQ(s.pauseSeconds[Database1], "5");
    EXPECT_EQ(s.pauseSeconds[Database2], "7.5");
    EXPECT_EQ(s.playedLogFolder[Database1], "/home/dj/logs/intl");
    EXPECT_EQ(s.playedLogFolder[Database2], "/home/dj/logs/isr");
    EXPECT_EQ(s.cdDrive, "/dev/sr0");
    EXPECT_EQ(s.typeCaptions[Database2][0], "Horot");
    EXPECT_EQ(s.typeCaptions[Database1][7], QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(s.duplicateWarning[Database1], 1);
    EXPECT_EQ(s.duplicateWarning[Database2], 0);
    EXPECT_EQ(s.typeColours[Database2][0], 255u);
    EXPECT_EQ(s.typeColours[Database1][0], 12632256u);
    EXPECT_EQ(s.typeColours[Database1][7], 16744576u);
    EXPECT_EQ(s.programmerNames[2], QString::fromUtf8("Zo\u00eb"));
    EXPECT_EQ(s.programmerNames[15], "Guest");
    EXPECT_EQ(s.teaserPlaySeconds, 10);
    EXPECT_EQ(s.teaserHoldoffSeconds, 3.5);
    EXPECT_EQ(s.rememberedRepertoire, 1);
    EXPECT_EQ(s.yearSliderMin[Database1], 1950);
    EXPECT_EQ(s.yearSliderMax[Database1], 2024);
    EXPECT_EQ(s.yearSliderMin[Database2], 1960);
    EXPECT_EQ(s.yearSliderMax[Database2], 2020);
    EXPECT_EQ(s.recentlyTaughtWeeks, 6);
    EXPECT_EQ(s.dragIconIndex, 3);
    EXPECT_EQ(s.displayLeft, 1440);
    EXPECT_EQ(s.displayTop, -720);
    EXPECT_EQ(s.displayFlags, 3);
    EXPECT_EQ(s.colourByDifficulty, 2);
    // A colourByDifficulty of 2 turns difficulty colouring on for Database1 only.
    EXPECT_TRUE(s.coloursByDifficulty(Database1));
    EXPECT_FALSE(s.coloursByDifficulty(Database2));
    EXPECT_EQ(s.displayWindowState, 1);
    EXPECT_EQ(s.reservedText, "keep me");
    // The queue colour is read from quoted decimal text.
    EXPECT_EQ(s.queueBackColour, 15790320u);
    EXPECT_EQ(s.screenSaverMode, "OFF");
    EXPECT_TRUE(s.doTradPopups);
    EXPECT_FALSE(s.showDurationOnDisplay);
    EXPECT_TRUE(s.doPathTooltips);
    EXPECT_EQ(s.wheelScrollAmount, "3");
    EXPECT_EQ(s.displayBandPosition, 0.65);
    EXPECT_EQ(s.displayDanceCount, 2);
    EXPECT_EQ(s.displaySpareNumber, 800);
    EXPECT_FALSE(s.hideLegend);
    EXPECT_TRUE(s.higherContrast);
    EXPECT_EQ(s.regionNames[1], " Nordic (Denmark, Norway, Sweden)");
    // The fixture's third region line is empty and reads as an empty name.
    EXPECT_EQ(s.regionNames[2], "");
}

// Reading then writing the fixture reproduces it exactly, line ends and quoting included, which
// pins the writer to the fixture's form.
TEST(SettingsFormat, SetupScreenWritesTheFixtureByteForByte) {
    const Settings s = parsed(settingsFixtureLines());
    EXPECT_EQ(TextLines::join(SettingsFormat::format(s, true)), settingsFixtureBytes());
}

TEST(SettingsFormat, WriteThenReadGivesTheSameSettingsButTheThreeZeros) {
    // Both values of the remember flag are checked, since the flag changes what the repertoire
    // field reads back as.
    for (bool remember : {true, false}) {
        Settings original = everyFieldSet();
        original.displayHeight = 9000;
        original.displayWidth = 12000;
        original.searchSubstrings = 1;
        Settings back = parsed(SettingsFormat::format(original, remember));
        // A written then read Settings has nothing left for normalise to report as a repaired
        // programmer name.
        EXPECT_TRUE(SettingsFormat::normalise(back).isEmpty());

        // Size and substring search come back as "default size" and "off"; the repertoire is
        // remembered as a flag that the shutdown merge turns into the mask.
        EXPECT_EQ(back.displayHeight, 11370);
        EXPECT_EQ(back.displayWidth, 15360);
        EXPECT_EQ(back.searchSubstrings, 0);
        EXPECT_EQ(back.rememberedRepertoire, remember ? 1 : -1);
        // Copying the four fields back isolates them; any other difference means a field was lost
        // on the way.
        back.displayHeight = original.displayHeight;
        back.displayWidth = original.displayWidth;
        back.searchSubstrings = original.searchSubstrings;
        back.rememberedRepertoire = original.rememberedRepertoire;
        EXPECT_TRUE(back == original) << "remember " << remember;
    }
}

TEST(SettingsFormat, FixedFormsOfTheWrittenLines) {
    Settings s = everyFieldSet();
    s.displayDanceCount = 0;
    s.displaySpareNumber = 800;
    const QStringList lines = SettingsFormat::format(s, true);
    // everyFieldSet has two later lines, so the fixed and region lines are followed by them at
    // indexes 52 and 53.
    ASSERT_EQ(lines.size(), 54);
    EXPECT_EQ(lines[52], "MainWindow=10,20,1300,700");
    EXPECT_EQ(lines[53], "Other=a=b, c");
    // Nicknames are written Database2 first, each in double quotes.
    EXPECT_EQ(lines[2], "\"nick two\",\"nick one\"");
    // The sixth line is a fixed version marker, written whatever the settings hold.
    EXPECT_EQ(lines[5], "INI-version-2");
    EXPECT_EQ(lines[31], "7.5,2");
    // Left, top and flags, then three zeros where height, width and substring search sit, then
    // colour by difficulty and window state.
    EXPECT_EQ(lines[33], "-1200,300,3,0,0,0,2,2");
    // The queue colour 0x123456 is written as quoted decimal 1193046, booleans as #TRUE# or
    // #FALSE#, and the band position as a bare decimal.
    EXPECT_EQ(lines[34],
              "\"reserved, with comma\",\"1193046\",\"ON\",#TRUE#,#TRUE#,#TRUE#,\"17\",0.35");
    // The dance count and spare number are quoted with a leading blank when not negative, followed
    // by hideLegend, higherContrast and four fixed placeholders.
    EXPECT_EQ(lines[35],
              "\" 0\",\" 800\",#TRUE#,#TRUE#,\"Future_use\",\"Future_use\",\"Future_use\","
              "\"Future_use\"");
    s.displaySpareNumber = -3;
    // A negative number takes the blank's place with its minus sign, so -3 is written as a quoted
    // -3.
    EXPECT_TRUE(SettingsFormat::format(s, true)[35].startsWith("\" 0\",\"-3\","));
}

TEST(SettingsFormat, TextsThatWouldBreakTheFileAreMadeSafe) {
    // A double quote inside a quoted text or a line end inside a raw line would make the file
    // unreadable at the next start, and the recovery would then throw it away.
    Settings s = everyFieldSet();
    // A double quote becomes a single quote, and each carriage return or line feed becomes one
    // space, so the pair gives two spaces.
    s.databaseNicknames[Database1] = QStringLiteral("The \"Big\" one");
    s.musicFolder[Database1] = QStringLiteral("/music\r\nINI");
    s.regionNames[0] = QStringLiteral(" North\n(A)");
    Settings back = parsed(SettingsFormat::format(s, true));
    EXPECT_EQ(back.databaseNicknames[Database1], "The 'Big' one");
    EXPECT_EQ(back.musicFolder[Database1], "/music  INI");
    EXPECT_EQ(back.regionNames[0], " North (A)");
    // Fields without such characters pass through unchanged.
    EXPECT_EQ(back.musicFolder[Database2], s.musicFolder[Database2]);
}

TEST(SettingsFormat, ReadingIsLenientAboutForm) {
    // Values as older files and hand edits write them: unquoted words, blanks, decimals without
    // a leading zero, lower-case booleans, extra values at the end of a line.
    QStringList lines = settingsFixtureLines();
    // Blanks around unquoted or quoted nicknames are dropped, and the order is still Database2
    // then Database1.
    lines[2] = QStringLiteral(" Israeli , \"International\" ");
    lines[4] = QStringLiteral("#false#, #TRUE#");
    // Decimals without a leading zero read as 0.5 and -0.5.
    lines[31] = QStringLiteral(".5,-.5");
    // A ninth value after the eight expected ones is ignored, and the colour may be unquoted.
    lines[34] = QStringLiteral("\"\",15790320,OFF,#TRUE#,#FALSE#,#TRUE#,3,.65,\"extra\"");
    const Settings s = parsed(lines);
    EXPECT_EQ(s.databaseNicknames[Database2], "Israeli");
    EXPECT_EQ(s.databaseNicknames[Database1], "International");
    EXPECT_FALSE(s.showCountryWhilePlaying[Database2]);
    EXPECT_EQ(s.teaserPlaySeconds, 0.5);
    EXPECT_EQ(s.teaserHoldoffSeconds, -0.5);
    EXPECT_EQ(s.queueBackColour, 15790320u);
    EXPECT_EQ(s.displayBandPosition, 0.65);
}

TEST(SettingsFormat, AFileEndingAfterLine36HasNoRegions) {
    // With 36 lines every region is empty and parsing still succeeds; with 37 only the first
    // region is read.
    const Settings s = parsed(settingsFixtureLines().mid(0, 36));
    for (const QString& region : s.regionNames)
        EXPECT_TRUE(region.isEmpty());
    // Some region lines present: those are read, the rest stay empty.
    const Settings partial = parsed(settingsFixtureLines().mid(0, 37));
    EXPECT_EQ(partial.regionNames[0], " Balkans (Bulgaria, Greece, Macedonia)");
    EXPECT_TRUE(partial.regionNames[1].isEmpty());
}

TEST(SettingsFormat, LaterLinesAfterTheRegions) {
    QStringList lines = settingsFixtureLines();
    // The fixture has exactly 52 lines, so the appended lines start the later-line part.
    ASSERT_EQ(lines.size(), 52);
    lines << QStringLiteral("MainWindow=1,2,3,4") << QStringLiteral("not a later line")
          << QStringLiteral("=no name") << QStringLiteral(" Empty =")
          << QStringLiteral("MainWindow=5,6,7,8");
    const Settings s = parsed(lines);
    // The last of two equal names stands; lines without a name are passed over.
    EXPECT_EQ(s.laterLines.size(), 1);
    EXPECT_EQ(s.laterLine(u"MainWindow"), "5,6,7,8");
    // A name that is not stored reads back as an empty string.
    EXPECT_EQ(s.laterLine(u"Empty"), "");
    // Without the region lines nothing after line 36 is read.
    Settings fixedOnly;
    // With the flag false the parse succeeds but stops at the fixed lines.
    ASSERT_TRUE(SettingsFormat::parse(lines, fixedOnly, false));
    EXPECT_TRUE(fixedOnly.laterLines.isEmpty());

    // Names and values that would break the line are made safe; an empty value removes a line.
    Settings w = parsed(settingsFixtureLines());
    // The equals sign is dropped from the name and the line end in name and value becomes a space,
    // so the written line reads OddName =two lines.
    w.setLaterLine(QStringLiteral("Odd=Name\n"), QStringLiteral("two\nlines"));
    w.setLaterLine(QStringLiteral("Gone"), QStringLiteral("x"));
    // Setting an empty value deletes the entry, so only one later line is written, making 53
    // lines.
    w.setLaterLine(QStringLiteral("Gone"), QString());
    const QStringList written = SettingsFormat::format(w, true);
    ASSERT_EQ(written.size(), 53);
    EXPECT_EQ(written[52], "OddName =two lines");
}

// Any single value that does not fit makes parse return false, report the 1-based number of the
// failing line and leave the target Settings alone.
TEST(SettingsFormat, ValuesThatDoNotFitFailTheWholeFile) {
    struct Case {
        int line;
        const char* content; // nullptr: the file ends before this line
    } cases[] = {
        {36, nullptr},
        {6, nullptr},
        {33, "1,1,nineteen,2024,1960,2020,6,3"},
        {33, "1,1,1950,2024,1960,2020,6,14"},    // no 15th drag icon
        {33, "1,1,1950,2024,1960,2020,100,3"},   // weeks are two digits
        {33, "40000,1,1950,2024,1960,2020,6,3"}, // not a 16-bit value
        {33, "1,1,1950,2024,1960,2020,6"},       // a value short
        {5, "#FALSE#,yes"},
        {2, "\"Class\",\"Party"}, // quote never closed
        {3, "\"Israeli\""},
        {3, "   "},
        {30, "255,65280,16777216,0,0,0,0,0,0,0,0,0,0,0,0,0"}, // beyond 24 bits
        {32, "10,inf"},
        {34, "1440,-720,3,0,0,0,2,2147483648"},
        {35, "\"\",\"grey\",\"OFF\",#TRUE#,#FALSE#,#TRUE#,\"3\",0.65"},
        {35, "\"\",\"15790320\",\"OFF\",#TRUE#,#FALSE#,#TRUE#,\"many\",0.65"},
        {36, "\" 6\",\" 800\",#FALSE#,#TRUE#"}, // at most five dances each side
        {36, "\" 2\",\" 800\",#FALSE#"},
    };
    for (const auto& c : cases) {
        QStringList lines = settingsFixtureLines();
        if (c.content)
            lines[c.line - 1] = QString::fromLatin1(c.content);
        else
            lines = lines.mid(0, c.line - 1);
        Settings s;
        s.headerLine = QStringLiteral("untouched");
        int failed = 0;
        EXPECT_FALSE(SettingsFormat::parse(lines, s, true, &failed)) << c.line;
        // Each case must fail exactly at the line it changes, since the reported number is
        // compared to it.
        EXPECT_EQ(failed, c.line);
        EXPECT_EQ(s.headerLine, "untouched") << "a failed read leaves the settings alone";
    }
}

TEST(SettingsFormat, QueueColourOfAnotherPlatformBecomesButtonFace) {
    // Negative or above 24 bits: a system colour reference, not a colour.
    for (const char* value : {"-2147483633", "2147483663"}) {
        const Settings s = parsed(settingsFixtureLines().replaceInStrings(
            QStringLiteral("\"15790320\""),
            QLatin1Char('"') + QLatin1String(value) + QLatin1Char('"')));
        EXPECT_EQ(s.queueBackColour, kButtonFaceColour) << value;
    }
}

TEST(SettingsFormat, NormaliseGeometryAndScrollAmount) {
    struct Case {
        std::int32_t left, top, height, width;
        const char* wheel;
        std::int32_t wantLeft, wantTop, wantHeight, wantWidth;
        const char* wantWheel;
    } cases[] = {
        {150000, -150000, 11000, 9000, "50", 150000, -150000, 8000, 10000, "50"},
        {150001, -150001, 7999, 15000, "1000", 0, 0, 8000, 10000, "999"},
        {2147483647, -2147483647 - 1, 0, 0, "0", 0, 0, 11370, 15360, "2"},
        {10, 20, 0, 12000, "1", 10, 20, 11370, 12000, "2"},
        {10, 20, 9000, 0, "-4", 10, 20, 9000, 15360, "-4"},
        {10, 20, -5, -5, "2.9", 10, 20, -5, -5, "2"},
    };
    for (const auto& c : cases) {
        Settings s;
        s.displayLeft = c.left;
        s.displayTop = c.top;
        s.displayHeight = c.height;
        s.displayWidth = c.width;
        // The scroll amount is text: 1000 becomes 999, 0 and 1 become 2, 2.9 is cut to 2, and -4
        // and 50 are kept.
        s.wheelScrollAmount = QString::fromLatin1(c.wheel);
        SettingsFormat::normalise(s);
        EXPECT_EQ(s.displayLeft, c.wantLeft) << c.left;
        EXPECT_EQ(s.displayTop, c.wantTop) << c.top;
        EXPECT_EQ(s.displayHeight, c.wantHeight) << c.height << "x" << c.width;
        EXPECT_EQ(s.displayWidth, c.wantWidth) << c.height << "x" << c.width;
        EXPECT_EQ(s.wheelScrollAmount, c.wantWheel) << c.wheel;
    }
}

TEST(SettingsFormat, ProgrammerNamesLoseCharactersUnfitForFileNames) {
    Settings s;
    s.programmerNames[0] = QStringLiteral("A/B");
    s.programmerNames[1] = QStringLiteral("Plain & simple");
    s.programmerNames[5] = QStringLiteral("\\|:<>*?\"x");
    // Backslash, bar, colon, angle brackets, star, question mark, double quote and slash each
    // become a hyphen, other characters such as the ampersand stay, and normalise returns the
    // indexes of the changed names in order.
    EXPECT_EQ(SettingsFormat::normalise(s), (QList<int>{0, 5}));
    EXPECT_EQ(s.programmerNames[0], "A-B");
    EXPECT_EQ(s.programmerNames[1], "Plain & simple");
    EXPECT_EQ(s.programmerNames[5], "--------x");
}

TEST(SettingsFormat, DefaultsAndDerivedValues) {
    // A default-constructed Settings holds the missing-file values.
    const Settings missing;
    EXPECT_EQ(missing.wheelScrollAmount, "2");
    EXPECT_EQ(missing.displayHeight, 11370);
    EXPECT_EQ(missing.displayWidth, 15360);
    EXPECT_EQ(missing.cdDrive, "/dev/cdrom");
    EXPECT_EQ(missing.rememberedRepertoire, 0);
    EXPECT_EQ(missing.teaserPlaySeconds, 0);
    EXPECT_FALSE(missing.showCountryWhilePlaying[Database1]);

    // The unusable-file defaults differ: a remembered repertoire of -1, ten-second teaser times,
    // the country shown for both databases and the button-face queue colour.
    const Settings unusable = Settings::unusableFileDefaults();
    EXPECT_EQ(unusable.rememberedRepertoire, -1);
    EXPECT_EQ(unusable.teaserPlaySeconds, 10);
    EXPECT_EQ(unusable.teaserHoldoffSeconds, 10);
    EXPECT_EQ(unusable.dragIconIndex, 1);
    EXPECT_FALSE(unusable.displayShowsComplexity());
    EXPECT_TRUE(unusable.showCountryWhilePlaying[Database1]);
    EXPECT_TRUE(unusable.showCountryWhilePlaying[Database2]);
    EXPECT_EQ(unusable.pauseSeconds[Database1], "5");
    EXPECT_EQ(unusable.pauseSeconds[Database2], "5");
    EXPECT_EQ(unusable.cdDrive, "/dev/cdrom");
    EXPECT_EQ(unusable.queueBackColour, kButtonFaceColour);

    struct Case {
        const char* nickname;
        DatabaseIndex expected;
    } cases[] = {{"", Database2}, {" ", Database2}, {"  ", Database1}, {"Intl", Database1}};
    for (const auto& c : cases) {
        Settings s;
        s.databaseNicknames[Database1] = QString::fromLatin1(c.nickname);
        EXPECT_EQ(s.defaultDatabase(), c.expected) << '"' << c.nickname << '"';
    }

    Settings s;
    s.pauseSeconds = {QStringLiteral("75"), QString()};
    // pauseSecondsValue turns the text into a number: 75 gives 50 and an empty text gives 0.
    EXPECT_EQ(s.pauseSecondsValue(Database1), 50);
    EXPECT_EQ(s.pauseSecondsValue(Database2), 0);
    s.openDatabase = Database2;
    s.pauseSeconds[Database2] = QStringLiteral("4.5");
    // forOpenDatabase picks the entry of a per-database pair that belongs to openDatabase.
    EXPECT_EQ(s.forOpenDatabase(s.pauseSeconds), "4.5");
}
