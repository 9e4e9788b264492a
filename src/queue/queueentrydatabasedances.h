#pragma once

#include "core/settings.h"
#include "queue/queueentrydances.h"

#include <QHash>

#include <array>
#include <functional>
#include <optional>

class DanceDatabase;

// The queue's view of the open database: names found with FindDance, colours by the colour
// code rule (the dance's type, or 8 + its complexity when the database colours by difficulty)
// through the shared colour-code function.
class QueueEntryDatabaseDances : public QueueEntryDances {
public:
    // ApplyColourCode: the colour of a code, nothing for "leave the colour unchanged".
    using ColourOfCode =
        std::function<std::optional<Colour>(int code, const std::array<Colour, 8>& typeColours)>;

    QueueEntryDatabaseDances(DanceDatabase& database, const Settings& settings,
                             ColourOfCode applyColourCode);

    bool isDance(const QString& name) const override;
    quint32 danceColour(const QString& name, quint32 current) const override;
    quint32 specialEntryColour() const override;
    bool isStruck(const QString& name) const override;
    void setLastTaught(const QString& name, const QDate& date) override;

private:
    int find(const QString& name) const; // -1 when not found
    void rebuildIndex() const;
    Colour colourOfCode(int code, Colour current) const;

    DanceDatabase& database_;
    const Settings& settings_;
    ColourOfCode applyColourCode_;
    // Display name to record index. The rows look names up on every change, and FindDance walks
    // the whole database; a hit is trusted only while its record still carries the name.
    mutable QHash<QString, int> index_;
};
