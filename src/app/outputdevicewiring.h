#pragma once

#include "audio/outputdevicehost.h"
#include "ui/setup/soundoutputpanel.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class EnginePlayer;
class NoticeBoard;
class OutputDeviceChoice;
class SetupScreen;
struct Settings;

// The sound device the dances play through: the Programmer's choice in the Setup screen's
// "Sound Output" section, kept as the later settings line "OutputDevice", put in force on the
// player at start and whenever it changes, never in the middle of a dance.
class OutputDeviceWiring : public QObject, public OutputDeviceHost {
    Q_OBJECT
public:
    static const QString settingName;

    struct Parts {
        Settings& settings;
        NoticeBoard& notice;
        SetupScreen& setupScreen;
        // The player once it is made; null before, and where it is not the engine's.
        std::function<EnginePlayer*()> player;
        // The devices present; PortAudio's list when empty.
        std::function<QList<OutputDevice>()> devices = {};
    };

    explicit OutputDeviceWiring(Parts parts);
    ~OutputDeviceWiring() override;

    // The player has been made: a change waiting for the next dance is made as it opens.
    void playerReady();
    // Puts the stored device in force once the settings are read.
    void applyStoredSettings();

    OutputDeviceChoice& choice() { return *choice_; }
    SoundOutputPanel* panel() const { return panel_; }
    // Which device plays, for the About box.
    QString statusText() const;

private:
    QList<OutputDevice> presentDevices() override;
    bool danceSounding() const override;
    bool openDevice(const QString& name) override;
    QString deviceDescription() const override;

    Parts p_;
    std::unique_ptr<OutputDeviceChoice> choice_;
    QPointer<SoundOutputPanel> panel_;
};
