#include "core/singleinstance.h"

#include <QDir>

SingleInstance::SingleInstance(const QString& programFolder)
    : lock_(std::make_unique<QLockFile>(
          QDir(programFolder).filePath(QStringLiteral(".dunmoplayer.lock")))) {
    // A live copy refreshes nothing, so never treat its lock as stale by age alone.
    lock_->setStaleLockTime(0);
}

bool SingleInstance::acquire() {
    if (lock_->isLocked())
        return true;
    if (lock_->tryLock(0))
        return true;
    // tryLock already removes a lock whose process is gone; a remaining lock is a live copy.
    // A folder where no lock can be made at all (read-only, missing) holds no other copy: the
    // program starts and reports its own failures to write there.
    return lock_->error() != QLockFile::LockFailedError;
}

void SingleInstance::release() {
    if (lock_->isLocked())
        lock_->unlock();
}

QString SingleInstance::alreadyRunningMessage() {
    return QStringLiteral("Already running ... ") + QStringLiteral("\n") +
           QStringLiteral("- If you forgot, X this window and use that one") +
           QStringLiteral("\n\n") +
           QStringLiteral("- Or if you just started it, wait for that one to finish starting up; "
                          "or kill old processes still lying around.") +
           QStringLiteral("\n\n") + QStringLiteral("To do the latter:") + QStringLiteral("\n") +
           QStringLiteral(
               "Go into Task Manager/Details, R click on DunmoPlayer entries, and select End Task");
}
