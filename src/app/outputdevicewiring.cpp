/*
 * Ties the chosen output device to the player and the settings. An OutputDeviceChoice holds the
 * choice, its panel goes into the Setup screen, and each change is written to the later settings
 * line. The player calls the choice between dances through a hook that is set once the player
 * exists. As the choice's host, this class answers from the player; a null player means nothing is
 * sounding, no device opens and the description is empty.
 */
#include "app/outputdevicewiring.h"

#include "audio/engineplayer.h"
#include "audio/outputdevicechoice.h"
#include "core/settings.h"
#include "ui/setup/setupscreen.h"
#include "ui/setup/soundoutputpanel.h"

const QString OutputDeviceWiring::settingName = QStringLiteral("OutputDevice");

OutputDeviceWiring::OutputDeviceWiring(Parts parts)
    : p_(std::move(parts)), choice_(std::make_unique<OutputDeviceChoice>(*this, p_.notice)) {
    connect(choice_.get(), &OutputDeviceChoice::chosenChanged, this,
            [this](const QString& name) { p_.settings.setLaterLine(settingName, name); });
    panel_ = new SoundOutputPanel(*choice_);
    p_.setupScreen.addSection(panel_);
}

OutputDeviceWiring::~OutputDeviceWiring() {
    // The panel speaks to the choice; it goes first.
    delete panel_.data();
    // The hook captures this object, so it is cleared before the object goes.
    if (EnginePlayer* player = p_.player())
        player->setBetweenDancesHook({});
}

void OutputDeviceWiring::playerReady() {
    if (EnginePlayer* player = p_.player())
        player->setBetweenDancesHook([this] { choice_->betweenDances(); });
}

void OutputDeviceWiring::applyStoredSettings() {
    choice_->start(p_.settings.laterLine(settingName));
}

QString OutputDeviceWiring::statusText() const {
    return choice_->statusText();
}

QList<OutputDevice> OutputDeviceWiring::presentDevices() {
    return p_.devices ? p_.devices() : OutputDevices::list();
}

bool OutputDeviceWiring::danceSounding() const {
    const EnginePlayer* player = p_.player();
    // Only the Playing state counts as sounding; paused or stopped does not.
    return player && player->is_playing() == EnginePlayer::Playing;
}

bool OutputDeviceWiring::openDevice(const QString& name) {
    EnginePlayer* player = p_.player();
    return player && player->openOutputDevice(name);
}

QString OutputDeviceWiring::deviceDescription() const {
    const EnginePlayer* player = p_.player();
    return player ? player->engine().outputDescription() : QString();
}
