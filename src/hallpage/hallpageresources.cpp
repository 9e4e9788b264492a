/*
 * Reads the page's HTML from the Qt resources once; empty if it cannot be opened.
 */
#include "hallpage/hallpageresources.h"

#include <QFile>

const QByteArray& HallPageResources::page() {
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(":/hallpage/index.html"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}
