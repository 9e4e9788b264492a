/*
 * Copies into one DisplaySource the programmer's name, the Now Playing texts and message flag, and
 * the rows of the queue and of the played-earlier list, the latter as text and colour.
 */
#include "display/displaysources.h"

#include "queue/nowplayingmodel.h"
#include "queue/playedearliermodel.h"
#include "queue/programqueue.h"

DisplaySource displaySourceFrom(const NowPlayingModel& nowPlaying, const ProgramQueue& queue,
                                const PlayedEarlierModel& playedEarlier,
                                const QString& programmer) {
    DisplaySource s;
    s.programmer = programmer;
    s.nowPlaying = nowPlaying.text();
    s.nowPlayingHeading = nowPlaying.heading();
    s.infoHeading = nowPlaying.infoLabel();
    s.infoValue = nowPlaying.infoLine();
    s.showMessage = nowPlaying.showMessage();
    // Each loop reads its model's kRows rows, so both lists have exactly that length.
    for (int r = 0; r < ProgramQueue::kRows; ++r)
        s.queue.append(queue.row(r));
    for (int r = 0; r < PlayedEarlierModel::kRows; ++r) {
        const PlayedEarlierModel::Row row = playedEarlier.row(r);
        s.played.append({row.text, row.colour});
    }
    return s;
}
