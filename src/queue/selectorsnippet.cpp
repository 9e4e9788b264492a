#include "queue/selectorsnippet.h"

#include "audio/bassplayer.h"
#include "core/dancerecord.h"
#include "core/musicpaths.h"
#include "queue/sequencer.h"

SelectorSnippet::SelectorSnippet(bassplayer& player, Sequencer& sequencer)
    : player_(player), sequencer_(sequencer) {}

bool SelectorSnippet::playerBusy() const {
    return player_.is_playing() != bassplayer::Stopped || !sequencer_.snippetAllowed();
}

void SelectorSnippet::play(const DanceRecord& dance) {
    previousFile_ = player_.get_file_name();
    playing_ = true;
    player_.dance_name(MusicPaths::join(dance.folder, dance.fileName));
    player_.dance_volume(dance.volumeAdjust);
    player_.dance_tempo(dance.effectiveSpeed());
    player_.play();
}

void SelectorSnippet::end() {
    if (!playing_)
        return;
    playing_ = false;
    player_.stopdance(false);
    player_.dance_name(previousFile_);
    // The Now Playing area goes back to how it was: no dance information stays up.
    sequencer_.pressOnNowPlaying(false);
}
