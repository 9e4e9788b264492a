#pragma once

#include "queue/sequencerhost.h"

// A sequencer host with no display, no Selector and no window around it: every request is
// ignored and every question answered "no". Suites derive from it to watch what they check.
class QuietSequencerHost : public SequencerHost {
public:
    void RefreshDanceHallDisplay() override {}
    bool displayShown() const override { return false; }
    void checkDisplayNotHidden() override {}
    void showDisplayProgress(int) override {}
    void showDisplayClock(const QString&) override {}
    void setDisplayIdleTimerHeld(bool) override {}
    void ShowProgramProfile() override {}
    void CountPlayedDance(int) override {}
    void playedMarksChanged() override {}
    void followTabStops(int) override {}
    void focusSearchBox() override {}
    void showDanceInfo(const QString&) override {}
    void hideDanceInfo() override {}
    bool restoringRun() const override { return false; }
    bool databaseSwitched() const override { return false; }
    void terminateKeepingRecoveryFiles() override {}
    void pauseTimeChanged(double) override {}
};
