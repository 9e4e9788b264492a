#pragma once

#include "core/settings.h"

#include <QString>
#include <QStringView>
#include <optional>

// The rules the Setup screen's boxes apply while the Programmer types. Each takes the box's text
// and says what the box shows afterwards and what value is taken.
namespace SetupInputRules {

struct Clamped {
    QString boxText; // what the box shows now
    double value = 0;
};

// "Pause between dances:": 0..50; a value outside is replaced in the box.
Clamped pause(const QString& text);
// The teaser times: 0..50 seconds.
Clamped teaserSeconds(const QString& text);

struct Weeks {
    QString boxText;
    int value = 0;
};
// "Weeks for 'recently taught' button": whole weeks 0..99; an empty box stays empty (0).
Weeks recentlyTaughtWeeks(const QString& text);

struct Wheel {
    bool isNumber = false;
    QString boxText;
    QString value; // the value to take when isNumber
};
// "Mousewheel Scroll Amount": 2..999, or a negative amount that leaves the wheel hook out. An
// empty box is left for the Programmer to finish.
Wheel wheelAmount(const QString& text);

// Characters that cannot stand in a Programmer name, as names become file names.
bool isIllegalInProgrammerName(QChar c);
QString illegalProgrammerCharacterMessage(QChar c);

// Double quotes cannot be stored in the settings file's quoted values; they are dropped from
// captions and nicknames.
QString withoutDoubleQuotes(const QString& text);

// The box text shown for a stored pause ("7.5", "0" for an empty one).
QString pauseBoxText(const QString& stored);
// The decimal text stored for a number, the way the file writes numbers.
QString decimalText(double value);

} // namespace SetupInputRules
