#include "maintenance/musicfilerename.h"

#include "core/dancerecord.h"
#include "core/fileinfolder.h"
#include "core/musicpaths.h"
#include "core/prompter.h"
#include "maintenance/addingreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool moveByCopy(const QString& from, const QString& to);

// Moves the file without ever replacing one at the new path. Within one file system this is a
// single rename that refuses a taken name; across file systems the file is copied (a copy never
// replaces either), checked for its size, and only then removed from its old place.
bool moveWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL) {
        // A file system without the no-replace rename: a hard link refuses a taken name too.
        if (::link(a.constData(), b.constData()) != 0)
            return errno == EXDEV && moveByCopy(from, to);
        if (::unlink(a.constData()) != 0) {
            ::unlink(b.constData());
            return false;
        }
        return true;
    }
    return errno == EXDEV && moveByCopy(from, to);
}

bool moveByCopy(const QString& from, const QString& to) {
    if (!QFile::copy(from, to))
        return false;
    if (QFileInfo(to).size() != QFileInfo(from).size() || !QFile::remove(from)) {
        QFile::remove(to);
        return false;
    }
    return true;
}

// A name the database can keep and find again: no "?" and nothing outside the code page.
bool storableName(const QString& name) {
    return !name.contains(u'?') && MusicPaths::eightBitVersion(name) == name;
}

} // namespace

bool MusicFileRename::mayOpen(const DanceRecord& r) {
    const QString path = MusicPaths::join(r.folder, r.fileName);
    if (MusicPaths::FileIsThere(path))
        return true;
    prompter_.inform(
        QStringLiteral("The file name in the directory ") + r.folder +
        QStringLiteral(" is either missing or contains unsupported letters or accents.\n  (We were "
                       "looking for '") +
        r.fileName +
        QStringLiteral("')\n\nIf missing: delete database entry and re-insert dance.\n\nIf an "
                       "accent problem: Using the Add Accents button or Utilities/Available "
                       "accent entry form, change the file's spelling in File Explorer to use "
                       "supported letters and accents.\n\nAnother possibility is directories in "
                       "the path are not found"));
    report_.missingChosenFile(path);
    return false;
}

MusicFileRename::Outcome MusicFileRename::makeChange(DanceRecord& r, const QString& oldName,
                                                     const QString& newFolder,
                                                     const QString& newName) {
    const QString oldPath = MusicPaths::join(r.folder, oldName);
    if (!MusicPaths::FileIsThere(oldPath)) {
        prompter_.inform(QStringLiteral("The file name in the directory ") + r.folder +
                         QStringLiteral(" contains unsupported letters or accents.\n  (We were "
                                        "looking for '") +
                         oldPath +
                         QStringLiteral("')\n\nUsing the Add Accents button or Utilities/Available "
                                        "accent entry form, change the file's spelling in File "
                                        "Explorer to use supported letters and accents"));
        report_.missingChosenFile(oldPath);
        return Outcome::StayOpen;
    }
    const QString folder = MusicPaths::withoutTrailingSeparator(newFolder);
    const QString newPath = MusicPaths::join(folder, newName);
    if (newPath == oldPath)
        return Outcome::BackToEditor;
    if (MusicPaths::FileIsThere(newPath)) {
        prompter_.inform(newPath + QStringLiteral("\r\nalready exists"));
        return Outcome::BackToEditor;
    }
    // The new name is the Programmer's text: it must stay a plain name in the chosen folder.
    const std::optional<QString> target = FileInFolder::path(folder, newName);
    if (!target || !storableName(newName) || !QFileInfo(folder).isDir() ||
        !moveWithoutReplacing(oldPath, *target)) {
        prompter_.inform(cannotRename);
        return Outcome::BackToEditor;
    }
    r.fileName = newName;
    r.folder = folder;
    return Outcome::Renamed;
}
