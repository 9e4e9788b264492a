/*
 * Sorts dropped items into usable music file paths and skipped items with a reason, then answers
 * whether a drop is refused and what was left out. fromUrls() counts every item, usable or not,
 * and refusal() weighs that count against kMaxItems and the free rows.
 */
#include "maintenance/droppedfiles.h"

#include "core/musicpaths.h"

#include <QFileInfo>

QString DroppedFiles::tooManyMessage(int items) {
    return QStringLiteral(" %1 dances to be added is more than the limit of %2. No dances were "
                          "added")
        .arg(items)
        .arg(kMaxItems);
}

QString DroppedFiles::queueFullMessage(int items) {
    return QStringLiteral(" %1 dances would cause the queue to exceed its maximum size of 229. No "
                          "dances were added")
        .arg(items);
}

QString DroppedFiles::playlistFullMessage(int items) {
    return QStringLiteral(" %1 dances would cause the playlist to exceed its maximum size of 300. "
                          "No dances were added")
        .arg(items);
}

DroppedFiles DroppedFiles::fromUrls(const QList<QUrl>& urls) {
    DroppedFiles drop;
    // Every URL counts, so a drop of five with two skipped still counts as five.
    drop.itemCount_ = int(urls.size());
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            // The player opens files on this computer only; a web address or a file on a
            // remote share seen through the file manager would have to be fetched first.
            drop.skipped_.append(
                {url.toDisplayString(), QStringLiteral("not a file on this computer")});
            continue;
        }
        // Relative local paths are made absolute before the folder and file type checks.
        const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
        const QFileInfo info(path);
        if (info.isDir()) {
            drop.skipped_.append({path, QStringLiteral("a folder")});
            continue;
        }
        if (!MusicPaths::isMusicFileName(info.fileName())) {
            drop.skipped_.append({path, QStringLiteral("not a music file type")});
            continue;
        }
        drop.paths_.append(path);
    }
    return drop;
}

QStringList DroppedFiles::names() const {
    QStringList names;
    names.reserve(paths_.size());
    for (const QString& path : paths_)
        names.append(QFileInfo(path).fileName());
    return names;
}

QString DroppedFiles::refusal(Target target, int freeRows) const {
    // Checks run in order: nothing usable, then too many items, then room. An empty string means
    // the drop is accepted.
    if (paths_.isEmpty())
        return nothingUsableMessage;
    if (itemCount_ > kMaxItems)
        return tooManyMessage(itemCount_);
    // The room is weighed against every dropped item, as the message says.
    if (freeRows >= 0 && freeRows < itemCount_) {
        if (target == Target::Queue)
            return queueFullMessage(itemCount_);
        if (target == Target::Playlist)
            return playlistFullMessage(itemCount_);
    }
    return {};
}

QString DroppedFiles::skippedReport() const {
    QStringList lines;
    for (const Skipped& s : skipped_)
        lines << s.item + QStringLiteral("  (") + s.reason + u')';
    // An empty result means nothing was skipped.
    if (lines.isEmpty())
        return {};
    return QStringLiteral("These dropped items were left out:\n") + lines.join(u'\n');
}
