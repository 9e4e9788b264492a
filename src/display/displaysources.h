#pragma once

#include "display/displaycontent.h"

class NowPlayingModel;
class PlayedEarlierModel;
class ProgramQueue;

// The display's reading of the main window: the Now Playing line, the visible Program queue
// rows and the visible "Played Earlier" rows, as the sequencer and the player controls keep them.
DisplaySource displaySourceFrom(const NowPlayingModel& nowPlaying, const ProgramQueue& queue,
                                const PlayedEarlierModel& playedEarlier, const QString& programmer);
