#include "queue/tempovolumecontrols.h"

#include "audio/bassplayer.h"
#include "core/dancedatabase.h"
#include "queue/nowplayingmodel.h"
#include "queue/playbackcontext.h"
#include "queue/playercontrolsmodel.h"
#include "queue/sequencerhost.h"

#include <cmath>

TempoVolumeControls::TempoVolumeControls(PlaybackContext& context, PlayerControlsModel& model,
                                         const NowPlayingModel& nowPlaying, QObject* parent)
    : QObject(parent), context_(context), model_(model), nowPlaying_(nowPlaying) {}

QString TempoVolumeControls::speedText(double percent) {
    // Rounded to what the display can show, so 100 x (1.02 - 1) reads 2 and not 2.0000000000000018.
    const double shown = std::round(percent * 1e6) / 1e6;
    return QString::number(shown == 0 ? 0.0 : shown, 'g', 10);
}

void TempoVolumeControls::applyTempoSlider(int value) {
    model_.setTempoSlider(value);
    const int v = model_.tempoSlider();
    context_.player.dance_tempo(tempoFactor(v));
    model_.setSpeedDisplay(speedText(v / 5.0));
}

void TempoVolumeControls::tempoSliderChanged(int value) {
    applyTempoSlider(value);
    returnFocusAfterFirstSecond();
}

void TempoVolumeControls::SpeedUp() {
    const int v = model_.tempoSlider();
    tempoSliderChanged(v > 94 ? PlayerControlsModel::kTempoMax : v + kTempoStep);
}

void TempoVolumeControls::SlowDown() {
    const int v = model_.tempoSlider();
    tempoSliderChanged(v < -94 ? PlayerControlsModel::kTempoMin : v - kTempoStep);
}

void TempoVolumeControls::ResetTempo() {
    applyTempoSlider(0);
    context_.player.dance_tempo(1.0);
}

void TempoVolumeControls::SaveThisTempo() {
    const int index = nowPlayingDance();
    if (index >= 0)
        context_.database[index].speedFactor = 1.0 + model_.speedDisplay().toDouble() / 100.0;
    context_.host.focusSearchBox();
}

void TempoVolumeControls::applyVolumeSlider(int value) {
    model_.setVolumeSlider(value);
    const int v = model_.volumeSlider();
    context_.player.dance_volume(v);
    const int index = nowPlayingDance();
    if (index >= 0)
        context_.database[index].volumeAdjust = static_cast<std::int16_t>(v);
}

void TempoVolumeControls::volumeSliderChanged(int value) {
    applyVolumeSlider(value);
    returnFocusAfterFirstSecond();
}

void TempoVolumeControls::RaiseVolume() {
    const int v = model_.volumeSlider();
    volumeSliderChanged(v >= -kVolumeStep ? 0 : v + kVolumeStep);
}

void TempoVolumeControls::LowerVolume() {
    const int v = model_.volumeSlider();
    volumeSliderChanged(v < -3499 ? PlayerControlsModel::kVolumeMin : v - kVolumeStep);
}

void TempoVolumeControls::returnFocusAfterFirstSecond() {
    if (context_.player.dance_position() > 1.0)
        context_.host.focusSearchBox();
}

int TempoVolumeControls::nowPlayingDance() const {
    const QString& text = nowPlaying_.text();
    if (text.trimmed().isEmpty())
        return -1;
    const int index = context_.database.FindDance(text);
    return index >= 0 && index < context_.database.count() ? index : -1;
}
