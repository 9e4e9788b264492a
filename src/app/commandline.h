#pragma once

#include <QString>
#include <QStringList>

// What the user asked for on the command line.
struct CommandLine {
    QString dataDir;  // --data-dir DIR
    QString makeDemo; // --make-demo DIR: make a demo data folder and exit
    bool helpShown = false;
    bool versionShown = false;
    QString error;

    static CommandLine parse(const QStringList& arguments);
    static QString helpText();
    static QString versionText();
};
