#pragma once

#include <QDate>
#include <QString>

// A ready-to-play data folder for a first start: the settings file with two databases, a dozen
// dances in each of their files with their music (short synthetic tunes in WAV, FLAC, Ogg Vorbis
// and MP3), and the program logs of a few past evenings. Dates are set relative to `today`, so
// "last played" and the logs look like the recent past whenever the demo is made.
class DemoFolder {
public:
    // Creates `dir` when needed. Refuses a folder that already holds settings or a database, so
    // that no one's data is ever overwritten. On failure `error` says why.
    static bool make(const QString& dir, const QDate& today, QString* error);

    // Where the demo puts the music and logs of each database, below its folder.
    static QString musicFolder(const QString& dir, int database);
    static QString logFolder(const QString& dir, int database);
};
