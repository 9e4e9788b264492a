/*
 * Places the fades panel in the Setup screen and writes the panel's values to the settings only
 * when they differ from those stored; applyStoredSettings shows the stored values in the panel.
 */
#include "app/fadeswiring.h"

#include "core/settings.h"
#include "queue/fadesettings.h"
#include "ui/setup/fadespanel.h"
#include "ui/setup/setupscreen.h"

FadesWiring::FadesWiring(Parts parts) : p_(parts) {
    panel_ = new FadesPanel;
    p_.setupScreen.addSection(panel_);
    connect(panel_.data(), &FadesPanel::changed, this, [this](const FadeSettings& fades) {
        if (!(FadeSettings::storedIn(p_.settings) == fades))
            FadeSettings::storeIn(p_.settings, fades);
    });
    applyStoredSettings();
}

FadesWiring::~FadesWiring() {
    delete panel_.data();
}

void FadesWiring::applyStoredSettings() {
    panel_->setValues(FadeSettings::storedIn(p_.settings));
}
