/*
 * Finds the display's picture file in the pictures folder from a dance's by-value.
 */
#include "display/picturechoice.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace PictureChoice {

namespace {

// Dance data names the file; it must stay a plain name inside the folder.
bool usableName(const QString& name) {
    // Blank names, and those holding a slash, a backslash or a NUL character, are refused.
    return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(0));
}

} // namespace

QString picturesFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(folderName);
}

QString choose(const QString& picturesFolder, const QString& byValue) {
    const QDir dir(picturesFolder);
    QStringList candidates{defaultName};
    if (usableName(byValue)) {
        const QString lower = byValue.toLower();
        candidates << byValue + QStringLiteral(".jpg") << byValue + QStringLiteral(".gif")
                   << lower + QStringLiteral(".jpg") << lower + QStringLiteral(".gif");
    }
    QString chosen;
    // There is no break, so a later candidate that exists wins. With default.jpg and scotland.gif
    // both present, a by-value of Scotland picks scotland.gif.
    for (const QString& name : candidates) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isFile())
            chosen = path;
    }
    return chosen;
}

} // namespace PictureChoice
