#pragma once

#include "core/danceloudness.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

// One dance: the 18 stored fields in the order of the database file, the loudness measurement
// kept after them, and two in-memory flags.
struct DanceRecord {
    QString fileName;         // music file name, without folder
    QString folder;           // folder holding the file, as the platform writes it
    double speedFactor = 1.0; // tempo factor; 0 is treated as 1.0 by its users
    std::int16_t volumeAdjust = 0;
    double durationSeconds = 0;
    QString country;
    std::uint8_t complexity = 0; // 1 Easy, 2 Medium, 3 Difficult, 0 none
    std::uint8_t danceType = 1;  // 1..8, index into the type captions
    std::uint8_t energy = 0;     // 1 Slow, 2 Medium, 3 Fast, 4 Slow-Medium, 5 Medium-Fast
    QDate lastPlayed = neverDate();
    QString choreographer;
    std::int16_t yearReleased = 0;
    std::uint8_t style = 0; // 0 none, 1..8
    QDate lastTaught = neverDate();
    std::uint8_t repertoireFlags = 0; // bit i: member of repertoire list i
    std::uint8_t preferred = 0;
    QString comment;
    QString displayName;
    // Absent until the music has been measured.
    std::optional<DanceLoudness> loudness;

    bool playedThisSession = false;
    bool inSelection = false;

    // 1900-01-01 stands for "never".
    static QDate neverDate() { return QDate(1900, 1, 1); }
    double effectiveSpeed() const { return speedFactor == 0 ? 1.0 : speedFactor; }

    bool operator==(const DanceRecord&) const = default;
};
