#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// One named place inside a dance's music.
struct TabStop {
    double position = 0; // seconds from the start of the dance; 0 stands for no tab
    QString label;
    bool operator==(const TabStop&) const = default;
};

// The tab file of a dance: "tabs/<display name>.txt" in the program folder, up to eight lines
// `position,"label"`. A double quote inside a label cannot stand in the quoted field, so it is
// stored as the character of code 15 and turned back when read.
class TabStopFile {
public:
    static constexpr int kMaxStops = 8;

    struct Contents {
        QList<TabStop> stops; // at most kMaxStops, in file order
        bool found = false;   // false when there is no readable file
        QString problem;      // a line that could not be read ends the reading; names file and line
    };

    static QString folder(const QString& programFolder);
    // Nothing when the display name cannot be a file name inside the tabs folder.
    static std::optional<QString> pathFor(const QString& programFolder, const QString& displayName);

    static Contents read(const QString& path);
    // The lines of the stops with a position other than 0.
    static QByteArray encode(const QList<TabStop>& stops);
    // Replaces the file with the stops that have a position; removes it when none has.
    static bool write(const QString& path, const QList<TabStop>& stops);
    // Adds one stop after the lines already there, whatever they hold.
    static bool append(const QString& path, const TabStop& stop);

    static QString storedLabel(const QString& label);
    static QString shownLabel(const QString& stored);
};
