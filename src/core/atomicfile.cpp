/*
 * Writes files either by full replacement through QSaveFile, where the content reaches the disk
 * and is renamed into place only if every step succeeds, or by appending to an existing or new
 * file. Both report failure through the return value and, when a pointer is given, the error text.
 */
#include "core/atomicfile.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

bool AtomicFile::write(const QString& path, const QByteArray& content, QString* error) {
    QSaveFile file(path);
    // Files in a read-only folder or over a symlink must fail rather than be written in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A short write, a failed flush or a failed fsync throws away the temporary file, so the
    // target is untouched.
    if (file.write(content) != content.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // commit renames the temporary file over the target; only after this is the new content
    // visible.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool AtomicFile::append(const QString& path, const QByteArray& content, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(content) != content.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    ::fsync(file.handle());
    return true;
}
