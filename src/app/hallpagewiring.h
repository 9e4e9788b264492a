#pragma once

#include "hallpage/hallpagesettings.h"
#include "ui/hallpage/hallpagepanel.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class Clock;
class DanceHallDisplay;
class HallPageFeed;
class HallPageService;
class SetupScreen;
struct Settings;

// The dancers' page: follows the display for the dancers, serves it over the network while it
// is switched on (in the Setup screen, or for one run from the command line) and places its
// panel in the Setup screen.
class HallPageWiring : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DanceHallDisplay& display;
        Settings& settings;
        Clock& clock;
        SetupScreen& setupScreen;
    };

    // `commandLinePort`: switched on for this run on that port.
    HallPageWiring(Parts parts, std::optional<quint16> commandLinePort);
    ~HallPageWiring() override;

    // Puts the stored switch, port and address in force once the settings are read; a run
    // with the page on from the command line keeps its port and leaves the stored ones alone.
    void applyStoredSettings();
    // The later settings lines that keep the page's switch, port and address.
    static HallPageSettings storedIn(const Settings& settings);
    static void storeIn(Settings& settings, const HallPageSettings& page);

    HallPageService& service() { return *service_; }
    HallPagePanel* panel() const { return panel_; }

private:
    void followDisplay();
    void remember();

    Parts p_;
    std::unique_ptr<HallPageFeed> feed_;
    std::unique_ptr<HallPageService> service_;
    QPointer<HallPagePanel> panel_;
    bool fromCommandLine_ = false;
};
