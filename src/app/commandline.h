#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the user asked for on the command line.
struct CommandLine {
    QString dataDir;  // --data-dir DIR
    QString makeDemo; // --make-demo DIR: make a demo data folder and exit
    // --hall-page PORT: the dancers' page served on this port for this run.
    std::optional<quint16> hallPagePort;
    bool helpShown = false;
    bool versionShown = false;
    QString error;

    static CommandLine parse(const QStringList& arguments);
    static QString helpText();
    static QString versionText();
};
