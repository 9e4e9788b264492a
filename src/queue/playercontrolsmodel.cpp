/*
 * Holds the player controls' caption texts and the setters that do more than store a value. Tempo
 * and volume are clamped to their ranges before set() stores them, and set() emits changed() only
 * when the stored value differs.
 */
#include "queue/playercontrolsmodel.h"

#include <algorithm>

const QString PlayerControlsModel::pauseCaption = QStringLiteral("Pause");
const QString PlayerControlsModel::unPauseCaption = QStringLiteral("Un- Pause");
const QString PlayerControlsModel::stoppedCaption = QStringLiteral("Stopped");
const QString PlayerControlsModel::teaserCaption = QStringLiteral("Teaser in Progress");
const QString PlayerControlsModel::cdPlayingText = QStringLiteral("cd playing");

void PlayerControlsModel::setTempoSlider(int value) {
    set(tempo_, std::clamp(value, kTempoMin, kTempoMax));
}

void PlayerControlsModel::setVolumeSlider(int value) {
    set(volume_, std::clamp(value, kVolumeMin, kVolumeMax));
}

void PlayerControlsModel::setPauseSeconds(double seconds) {
    set(pauseSeconds_, seconds);
}

void PlayerControlsModel::setProgressMarker(int marker) {
    // The marker is clamped to 0..3900, so 4000 stores 3900 and a repeated 4000 emits nothing; it
    // emits only markerChanged(), never changed().
    marker = std::clamp(marker, 0, kMarkerMax);
    if (marker == marker_)
        return;
    marker_ = marker;
    Q_EMIT markerChanged(marker_);
}
