#pragma once

#include <QString>

// What the sequencer asks of the rest of the main window and of the display for the dancers.
// The composition root's PlaybackWiring implements it; each test double says what it ignores.
class SequencerHost {
public:
    virtual ~SequencerHost() = default;

    // The display for the dancers (RefreshDanceHallDisplay); displayShown tells whether its menu
    // entry is checked, for the refreshes that happen only then.
    virtual void RefreshDanceHallDisplay() = 0;
    virtual bool displayShown() const = 0;
    // Keeps the display visible and in front (after Next).
    virtual void checkDisplayNotHidden() = 0;
    // The display's progress band follows the marker (0 to 3900) while the display is shown.
    virtual void showDisplayProgress(int /*marker*/) = 0;
    // The display's clock text, such as "9:05pm".
    virtual void showDisplayClock(const QString& /*text*/) = 0;
    // Stops the display's screen-saver timer while the played list is edited; restarts it after.
    virtual void setDisplayIdleTimerHeld(bool /*held*/) = 0;

    // The histograms of the session.
    virtual void ShowProgramProfile() = 0;
    virtual void CountPlayedDance(int /*databaseIndex*/) = 0;
    // The dance's playedThisSession mark changed: Selector and Holder rows redraw their strikes.
    virtual void playedMarksChanged() = 0;
    // The tab stops follow the dance now started.
    virtual void followTabStops(int /*databaseIndex*/) = 0;

    // The keyboard focus goes back to the Selector's search box.
    virtual void focusSearchBox() = 0;
    // The dance information pop-up for a press on the Now Playing text; empty hides it.
    virtual void showDanceInfo(const QString& /*displayName*/) = 0;
    virtual void hideDanceInfo() = 0;

    // A run is being rebuilt from the journal: silent starts, no state files.
    virtual bool restoringRun() const = 0;
    // The Programmer changed the database in this run.
    virtual bool databaseSwitched() const = 0;
    // The user chose to end the program after a device failure: the recovery files are kept so
    // that the next start restores the evening, and the main window closes.
    virtual void terminateKeepingRecoveryFiles() = 0;

    // The pause between dances changed; the playlist editor's total time follows.
    virtual void pauseTimeChanged(double /*seconds*/) = 0;
};
