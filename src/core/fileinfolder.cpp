/*
 * Accepts only a single plain file name and only then joins it to its folder, so text from the
 * user never names a file in another folder.
 */
#include "core/fileinfolder.h"

#include <QDir>

namespace FileInFolder {

bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

std::optional<QString> path(const QString& folder, const QString& name) {
    if (!isPlainFileName(name))
        return std::nullopt;
    return QDir(folder).filePath(name);
}

} // namespace FileInFolder
