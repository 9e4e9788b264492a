/*
 * Converts between Windows-1252 bytes and UTF-16, one unit at a time. Bytes 0x80..0x9F go through
 * a 32-entry table, and every other byte keeps its own value as a code point. Encoding reverses
 * this, searching the table for characters outside the direct ranges and writing "?" for any
 * character that has no byte.
 */
#include "core/cp1252.h"

#include <array>

namespace {

constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t Cp1252::toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

int Cp1252::fromUnicode(char16_t ch) {
    // Code points below 0x80 and in 0xA0..0xFF are their own byte; a value in 0x80..0x9F is found
    // only if the table lists it.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    // A linear search over the 32 entries; the matching index plus 0x80 is the byte.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == ch)
            return int(0x80 + i);
    }
    return -1;
}

QString Cp1252::decode(QByteArrayView bytes) {
    // One output character per byte, so the string is sized up front and filled directly.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

QByteArray Cp1252::encode(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        const int byte = fromUnicode(ch);
        if (byte >= 0) {
            out.append(char(byte));
            continue;
        }
        // A surrogate pair is one character: one "?" for it, not two.
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out.append('?');
    }
    return out;
}

bool Cp1252::canEncode(QStringView text) {
    for (QChar c : text) {
        // A surrogate half never has a byte, so any character outside the basic plane makes this
        // false.
        if (fromUnicode(c.unicode()) < 0)
            return false;
    }
    return true;
}
