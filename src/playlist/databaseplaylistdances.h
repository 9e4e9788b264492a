#pragma once

#include "playlist/playlistdances.h"

class DanceDatabase;
class QueueEntryDances;

// The playlist editor's view of the open database: names through FindDance, colours as the
// queue's rows take them.
class DatabasePlaylistDances : public PlaylistDances {
public:
    DatabasePlaylistDances(const DanceDatabase& database, const QueueEntryDances& queueDances)
        : database_(database), queueDances_(queueDances) {}

    bool isDance(const QString& name) const override;
    int durationSeconds(const QString& name) const override;
    quint32 specialEntryColour() const override;

private:
    const DanceDatabase& database_;
    const QueueEntryDances& queueDances_;
};
