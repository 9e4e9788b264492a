/*
 * Reads and writes files inside the folder. A file that cannot be opened is skipped without a
 * word: write does nothing and read returns an empty array.
 */
#include "tempfolder.h"

#include <QFile>

void TempFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempFolder::read(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
