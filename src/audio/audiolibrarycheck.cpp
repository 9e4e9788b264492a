/*
 * Checks the audio module files in the program folder and builds the error texts shown when they
 * are missing or wrong. Two checks exist: the start-up check, which also looks inside the CD
 * module for a fixed byte sequence, and the creation check, which only tests that the four modules
 * exist. Each check gathers one line per problem, and its message function joins the lines and
 * appends advice, returning an empty string when nothing is wrong.
 */
#include "audio/audiolibrarycheck.h"

#include "audio/audiomodulenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace AudioLibraryCheck {

namespace {

// A file exists when a lookup of its exact name finds something; a failed lookup is absence.
bool present(const QString& folder, const QString& name) {
    // The name is joined to the folder path, so a relative folder resolves against the current
    // working directory.
    return QFileInfo::exists(QDir(folder).filePath(name));
}

// Each line already ends in a line break, so plain concatenation gives one problem per line.
QString joined(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line;
    return text;
}

} // namespace

// Searches the whole file content for one fixed 5-byte sequence anywhere in it.
bool holdsVersionText(const QByteArray& bytes) {
    static const QByteArray text("2\0.\0"
                                 "4",
                                 5);
    return bytes.contains(text);
}

// The order of the lines follows the order of the checks: core, AAC, WMA, then the CD module.
QStringList startupProblems(const QString& programFolder) {
    QStringList lines;
    if (!present(programFolder, AudioModuleNames::core()))
        lines << QStringLiteral("BASS.DLL not found\n");
    if (!present(programFolder, AudioModuleNames::aac()))
        lines << QStringLiteral("BASS_AAC.DLL not found\n");
    if (!present(programFolder, AudioModuleNames::wma()))
        lines << QStringLiteral("BASSWMA.DLL not found\n");
    const QString cd = QDir(programFolder).filePath(AudioModuleNames::cd());
    if (!QFileInfo::exists(cd)) {
        lines << QStringLiteral("BASSCD.DLL not found\n");
    } else {
        QFile file(cd);
        // A CD module that exists but cannot be opened for reading is reported as the wrong
        // version, the same as one without the sequence.
        if (!file.open(QIODevice::ReadOnly) || !holdsVersionText(file.readAll()))
            lines << QStringLiteral("Wrong version of BASSCD.DLL\n");
    }
    return lines;
}

// Empty only when all four checks passed; otherwise the problem lines come first, then the advice
// text.
QString startupMessage(const QString& programFolder) {
    const QStringList lines = startupProblems(programFolder);
    if (lines.isEmpty())
        return {};
    return joined(lines) +
           QStringLiteral("Make sure you have bass* files from original distribution in Player's "
                          "main directory.\n\nTHEN run LibSwitch (v2.4 option) and restart");
}

// Unlike the start-up check, the CD module is only tested for existence here and comes third,
// before WMA.
QStringList creationProblems(const QString& programFolder) {
    QStringList lines;
    if (!present(programFolder, AudioModuleNames::core()))
        lines << QStringLiteral("BASS.DLL not found\n");
    if (!present(programFolder, AudioModuleNames::aac()))
        lines << QStringLiteral("BASS_AAC.DLL not found\n");
    if (!present(programFolder, AudioModuleNames::cd()))
        lines << QStringLiteral("BASSCD.DLL not found\n");
    if (!present(programFolder, AudioModuleNames::wma()))
        lines << QStringLiteral("BASSWMA.DLL not found\n");
    return lines;
}

QString creationMessage(const QString& programFolder) {
    const QStringList lines = creationProblems(programFolder);
    if (lines.isEmpty())
        return {};
    return joined(lines) +
           QStringLiteral(
               "Make sure you have bass* files from original distribution in Player's "
               "main directory.  THEN run LibSwitch LibSwitch (v2.3 option) and restart");
}

} // namespace AudioLibraryCheck
