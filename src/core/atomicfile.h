#pragma once

#include <QByteArray>
#include <QString>

// Every file the program replaces goes through here: the new content is written to a temporary
// file in the same folder, flushed and renamed over the old one, so a crash, a full disk or a
// failing write leaves the old file or the new one, never half of one.
class AtomicFile {
public:
    static bool write(const QString& path, const QByteArray& content, QString* error = nullptr);
    // Appends to a log-like file (created when missing), flushed to disk before returning.
    static bool append(const QString& path, const QByteArray& content, QString* error = nullptr);
};
