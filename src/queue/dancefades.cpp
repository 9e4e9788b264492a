#include "queue/dancefades.h"

#include "audio/bassplayer.h"
#include "core/clock.h"

#include <algorithm>

namespace {
// A gap between ticks longer than this is a jump of the clock (a changed system time, a
// machine that slept), not time the dance played.
constexpr qint64 kLongestTickMs = 5000;
// The player's fade ends on the audio side; this much later it is taken as ended whatever the
// player says, so that Next and Stop never wait for ever.
constexpr qint64 kFadeGraceMs = 1000;
} // namespace

DanceFades::DanceFades(bassplayer& player, const Settings& settings, Clock& clock)
    : player_(player), settings_(settings), clock_(clock) {}

FadeSettings DanceFades::settings() const {
    return FadeSettings::storedIn(settings_);
}

void DanceFades::danceStarted() {
    playedMs_ = 0;
    lastTick_ = clock_.now();
    purpose_ = Purpose::None;
}

void DanceFades::begin(Purpose purpose, double seconds) {
    purpose_ = purpose;
    deadline_ =
        clock_.now().addMSecs(static_cast<qint64>(std::max(0.0, seconds) * 1000.0) + kFadeGraceMs);
    player_.fadeOut(seconds);
}

DanceFades::Purpose DanceFades::tick(bool danceUnderWay) {
    const QDateTime now = clock_.now();
    const qint64 step = lastTick_.isValid() ? lastTick_.msecsTo(now) : 0;
    lastTick_ = now;
    const bool playing = player_.is_playing() == bassplayer::Playing;
    if (purpose_ != Purpose::None) {
        if (playing && now < deadline_)
            return Purpose::None;
        const Purpose ended = purpose_;
        purpose_ = Purpose::None;
        return ended;
    }
    const FadeSettings fades = settings();
    if (fades.maxPlayMinutes <= 0 || !danceUnderWay || !playing)
        return Purpose::None;
    if (step > 0 && step <= kLongestTickMs)
        playedMs_ += step;
    if (playedMs_ >= qint64(fades.maxPlayMinutes) * 60000)
        begin(Purpose::MaxPlay, fades.maxPlayFadeSeconds);
    return Purpose::None;
}
