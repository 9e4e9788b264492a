/*
 * Writes the Program queue's texts and the Holder's texts to two files in the program folder, and
 * reads them back. Change signals from both objects call requestSave, which queues a single
 * SaveQueueState for the event loop. writeIfChanged then skips a file whose bytes match the last
 * write, provided the previous save fully succeeded and the file still exists. removeFiles clears
 * the pending and written flags, so a later save writes both files afresh.
 */
#include "queue/queuestatefiles.h"

#include "core/atomicfile.h"
#include "core/textlines.h"
#include "queue/holder.h"
#include "queue/programqueue.h"

#include <QDir>
#include <QFile>

const QString QueueStateFiles::queueFileName = QStringLiteral("queue.txt");
const QString QueueStateFiles::holderFileName = QStringLiteral("holder.txt");

QueueStateFiles::QueueStateFiles(QString programFolder, ProgramQueue& queue, Holder& holder,
                                 std::function<bool()> restoringRun, QObject* parent)
    : QObject(parent), folder_(std::move(programFolder)), queue_(queue), holder_(holder),
      restoringRun_(std::move(restoringRun)) {
    connect(&queue_, &ProgramQueue::saveStateRequested, this, &QueueStateFiles::requestSave);
    // Every change of the Holder reaches its file, whichever way it came (a file whose content
    // is unchanged is not rewritten).
    connect(&holder_, &Holder::rowsChanged, this, &QueueStateFiles::requestSave);
}

QString QueueStateFiles::queuePath() const {
    return QDir(folder_).filePath(queueFileName);
}

QString QueueStateFiles::holderPath() const {
    return QDir(folder_).filePath(holderFileName);
}

void QueueStateFiles::requestSave() {
    // Only the first request in an event-loop pass queues a save; later requests find the flag set
    // and return.
    if (savePending_)
        return;
    savePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is checked again because removeFiles or a direct SaveQueueState may have
            // cleared it before the queued call runs; the save is then dropped.
            if (savePending_)
                SaveQueueState();
        },
        Qt::QueuedConnection);
}

bool QueueStateFiles::writeIfChanged(const QString& path, const QByteArray& content,
                                     QByteArray& last) {
    // written_ holds the result of the previous save, so after any failure both files are
    // rewritten next time even if their content is unchanged.
    if (written_ && content == last && QFile::exists(path))
        return true;
    if (!AtomicFile::write(path, content))
        return false;
    last = content;
    return true;
}

bool QueueStateFiles::SaveQueueState() {
    savePending_ = false;
    if (restoringRun_ && restoringRun_())
        return false;
    // The queue's entries are contiguous (rows, then the overflow behind a filled row 28), so
    // its texts in order are exactly the non-blank rows followed by the overflow.
    const bool queueWritten =
        writeIfChanged(queuePath(), TextLines::join(queue_.texts()), lastQueue_);
    const bool holderWritten =
        writeIfChanged(holderPath(), TextLines::join(holder_.texts()), lastHolder_);
    written_ = queueWritten && holderWritten;
    Q_EMIT saved();
    return written_;
}

bool QueueStateFiles::RestoreQueue() {
    QStringList lines;
    if (!TextLines::read(queuePath(), lines))
        return false;
    queue_.restore(lines);
    return true;
}

bool QueueStateFiles::RestoreHolder() {
    QStringList lines;
    if (!TextLines::read(holderPath(), lines))
        return false;
    holder_.restore(lines);
    return true;
}

bool QueueStateFiles::filesExist() const {
    return QFile::exists(queuePath()) || QFile::exists(holderPath());
}

void QueueStateFiles::removeFiles() {
    savePending_ = false;
    written_ = false;
    QFile::remove(queuePath());
    QFile::remove(holderPath());
}
