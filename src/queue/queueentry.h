#pragma once

#include "core/queuetexts.h"

#include <QString>

// One entry of the Program queue, the Holder or a playlist. Colours are 24-bit values as the
// data files store them: red + 256 * green + 65536 * blue.
struct QueueEntry {
    QString text;
    quint32 colour = 0;
    bool marked = false;
    bool struck = false;

    bool isBlank() const { return text.trimmed().isEmpty(); }
    bool operator==(const QueueEntry&) const = default;
};

// Colour helpers for the 24-bit values.
namespace EntryColours {
constexpr quint32 rgb(int red, int green, int blue) {
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}
constexpr int red(quint32 c) {
    return int(c & 0xFF);
}
constexpr int green(quint32 c) {
    return int(c >> 8 & 0xFF);
}
constexpr int blue(quint32 c) {
    return int(c >> 16 & 0xFF);
}
// Black text goes on a light background, white text on a dark one.
constexpr bool IsLightColour(quint32 c) {
    return 0.299 * red(c) + 0.587 * green(c) + 0.114 * blue(c) > 77;
}
} // namespace EntryColours
