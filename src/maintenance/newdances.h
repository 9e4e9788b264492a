#pragma once

#include "core/dancerecord.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <optional>

class DanceDatabase;

// How a music file becomes a dance of the database: its record, its unique name and its place.
namespace NewDances {

// A new dance never played: last played this many days before today.
constexpr int kNeverPlayedDays = 10000;
constexpr int kAddedVolume = -1200;

// A new dance of a file: the attributes come from the editors' template; speed and volume are
// the neutral values of new dances.
DanceRecord makeNewDance(const DanceRecord& addTemplate, const QString& fileName,
                         const QString& folder, double durationSeconds, const QDate& today);

// The names in use, for tagging new names.
QSet<QString> takenNames(const DanceDatabase& database);

// The name with a duplicate tag while another dance holds it (Hora, Hora#01, Hora#02 ...);
// nothing when the base name would need a tag above 99. tagReached gets the last tag seen.
std::optional<QString> uniqueName(const QString& name, const QSet<QString>& taken,
                                  int* tagReached = nullptr);

// Puts a record at its place in the database collation; returns its index.
int insertSorted(DanceDatabase& database, DanceRecord record);

} // namespace NewDances
