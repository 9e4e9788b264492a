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
    connect(&queue_, &ProgramQueue::saveStateRequested, this, &QueueStateFiles::SaveQueueState);
}

QString QueueStateFiles::queuePath() const {
    return QDir(folder_).filePath(queueFileName);
}

QString QueueStateFiles::holderPath() const {
    return QDir(folder_).filePath(holderFileName);
}

bool QueueStateFiles::SaveQueueState() {
    if (restoringRun_ && restoringRun_())
        return false;
    // The queue's entries are contiguous (rows, then the overflow behind a filled row 28), so
    // its texts in order are exactly the non-blank rows followed by the overflow.
    const bool queueWritten = AtomicFile::write(queuePath(), TextLines::join(queue_.texts()));
    const bool holderWritten = AtomicFile::write(holderPath(), TextLines::join(holder_.texts()));
    Q_EMIT saved();
    return queueWritten && holderWritten;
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

void QueueStateFiles::removeFiles() const {
    QFile::remove(queuePath());
    QFile::remove(holderPath());
}
