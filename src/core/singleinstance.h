#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One running copy per program folder: copies on different data folders may run side by side.
// The lock is held by the process; a lock left behind by a crashed copy is recognised as stale
// (its process is gone) and taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programFolder);
    // False when another live copy holds the folder.
    bool acquire();
    void release();
    static QString alreadyRunningMessage();

private:
    std::unique_ptr<QLockFile> lock_;
};
