#include "app/loudnesswiring.h"

#include "core/settings.h"
#include "queue/sequencer.h"
#include "ui/setup/setupscreen.h"

LoudnessWiring::LoudnessWiring(Parts parts)
    : p_(std::move(parts)), upkeep_(std::make_unique<LoudnessUpkeep>(p_.upkeep)) {
    panel_ = new EvenLoudnessPanel;
    p_.setupScreen.addSection(panel_);
    connect(panel_, &EvenLoudnessPanel::changed, this, &LoudnessWiring::settingsChanged);
    p_.sequencer.setUnmeasuredDanceListener(
        [this](int index) { upkeep_->danceStartedUnmeasured(index); });
    applyStoredSettings();
}

LoudnessWiring::~LoudnessWiring() {
    p_.sequencer.setUnmeasuredDanceListener({});
    delete panel_.data();
}

void LoudnessWiring::applyStoredSettings() {
    panel_->setValues(LoudnessSettings::storedIn(p_.settings));
    upkeep_->settingsApplied();
}

void LoudnessWiring::settingsChanged(const LoudnessSettings& values) {
    if (values == LoudnessSettings::storedIn(p_.settings))
        return;
    LoudnessSettings::storeIn(p_.settings, values);
    upkeep_->settingsApplied();
}
