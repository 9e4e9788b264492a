/*
 * Keeps the whole state of a player in memory and changes it only as the shown rules say. Every
 * public call is first added to `calls`, then changes the state, and most changes take effect only
 * while a channel is open. advance() is the only thing that moves time: it moves the position and
 * ends the dance or the fade. pause() and stopdance() add their entry and then call bassplayer's
 * own version, which sees this object through the protected hooks below. While the device is lost,
 * texts do not open and play() stalls, until reopenDevice() succeeds.
 */
#include "fakeplayer.h"

#include "audio/playerrules.h"

#include <algorithm>

FakePlayer::FakePlayer() = default;

void FakePlayer::advance(double seconds) {
    // Paused, stalled and stopped channels, and closed ones, keep their position.
    if (!open_ || state_ != Playing)
        return;
    // The position moves by the time played times the speed that PlayerRules gives for the tempo,
    // so it counts seconds of the file.
    position_ += seconds * PlayerRules::playbackSpeed(PlayerRules::tempoPercent(tempoFactor_));
    // Reaching the end wins over a fade still under way.
    if (position_ >= duration_) {
        finish();
        return;
    }
    if (fadeLeft_ > 0.0) {
        // The fade counts time played, not seconds of the file, so tempo does not shorten it.
        fadeLeft_ -= seconds;
        // Steps of a tenth of a second add up to a little less or more than the fade.
        if (fadeLeft_ <= 1e-6) {
            fadeLeft_ = 0.0;
            state_ = Stopped;
        }
    }
}

// Clears the fade so a later advance cannot stop the dance a second time; a closed channel keeps
// its position of -1.
void FakePlayer::finish() {
    state_ = Stopped;
    fadeLeft_ = 0.0;
    if (open_)
        position_ = duration_;
}

float FakePlayer::volume() const {
    return PlayerRules::volumeGain(volumeLevel_);
}

void FakePlayer::dance_name(const QString& text) {
    calls.append(QStringLiteral("dance_name ") + text);
    ++openCount_;
    name_ = text;
    state_ = Stopped;
    fadeLeft_ = 0.0;
    // A lost device always fails; otherwise the table is used first, and a text not in it opens
    // with the default unless it is empty. For example, after setDuration("a", -1) the call
    // dance_name("a") leaves the channel closed at position -1.
    const double duration =
        deviceLost_ ? -1.0 : durations_.value(text, text.isEmpty() ? -1.0 : defaultDuration_);
    open_ = duration >= 0.0;
    duration_ = open_ ? duration : -1.0;
    position_ = open_ ? 0.0 : -1.0;
    tempoFactor_ = 1.0;
    if (open_) {
        // Opening resets the equaliser to a gain of 0 dB, clears the reverb and adds one UpdateFX
        // entry to `calls` for each band.
        SetDSP_EQ(0.0f, 2.5f, 0.0f, 350.0f, 1000.0f, 5000.0f);
        volumeLevel_ = PlayerRules::volumeLevel(volumeSliderValue());
    }
}

void FakePlayer::dance_tempo(double factor) {
    calls.append(QStringLiteral("dance_tempo %1").arg(factor));
    if (open_)
        tempoFactor_ = factor;
}

void FakePlayer::dance_volume(int v) {
    calls.append(QStringLiteral("dance_volume %1").arg(v));
    if (open_)
        volumeLevel_ = PlayerRules::volumeLevel(v);
}

void FakePlayer::dance_positionfine(double fraction) {
    calls.append(QStringLiteral("dance_positionfine %1").arg(fraction));
    // The fraction is kept between 0 and 1 and scaled by the duration: 0.5 of 180 seconds gives
    // 90, and 1.7 gives 180.
    if (open_)
        position_ = std::clamp(fraction, 0.0, 1.0) * duration_;
}

void FakePlayer::play() {
    calls.append(QStringLiteral("play"));
    // Play does nothing once the position has reached the end.
    if (open_ && position_ < duration_)
        state_ = deviceLost_ ? Stalled : Playing;
}

void FakePlayer::pause(bool on) {
    calls.append(on ? QStringLiteral("pause true") : QStringLiteral("pause false"));
    bassplayer::pause(on);
}

void FakePlayer::stopdance(bool InCountdown) {
    calls.append(InCountdown ? QStringLiteral("stopdance true")
                             : QStringLiteral("stopdance false"));
    bassplayer::stopdance(InCountdown);
}

void FakePlayer::fadeOut(double seconds) {
    calls.append(QStringLiteral("fadeOut %1").arg(seconds));
    // A fade of zero or fewer seconds, or on a channel that is not playing, stops the channel at
    // once.
    if (open_ && state_ == Playing && seconds > 0.0)
        fadeLeft_ = seconds;
    else
        stopChannel();
}

void FakePlayer::done() {
    calls.append(QStringLiteral("done"));
    open_ = false;
    state_ = Stopped;
}

void FakePlayer::UpdateFX(int band) {
    calls.append(QStringLiteral("UpdateFX %1").arg(band));
    bassplayer::UpdateFX(band);
}

// Only the first argument is used, as every band's gain.
void FakePlayer::SetDSP_EQ(float fGain, float, float, float, float, float) {
    eqGainDb_.fill(fGain);
    wetMix_ = 0.0f;
    for (int band = BassBand; band <= ReverbBand; ++band)
        UpdateFX(band);
}

bool FakePlayer::reopenDevice() {
    calls.append(QStringLiteral("reopenDevice"));
    // A failed reopen leaves the device lost.
    if (reopenDeviceResult_)
        deviceLost_ = false;
    return reopenDeviceResult_;
}

void FakePlayer::loseDevice() {
    deviceLost_ = true;
    // Only a playing dance stalls; a paused one stays paused.
    if (open_ && state_ == Playing)
        state_ = Stalled;
}

void FakePlayer::pauseChannel() {
    if (state_ == Playing)
        state_ = Paused;
}

void FakePlayer::applyEqualiserGain(int band, float gainDb) {
    // at() throws std::out_of_range for a band outside 0 to 2.
    eqGainDb_.at(static_cast<std::size_t>(band)) = gainDb;
}
