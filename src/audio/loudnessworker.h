#pragma once

#include "audio/formatpermissions.h"
#include "core/danceloudness.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

// Measures music files one after another on a thread of its own at the system's idle priority,
// so that measuring a whole folder never takes time the player's decoder and output need.
// Results come back as signals on the thread that made the worker. Each file is queued once.
class LoudnessWorker : public QObject {
    Q_OBJECT
public:
    explicit LoudnessWorker(FormatPermissions permissions, QObject* parent = nullptr);
    ~LoudnessWorker() override;

    // What may be opened from now on (after the audio modules were loaded).
    void setPermissions(const FormatPermissions& permissions);
    // Queues the file unless it is queued or being measured already.
    void enqueue(const QString& path);
    // Drops everything queued and abandons the file being measured; nothing of them is reported.
    void cancel();
    // Files queued or being measured.
    int pending() const;

Q_SIGNALS:
    void measured(const QString& path, const DanceLoudness& loudness);
    // The file could not be opened or held no music.
    void failed(const QString& path);
    // The last queued file has been reported.
    void idle();

private:
    void run();
    void report(const QString& path, std::optional<DanceLoudness> result, quint64 epoch);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<QString> queue_;
    QSet<QString> queued_;
    QString current_;
    FormatPermissions permissions_;
    // Bumped by cancel: results of an earlier epoch are not reported.
    quint64 epoch_ = 0;
    bool quit_ = false;
    std::atomic<bool> cancelCurrent_{false};
    std::thread thread_;
};
