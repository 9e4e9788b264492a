/*
 * Picks the data folder by a fixed order of choices, and checks that the folder can be made and
 * written before anything is saved there.
 */
#include "core/programfolder.h"

#include "core/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ProgramFolder::Resolved ProgramFolder::resolve(const QString& commandLineDir,
                                               const QString& executableDir,
                                               const QString& userDataDir) {
    if (!commandLineDir.isEmpty())
        return {QFileInfo(commandLineDir).absoluteFilePath(), Source::CommandLine};
    // A portable install is recognised by the settings file beside the executable, not by the
    // folder alone.
    if (!executableDir.isEmpty() &&
        QFileInfo::exists(QDir(executableDir).filePath(settingsFileName())))
        return {QFileInfo(executableDir).absoluteFilePath(), Source::Portable};
    return {QFileInfo(userDataDir).absoluteFilePath(), Source::UserData};
}

bool ProgramFolder::ensureExists(const QString& path) {
    // mkpath also makes missing parent folders, and it succeeds when the folder already exists.
    return QDir().mkpath(path);
}

bool ProgramFolder::isWritable(const QString& path) {
    const QString scratch = QDir(path).filePath(QStringLiteral(".dunmo_write_check.tmp"));
    const bool written = AtomicFile::write(scratch, QByteArrayLiteral("write check\r\n"));
    // Only the write decides the answer; a scratch file that cannot be removed again does not
    // count against the folder.
    QFile::remove(scratch);
    return written;
}

QString ProgramFolder::notWritableMessage(const QString& path) {
    return QStringLiteral("DunmoPlayer cannot write in its folder ") + path +
           QStringLiteral("\n\nTonight's dates played and taught, saved tempos and volumes, the "
                          "program log and the settings cannot be saved, and after a crash the "
                          "evening could not be restored.\n\nPlease make the folder writable, "
                          "or start the player with a folder it can write in (--data-dir), "
                          "before the evening begins.");
}
