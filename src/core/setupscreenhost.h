#pragma once

#include "core/settings.h"

#include <QString>
#include <optional>

// What the Setup screen changes outside itself. Several switches act on the main window while
// the screen is still open, and a save dresses the main window anew; the main window implements
// this so the screen's rules stay free of widgets.
class SetupScreenHost {
public:
    // The options of the Dance Hall Display that the screen switches while it is open.
    struct DisplayOptions {
        bool showsComplexity = false;
        bool hideLegend = false;
        bool higherContrast = false;
        bool showDuration = false;
        bool operator==(const DisplayOptions&) const = default;
    };

    virtual ~SetupScreenHost() = default;

    // The settings in force in the running program. A save keeps the values the screen does
    // not edit (window positions, regions, ...) from here.
    virtual const Settings& programSettings() const = 0;
    // The database open in the main window; none before the first one is opened.
    virtual std::optional<DatabaseIndex> openDatabase() const = 0;

    // Live changes: each takes effect in the main window at once.
    virtual void pauseChanged(double seconds) = 0; // the open database's pause box and timer
    virtual void teaserTimesChanged(double playSeconds, double holdoffSeconds) = 0;
    virtual void autoTeachingDateChanged(bool on) = 0;
    virtual void duplicateWarningChanged(bool on) = 0;   // menu "Duplicate Warning"
    virtual void colourByDifficultyChanged(bool on) = 0; // the Selector's colouring
    // relayout: "Hide legend" changed, so the display lays itself out again; else a refresh.
    virtual void displayOptionsChanged(const DisplayOptions& options, bool relayout) = 0;
    virtual void dragIconChanged(int index) = 0;
    virtual void musicFolderChanged(DatabaseIndex db, const QString& folder) = 0;
    virtual void cdDriveChanged(const QString& drive) = 0;

    // After the file was written: the saved values become the program's settings; the main
    // window takes the open database's captions, year ranges, nicknames, caption, list colours,
    // path tooltips and screen-saver mode, and the display is refreshed.
    virtual void applySavedSettings(const Settings& saved) = 0;
    // Opens the current database again (OpenDatabase from the loading on), so the per-database
    // settings take effect.
    virtual void reopenDatabase() = 0;
    // The first run without a settings file: the chooser asks for the Programmer and database.
    virtual void showChooser() = 0;
};
