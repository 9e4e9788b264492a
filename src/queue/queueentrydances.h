#pragma once

#include <QDate>
#include <QString>

// What the Program queue and the Holder need to know about the dances of the open database.
// The lists hold display names only; this turns a name back into what the rows show.
class QueueEntryDances {
public:
    virtual ~QueueEntryDances() = default;

    // True when the open database holds a dance of exactly this display name.
    virtual bool isDance(const QString& name) const = 0;
    // The colour a row shows for the named dance: its colour code applied to `current`
    // (a name the open database does not hold takes colour code 1).
    virtual quint32 danceColour(const QString& name, quint32 current) const = 0;
    // The colour of special entries and show messages: that of dance type 2.
    virtual quint32 specialEntryColour() const = 0;
    // True when a row holding this text is drawn struck through: the Duplicate Warning setting
    // is on and the dance has been played in this run.
    virtual bool isStruck(const QString& name) const = 0;
    // Records that the dance is queued for teaching today.
    virtual void setLastTaught(const QString& name, const QDate& date) = 0;
};
