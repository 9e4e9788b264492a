#include "libswitch/libraryswitch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QString LibrarySwitch::windowCaption =
    QStringLiteral("BASS Version Chooser for the DunmoPlayer");
const QString LibrarySwitch::frameText = QStringLiteral("Choose which file version is needed:");
const QString LibrarySwitch::errorTitle = QStringLiteral("Error");

namespace {

// The file's mode bits; WriteUser would ask access(), which lets an administrator write anything.
constexpr QFileDevice::Permissions anyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// A target the user has made read-only stays as it is. A rename would replace it regardless
// of its permissions (and an administrator may write anything), so the file's own write bits
// decide, as the read-only attribute does elsewhere.
bool readOnly(const QFileInfo& target) {
    return target.exists() && (!target.isWritable() || !(target.permissions() & anyWrite));
}

} // namespace

LibrarySwitch::LibrarySwitch(QString programFolder) : folder_(std::move(programFolder)) {}

bool LibrarySwitch::present(const QString& name) const {
    const QString path = QDir(folder_).filePath(name);
    // A name the file system could not spell comes back with "?" in it: never a real file.
    if (path.contains(QLatin1Char('?')))
        return false;
    return QFileInfo(path).isFile();
}

QString LibrarySwitch::missingMessage(const QStringList& lines) {
    QString list;
    for (const QString& line : lines)
        list += line + QLatin1Char('\n');
    return QStringLiteral("   Files not found:\n") + list +
           QStringLiteral("\nCopy bass* files from original distribution into Player's main "
                          "directory, then restart");
}

QString LibrarySwitch::copyErrorMessage(int copyNumber) {
    return QStringLiteral("Couldn't copy files.  File permission problem?  File number: ") +
           QString::number(copyNumber);
}

bool LibrarySwitch::copyOver(const LibraryFile& file) const {
    const QDir dir(folder_);
    const QFileInfo source(dir.filePath(file.source));
    const QFileInfo target(dir.filePath(file.live));
    const bool existed = target.exists();
    if (!present(file.source) || source.size() > maxFileBytes || readOnly(target) ||
        (target.exists() && !target.isFile()))
        return false;
    QFile in(source.filePath());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.read(maxFileBytes + 1);
    if (in.error() != QFileDevice::NoError || bytes.size() != source.size())
        return false;
    QSaveFile out(target.filePath());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return false;
    // A replaced module keeps the permissions it had; a new one takes its source's.
    if (!existed)
        QFile::setPermissions(target.filePath(), source.permissions());
    return true;
}

SwitchOutcome LibrarySwitch::choose(LibrarySet::Generation generation) const {
    const LibrarySet set = LibrarySet::of(generation);
    SwitchOutcome outcome;

    QStringList missing;
    for (const LibraryFile& file : set.required()) {
        if (!present(file.source))
            missing << file.missingName;
    }
    if (!missing.isEmpty()) {
        outcome.messages.append({SwitchMessage::Kind::Error, QString(), missingMessage(missing)});
        outcome.endProgram = true;
        return outcome;
    }

    const auto fail = [&outcome](const LibraryFile& file) {
        outcome.messages.append(
            {SwitchMessage::Kind::Error, errorTitle, copyErrorMessage(file.copyNumber)});
        outcome.endProgram = false;
        return outcome;
    };
    for (const LibraryFile& file : set.required()) {
        if (!copyOver(file))
            return fail(file);
    }
    outcome.messages.append({SwitchMessage::Kind::Information, QString(), set.successMessage()});

    if (present(set.optional().constFirst().source)) {
        for (const LibraryFile& file : set.optional()) {
            if (!copyOver(file))
                return fail(file);
        }
        outcome.messages.append(
            {SwitchMessage::Kind::Information, QString(), set.declarationsMessage()});
    }
    outcome.endProgram = true;
    return outcome;
}
