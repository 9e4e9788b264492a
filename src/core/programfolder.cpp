#include "core/programfolder.h"

#include <QDir>
#include <QFileInfo>

ProgramFolder::Resolved ProgramFolder::resolve(const QString& commandLineDir,
                                               const QString& executableDir,
                                               const QString& userDataDir) {
    if (!commandLineDir.isEmpty())
        return {QFileInfo(commandLineDir).absoluteFilePath(), Source::CommandLine};
    if (!executableDir.isEmpty() &&
        QFileInfo::exists(QDir(executableDir).filePath(settingsFileName())))
        return {QFileInfo(executableDir).absoluteFilePath(), Source::Portable};
    return {QFileInfo(userDataDir).absoluteFilePath(), Source::UserData};
}

bool ProgramFolder::ensureExists(const QString& path) {
    return QDir().mkpath(path);
}
