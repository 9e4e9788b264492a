#pragma once

#include <QString>

// What the player reads of the main window's playback controls when it reopens a dance at the
// progress marker (after a pause or a stop). The sequencer owns these values.
class PlayerControlsView {
public:
    virtual ~PlayerControlsView() = default;
    // The path of the dance the sequencer last started.
    virtual QString CurrentDancePath() const = 0;
    // 0 to 3900 across the dance.
    virtual int ProgressMarker() const = 0;
    // -99 to 100; the tempo factor is 1 + slider / 500.
    virtual int tempoSlider() const = 0;
    // -4000 to 0, the rule of dance_volume.
    virtual int volumeSlider() const = 0;
};
