#pragma once

#include <QString>

// The main window's caption in each phase of a run.
class WindowCaption {
public:
    // Before a Programmer is known, and after shutdown.
    static QString plain();
    // With the Programmer; databaseNickname is appended once a database is open.
    static QString forProgrammer(const QString& programmer, const QString& databaseNickname = {},
                                 bool databaseOpen = false);
    // The caption used while a crashed run is replayed and the journal names a Programmer.
    static QString forRestoredProgrammer(const QString& programmer);
    static QString aboutCaption();
};
