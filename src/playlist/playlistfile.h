#pragma once

#include "queue/queueentry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A ".ppl" playlist file: CR LF lines in Windows-1252, each a quoted text and a whole number.
// The first line names the database the playlist was made from ("Program Database: " and its
// identity, number 0); every further line is one entry and its colour. A double quote inside an
// entry is stored as the character with code 15, since the record lines know no escaping.
// Marks are not stored. Files written by the earlier program read unchanged.
class PlaylistFile {
public:
    static const QString headerPrefix;
    static constexpr char16_t kQuoteStandIn = 15;
    // Far above any real playlist (300 entries are about 15 kB).
    static constexpr qint64 kMaxBytes = qint64(4) * 1024 * 1024;

    enum class Status {
        Read,    // every line read
        Missing, // no regular file there (or one far too large)
        BadLine, // stopped at a line that is no record; what came before is kept
    };

    struct Contents {
        Status status = Status::Missing;
        // The identity named by the header line; empty when the file has none.
        QString databaseIdentity;
        // Entries as read: blank texts dropped, quotes restored, nothing marked.
        QList<QueueEntry> entries;
        int badLine = 0; // 1-based line number of the line that stopped the reading
    };

    static Contents read(const QString& path);
    static Contents parse(const QByteArray& bytes);

    static QByteArray encode(const QString& databaseIdentity, const QList<QueueEntry>& entries);
    // Replaces the file atomically; false (with the reason) when it cannot be written.
    static bool write(const QString& path, const QString& databaseIdentity,
                      const QList<QueueEntry>& entries, QString* error = nullptr);
};
