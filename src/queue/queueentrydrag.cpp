/*
 * Turns dragged rows into a compact JSON payload and back. A single table maps each source to its
 * name in both directions. decode accepts a payload only as a whole, so one bad item rejects every
 * row.
 */
#include "queue/queueentrydrag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

const QString QueueEntryDrag::mimeType = QStringLiteral("application/x-dunmo-dances");

namespace {
const std::array<std::pair<DragSource, const char*>, 5> kSourceNames = {{
    {DragSource::Selector, "selector"},
    {DragSource::Table, "table"},
    {DragSource::Queue, "queue"},
    {DragSource::Holder, "holder"},
    {DragSource::Playlist, "playlist"},
}};
} // namespace

QString QueueEntryDrag::sourceName(DragSource source) {
    for (const auto& [value, name] : kSourceNames) {
        if (value == source)
            return QString::fromLatin1(name);
    }
    return {};
}

std::optional<DragSource> QueueEntryDrag::sourceFromName(const QString& name) {
    for (const auto& [value, text] : kSourceNames) {
        if (name == QLatin1String(text))
            return value;
    }
    return std::nullopt;
}

QByteArray QueueEntryDrag::encode(const QList<DraggedRow>& rows) {
    QJsonObject object;
    object.insert(QStringLiteral("source"),
                  sourceName(rows.isEmpty() ? DragSource::Selector : rows.first().source));
    QJsonArray array;
    for (const DraggedRow& r : rows) {
        QJsonObject item;
        item.insert(QStringLiteral("row"), r.row);
        item.insert(QStringLiteral("text"), r.text);
        item.insert(QStringLiteral("colour"), qint64(r.colour));
        array.append(item);
    }
    object.insert(QStringLiteral("rows"), array);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<QList<DraggedRow>> QueueEntryDrag::decode(const QByteArray& payload) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    // An unknown or missing source name makes the payload invalid.
    const auto source = sourceFromName(object.value(QStringLiteral("source")).toString());
    const QJsonValue rowsValue = object.value(QStringLiteral("rows"));
    if (!source || !rowsValue.isArray())
        return std::nullopt;
    QList<DraggedRow> rows;
    for (const QJsonValue& v : rowsValue.toArray()) {
        const QJsonObject item = v.toObject();
        const QJsonValue text = item.value(QStringLiteral("text"));
        const QJsonValue row = item.value(QStringLiteral("row"));
        // A missing colour reads as 0, while one outside 0..0xFFFFFF rejects the whole payload.
        const qint64 colour = item.value(QStringLiteral("colour")).toInteger(0);
        // The row must be a JSON number and the text a string; any other type fails the whole
        // decode.
        if (!text.isString() || !row.isDouble() || colour < 0 || colour > 0xFFFFFF)
            return std::nullopt;
        rows.append({*source, row.toInt(-1), text.toString(), quint32(colour)});
    }
    return rows;
}
