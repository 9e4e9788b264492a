#pragma once

#include <QObject>
#include <QString>

class NowPlayingModel;
class PlayerControlsModel;
struct PlaybackContext;

// The tempo and volume sliders with their keys and "Save this Tempo". Tempo changes last until
// the next dance starts; volume changes are kept as the dance's own volume at once.
class TempoVolumeControls : public QObject {
    Q_OBJECT
public:
    static constexpr int kTempoStep = 5;
    static constexpr int kVolumeStep = 500;

    TempoVolumeControls(PlaybackContext& context, PlayerControlsModel& model,
                        const NowPlayingModel& nowPlaying, QObject* parent = nullptr);

    // The slider moved (also while it is dragged).
    void tempoSliderChanged(int value);
    void SpeedUp();
    void SlowDown();
    void ResetTempo();
    void SaveThisTempo();
    void volumeSliderChanged(int value);
    void RaiseVolume();
    void LowerVolume();

    // Moves the slider to the factor's value and applies it, also when the slider stands there
    // already (a newly opened dance starts at tempo 1.0).
    void applyTempoSlider(int value);
    void applyVolumeSlider(int value);

    // The speed display for a slider value: value / 500 x 100, as a plain number ("2", "-2.2").
    static QString speedText(double percent);
    static double tempoFactor(int sliderValue) { return 1.0 + sliderValue / 500.0; }

private:
    void returnFocusAfterFirstSecond();
    // The database index of the dance in Now Playing, -1 when it is none of the open database.
    int nowPlayingDance() const;

    PlaybackContext& context_;
    PlayerControlsModel& model_;
    const NowPlayingModel& nowPlaying_;
};
