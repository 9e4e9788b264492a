#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// The value rules of the dance editor's boxes: what a typed text stores, what the box shows
// afterwards and which message the Programmer sees.
namespace EditorRules {

inline const QString tooFastMessage =
    QStringLiteral("Speed is too fast.  We will set to +20%, but if that's in error, set to 0.");
inline const QString tooSlowMessage =
    QStringLiteral("Speed is extraordinarily slow.  We will set to -19.8% (lowest acceptable "
                   "value), but if your negative value was in error, set to 0.");

// The number a text starts with, leading blanks skipped; 0 when it starts with none.
double numericValue(QStringView text);

struct Speed {
    double percent = 0;
    QString boxText; // the text the box shows afterwards
    QString message; // empty when the value was acceptable
    double factor() const { return 1.0 + percent / 100.0; }
};
// "Speed % Adjustment": -19.8 .. +20 percent.
Speed speed(const QString& text);
// What the speed box shows for a stored factor; a factor of 0 counts as normal speed.
QString speedBoxText(double speedFactor);

// "Volume Adjustment": rounded down, limited to -4000 .. 0.
int volume(QStringView text);
// "Year released": rounded to the nearest whole number (halves to even), limited to 0 .. 16000;
// nothing when the number is too large for a 32-bit integer.
std::optional<int> year(QStringView text);

// The date of the three "Last Taught:" boxes; nothing when they name no date.
std::optional<QDate> taughtDate(QStringView month, QStringView day, QStringView year);

// The progress marker (0..3900) 15 seconds forward or back from where the dance stands; nothing
// when a forward step would reach the end.
std::optional<int> seekTarget(int marker, double durationSeconds, bool forward);

// A text of nothing but blanks.
bool isBlank(QStringView text);

// The number as the boxes show it: up to 15 significant digits, no trailing zeros.
QString numberText(double value);

} // namespace EditorRules
