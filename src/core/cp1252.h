#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte Windows-1252 code page that every data file of the program uses.
// All 256 byte values decode; the five bytes the code page leaves undefined map to the C1
// control characters of the same value, so every byte survives a decode/encode round trip.
class Cp1252 {
public:
    static QString decode(QByteArrayView bytes);
    // A character the code page cannot hold becomes "?" (which later reads as a missing file).
    static QByteArray encode(QStringView text);
    static bool canEncode(QStringView text);
    static char16_t toUnicode(unsigned char byte);
    // -1 when the character has no byte in the code page.
    static int fromUnicode(char16_t ch);
};
