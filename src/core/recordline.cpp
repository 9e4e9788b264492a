/*
 * Reads and writes the comma-separated record lines of the data files: quoted text, plain numbers,
 * #TRUE# and #FALSE#, and dates as #yyyy-MM-dd# or #yyyy-MM-dd hh:mm:ss#. RecordLineReader walks a
 * line one field at a time, keeping its position, a count of the fields read and an end flag. Each
 * typed read takes exactly one field, even when that field's text does not parse, so the fields
 * stay in step. RecordLineWriter puts a comma before every field but the first.
 */
#include "core/recordline.h"

#include <cmath>

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

std::optional<QDateTime> parseDateTime(QStringView text) {
    text = text.trimmed();
    if (text.size() < 2 || !text.startsWith(u'#') || !text.endsWith(u'#'))
        return std::nullopt;
    const QString inner = text.sliced(1, text.size() - 2).trimmed().toString();
    const QDate dateOnly = QDate::fromString(inner, QStringLiteral("yyyy-MM-dd"));
    // A date alone reads as midnight of that day, the form the writer uses for a time of 00:00:00.
    if (dateOnly.isValid())
        return QDateTime(dateOnly, QTime(0, 0));
    const QDateTime full = QDateTime::fromString(inner, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (full.isValid())
        return full;
    return std::nullopt;
}

} // namespace

std::optional<double> parseDecimal(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Only plain decimals: digits, one point, an optional sign and exponent. Rejecting "nan",
    // "inf" and hex keeps damaged files from slipping odd values through.
    qsizetype i = 0;
    // "-2.5" and "1e3" pass this scan, while "1,5", "0x1F" and "nan" give nothing.
    if (text[i] == u'-' || text[i] == u'+')
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only ASCII digits count; digits of other scripts are refused.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else if ((c == u'e' || c == u'E') && digits) {
            break;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = text.toString().toDouble(&ok);
    // An overflow such as "1e999" gives nothing rather than infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

RecordLineReader::RecordLineReader(const QString& line) : line_(line) {}

bool RecordLineReader::atEnd() const {
    return done_;
}

std::optional<QString> RecordLineReader::next(bool* quoted) {
    if (done_)
        return std::nullopt;
    // Blanks here are spaces and tabs only.
    qsizetype p = pos_;
    while (p < line_.size() && isBlank(line_[p]))
        ++p;
    // A line of blanks holds no value at all.
    if (p >= line_.size() && fieldsRead_ == 0) {
        done_ = true;
        return std::nullopt;
    }
    QString value;
    bool wasQuoted = false;
    qsizetype end;
    if (p < line_.size() && line_[p] == QLatin1Char('"')) {
        // The first quote after the opening one closes the value; an unclosed quote ends the line
        // without a value.
        const qsizetype close = line_.indexOf(QLatin1Char('"'), p + 1);
        if (close < 0) {
            done_ = true;
            return std::nullopt;
        }
        // Blanks inside the quotes are kept, while an unquoted value is trimmed.
        value = line_.sliced(p + 1, close - p - 1);
        wasQuoted = true;
        // Anything between the closing quote and the comma is ignored.
        const qsizetype comma = line_.indexOf(QLatin1Char(','), close + 1);
        end = comma < 0 ? line_.size() : comma;
    } else {
        const qsizetype comma = line_.indexOf(QLatin1Char(','), p);
        end = comma < 0 ? line_.size() : comma;
        value = line_.sliced(p, end - p).trimmed();
    }
    // A field that reaches the end of the line is the last one.
    if (end >= line_.size())
        done_ = true;
    else
        pos_ = end + 1;
    ++fieldsRead_;
    if (quoted)
        *quoted = wasQuoted;
    return value;
}

std::optional<QString> RecordLineReader::readText() {
    return next();
}

std::optional<double> RecordLineReader::readNumber() {
    bool quoted = false;
    const auto raw = next(&quoted);
    if (!raw)
        return std::nullopt;
    return parseDecimal(*raw);
}

std::optional<qint64> RecordLineReader::readInteger(qint64 min, qint64 max) {
    const auto value = readNumber();
    if (!value)
        return std::nullopt;
    // The value is rounded before the range check: 2.5 reads as 3, and with max 10 the text 10.4
    // reads as 10 while 10.6 gives nothing.
    const double rounded = std::round(*value);
    if (rounded < double(min) || rounded > double(max))
        return std::nullopt;
    return qint64(rounded);
}

std::optional<bool> RecordLineReader::readBool() {
    const auto raw = next();
    if (!raw)
        return std::nullopt;
    // Case is ignored, so "#true#" reads as true; quoted values are trimmed here as well.
    const QString v = raw->trimmed().toUpper();
    if (v == QLatin1String("#TRUE#"))
        return true;
    if (v == QLatin1String("#FALSE#"))
        return false;
    return std::nullopt;
}

std::optional<QDateTime> RecordLineReader::readDateTime() {
    const auto raw = next();
    if (!raw)
        return std::nullopt;
    return parseDateTime(*raw);
}

std::optional<QDate> RecordLineReader::readDate() {
    const auto value = readDateTime();
    if (!value)
        return std::nullopt;
    // The time of day is dropped.
    return value->date();
}

QStringList RecordLineReader::fields(const QString& line) {
    QStringList out;
    RecordLineReader reader(line);
    // Collects every field unparsed; a line of blanks gives an empty list.
    while (auto value = reader.next())
        out.append(*value);
    return out;
}

void RecordLineWriter::separator() {
    // The first call writes no comma and every later call writes one, so the fields come out as
    // a,b,c.
    if (!first_)
        line_.append(QLatin1Char(','));
    first_ = false;
}

RecordLineWriter& RecordLineWriter::text(const QString& value) {
    separator();
    line_.append(QLatin1Char('"'));
    line_.append(value);
    line_.append(QLatin1Char('"'));
    return *this;
}

QString RecordLineWriter::formatNumber(double value) {
    // Non-finite values are written as 0, so the line stays readable by parseDecimal.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Whole numbers below 10^15 are written as plain integer digits, with no point and no
    // exponent.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString s = QString::number(value, 'g', 15);
    // Where 'g' chose an exponent, fixed notation keeps about 15 significant digits: 1.5e-7
    // becomes 0.00000015000000, with 14 decimals, which is 15 minus the one digit counted before
    // the point.
    if (s.contains(QLatin1Char('e')))
        s = QString::number(value, 'f',
                            15 - std::max(0, int(std::floor(std::log10(std::fabs(value)))) + 1));
    return s;
}

RecordLineWriter& RecordLineWriter::number(double value) {
    separator();
    line_.append(formatNumber(value));
    return *this;
}

RecordLineWriter& RecordLineWriter::integer(qint64 value) {
    separator();
    line_.append(QString::number(value));
    return *this;
}

RecordLineWriter& RecordLineWriter::boolean(bool value) {
    separator();
    line_.append(value ? QLatin1String("#TRUE#") : QLatin1String("#FALSE#"));
    return *this;
}

RecordLineWriter& RecordLineWriter::date(const QDateTime& value) {
    separator();
    const QTime t = value.time();
    // A time of 00:00:00, or an invalid time, writes the date alone, and that form reads back as
    // midnight.
    if (t.isValid() && (t.hour() || t.minute() || t.second()))
        line_.append(value.toString(QStringLiteral("'#'yyyy-MM-dd hh:mm:ss'#'")));
    else
        line_.append(value.date().toString(QStringLiteral("'#'yyyy-MM-dd'#'")));
    return *this;
}

RecordLineWriter& RecordLineWriter::date(const QDate& value) {
    return date(QDateTime(value, QTime(0, 0)));
}

// Appends the value unquoted and unchanged, for fields that are already in their written form.
RecordLineWriter& RecordLineWriter::raw(const QString& value) {
    separator();
    line_.append(value);
    return *this;
}
