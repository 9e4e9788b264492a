#pragma once

#include "core/settings.h"
#include "display/displaycontent.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Everything the monitor shows at one moment, as the page needs it.
struct HallPageSnapshot {
    DisplayContent content;
    Colour background = 0;
    QString clockText;
    int progressMarker = 0; // the display's progress strip, 0..3900
    int danceCount = 0;     // rows above and below the band; 0 lets the page show them all
    bool operator==(const HallPageSnapshot&) const = default;
};

// What a phone shows, as one JSON document: the display's own content (the same texts, rows and
// colours the monitor shows), its clock, its progress strip and its background.
class HallPageDocument {
public:
    static constexpr int kProgressScale = 3900;

    static QJsonObject build(const HallPageSnapshot& snapshot);
    // "#rrggbb" from red + 256 * green + 65536 * blue.
    static QString cssColour(Colour colour);
};
