#pragma once

#include "core/settings.h"

#include <QList>
#include <QStringList>

// Values that live in windows and menus while the program runs and are written into the
// settings file at shutdown.
struct ExitValues {
    int repertoireMask = 0; // the main window's repertoire boxes, bit i for box i
    std::int32_t displayLeft = 0;
    std::int32_t displayTop = 0;
    std::int32_t displayHeight = 0;
    std::int32_t displayWidth = 0;
    bool displayOn = false;            // menu "Dance Program on 2nd Monitor"
    bool displayShowsCountries = true; // false when the display shows complexity
    bool searchSubstrings = false;     // "Search using substrings"
    std::int32_t displayWindowState = 0;
    // The main window's place and size as WindowPlacement writes it; empty leaves the stored one.
    QString mainWindowGeometry;

    // The values as the settings hold them; callers then overwrite what their windows know.
    static ExitValues from(const Settings& s);
};

// The line-positional text of the settings file: which value stands on which line and in which
// place. Every value has a fixed line, so a file that is short a line or holds a value that does
// not fit its field cannot be read at all.
//
// A value fits its field when it parses as the field's kind and lies in the range the field can
// hold: 16-bit or 32-bit signed for plain numbers, 0..16777215 for colours, and the stated set
// for values that pick one of a few things (drag icon 0..13, dances on the display 0..5, weeks
// 0..99). Flags and bit masks accept any 16-bit value, as their users only test bits.
class SettingsFormat {
public:
    static constexpr int kLinesBeforeRegions = 36;
    static constexpr int kLines = 52;
    // The later line that remembers the main window's place and size.
    static constexpr const char* kMainWindowLine = "MainWindow";

    // Fills `out` from the lines of a settings file, starting from the defaults of a missing
    // file. With readRegions the lines 37..52 that exist are read as regionNames; without it
    // reading stops after line 36. Lines after 52 of the form "name=value" are read as laterLines
    // (others are passed over: they cannot stop the program from starting). On failure `failedLine`
    // (1-based) names the culprit.
    static bool parse(const QStringList& lines, Settings& out, bool readRegions,
                      int* failedLine = nullptr);

    // The 52 lines the Setup screen writes, then the later lines. The display's size and the
    // substring search are written as 0, which the shutdown merge replaces by the live values; the
    // remembered repertoire is written as 1 or -1 for the same reason.
    static QStringList format(const Settings& s, bool rememberRepertoire);

    // The shutdown merge: the first 36 lines as read from the file, with the run-time values of
    // line 6 and lines 33 to 36 put in, and the region and later lines from memory (the main
    // window's geometry from the run). `asRead` must have parsed (at least 36 lines).
    static QStringList merge(const QStringList& asRead, const Settings& memory,
                             const ExitValues& run);

    // The geometry and scroll rules applied after reading. Returns the indices of the programmer
    // names that held characters unfit for a file name; they now hold "-" in their place.
    static QList<int> normalise(Settings& s);

    // A position further than 150000 twips from the origin is off any screen: back to 0.
    static std::int32_t onScreenPosition(std::int32_t twips);
    // A display smaller than 8000 x 10000 twips (but not 0, which means "default size") is
    // enlarged to exactly that.
    static void minimumDisplaySize(std::int32_t& height, std::int32_t& width);
    // Characters that cannot stand in a file name become "-".
    static QString repairProgrammerName(const QString& name);
};
