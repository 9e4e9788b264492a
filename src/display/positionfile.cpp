/*
 * Stores the display window's top-left in twips as one text line in the program folder, and reads
 * it back.
 */
#include "display/positionfile.h"

#include "core/atomicfile.h"

#include <QDir>
#include <QFile>

const QString PositionFile::fileName = QStringLiteral("mon2.txt");

PositionFile::PositionFile(QString programFolder) : folder_(std::move(programFolder)) {}

QString PositionFile::path() const {
    return QDir(folder_).filePath(fileName);
}

bool PositionFile::write(QPoint twips) const {
    // The point (1500, -300) is written as 1500,-300 followed by CR LF.
    const QByteArray line =
        QByteArray::number(twips.x()) + ',' + QByteArray::number(twips.y()) + "\r\n";
    return AtomicFile::write(path(), line);
}

std::optional<QPoint> PositionFile::read() const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the first line, of bounded length, is read; trimming drops its CR LF.
    const QByteArray line = file.readLine(256).trimmed();
    const QList<QByteArray> parts = line.split(',');
    // There must be exactly two comma-separated parts, so 1,2,3 gives nothing.
    if (parts.size() != 2)
        return std::nullopt;
    bool okLeft = false;
    bool okTop = false;
    const int left = parts[0].trimmed().toInt(&okLeft);
    const int top = parts[1].trimmed().toInt(&okTop);
    if (!okLeft || !okTop)
        return std::nullopt;
    return QPoint(left, top);
}
