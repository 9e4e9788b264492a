#pragma once

#include <QString>

// Where the data files live. Resolved once at start and handed down; never the current folder.
class ProgramFolder {
public:
    enum class Source { CommandLine, Portable, UserData };
    struct Resolved {
        QString path;
        Source source;
    };

    // 1. --data-dir when given; 2. the executable's folder when it holds the settings file
    // (a portable install); 3. the user's data folder.
    static Resolved resolve(const QString& commandLineDir, const QString& executableDir,
                            const QString& userDataDir);
    // Creates the folder when missing; false when it cannot be made.
    static bool ensureExists(const QString& path);
    static QString settingsFileName() { return QStringLiteral("dunmo_player.ini"); }
    // Whether files can be replaced there the way every save does it (a temporary file renamed
    // over the old one). Tried with a scratch file that is removed again.
    static bool isWritable(const QString& path);
    // What the Programmer is told at start-up when the folder cannot be written.
    static QString notWritableMessage(const QString& path);
};
