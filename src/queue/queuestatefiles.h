#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Holder;
class ProgramQueue;

// The crash-recovery copies of the Program queue ("queue.txt") and the Holder ("holder.txt")
// in the program folder: one entry's text per line, Windows-1252, CR LF; no colours or marks.
// A normal exit deletes them, so they are found at start-up only after a crash.
class QueueStateFiles : public QObject {
    Q_OBJECT
public:
    static const QString queueFileName;
    static const QString holderFileName;

    // restoringRun tells whether a run is being rebuilt from the journal, when nothing is saved.
    QueueStateFiles(QString programFolder, ProgramQueue& queue, Holder& holder,
                    std::function<bool()> restoringRun = {}, QObject* parent = nullptr);

    // Rewrites both files now. A file that cannot be written is left as it was. False when
    // skipped or a write failed.
    bool SaveQueueState();
    // The queue's saveStateRequested: one operation often asks several times, so the files are
    // written once, as soon as the operation has returned to the event loop.
    void requestSave();
    // False when the file is missing or unreadable; what was read is kept either way.
    bool RestoreQueue();
    bool RestoreHolder();
    bool filesExist() const;
    // At a normal exit.
    void removeFiles();

    QString queuePath() const;
    QString holderPath() const;

Q_SIGNALS:
    // After the files were rewritten; other recovery files that follow the queue hang on here.
    void saved();

private:
    bool writeIfChanged(const QString& path, const QByteArray& content, QByteArray& last);

    QString folder_;
    ProgramQueue& queue_;
    Holder& holder_;
    std::function<bool()> restoringRun_;
    bool savePending_ = false;
    // What was last written, so that a file whose content is unchanged is not written again.
    QByteArray lastQueue_;
    QByteArray lastHolder_;
    bool written_ = false;
};
