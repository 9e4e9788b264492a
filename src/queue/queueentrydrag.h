#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The rows carried by a drag between the Selector, the tabular view, the Program queue, the
// Holder, the playlist editor, the trash can and the teaching drop zone.
//
// MIME type "application/x-dunmo-dances". The payload is a UTF-8 JSON object:
//
//   { "source": "selector" | "table" | "queue" | "holder" | "playlist",
//     "rows": [ { "row": 3, "text": "Hora Medura", "colour": 255 }, ... ] }
//
// - source: the list the drag started from.
// - row: the row number in that list as shown on screen (queue and Holder 0..28, Selector
//   0..22; -1 when the source has no rows). Receivers that remove the entry from its source
//   use it, so it must be the visible row, not an index into a scrolled list.
// - text: the row's text exactly as shown: a display name, a special entry ("TEASER", "STOP",
//   "SHOW:..."), or the Holder's "more" marker, which receivers ignore.
// - colour: the row's text colour as red + 256 * green + 65536 * blue.
//
// A drag carries one row today; receivers take the first. The same drag also carries the
// texts as text/plain, one per line, for anything outside the program.
enum class DragSource { Selector, Table, Queue, Holder, Playlist };

struct DraggedRow {
    DragSource source = DragSource::Selector;
    int row = -1;
    QString text;
    quint32 colour = 0;
    bool operator==(const DraggedRow&) const = default;
};

class QueueEntryDrag {
public:
    static const QString mimeType;

    // All rows must share one source.
    static QByteArray encode(const QList<DraggedRow>& rows);
    // Nothing when the payload is not a well-formed drag of this program.
    static std::optional<QList<DraggedRow>> decode(const QByteArray& payload);

    static QString sourceName(DragSource source);
    static std::optional<DragSource> sourceFromName(const QString& name);
};
