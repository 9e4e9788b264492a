#pragma once

#include "display/displaycontent.h"
#include "display/twips.h"

#include <optional>

// What the display asks of the rest of the program. The composition root implements it over
// the main window, the sequencer and the start-up sequence.
class DisplayHost {
public:
    virtual ~DisplayHost() = default;

    // The main window's state as the display shows it (read at every refresh).
    virtual DisplaySource displaySource() const = 0;
    // The main window's frame on the desktop, in twips; nothing while it is not shown.
    virtual std::optional<TwipRect> mainWindowRect() const = 0;
    virtual bool setupScreenOpen() const { return false; }
    // The Magic Programmer, the dance editor or the Setup screen is open.
    virtual bool toolWindowOpen() const { return false; }
    // The keyboard back to the main window's search box, when the main window is shown and the
    // box enabled.
    virtual void focusSearchBox() {}
    // The settings file is brought up to date (after switching the display on or off, a reset).
    virtual void saveSettings() {}
    // The program is shutting down (`Closing`).
    virtual bool closing() const { return false; }
    // A crashed run is being rebuilt (`RestoringRun`): its recovery files are not rewritten.
    virtual bool restoringRun() const { return false; }
};
