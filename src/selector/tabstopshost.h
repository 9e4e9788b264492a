#pragma once

// What the tab stops need of the player and the player controls.
class TabStopsHost {
public:
    virtual ~TabStopsHost() = default;
    // The dance in the player: where it stands and how long it is, in seconds.
    virtual double playingPosition() const = 0;
    virtual double playingDuration() const = 0;
    // The main window's Play button.
    virtual void pressPlay() = 0;
    // Moves the player to a fraction (0 to 1) of the dance.
    virtual void seekFraction(double fraction) = 0;
};
