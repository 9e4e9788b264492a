/*
 * Shared player behaviour built on the protected hooks each backend provides. pause and stopdance
 * act through pauseChannel or stopChannel, then reopen the dance at the main window's progress
 * marker with the slider tempo and volume. The four tone setters all go through UpdateFX, which
 * converts a slider value through PlayerRules and hands it to applyEqualiserGain or
 * applyReverbWetMix.
 */
#include "audio/bassplayer.h"

#include "audio/playercontrolsview.h"
#include "audio/playerrules.h"
#include "audio/tonesliders.h"

#include <QRegularExpression>

bassplayer::~bassplayer() = default;

void bassplayer::pause(bool on) {
    if (!on) {
        play();
        return;
    }
    pauseChannel();
    reopenAtMarker();
}

void bassplayer::stopdance(bool InCountdown) {
    stopChannel();
    if (!InCountdown)
        reopenAtMarker();
}

void bassplayer::disk_drive(const QString& drive) {
    // Settings written on Windows name a drive letter; there is no such drive here, so those
    // mean the default drive.
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:?\\\\?$"));
    const QString trimmed = drive.trimmed();
    // "E", "C:" and "C:\" all match and choose the default drive; "/dev/sr0" is kept as given.
    cdDevice_ = driveLetter.match(trimmed).hasMatch() ? QString() : trimmed;
}

void bassplayer::set_bass(int) {
    UpdateFX(BassBand);
}
void bassplayer::set_mid(int) {
    UpdateFX(MidBand);
}
void bassplayer::set_treb(int) {
    UpdateFX(TrebleBand);
}
void bassplayer::set_reverb(int) {
    UpdateFX(ReverbBand);
}

void bassplayer::UpdateFX(int band) {
    // With no channel there is nothing to adjust; SetDSP_EQ applies all four bands when a channel
    // is set up.
    if (!hasChannel())
        return;
    if (band == ReverbBand)
        applyReverbWetMix(PlayerRules::reverbWetMix(toneSlider(ReverbBand)));
    else if (band >= BassBand && band <= TrebleBand)
        applyEqualiserGain(band, PlayerRules::equaliserGainDb(toneSlider(band)));
}

void bassplayer::reopenAtMarker() {
    const QString path = controls_ ? controls_->CurrentDancePath() : QString();
    const int marker = controls_ ? controls_->ProgressMarker() : 0;
    const int tempo = controls_ ? controls_->tempoSlider() : 0;
    dance_name(path);
    dance_positionfine(static_cast<double>(marker) / PlayerRules::progressMarkerSteps);
    // A tempo slider of 50 gives factor 1.1, and 0 gives 1.0, the unchanged tempo.
    dance_tempo(1.0 + static_cast<double>(tempo) / 500.0);
    dance_volume(volumeSliderValue());
}

int bassplayer::toneSlider(int band) const {
    if (tone_)
        return tone_->value(band);
    // Out-of-range bands read 0 instead of indexing past the defaults.
    if (band < 0 || band >= ToneSliders::bandCount)
        return 0;
    return ToneSliders::defaults[static_cast<std::size_t>(band)];
}

int bassplayer::volumeSliderValue() const {
    return controls_ ? controls_->volumeSlider() : 0;
}
