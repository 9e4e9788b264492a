/*
 * Plays a Selector snippet either on the preview device or through the evening's player. play
 * records which route it took in onPreview_, so end undoes only that route. On the player route,
 * play saves the current file and its levelling, and end stops the snippet and restores both.
 */
#include "queue/selectorsnippet.h"

#include "audio/bassplayer.h"
#include "core/dancerecord.h"
#include "core/musicpaths.h"
#include "queue/previewoutput.h"
#include "queue/sequencer.h"

SelectorSnippet::SelectorSnippet(bassplayer& player, Sequencer& sequencer)
    : player_(player), sequencer_(sequencer) {}

bool SelectorSnippet::playerBusy() const {
    if (preview_ && preview_->available())
        return false;
    // Without a usable preview device, a snippet is refused while the player is not stopped or the
    // sequencer refuses snippets.
    return player_.is_playing() != bassplayer::Stopped || !sequencer_.snippetAllowed();
}

void SelectorSnippet::play(const DanceRecord& dance) {
    onPreview_ = preview_ && preview_->available();
    if (onPreview_) {
        playing_ = true;
        preview_->play(dance);
        return;
    }
    // Saved before the snippet's file replaces it, because end reloads this name into the player.
    previousFile_ = player_.get_file_name();
    previousLevelling_ = player_.levellingFor(previousFile_);
    playing_ = true;
    const QString path = MusicPaths::join(dance.folder, dance.fileName);
    player_.setLevelling(path, levelling_ ? levelling_(dance) : PlayLevelling{});
    player_.dance_name(path);
    player_.dance_volume(dance.volumeAdjust);
    player_.dance_tempo(dance.effectiveSpeed());
    player_.play();
}

void SelectorSnippet::end() {
    if (!playing_)
        return;
    playing_ = false;
    if (onPreview_) {
        onPreview_ = false;
        // The headphones fall silent; the hall's dance plays on untouched.
        if (preview_)
            preview_->stop();
        sequencer_.pressOnNowPlaying(false);
        return;
    }
    player_.stopdance(false);
    player_.setLevelling(previousFile_, previousLevelling_);
    player_.dance_name(previousFile_);
    // The Now Playing area goes back to how it was: no dance information stays up.
    sequencer_.pressOnNowPlaying(false);
}
