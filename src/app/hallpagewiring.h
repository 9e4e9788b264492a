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

    HallPageService& service() { return *service_; }
    HallPagePanel* panel() const { return panel_; }

private:
    void followDisplay();

    Parts p_;
    std::unique_ptr<HallPageFeed> feed_;
    std::unique_ptr<HallPageService> service_;
    QPointer<HallPagePanel> panel_;
};
