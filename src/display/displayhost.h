#pragma once

#include "display/displaycontent.h"
#include "display/twips.h"

#include <optional>

// What the display asks of the rest of the program. The composition root's DisplayWiring
// implements it over the main window, the sequencer and the start-up sequence.
class DisplayHost {
public:
    virtual ~DisplayHost() = default;

    // The main window's state as the display shows it (read at every refresh).
    virtual DisplaySource displaySource() const = 0;
    // The main window's frame on the desktop, in twips; nothing while it is not shown.
    virtual std::optional<TwipRect> mainWindowRect() const = 0;
    virtual bool setupScreenOpen() const = 0;
    // The Magic Programmer, the dance editor or the Setup screen is open.
    virtual bool toolWindowOpen() const = 0;
    // The keyboard back to the main window's search box, when the main window is shown and the
    // box enabled.
    virtual void focusSearchBox() = 0;
    // The settings file is brought up to date (after switching the display on or off, a reset).
    virtual void saveSettings() = 0;
    // The program is shutting down (`SessionController::closing`).
    virtual bool closing() const = 0;
    // A crashed run is being rebuilt (`SessionController::restoringRun`): its recovery files are
    // not rewritten.
    virtual bool restoringRun() const = 0;
};
