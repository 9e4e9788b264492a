/*
 * Turns a dragged list entry into bytes with QDataStream and back. Tag, position, caption and
 * colour are written in that order, and decode reads them in the same order.
 */
#include "selector/dragpayload.h"

#include <QDataStream>
#include <QIODevice>

QByteArray DragPayload::encode() const {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << sourceTag << qint32(sourcePosition) << caption << qint32(colourCode);
    return data;
}

std::optional<DragPayload> DragPayload::decode(const QByteArray& data) {
    QDataStream in(data);
    DragPayload payload;
    qint32 position = -1;
    qint32 colour = 0;
    in >> payload.sourceTag >> position >> payload.caption >> colour;
    // Short or damaged data leaves the stream status not Ok, so no payload is returned.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    payload.sourcePosition = position;
    payload.colourCode = colour;
    return payload;
}
