#include "queue/playbackcontext.h"

#include "queue/clocktexts.h"

#include <QDir>
#include <QFileInfo>

namespace PlaybackPaths {

QString join(const QString& folder, const QString& fileName) {
    if (folder.isEmpty())
        return fileName;
    return QDir(folder).filePath(fileName);
}

bool fileIsThere(const QString& path) {
    if (path.isEmpty() || path.contains(QLatin1Char('?')))
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

} // namespace PlaybackPaths

bool PlaybackContext::fileIsThere(const QString& path) const {
    return fileCheck ? fileCheck(path) : PlaybackPaths::fileIsThere(path);
}

QString PlaybackContext::longTime(const QTime& time) const {
    return longTimeText ? longTimeText(time) : ClockTexts::platformLongTime(time);
}
