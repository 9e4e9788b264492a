#include "hallpage/qrcodematrix.h"

#include <qrencode.h>

#include <memory>

QrCodeMatrix QrCodeMatrix::encode(const QString& text) {
    QrCodeMatrix m;
    if (text.isEmpty())
        return m;
    const QByteArray bytes = text.toUtf8();
    // Medium error correction still reads off a phone's screen across a dim hall.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return m;
    m.size = code->width;
    m.dark.resize(std::size_t(m.size) * m.size);
    for (std::size_t i = 0; i < m.dark.size(); ++i)
        m.dark[i] = (code->data[i] & 1) != 0;
    return m;
}
