/*
 * Conversion between the lines of the settings file and Settings. parse walks a fixed sequence of
 * lines with LineParser, taking some lines whole and reading others as lists of values through
 * ListLine. The first line that is missing or holds a bad value rejects the whole file. The region
 * lines and the name=value later lines follow when they are asked for. format writes the same
 * layout from a Settings, while merge keeps the lines before the regions as read and rewrites only
 * the last four of them, the regions and the later lines. normalise applies the rules that follow
 * a load.
 */
#include "core/settingsformat.h"

#include "core/recordline.h"
#include "core/textlines.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Bounds are held as qint64 so any reader range can be passed, including the whole int32 range.
constexpr qint64 kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr qint64 kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr qint64 kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr qint64 kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr qint64 kColourMax = 0xFFFFFF;

// Written in place of the sixth line by both format and merge. parse reads that line into
// `ignored`, so any text there is accepted.
const QString kVersionLine = QStringLiteral("INI-version-2");
const QString kFutureUse = QStringLiteral("Future_use");

// One list line being read; the first value that is missing or does not fit marks the line bad.
class ListLine {
public:
    // Each getter returns an empty text, false or 0 when its value is missing or does not fit, and
    // clears ok_. A fill function can therefore read every value in turn, and the line is judged
    // once at the end.
    explicit ListLine(const QString& line) : reader_(line) {}

    QString text() { return take(reader_.readText()).value_or(QString()); }
    bool boolean() { return take(reader_.readBool()).value_or(false); }
    double number() { return take(reader_.readNumber()).value_or(0.0); }
    qint64 integer(qint64 min, qint64 max) {
        return take(reader_.readInteger(min, max)).value_or(0);
    }
    // A number kept in a text field (" 800", "15790320").
    qint64 integerText(qint64 min, qint64 max) {
        // A failed text() has already cleared ok_; the checks below add the range test after
        // rounding.
        const QString raw = text();
        const auto value = parseDecimal(raw);
        // " 800" gives 800, while "5.6" with range 0..5 rounds to 6 and fails the line.
        if (!value || std::round(*value) < double(min) || std::round(*value) > double(max)) {
            ok_ = false;
            return 0;
        }
        return qint64(std::round(*value));
    }
    void fail() { ok_ = false; }
    bool ok() const { return ok_; }

private:
    // Passes the value through unchanged and only records a miss.
    template <typename T> std::optional<T> take(std::optional<T> value) {
        if (!value)
            ok_ = false;
        return value;
    }
    RecordLineReader reader_;
    bool ok_ = true;
};

class LineParser {
public:
    LineParser(const QStringList& lines, Settings& s) : lines_(lines), s_(s) {}

    bool run(bool readRegions);
    int failedLine() const { return current_; }

private:
    // Line numbers count from 1, so has(n) holds for n up to the number of lines.
    bool has(int lineNumber) const { return lineNumber <= lines_.size(); }
    const QString& raw(int lineNumber) const { return lines_[lineNumber - 1]; }
    bool rawLine(QString& into) {
        // current_ advances even when the line is missing, so failedLine() names the first absent
        // line.
        ++current_;
        if (!has(current_))
            return false;
        into = raw(current_);
        return true;
    }
    // Reads the next line as a list; `fill` takes the values, then the line must have held them.
    template <typename F> bool listLine(F fill) {
        // Same advance as rawLine; the lambda's reads decide whether the line passes.
        ++current_;
        if (!has(current_))
            return false;
        ListLine line(raw(current_));
        fill(line);
        return line.ok();
    }

    void readLaterLines() {
        // Starts after the last line taken, past the regions. Lines without "=" or starting with
        // "=" are skipped. The name is trimmed and the value kept as it is. A repeated name
        // overwrites the earlier value and keeps its place, and an empty value removes a name read
        // before it.
        for (int n = current_ + 1; has(n); ++n) {
            const QString& line = raw(n);
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                s_.setLaterLine(line.left(eq).trimmed(), line.mid(eq + 1));
        }
    }

    const QStringList& lines_;
    Settings& s_;
    int current_ = 0;
};

bool LineParser::run(bool readRegions) {
    Settings& s = s_;
    // Reads exactly eight texts in order, so two calls take sixteen values from one line.
    auto eight = [](ListLine& l, EightTexts& into) {
        for (QString& t : into)
            t = l.text();
    };
    QString ignored;
    // The && chain stops at the first failure, leaving current_ at that line. The order of
    // databases differs from line to line and must match format: the nicknames and the country
    // flags come Database2 first.
    bool ok = rawLine(s.headerLine) && listLine([&](ListLine& l) {
                  eight(l, s.repertoireCaptions[Database1]);
                  eight(l, s.repertoireCaptions[Database2]);
              }) &&
              listLine([&](ListLine& l) {
                  s.databaseNicknames[Database2] = l.text();
                  s.databaseNicknames[Database1] = l.text();
              }) &&
              listLine([&](ListLine& l) {
                  eight(l, s.styleCaptions[Database1]);
                  eight(l, s.styleCaptions[Database2]);
              }) &&
              listLine([&](ListLine& l) {
                  s.showCountryWhilePlaying[Database2] = l.boolean();
                  s.showCountryWhilePlaying[Database1] = l.boolean();
              }) &&
              rawLine(ignored) && rawLine(s.musicFolder[Database1]) &&
              rawLine(s.musicFolder[Database2]) && listLine([&](ListLine& l) {
                  s.pauseSeconds[Database1] = l.text();
                  s.pauseSeconds[Database2] = l.text();
              }) &&
              rawLine(s.playedLogFolder[Database2]) && rawLine(s.playedLogFolder[Database1]) &&
              rawLine(s.cdDrive);
    // Sixteen raw lines, Database2's eight type captions first.
    for (int db : {Database2, Database1})
        for (QString& caption : s.typeCaptions[db])
            ok = ok && rawLine(caption);
    // Both values must fit in 16 bits or the file is rejected.
    ok = ok && listLine([&](ListLine& l) {
             s.duplicateWarning[Database1] = int(l.integer(kInt16Min, kInt16Max));
             s.duplicateWarning[Database2] = int(l.integer(kInt16Min, kInt16Max));
         }) &&
         listLine([&](ListLine& l) {
             // Sixteen 24-bit colours on one line, Database2's eight first.
             for (int db : {Database2, Database1})
                 for (Colour& c : s.typeColours[db])
                     c = Colour(l.integer(0, kColourMax));
         }) &&
         listLine([&](ListLine& l) {
             for (QString& name : s.programmerNames)
                 name = l.text();
         }) &&
         listLine([&](ListLine& l) {
             s.teaserPlaySeconds = l.number();
             s.teaserHoldoffSeconds = l.number();
         }) &&
         listLine([&](ListLine& l) {
             // Every value must fit its range. A drag icon of 14 or weeks of 100 reject the whole
             // file instead of being clamped.
             s.rememberedRepertoire = std::int16_t(l.integer(kInt16Min, kInt16Max));
             s.autoTeachingDate = int(l.integer(kInt16Min, kInt16Max));
             s.yearSliderMin[Database1] = int(l.integer(kInt16Min, kInt16Max));
             s.yearSliderMax[Database1] = int(l.integer(kInt16Min, kInt16Max));
             s.yearSliderMin[Database2] = int(l.integer(kInt16Min, kInt16Max));
             s.yearSliderMax[Database2] = int(l.integer(kInt16Min, kInt16Max));
             s.recentlyTaughtWeeks = int(l.integer(0, 99));
             s.dragIconIndex = int(l.integer(0, 13));
         }) &&
         listLine([&](ListLine& l) {
             // Position and size use the 32-bit range; the flags, the substring search and the
             // difficulty colouring use the 16-bit range.
             s.displayLeft = std::int32_t(l.integer(kInt32Min, kInt32Max));
             s.displayTop = std::int32_t(l.integer(kInt32Min, kInt32Max));
             s.displayFlags = int(l.integer(kInt16Min, kInt16Max));
             s.displayHeight = std::int32_t(l.integer(kInt32Min, kInt32Max));
             s.displayWidth = std::int32_t(l.integer(kInt32Min, kInt32Max));
             s.searchSubstrings = int(l.integer(kInt16Min, kInt16Max));
             s.colourByDifficulty = int(l.integer(kInt16Min, kInt16Max));
             s.displayWindowState = std::int32_t(l.integer(kInt32Min, kInt32Max));
         }) &&
         listLine([&](ListLine& l) {
             s.reservedText = l.text();
             // A colour outside 24 bits is a reference to a system colour of another platform.
             const qint64 back = l.integerText(kInt32Min, 0xFFFFFFFFLL);
             s.queueBackColour = back >= 0 && back <= kColourMax ? Colour(back) : kButtonFaceColour;
             s.screenSaverMode = l.text();
             s.doTradPopups = l.boolean();
             s.showDurationOnDisplay = l.boolean();
             s.doPathTooltips = l.boolean();
             // The wheel amount must parse as a decimal or the file is rejected; it is stored
             // trimmed.
             const QString wheel = l.text();
             if (!parseDecimal(wheel))
                 l.fail();
             s.wheelScrollAmount = wheel.trimmed();
             s.displayBandPosition = l.number();
         }) &&
         listLine([&](ListLine& l) {
             // The first two numbers are read from text fields, matching the leading blank that
             // format gives them. The four fields after the two flags are not read.
             s.displayDanceCount = int(l.integerText(0, 5));
             s.displaySpareNumber = std::int32_t(l.integerText(kInt32Min, kInt32Max));
             s.hideLegend = l.boolean();
             s.higherContrast = l.boolean();
         });
    // current_ is left at the failing line so parse() can report it.
    if (!ok)
        return false;
    // Regions and later lines are read only when asked. Missing region lines end the loop and
    // leave their slots empty; readLaterLines then finds nothing, because current_ is already past
    // the end.
    if (readRegions) {
        for (QString& region : s.regionNames) {
            if (!rawLine(region)) {
                region.clear();
                break;
            }
        }
        readLaterLines();
    }
    // Reset so failedLine() gives 0 after a successful parse.
    current_ = 0;
    return true;
}

// A quoted text cannot hold a double quote, and a raw line cannot hold a line end: either would
// make the whole file unreadable at the next start.
QString quotable(const QString& text) {
    // Double quotes become single quotes.
    QString t = text;
    t.replace(QLatin1Char('"'), QLatin1Char('\''));
    return t;
}

// The form kept from old files: a number that is not negative gets a leading blank.
QString decimalWithBlank(qint64 value) {
    // 3 becomes " 3", and -2 stays "-2".
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

// Every text is quoted after quotable() has taken its double quotes out.
QString textLine(std::initializer_list<const QString*> texts) {
    RecordLineWriter w;
    for (const QString* t : texts)
        w.text(quotable(*t));
    return w.line();
}

QString twoEights(const EightTexts& first, const EightTexts& second) {
    RecordLineWriter w;
    for (const EightTexts* group : {&first, &second})
        for (const QString& t : *group)
            w.text(quotable(t));
    return w.line();
}

// Height, width and substring search are passed apart so format can write 0 for them while merge
// writes the run's values. The difficulty colouring is passed as raw text so merge can keep the
// file's own field unchanged.
QString line34(std::int32_t left, std::int32_t top, int flags, std::int32_t height,
               std::int32_t width, int substrings, const QString& colourByDifficulty,
               std::int32_t windowState) {
    RecordLineWriter w;
    w.integer(left).integer(top).integer(flags).integer(height).integer(width);
    w.integer(substrings).raw(colourByDifficulty).integer(windowState);
    return w.line();
}

// The queue colour and band position come as arguments. This lets merge keep the file's colour and
// write a band rounded to two decimals, while format writes memory's values.
QString line35(const Settings& s, const QString& queueBackColour, double bandPosition) {
    RecordLineWriter w;
    w.text(quotable(s.reservedText)).text(quotable(queueBackColour));
    w.text(quotable(s.screenSaverMode));
    w.boolean(s.doTradPopups).boolean(s.showDurationOnDisplay).boolean(s.doPathTooltips);
    w.text(quotable(s.wheelScrollAmount)).number(bandPosition);
    return w.line();
}

// Only the first two fields come from Settings. The last four are markers, and the second is
// chosen by the caller.
QString line36(const Settings& s, const QString& secondFutureUse) {
    RecordLineWriter w;
    w.text(decimalWithBlank(s.displayDanceCount)).text(decimalWithBlank(s.displaySpareNumber));
    w.boolean(s.hideLegend).boolean(s.higherContrast);
    w.text(kFutureUse).text(secondFutureUse).text(kFutureUse).text(kFutureUse);
    return w.line();
}

// Each region is forced onto one line so it cannot shift the lines after it.
void appendRegions(QStringList& lines, const Settings& s) {
    for (const QString& region : s.regionNames)
        lines.append(TextLines::oneLine(region));
}

// Any "=" is taken out of the name, so "a=b" is written as "ab". Names that are blank after
// trimming, and empty values, are not written.
void appendLaterLines(QStringList& lines, const Settings& s) {
    for (const auto& [name, value] : s.laterLines) {
        QString key = TextLines::oneLine(name);
        key.remove(QLatin1Char('='));
        if (!key.trimmed().isEmpty() && !value.isEmpty())
            lines.append(key + QLatin1Char('=') + TextLines::oneLine(value));
    }
}

} // namespace

ExitValues ExitValues::from(const Settings& s) {
    ExitValues v;
    // A negative value gives 0; otherwise only the low 8 bits are kept, so 300 gives 44.
    v.repertoireMask = s.rememberedRepertoire < 0 ? 0 : s.rememberedRepertoire & 0xFF;
    v.displayLeft = s.displayLeft;
    v.displayTop = s.displayTop;
    v.displayHeight = s.displayHeight;
    v.displayWidth = s.displayWidth;
    v.displayOn = s.displayOn();
    // The display shows countries unless bit 0 of the flags is set.
    v.displayShowsCountries = !s.displayShowsComplexity();
    v.searchSubstrings = s.searchSubstrings != 0;
    v.displayWindowState = s.displayWindowState;
    v.mainWindowGeometry = s.laterLine(QString::fromLatin1(SettingsFormat::kMainWindowLine));
    return v;
}

bool SettingsFormat::parse(const QStringList& lines, Settings& out, bool readRegions,
                           int* failedLine) {
    // The parse fills a fresh Settings, so `out` changes only on success and never holds a
    // half-read file.
    Settings s;
    LineParser parser(lines, s);
    const bool ok = parser.run(readRegions);
    if (failedLine)
        *failedLine = parser.failedLine();
    if (ok)
        out = std::move(s);
    return ok;
}

// Writes the lines before the regions, then the regions, then the later lines. The sixth line is
// always the version line, whatever the header held.
QStringList SettingsFormat::format(const Settings& s, bool rememberRepertoire) {
    QStringList out;
    out.reserve(kLines);
    out << TextLines::oneLine(s.headerLine);
    out << twoEights(s.repertoireCaptions[Database1], s.repertoireCaptions[Database2]);
    out << textLine({&s.databaseNicknames[Database2], &s.databaseNicknames[Database1]});
    out << twoEights(s.styleCaptions[Database1], s.styleCaptions[Database2]);
    out << RecordLineWriter()
               .boolean(s.showCountryWhilePlaying[Database2])
               .boolean(s.showCountryWhilePlaying[Database1])
               .line();
    out << kVersionLine;
    out << TextLines::oneLine(s.musicFolder[Database1])
        << TextLines::oneLine(s.musicFolder[Database2]);
    out << textLine({&s.pauseSeconds[Database1], &s.pauseSeconds[Database2]});
    out << TextLines::oneLine(s.playedLogFolder[Database2])
        << TextLines::oneLine(s.playedLogFolder[Database1]);
    out << TextLines::oneLine(s.cdDrive);
    for (int db : {Database2, Database1})
        for (const QString& caption : s.typeCaptions[db])
            out << TextLines::oneLine(caption);
    out << RecordLineWriter()
               .integer(s.duplicateWarning[Database1])
               .integer(s.duplicateWarning[Database2])
               .line();
    RecordLineWriter colours;
    for (int db : {Database2, Database1})
        for (Colour c : s.typeColours[db])
            colours.integer(c);
    out << colours.line();
    RecordLineWriter names;
    for (const QString& name : s.programmerNames)
        names.text(quotable(name));
    out << names.line();
    out << RecordLineWriter().number(s.teaserPlaySeconds).number(s.teaserHoldoffSeconds).line();
    // The first value is 1 or -1 from the Setup screen's box, not the mask held in memory. At
    // exit, merge replaces a value other than -1 with the run's mask.
    out << RecordLineWriter()
               .integer(rememberRepertoire ? 1 : -1)
               .integer(s.autoTeachingDate)
               .integer(s.yearSliderMin[Database1])
               .integer(s.yearSliderMax[Database1])
               .integer(s.yearSliderMin[Database2])
               .integer(s.yearSliderMax[Database2])
               .integer(s.recentlyTaughtWeeks)
               .integer(s.dragIconIndex)
               .line();
    // Height, width and substring search are written as 0. On the next read, normalise turns a
    // zero height and width into 11370 and 15360.
    out << line34(s.displayLeft, s.displayTop, s.displayFlags, 0, 0, 0,
                  QString::number(s.colourByDifficulty), s.displayWindowState);
    out << line35(s, QString::number(s.queueBackColour), s.displayBandPosition);
    out << line36(s, kFutureUse);
    appendRegions(out, s);
    appendLaterLines(out, s);
    return out;
}

QStringList SettingsFormat::merge(const QStringList& asRead, const Settings& memory,
                                  const ExitValues& run) {
    // Requires asRead to hold the lines parse already accepted, which MergeSettingsAtExit makes
    // sure of before calling. Entries past the lines before the regions are dropped and rebuilt
    // below.
    QStringList out = asRead.mid(0, kLinesBeforeRegions);
    out[5] = kVersionLine;

    // A repertoire value of -1 means "not remembered" and is kept. Any other value is replaced by
    // the run's mask, so "1" with mask 5 becomes "5". The other fields are kept as read and
    // rejoined with commas.
    QStringList line33 = RecordLineReader::fields(out[32]);
    if (std::round(parseDecimal(line33[0]).value_or(-1)) != -1)
        line33[0] = QString::number(run.repertoireMask);
    out[32] = line33.join(QLatin1Char(','));

    // A run height of 5000 with width 12000 becomes 8000 by 10000, because the height is below its
    // minimum.
    std::int32_t height = run.displayHeight;
    std::int32_t width = run.displayWidth;
    minimumDisplaySize(height, width);
    // The flags are rebuilt from the run alone: bit 1 when the display is on, bit 0 when it shows
    // complexity.
    const int flags = (run.displayOn ? 2 : 0) | (run.displayShowsCountries ? 0 : 1);
    // The difficulty colouring is taken from the file's own field at index 6, not from memory.
    out[33] = line34(onScreenPosition(run.displayLeft), onScreenPosition(run.displayTop), flags,
                     height, width, run.searchSubstrings ? 1 : 0,
                     RecordLineReader::fields(out[33])[6], run.displayWindowState);

    // The tiny nudge keeps 0.57 from becoming 0.56 through its binary representation.
    const double v = memory.displayBandPosition;
    // Truncates toward zero to two decimals, so 0.579 gives 0.57. For 0.57, 100 * v lies just
    // under 57, and the nudge lifts it past 57 before truncation.
    const double band = std::trunc(100 * v + (v >= 0 ? 1e-9 : -1e-9)) / 100;
    // The queue colour is kept from index 1 of the file's own line; the remaining values come from
    // memory.
    out[34] = line35(memory, RecordLineReader::fields(out[34])[1], band);
    out[35] = line36(memory, QStringLiteral("Fuuture_use"));
    appendRegions(out, memory);
    // Memory's later lines are written, with the main window line replaced by the run's geometry
    // when that is not empty.
    Settings later;
    later.laterLines = memory.laterLines;
    if (!run.mainWindowGeometry.isEmpty())
        later.setLaterLine(QString::fromLatin1(kMainWindowLine), run.mainWindowGeometry);
    appendLaterLines(out, later);
    return out;
}

std::int32_t SettingsFormat::onScreenPosition(std::int32_t twips) {
    // A position more than 150000 twips from the origin either way becomes 0, so -200000 gives 0
    // while 150000 stays.
    return std::llabs(qint64(twips)) > 150000 ? 0 : twips;
}

void SettingsFormat::minimumDisplaySize(std::int32_t& height, std::int32_t& width) {
    // Zero or negative sizes are left alone. Any positive size below its minimum resets both, so
    // 9000 by 9000 becomes 8000 by 10000, because the width is too small.
    if ((height > 0 && height < 8000) || (width > 0 && width < 10000)) {
        height = 8000;
        width = 10000;
    }
}

QString SettingsFormat::repairProgrammerName(const QString& name) {
    // Each unfit character becomes one hyphen, so the name keeps its length.
    static const QString unfit = QStringLiteral("\\/|:<>*?\"");
    QString repaired = name;
    for (QChar& c : repaired)
        if (unfit.contains(c))
            c = QLatin1Char('-');
    return repaired;
}

QList<int> SettingsFormat::normalise(Settings& s) {
    // The minimum size is applied before the zero defaults; a zero size is not caught by the
    // minimum check and needs them.
    s.displayLeft = onScreenPosition(s.displayLeft);
    s.displayTop = onScreenPosition(s.displayTop);
    minimumDisplaySize(s.displayHeight, s.displayWidth);
    if (s.displayHeight == 0)
        s.displayHeight = 11370;
    if (s.displayWidth == 0)
        s.displayWidth = 15360;
    // A negative amount is kept as it is: it leaves the wheel hook out at every start.
    if (s.wheelHooked())
        s.wheelScrollAmount = QString::number(s.wheelScrollRows());

    QList<int> repaired;
    // The indexes come back in slot order, one for each name that changed.
    for (int i = 0; i < int(s.programmerNames.size()); ++i) {
        const QString fixed = repairProgrammerName(s.programmerNames[i]);
        if (fixed != s.programmerNames[i]) {
            s.programmerNames[i] = fixed;
            repaired.append(i);
        }
    }
    return repaired;
}
