#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <utility>

// Which of the two databases a per-database value belongs to. The values index the two-element
// arrays of Settings: settings.pauseSeconds[Database2].
enum DatabaseIndex : int { Database1 = 0, Database2 = 1 };

// Database 1 is "international", Database 2 "israeli"; anything else reads as Database 1.
DatabaseIndex databaseIndexOf(QStringView identity);
QString identityOf(DatabaseIndex db);

template <typename T> using PerDatabase = std::array<T, 2>;
using EightTexts = std::array<QString, 8>;

// Colours are 24-bit values, red + 256 * green + 65536 * blue.
using Colour = std::uint32_t;

// The list background when nothing else is known: the light grey of an ordinary push button.
inline constexpr Colour kButtonFaceColour = 0xF0F0F0;
// Where the CD player is found when the settings do not name one.
inline constexpr const char* kDefaultCdDrive = "/dev/cdrom";

// Every value of the settings file. A default-constructed Settings holds what the program uses
// when there is no settings file at all (first run).
struct Settings {
    QString headerLine; // the file's first line, written back as read

    // Per database.
    PerDatabase<EightTexts> repertoireCaptions; // empty caption: that repertoire list is hidden
    PerDatabase<QString> databaseNicknames;
    PerDatabase<EightTexts> styleCaptions;       // styles 1..8 at [0..7]
    PerDatabase<bool> showCountryWhilePlaying{}; // true "From:" country, false "By:" choreographer
    PerDatabase<QString> musicFolder;
    PerDatabase<QString> pauseSeconds; // decimal text, 0..50; see pauseSecondsValue()
    PerDatabase<QString> playedLogFolder;
    PerDatabase<EightTexts> typeCaptions; // types 1..8 at [0..7]
    PerDatabase<int> duplicateWarning{};  // 0 or 1
    PerDatabase<std::array<Colour, 8>> typeColours{};
    PerDatabase<int> yearSliderMin{};
    PerDatabase<int> yearSliderMax{};

    // Global.
    QString cdDrive = QString::fromLatin1(kDefaultCdDrive);
    std::array<QString, 16> programmerNames; // empty slots are not offered
    double teaserPlaySeconds = 0;
    double teaserHoldoffSeconds = 0;
    std::int16_t rememberedRepertoire = 0; // -1: not remembered; else the repertoire box mask
    int autoTeachingDate = 0;              // 0 or 1
    int recentlyTaughtWeeks = 0;           // 0..99
    int dragIconIndex = 0;                 // 0..13

    // The Dance Hall Display window, in twips.
    std::int32_t displayLeft = 0;
    std::int32_t displayTop = 0;
    int displayFlags = 0; // bit 1: display on; bit 0: shows complexity instead of countries
    std::int32_t displayHeight = 11370;
    std::int32_t displayWidth = 15360;
    int searchSubstrings = 0;            // 0 or 1
    int colourByDifficulty = 0;          // bit 1: Database 1, bit 0: Database 2
    std::int32_t displayWindowState = 0; // 0 normal, 1 minimised, 2 maximised

    QString reservedText; // carried through unchanged
    Colour queueBackColour = kButtonFaceColour;
    QString screenSaverMode; // "ON" or "OFF"
    bool doTradPopups = false;
    bool showDurationOnDisplay = false;
    bool doPathTooltips = false;
    QString wheelScrollAmount = QStringLiteral("2"); // decimal text, 2..999 once loaded
    double displayBandPosition = 0;                  // <= 0 or >= 1 counts as 0.5 where it is used
    int displayDanceCount = 0;                       // 0 automatic, 1..5
    std::int32_t displaySpareNumber = 0;
    bool hideLegend = false;
    bool higherContrast = false;

    std::array<QString, 16> regionNames; // lines of the country hierarchy

    // Values newer than the fixed layout, one "name=value" line each after the region lines, in
    // the order first written. A file without them reads as having none.
    QList<std::pair<QString, QString>> laterLines;
    // The value of a later line, or an empty text when there is none.
    QString laterLine(QStringView name) const;
    // Sets (or with an empty value removes) a later line; names hold no "=" and no line end.
    void setLaterLine(const QString& name, const QString& value);

    // Not part of the file: the database whose per-database values are in force. Whoever opens
    // a database sets it.
    DatabaseIndex openDatabase = Database1;

    template <typename T> T& forOpenDatabase(PerDatabase<T>& field) { return field[openDatabase]; }
    template <typename T> const T& forOpenDatabase(const PerDatabase<T>& field) const {
        return field[openDatabase];
    }

    // The database opened when no identity is chosen yet: Database 2 when Database 1 has no
    // nickname (empty or a single blank).
    DatabaseIndex defaultDatabase() const;
    // The numeric value of pauseSeconds, 0 when empty or not a number, clamped to 0..50.
    double pauseSecondsValue(DatabaseIndex db) const;
    bool coloursByDifficulty(DatabaseIndex db) const {
        return colourByDifficulty & (db == Database1 ? 2 : 1);
    }
    bool displayOn() const { return displayFlags & 2; }
    bool displayShowsComplexity() const { return displayFlags & 1; }
    bool remembersRepertoire() const { return rememberedRepertoire != -1; }
    bool screenSaverOn() const { return screenSaverMode == QLatin1String("ON"); }
    // wheelScrollAmount as a number of rows, 2..999; 10 when the amount is negative, the
    // developers' switch that leaves the wheel hook out (wheelHooked() is then false).
    int wheelScrollRows() const;
    bool wheelHooked() const;

    // The values put in force when the settings file cannot be used: a working program without
    // a Programmer or an open database until the Setup screen is saved.
    static Settings unusableFileDefaults();

    bool operator==(const Settings&) const = default;
};
