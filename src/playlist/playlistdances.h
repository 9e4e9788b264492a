#pragma once

#include <QString>

// What the playlist editor needs to know about the dances of the open database. A playlist
// holds display names only; a name the database does not hold is shown but counts no time.
class PlaylistDances {
public:
    virtual ~PlaylistDances() = default;
    virtual bool isDance(const QString& name) const = 0;
    // The dance's stored length in seconds; 0 for a name that is no dance.
    virtual int durationSeconds(const QString& name) const = 0;
    // The colour of "STOP" and "SHOW:" entries: that of dance type 2.
    virtual quint32 specialEntryColour() const = 0;
};
