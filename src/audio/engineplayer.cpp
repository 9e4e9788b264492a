#include "audio/engineplayer.h"

#include "audio/audioformat.h"
#include "audio/audiomodules.h"
#include "audio/cdsource.h"
#include "audio/ffmpegsource.h"
#include "audio/playerrules.h"
#include "audio/trackersource.h"
#include "audio/trimmedsource.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr std::chrono::seconds sourceReleaseTimeout{10};

// The leading number of a text as a CD track number (counted from 1); 0 when there is none.
int leadingNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    int digits = 0;
    while (digits < trimmed.size() && digits < 9 && trimmed.at(digits).isDigit())
        ++digits;
    return digits == 0 ? 0 : trimmed.left(digits).toInt();
}

} // namespace

EnginePlayer::EnginePlayer(AudioEngine::Options options, FormatPermissions permissions,
                           std::unique_ptr<AudioModules> modules)
    : modules_(std::move(modules)), permissions_(std::move(permissions)),
      engine_(std::make_unique<AudioEngine>(std::move(options))) {}

EnginePlayer::~EnginePlayer() {
    done();
}

bool EnginePlayer::initialiseDevice() {
    return engine_->openOutput();
}

std::unique_ptr<AudioSource> EnginePlayer::openSource(const QString& text) const {
    if (auto file = FfmpegSource::open(text, permissions_))
        return file;
    if (permissions_.trackerModules) {
        if (auto module = TrackerSource::open(text))
            return module;
    }
    return CdSource::open(permissions_.cdReader, cdDevice(), leadingNumber(text) - 1);
}

void EnginePlayer::dance_name(const QString& text) {
    engine_->close();
    effects_ = false;
    if (betweenDances_ && !done_)
        betweenDances_();
    // Nothing opens while the sound device is gone: that is how a lost speaker shows itself to
    // the callers (the device test included) until reopenDevice finds one again.
    const bool refused = done_ || engine_->deviceLost();
    std::unique_ptr<AudioSource> source = refused ? nullptr : openSource(text);
    name_ = text;
    const PlayLevelling levelling = levellingFor(text);
    levelGain_ = levelling.linearGain();
    if (source && levelling.trims())
        source = std::make_unique<TrimmedSource>(std::move(source), levelling.firstFrame,
                                                 levelling.endFrame);
    // Without the tempo channel there is no channel at all; the source is released here.
    if (!source || !permissions_.tempo)
        return;
    engine_->setSpeed(1.0);
    engine_->resetEffects();
    engine_->open(std::move(source));
    SetDSP_EQ(0.0f, 2.5f, 0.0f, 350.0f, 1000.0f, 5000.0f);
    dance_volume(volumeSliderValue());
}

void EnginePlayer::dance_tempo(double factor) {
    if (engine_->hasChannel())
        engine_->setSpeed(PlayerRules::playbackSpeed(PlayerRules::tempoPercent(factor)));
}

void EnginePlayer::dance_volume(int v) {
    volumeLevel_ = PlayerRules::volumeLevel(v);
    if (engine_->hasChannel())
        engine_->setVolume(PlayerRules::volumeGain(volumeLevel_) * levelGain_);
}

void EnginePlayer::dance_positionfine(double fraction) {
    if (!engine_->hasChannel() || !std::isfinite(fraction))
        return;
    engine_->seek(std::llround(fraction * static_cast<double>(engine_->lengthFrames())));
}

double EnginePlayer::dance_position() const {
    const std::int64_t frames = engine_->positionFrames();
    return frames < 0 ? -1.0 : AudioFormat::framesToSeconds(frames);
}

double EnginePlayer::dance_duration() const {
    const std::int64_t frames = engine_->lengthFrames();
    return frames < 0 ? -1.0 : AudioFormat::framesToSeconds(frames);
}

int EnginePlayer::is_playing() const {
    return engine_->state();
}

void EnginePlayer::play() {
    engine_->play();
}

void EnginePlayer::fadeOut(double seconds) {
    const double frames = std::isfinite(seconds) ? seconds * AudioFormat::sampleRate : 0.0;
    engine_->fadeOut(frames > 0.0 ? std::llround(std::min(frames, 1e9)) : 0);
}

void EnginePlayer::done() {
    if (done_)
        return;
    done_ = true;
    engine_->closeOutput();
    // The decoder thread may still hold a CD source, whose reader lives in a module: the
    // modules go only once it has let go. A thread stuck longer than this (a drive that hangs)
    // keeps them loaded, and the engine's destructor waits for it before they are unloaded.
    const bool released = engine_->closeAndWait(sourceReleaseTimeout);
    permissions_ = FormatPermissions{};
    if (modules_ && released)
        modules_->unloadAll();
}

void EnginePlayer::SetDSP_EQ(float fGain, float fBandwidth, float fQ, float fCenter_Bass,
                             float fCenter_Mid, float fCenter_Treble) {
    if (!engine_->hasChannel())
        return;
    const float centres[3] = {fCenter_Bass, fCenter_Mid, fCenter_Treble};
    for (int band = 0; band < 3; ++band)
        engine_->setEqualiserBand(band, centres[band], fBandwidth, fQ, fGain);
    // The reverb: dry mix 1.0, room size 0.5, no damping, no width; off until UpdateFX.
    engine_->setReverbWetMix(0.0f);
    effects_ = true;
    for (int band = BassBand; band <= ReverbBand; ++band)
        UpdateFX(band);
}

bool EnginePlayer::reopenDevice() {
    return !done_ && engine_->reopenOutput();
}

bool EnginePlayer::openOutputDevice(const QString& name) {
    engine_->setDeviceName(name);
    return reopenDevice() && onWantedOutput();
}

bool EnginePlayer::onWantedOutput() const {
    // An engine that had no device at all falls back to the null output: that is no device
    // opened either, unless the null output is all it is meant to have.
    return !engine_->usingNullOutput() || engine_->outputMode() == AudioEngine::OutputMode::Null;
}

void EnginePlayer::pauseChannel() {
    engine_->pause();
}

void EnginePlayer::stopChannel() {
    engine_->stop();
}

bool EnginePlayer::hasChannel() const {
    return engine_->hasChannel() && effects_;
}

void EnginePlayer::applyEqualiserGain(int band, float gainDb) {
    engine_->setEqualiserGain(band, gainDb);
}

void EnginePlayer::applyReverbWetMix(float wetMix) {
    engine_->setReverbWetMix(wetMix);
}
