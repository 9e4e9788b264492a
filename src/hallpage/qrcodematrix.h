#pragma once

#include <QString>
#include <vector>

// The modules of a QR code for a short text, made by libqrencode; the widget paints them.
struct QrCodeMatrix {
    int size = 0; // modules on a side; 0 when the text cannot be encoded
    std::vector<bool> dark;

    bool isDark(int x, int y) const { return dark[std::size_t(y) * size + x]; }
    static QrCodeMatrix encode(const QString& text);
};
