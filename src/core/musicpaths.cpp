/*
 * Gathers the path rules for music files: joining a record's folder and file name, comparing paths
 * with the platform's case rule, and refusing names the Windows-1252 code page cannot hold before
 * the disk is asked. It also recognises music files and names dances from their file names. The
 * one pattern list feeds both the file list and isMusicFileName, so a format added there is
 * recognised by both.
 */
#include "core/musicpaths.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

// A name the code page cannot hold, or one that already lost such characters on the way.
bool unsupportedName(const QString& path) {
    return path.contains(u'?') || !Cp1252::canEncode(path);
}

// Extensions shorter than three letters, whose "last four characters" would eat into the name.
bool isShortExtension(QStringView suffix) {
    return suffix.compare(u"au", Qt::CaseInsensitive) == 0 ||
           suffix.compare(u"wm", Qt::CaseInsensitive) == 0;
}

// Formats this platform's decoders add to the classic list; they lose their whole extension.
bool isPlatformExtension(QStringView suffix) {
    for (const char16_t* s : {u"flac", u"opus"}) {
        if (suffix.compare(QStringView(s), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

namespace MusicPaths {

QString withoutTrailingSeparator(const QString& folder) {
    // The size check keeps a lone "/" or "\" as it is; "C:\Music\" becomes "C:\Music", and only
    // one trailing separator is dropped.
    if (folder.size() > 1 && isSeparator(folder.back()))
        return folder.left(folder.size() - 1);
    return folder;
}

QString join(const QString& folder, const QString& fileName) {
    const QString base = withoutTrailingSeparator(folder);
    // An empty folder gives the file name alone.
    if (base.isEmpty())
        return fileName;
    return QDir(base).filePath(fileName);
}

bool samePath(QStringView a, QStringView b) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

QString eightBitVersion(const QString& text) {
    // Round trip through the code page, so the text comes back as a save and a reload would give
    // it.
    return Cp1252::decode(Cp1252::encode(text));
}

bool FileIsThere(const QString& path) {
    if (path.isEmpty() || unsupportedName(path))
        return false;
    return QFileInfo(path).isFile();
}

bool FileOpens(const QString& path) {
    if (path.isEmpty() || unsupportedName(path))
        return false;
    QFile file(path);
    // Only opening is tried; the file closes again when it goes out of scope.
    return file.open(QIODevice::ReadOnly);
}

const QStringList& musicFilePatterns() {
    static const QStringList patterns = {
        QStringLiteral("*.mp2"),  QStringLiteral("*.mp3"),  QStringLiteral("*.wav"),
        QStringLiteral("*.aif"),  QStringLiteral("*.aiff"), QStringLiteral("*.aifc"),
        QStringLiteral("*.au"),   QStringLiteral("*.mid"),  QStringLiteral("*.snd"),
        QStringLiteral("*.wm"),   QStringLiteral("*.wma"),  QStringLiteral("*.m4a"),
        QStringLiteral("*.flac"), QStringLiteral("*.ogg"),  QStringLiteral("*.oga"),
        QStringLiteral("*.opus")};
    return patterns;
}

bool isMusicFileName(QStringView fileName) {
    for (const QString& pattern : musicFilePatterns()) {
        const QStringView suffix = QStringView(pattern).mid(1); // ".mp3"
        // The name must be longer than its suffix: ".mp3" alone is no music file, while "a.MP3"
        // is.
        if (fileName.size() > suffix.size() && fileName.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString displayNameFromFileName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // dot > 0 passes over a name whose only dot is its first character: ".flac" loses its last
    // four characters instead and becomes ".".
    if (dot > 0) {
        const QStringView suffix = QStringView(fileName).mid(dot + 1);
        if (isShortExtension(suffix) || isPlatformExtension(suffix))
            return fileName.left(dot);
    }
    // A name of four characters or fewer gives an empty name.
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}

} // namespace MusicPaths
