#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A list entry being dragged between the lists of the main window. The source tag says where it
// came from: "playlist" for the Program queue's rows, "Holder", "preplay" for the playlist being
// edited, "selector" for the Selector's rows.
struct DragPayload {
    static QString mimeType() { return QStringLiteral("application/x-dunmo-list-entry"); }
    static QString placeholderCaption() { return QStringLiteral("    * * * * * * *"); }
    static QString queueTag() { return QStringLiteral("playlist"); }
    static QString holderTag() { return QStringLiteral("Holder"); }
    static QString playlistEditorTag() { return QStringLiteral("preplay"); }
    static QString selectorTag() { return QStringLiteral("selector"); }

    QString sourceTag;
    int sourcePosition = -1; // the entry's position in its list
    QString caption;         // the display name or special entry
    int colourCode = 0;

    QByteArray encode() const;
    static std::optional<DragPayload> decode(const QByteArray& data);
    bool operator==(const DragPayload&) const = default;
};
