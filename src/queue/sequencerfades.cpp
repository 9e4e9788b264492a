// The sequencer's fades: Next and Stop that fade before they act, and the longest play time.
#include "queue/sequencer.h"

#include "audio/bassplayer.h"
#include "core/queuetexts.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencerhost.h"

bool Sequencer::fadeFirst(DanceFades::Purpose purpose, bool returnFocus) {
    if (fades_.fading()) {
        fades_.cancel();
        return false;
    }
    // A restored run starts its dances silently with Next: nothing to fade.
    if (afterFade_ || context_.host.restoringRun())
        return false;
    const State now = state();
    if ((now != State::Playing && now != State::TeaserSnippet) ||
        context_.player.is_playing() != bassplayer::Playing)
        return false;
    if (purpose == DanceFades::Purpose::Next && !nextChangesDance())
        return false;
    const int seconds = fades_.settings().stopFadeSeconds;
    if (seconds <= 0)
        return false;
    fades_.begin(purpose, seconds);
    // The keyboard is the Programmer's again at once, not only once the fade is over.
    if (returnFocus)
        this->returnFocus();
    return true;
}

bool Sequencer::nextChangesDance() const {
    const ProgramQueue& queue = context_.queue;
    if (queue.isEmpty() || !nowPlaying_.showMessage().trimmed().isEmpty())
        return false;
    // A teaser with nothing behind it leaves the dance playing.
    return !(queue.row(0).text == QueueTexts::teaser && queue.row(1).isBlank());
}

void Sequencer::fadeTick() {
    const DanceFades::Purpose ended =
        fades_.tick(sequencingActive_ && !teaserPlay_.enabled() && !teaserHoldOff_.enabled());
    switch (ended) {
    case DanceFades::Purpose::None:
        break;
    case DanceFades::Purpose::MaxPlay:
        // The dance stands at its end, as after its last note: the end check queues up the
        // next entry and the pause runs as always.
        context_.player.dance_positionfine(1.0);
        break;
    case DanceFades::Purpose::Next:
    case DanceFades::Purpose::Stop:
        // The focus went back when the command was given; seconds later it stays where the
        // Programmer has put it since.
        afterFade_ = true;
        ++focusHeld_;
        if (ended == DanceFades::Purpose::Next)
            Next();
        else
            Stop(false);
        --focusHeld_;
        afterFade_ = false;
        break;
    }
}
