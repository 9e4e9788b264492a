// The record reader exactly as it was before the loudness measurement was kept with the dances,
// frozen here to prove that files written since still read with it.
#include "todaysrecordreader.h"

#include "core/cp1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Strips spaces and tabs from both ends without copying; an all-blank view ends up empty.
QByteArrayView trimmed(QByteArrayView v) {
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

// Walks the comma-separated fields of one line. A quoted text runs to its closing quote, so
// commas inside it are part of the text; whatever stands between that quote and the next comma
// is ignored.
class FieldCursor {
public:
    explicit FieldCursor(QByteArrayView line) : line_(line) {}

    // Returns false once the line is used up or when a quote is never closed. Worked: on "a,b" x,7
    // (the first three characters inside quotes) the quote closes at index 4 and the value is a,b;
    // the comma at 7 ends the field, and the next call yields 7 and marks the line done.
    bool next(QByteArrayView& value, bool& quoted) {
        if (done_)
            return false;
        qsizetype p = pos_;
        const qsizetype n = line_.size();
        while (p < n && isBlank(line_[p]))
            ++p;
        qsizetype end;
        // Quoted values are not trimmed, so blanks inside the quotes are kept.
        quoted = p < n && line_[p] == '"';
        if (quoted) {
            const qsizetype close = line_.indexOf('"', p + 1);
            if (close < 0) {
                done_ = true;
                return false;
            }
            value = line_.sliced(p + 1, close - p - 1);
            end = line_.indexOf(',', close + 1);
        } else {
            end = line_.indexOf(',', p);
            value = trimmed(line_.sliced(p, (end < 0 ? n : end) - p));
        }
        // Only a field with no comma after it ends the line, so "1," still gives a second, empty
        // field.
        if (end < 0)
            done_ = true;
        else
            pos_ = end + 1;
        return true;
    }
    bool atEnd() const { return done_; }

private:
    QByteArrayView line_;
    qsizetype pos_ = 0;
    bool done_ = false;
};

bool parseDouble(QByteArrayView v, double& out) {
    v = trimmed(v);
    // A leading plus is dropped because from_chars does not accept one.
    if (!v.isEmpty() && v.front() == '+')
        v = v.sliced(1);
    if (v.isEmpty())
        return false;
    // from_chars would also take "inf" and "nan"; a damaged file must not slip those through.
    const char first = v.front() == '-' && v.size() > 1 ? v[1] : v.front();
    if (!(first == '.' || (first >= '0' && first <= '9')))
        return false;
    const char* end = v.data() + v.size();
    const auto result = std::from_chars(v.data(), end, out);
    // The whole view must be consumed, so "1.2.3", which stops at its second point, is refused.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

template <typename T> bool parseInteger(QByteArrayView v, T& out) {
    double d;
    if (!parseDouble(v, d))
        return false;
    // Halves round away from zero, so 2.5 becomes 3, and the range check keeps the cast to T
    // within T's limits.
    const double r = std::round(d);
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        return false;
    out = T(r);
    return true;
}

// Reads 1 to maxDigits decimal digits.
bool digits(QByteArrayView v, qsizetype& p, int maxDigits, int& out) {
    out = 0;
    int count = 0;
    while (p < v.size() && count < maxDigits && v[p] >= '0' && v[p] <= '9') {
        out = out * 10 + (v[p] - '0');
        ++p;
        ++count;
    }
    return count > 0;
}

bool expect(QByteArrayView v, qsizetype& p, char c) {
    if (p < v.size() && v[p] == c) {
        ++p;
        return true;
    }
    return false;
}

// "#yyyy-mm-dd#" or "#yyyy-mm-dd hh:mm:ss#"; the time of day is not kept.
bool parseDate(QByteArrayView v, QDate& out) {
    v = trimmed(v);
    if (v.size() < 2 || v.front() != '#' || v.back() != '#')
        return false;
    v = trimmed(v.sliced(1, v.size() - 2));
    qsizetype p = 0;
    int y, m, d;
    // The year takes up to four digits and the month and day up to two each, so a five-digit year
    // fails where a dash is expected.
    if (!digits(v, p, 4, y) || !expect(v, p, '-') || !digits(v, p, 2, m) || !expect(v, p, '-') ||
        !digits(v, p, 2, d))
        return false;
    // Any text after the date must be a time: one or more spaces, hh:mm, and an optional :ss; the
    // time is checked but thrown away.
    if (p < v.size()) {
        int h, mi, s = 0;
        if (!expect(v, p, ' '))
            return false;
        while (p < v.size() && v[p] == ' ')
            ++p;
        if (!digits(v, p, 2, h) || !expect(v, p, ':') || !digits(v, p, 2, mi))
            return false;
        if (expect(v, p, ':') && !digits(v, p, 2, s))
            return false;
        if (p != v.size() || !QTime(h, mi, s).isValid())
            return false;
    }
    // Out-of-range parts such as month 13 give an invalid QDate and so false, even though out is
    // still assigned.
    out = QDate(y, m, d);
    return out.isValid();
}

QString decodeText(QByteArrayView v) {
    QString text = Cp1252::decode(v);
    // Each 0x0F byte, decoded as U+000F, is turned into a double quote, a character a quoted field
    // cannot hold because its text ends at the first quote.
    if (v.contains(char(0x0F)))
        text.replace(QChar(char(0x0F)), QLatin1Char('"'));
    return text;
}

} // namespace

// Needs exactly 18 fields: too few fail inside the loop, and too many leave the cursor not at its
// end.
bool todaysRecordReader(QByteArrayView line, DanceRecord& r) {
    FieldCursor cursor(line);
    QByteArrayView f[18];
    for (auto& field : f) {
        bool quoted;
        if (!cursor.next(field, quoted))
            return false;
    }
    if (!cursor.atEnd())
        return false;
    // Up to this point r is untouched; from here a false result can leave it partly filled, since
    // the numeric parses stop at the first failure.
    r = DanceRecord();
    r.fileName = decodeText(f[0]);
    r.folder = decodeText(f[1]);
    r.country = decodeText(f[5]);
    r.choreographer = decodeText(f[10]);
    r.comment = decodeText(f[16]);
    r.displayName = decodeText(f[17]);
    return parseDouble(f[2], r.speedFactor) && parseInteger(f[3], r.volumeAdjust) &&
           parseDouble(f[4], r.durationSeconds) && parseInteger(f[6], r.complexity) &&
           parseInteger(f[7], r.danceType) && parseInteger(f[8], r.energy) &&
           parseDate(f[9], r.lastPlayed) && parseInteger(f[11], r.yearReleased) &&
           parseInteger(f[12], r.style) && parseDate(f[13], r.lastTaught) &&
           parseInteger(f[14], r.repertoireFlags) && parseInteger(f[15], r.preferred);
}
