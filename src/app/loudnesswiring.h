#pragma once

#include "maintenance/loudnessupkeep.h"
#include "ui/setup/evenloudnesspanel.h"

#include <QObject>
#include <QPointer>
#include <memory>

class Sequencer;
class SetupScreen;

// Even loudness and equal gaps: places the Setup screen's section, keeps its settings lines
// (LoudnessTarget, SkipSilence), and hands the sequencer's unmeasured starts and the end of a
// recheck to the upkeep that has the dances measured.
class LoudnessWiring : public QObject {
    Q_OBJECT
public:
    struct Parts {
        LoudnessUpkeep::Parts upkeep;
        Settings& settings;
        Sequencer& sequencer;
        SetupScreen& setupScreen;
    };

    explicit LoudnessWiring(Parts parts);
    ~LoudnessWiring() override;

    // Shows the stored settings and starts measuring if they ask for it.
    void applyStoredSettings();
    // After a recheck: every dance is measured again.
    void measureAllAgain() { upkeep_->measureAllAgain(); }

    EvenLoudnessPanel* panel() const { return panel_; }
    LoudnessUpkeep& upkeep() { return *upkeep_; }

private:
    void settingsChanged(const LoudnessSettings& values);

    Parts p_;
    std::unique_ptr<LoudnessUpkeep> upkeep_;
    QPointer<EvenLoudnessPanel> panel_;
};
