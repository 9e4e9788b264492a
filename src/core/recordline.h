#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The comma-separated record line of the data files: texts in double quotes without escaping,
// numbers with "." as decimal separator, booleans "#TRUE#"/"#FALSE#", dates "#yyyy-mm-dd#" or
// "#yyyy-mm-dd hh:mm:ss#". The reader is lenient as the files demand: blanks around values are
// ignored, a text may stand unquoted, and a decimal may leave out its leading zero (.95, -.5).
class RecordLineReader {
public:
    explicit RecordLineReader(const QString& line);

    // Every reader returns nothing when no value is left or the value does not fit the type.
    std::optional<QString> readText();
    std::optional<double> readNumber();
    // A number that must be whole and fit [min, max]; decimals round half away from zero.
    std::optional<qint64> readInteger(qint64 min, qint64 max);
    std::optional<bool> readBool();
    // A date with or without a time of day.
    std::optional<QDateTime> readDateTime();
    std::optional<QDate> readDate();

    // True once the last field of the line has been read.
    bool atEnd() const;
    int fieldsRead() const { return fieldsRead_; }

    // Every field of the line as its raw text (quotes removed from quoted texts).
    static QStringList fields(const QString& line);

private:
    // The next raw field; quoted tells whether it stood in double quotes.
    std::optional<QString> next(bool* quoted = nullptr);

    QString line_;
    qsizetype pos_ = 0;
    int fieldsRead_ = 0;
    bool done_ = false;
};

class RecordLineWriter {
public:
    RecordLineWriter& text(const QString& value);
    RecordLineWriter& number(double value);
    RecordLineWriter& integer(qint64 value);
    RecordLineWriter& boolean(bool value);
    // "#yyyy-mm-dd#", or "#yyyy-mm-dd hh:mm:ss#" when the time is not midnight.
    RecordLineWriter& date(const QDateTime& value);
    RecordLineWriter& date(const QDate& value);
    // A value written exactly as given, for fields whose form the caller controls.
    RecordLineWriter& raw(const QString& value);

    const QString& line() const { return line_; }
    static QString formatNumber(double value);

private:
    void separator();
    QString line_;
    bool first_ = true;
};

// Parses a decimal as the data files write it ("1.05", ".95", "-.5", " 800"); nothing when the
// text is not a number.
std::optional<double> parseDecimal(QStringView text);
