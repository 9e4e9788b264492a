#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Line-oriented text files in Windows-1252: a line ends at CR or CR LF (a bare LF stays inside
// the line, which is how files with LF line ends are recognised), and lines are written with CR LF.
class TextLines {
public:
    static QStringList split(const QByteArray& bytes);
    // Reads and decodes a whole file; false when it cannot be opened or is no regular file of
    // a sane size (see RegularFile).
    static bool read(const QString& path, QStringList& lines);
    static QByteArray join(const QStringList& lines);
    // The text with CR and LF turned into blanks: a text edited by hand may hold a line break,
    // which would make it two lines of the file.
    static QString oneLine(QString text);
    // The first line of the file, or false when the file is missing or empty.
    static bool firstLine(const QString& path, QString& line);
    // Rewrites a file whose lines end in bare LF with CR LF line ends: the repair the database
    // and settings readers make when the first line holds a LF. True when the file was rewritten.
    static bool repairLineEnds(const QString& path);
};
