/*
 * Derived readings of Settings. It maps a database identity to its index and back, and picks the
 * default database from the nicknames. It turns decimal text fields into clamped numbers, builds
 * the values used when the file cannot be used, and looks up and updates the name=value later
 * lines.
 */
#include "core/settings.h"

#include "core/recordline.h"

#include <algorithm>
#include <cmath>

DatabaseIndex databaseIndexOf(QStringView identity) {
    return identity == QLatin1String("israeli") ? Database2 : Database1;
}

QString identityOf(DatabaseIndex db) {
    return db == Database2 ? QStringLiteral("israeli") : QStringLiteral("international");
}

DatabaseIndex Settings::defaultDatabase() const {
    const QString& name = databaseNicknames[Database1];
    return name.isEmpty() || name == QLatin1String(" ") ? Database2 : Database1;
}

double Settings::pauseSecondsValue(DatabaseIndex db) const {
    const auto value = parseDecimal(pauseSeconds[db]);
    // Unparsable text counts as 0 and the result is clamped. For example "75" gives 50, "-3" gives
    // 0 and "abc" gives 0.
    return value ? std::clamp(*value, 0.0, 50.0) : 0.0;
}

int Settings::wheelScrollRows() const {
    const auto value = parseDecimal(wheelScrollAmount);
    if (!value)
        return 2;
    // A parsed negative amount always gives 10 rows, whatever its size.
    if (*value < 0)
        return 10;
    // Truncated before clamping: "12.9" gives 12, and "1.7" truncates to 1 and is raised to 2.
    return int(std::clamp(std::trunc(*value), 2.0, 999.0));
}

bool Settings::wheelHooked() const {
    const auto value = parseDecimal(wheelScrollAmount);
    // An empty or unparsable amount still counts as hooked. Only a parsed negative amount leaves
    // the hook out.
    return !value || *value >= 0;
}

Settings Settings::unusableFileDefaults() {
    Settings s;
    s.rememberedRepertoire = -1;
    s.teaserPlaySeconds = 10;
    s.teaserHoldoffSeconds = 10;
    s.dragIconIndex = 1;
    // Clears bit 0, so the display shows countries; bit 1 (display on) keeps its default.
    s.displayFlags &= ~1;
    s.showCountryWhilePlaying = {true, true};
    s.pauseSeconds = {QStringLiteral("5"), QStringLiteral("5")};
    s.cdDrive = QString::fromLatin1(kDefaultCdDrive);
    s.queueBackColour = kButtonFaceColour;
    return s;
}

QString Settings::laterLine(QStringView name) const {
    for (const auto& [key, value] : laterLines)
        if (key == name)
            return value;
    return {};
}

void Settings::setLaterLine(const QString& name, const QString& value) {
    for (auto it = laterLines.begin(); it != laterLines.end(); ++it) {
        if (it->first != name)
            continue;
        // Only the first entry with that name is touched. Returning straight after erase keeps the
        // loop from using the erased iterator.
        if (value.isEmpty())
            laterLines.erase(it);
        else
            it->second = value;
        return;
    }
    if (!value.isEmpty())
        laterLines.append({name, value});
}
