/*
 * Keeps the hover strip's contents for the dance under the mouse. ShowHoverInfo looks the display
 * name up in the database, builds the labels and signals changed().
 */
#include "selector/hoverstrip.h"

#include "core/dancedatabase.h"

HoverStrip::HoverStrip(const DanceDatabase& database, const Settings& settings, QObject* parent)
    : QObject(parent), database_(database), settings_(settings) {}

void HoverStrip::ShowHoverInfo(const QString& displayName) {
    const int index = database_.FindDance(displayName);
    const DanceRecord empty;
    // An index at or past count() falls back to an empty record, whose labels are empty.
    const DanceRecord& dance = index < database_.count() ? database_[index] : empty;
    info_ = ::ShowHoverInfo(displayName, dance,
                            settings_.forOpenDatabase(settings_.showCountryWhilePlaying));
    Q_EMIT changed();
}

QString HoverStrip::placeCaption() const {
    return settings_.forOpenDatabase(settings_.showCountryWhilePlaying) ? QStringLiteral("From:")
                                                                        : QStringLiteral("By:");
}
