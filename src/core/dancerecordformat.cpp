#include "core/dancerecordformat.h"

#include "core/cp1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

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

    bool next(QByteArrayView& value, bool& quoted) {
        after_ = {};
        if (done_)
            return false;
        qsizetype p = pos_;
        const qsizetype n = line_.size();
        while (p < n && isBlank(line_[p]))
            ++p;
        qsizetype end;
        quoted = p < n && line_[p] == '"';
        if (quoted) {
            const qsizetype close = line_.indexOf('"', p + 1);
            if (close < 0) {
                done_ = true;
                return false;
            }
            value = line_.sliced(p + 1, close - p - 1);
            end = line_.indexOf(',', close + 1);
            after_ = line_.sliced(close + 1, (end < 0 ? n : end) - close - 1);
        } else {
            end = line_.indexOf(',', p);
            value = trimmed(line_.sliced(p, (end < 0 ? n : end) - p));
        }
        if (end < 0)
            done_ = true;
        else
            pos_ = end + 1;
        return true;
    }
    bool atEnd() const { return done_; }
    // What stood between the closing quote of the last quoted text and the next comma.
    QByteArrayView after() const { return after_; }

private:
    QByteArrayView line_;
    QByteArrayView after_;
    qsizetype pos_ = 0;
    bool done_ = false;
};

bool parseDouble(QByteArrayView v, double& out) {
    v = trimmed(v);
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
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

template <typename T> bool parseInteger(QByteArrayView v, T& out) {
    double d;
    if (!parseDouble(v, d))
        return false;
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
    if (!digits(v, p, 4, y) || !expect(v, p, '-') || !digits(v, p, 2, m) || !expect(v, p, '-') ||
        !digits(v, p, 2, d))
        return false;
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
    out = QDate(y, m, d);
    return out.isValid();
}

QString decodeText(QByteArrayView v) {
    QString text = Cp1252::decode(v);
    if (v.contains(DanceRecordFormat::kStoredQuote))
        text.replace(QChar(DanceRecordFormat::kStoredQuote), QLatin1Char('"'));
    return text;
}

// The writers below put characters straight into memory the caller has reserved; a record line
// is written once per dance on every save, so no per-character bookkeeping.
char* putText(char* p, const QString& text) {
    *p++ = '"';
    const QChar* chars = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = chars[i].unicode();
        if (u < 0x80 && u != '"' && u != '\r' && u != '\n') {
            *p++ = char(u);
        } else if (u == '"') {
            *p++ = DanceRecordFormat::kStoredQuote;
        } else if (u == '\r' || u == '\n') {
            *p++ = ' ';
        } else {
            const int byte = Cp1252::fromUnicode(u);
            // A surrogate pair is one character and gets one "?": skip its low half.
            if (byte < 0 && QChar::isLowSurrogate(u) && i > 0 && chars[i - 1].isHighSurrogate())
                continue;
            *p++ = byte < 0 ? '?' : char(byte);
        }
    }
    *p++ = '"';
    *p++ = ',';
    return p;
}

// Room for the longest fixed form of any finite double, sign and point included.
constexpr int kNumberRoom = 330;

char* putNumber(char* p, double value) {
    if (!std::isfinite(value) || value == 0) {
        *p++ = '0';
    } else {
        // The shortest fixed form that reads back to the same value.
        const auto result = std::to_chars(p, p + kNumberRoom, value, std::chars_format::fixed);
        if (result.ec == std::errc())
            p = result.ptr;
        else
            *p++ = '0';
    }
    *p++ = ',';
    return p;
}

char* putInteger(char* p, long value) {
    p = std::to_chars(p, p + 24, value).ptr;
    *p++ = ',';
    return p;
}

char* putDigits(char* p, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

char* putDate(char* p, QDate date) {
    int y = 0, m = 0, d = 0;
    if (date.isValid())
        date.getDate(&y, &m, &d);
    if (y < 1 || y > 9999)
        DanceRecord::neverDate().getDate(&y, &m, &d);
    *p++ = '#';
    p = putDigits(p, y, 4);
    *p++ = '-';
    p = putDigits(p, m, 2);
    *p++ = '-';
    p = putDigits(p, d, 2);
    *p++ = '#';
    *p++ = ',';
    return p;
}

// The loudness measurement rides after the closing quote of the display name, where readers of
// the file as it was before (this program's and the earlier one's) skip whatever stands up to
// the next comma: "|R128|<LUFS>|<dBTP>|<start ms>|<end ms>". No comma, no double quote.
constexpr char kLoudnessTag[] = "|R128|";

std::optional<DanceLoudness> parseLoudness(QByteArrayView tail) {
    tail = trimmed(tail);
    if (!tail.startsWith(kLoudnessTag))
        return std::nullopt;
    tail = tail.sliced(sizeof(kLoudnessTag) - 1);
    QByteArrayView parts[4];
    for (int i = 0; i < 4; ++i) {
        const qsizetype bar = tail.indexOf('|');
        if ((bar < 0) != (i == 3))
            return std::nullopt;
        parts[i] = bar < 0 ? tail : tail.first(bar);
        if (bar >= 0)
            tail = tail.sliced(bar + 1);
    }
    DanceLoudness l;
    double start, end;
    if (!parseDouble(parts[0], l.integratedLufs) || !parseDouble(parts[1], l.truePeakDb) ||
        !parseDouble(parts[2], start) || !parseDouble(parts[3], end) ||
        start != std::floor(start) || end != std::floor(end) || start < 0 ||
        end > double(DanceLoudness::maxMs))
        return std::nullopt;
    l.musicStartMs = std::int64_t(start);
    l.musicEndMs = std::int64_t(end);
    if (!l.plausible())
        return std::nullopt;
    return l;
}

char* putShortest(char* p, double value) {
    const auto result = std::to_chars(p, p + kNumberRoom, std::isfinite(value) ? value : 0.0);
    return result.ec == std::errc() ? result.ptr : p;
}

char* putLoudness(char* p, const DanceLoudness& l) {
    // A measurement that cannot be read back is better not written: the dance is measured again.
    if (!l.plausible())
        return p;
    for (const char* c = kLoudnessTag; *c; ++c)
        *p++ = *c;
    p = putShortest(p, l.integratedLufs);
    *p++ = '|';
    p = putShortest(p, l.truePeakDb);
    *p++ = '|';
    p = std::to_chars(p, p + 24, l.musicStartMs).ptr;
    *p++ = '|';
    return std::to_chars(p, p + 24, l.musicEndMs).ptr;
}

} // namespace

QString TextPool::text(QByteArrayView bytes) {
    const std::string_view key(bytes.data(), std::size_t(bytes.size()));
    const auto found = texts_.find(key);
    if (found != texts_.end())
        return found->second;
    QString text = decodeText(bytes);
    texts_.emplace(key, text);
    distinct_.push_back(text);
    return text;
}

bool DanceRecordFormat::parse(QByteArrayView line, DanceRecord& r, RecordTextPools* pools) {
    FieldCursor cursor(line);
    QByteArrayView f[18];
    for (auto& field : f) {
        bool quoted;
        if (!cursor.next(field, quoted))
            return false;
    }
    if (!cursor.atEnd())
        return false;
    const QByteArrayView tail = cursor.after();
    r = DanceRecord();
    r.fileName = decodeText(f[0]);
    r.folder = pools ? pools->folders.text(f[1]) : decodeText(f[1]);
    r.country = pools ? pools->countries.text(f[5]) : decodeText(f[5]);
    r.choreographer = pools ? pools->choreographers.text(f[10]) : decodeText(f[10]);
    r.comment = decodeText(f[16]);
    r.displayName = decodeText(f[17]);
    // A damaged measurement leaves the dance unmeasured, never unread: it is measured again.
    if (!tail.isEmpty())
        r.loudness = parseLoudness(tail);
    return parseDouble(f[2], r.speedFactor) && parseInteger(f[3], r.volumeAdjust) &&
           parseDouble(f[4], r.durationSeconds) && parseInteger(f[6], r.complexity) &&
           parseInteger(f[7], r.danceType) && parseInteger(f[8], r.energy) &&
           parseDate(f[9], r.lastPlayed) && parseInteger(f[11], r.yearReleased) &&
           parseInteger(f[12], r.style) && parseDate(f[13], r.lastTaught) &&
           parseInteger(f[14], r.repertoireFlags) && parseInteger(f[15], r.preferred);
}

void DanceRecordFormat::append(const DanceRecord& r, QByteArray& out) {
    const qsizetype room = r.fileName.size() + r.folder.size() + r.country.size() +
                           r.choreographer.size() + r.comment.size() + r.displayName.size() +
                           4 * kNumberRoom + 260;
    const qsizetype start = out.size();
    if (out.capacity() < start + room)
        out.reserve(std::max(start + room, out.capacity() * 2));
    out.resize(start + room);
    char* p = out.data() + start;
    p = putText(p, r.fileName);
    p = putText(p, r.folder);
    p = putNumber(p, r.speedFactor);
    p = putInteger(p, r.volumeAdjust);
    p = putNumber(p, r.durationSeconds);
    p = putText(p, r.country);
    p = putInteger(p, r.complexity);
    p = putInteger(p, r.danceType);
    p = putInteger(p, r.energy);
    p = putDate(p, r.lastPlayed);
    p = putText(p, r.choreographer);
    p = putInteger(p, r.yearReleased);
    p = putInteger(p, r.style);
    p = putDate(p, r.lastTaught);
    p = putInteger(p, r.repertoireFlags);
    p = putInteger(p, r.preferred);
    p = putText(p, r.comment);
    p = putText(p, r.displayName);
    --p; // no separator after the last field
    if (r.loudness)
        p = putLoudness(p, *r.loudness);
    out.resize(p - out.constData());
}

QByteArray DanceRecordFormat::format(const DanceRecord& record) {
    QByteArray out;
    out.reserve(256);
    append(record, out);
    return out;
}
