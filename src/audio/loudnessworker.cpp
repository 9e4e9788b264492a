/*
 * A single thread at idle priority takes paths from a deque under one mutex and measures each file
 * outside the lock. It hands the result back through a queued call, so the signals come from the
 * worker's own event thread. queued_ mirrors queue_ so enqueue can turn away duplicates, and
 * current_ names the file in flight. cancel bumps epoch_ and raises the atomic flag the
 * measurement polls; a report carrying an older epoch is dropped when it arrives. The destructor
 * sets quit_, empties the queue, abandons the running file and joins before any member is
 * destroyed.
 */
#include "audio/loudnessworker.h"

#include "audio/loudnessmeasurement.h"

#include <QMetaObject>
#include <QPointer>
#include <optional>
#include <pthread.h>
#include <sched.h>

LoudnessWorker::LoudnessWorker(FormatPermissions permissions, QObject* parent)
    : QObject(parent), permissions_(std::move(permissions)), thread_([this] { run(); }) {}

LoudnessWorker::~LoudnessWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        queue_.clear();
        queued_.clear();
    }
    // Abandons the file in progress so the join below does not wait for the whole file to be
    // measured.
    cancelCurrent_.store(true);
    wake_.notify_one();
    thread_.join();
}

void LoudnessWorker::setPermissions(const FormatPermissions& permissions) {
    std::lock_guard lock(mutex_);
    permissions_ = permissions;
}

void LoudnessWorker::enqueue(const QString& path) {
    {
        std::lock_guard lock(mutex_);
        // A path that is waiting or is current_ is not queued twice; an empty path is refused.
        if (path.isEmpty() || current_ == path || queued_.contains(path))
            return;
        queue_.push_back(path);
        queued_.insert(path);
    }
    wake_.notify_one();
}

void LoudnessWorker::cancel() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    queued_.clear();
    ++epoch_;
    // Raised under the lock: run clears it under the same lock only when it takes the next file,
    // so it always reaches the file now in flight.
    cancelCurrent_.store(true);
}

int LoudnessWorker::pending() const {
    std::lock_guard lock(mutex_);
    // The file in flight counts as one until its queued report clears current_.
    return int(queue_.size()) + (current_.isEmpty() ? 0 : 1);
}

void LoudnessWorker::run() {
    // Idle priority: the thread runs only on time no other thread of the machine wants.
    sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    for (;;) {
        QString path;
        FormatPermissions permissions;
        quint64 epoch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
            if (quit_)
                return;
            path = queue_.front();
            queue_.pop_front();
            queued_.remove(path);
            current_ = path;
            permissions = permissions_;
            epoch = epoch_;
            // Cleared while still holding the lock, so a cancel made before this file was taken
            // cannot abandon it.
            cancelCurrent_.store(false);
        }
        std::optional<DanceLoudness> result =
            LoudnessMeasurement::measureFile(path, permissions, &cancelCurrent_);
        report(path, result, epoch);
    }
}

void LoudnessWorker::report(const QString& path, std::optional<DanceLoudness> result,
                            quint64 epoch) {
    // Handed to the worker's own thread of events; the worker may be gone by then only after
    // its destructor has joined this thread, so the queued call finds it alive or never runs.
    QMetaObject::invokeMethod(
        this,
        [this, path, result, epoch] {
            bool wasLast;
            {
                std::lock_guard lock(mutex_);
                // Cleared even for a stale epoch, so pending() stops counting an abandoned file.
                if (current_ == path)
                    current_.clear();
                if (epoch != epoch_)
                    return;
                // No idle signal if run has meanwhile taken another file, because that sets
                // current_ to the new path.
                wasLast = queue_.empty() && current_.isEmpty();
            }
            if (result)
                Q_EMIT measured(path, *result);
            else
                Q_EMIT failed(path);
            if (wasLast)
                Q_EMIT idle();
        },
        Qt::QueuedConnection);
}
