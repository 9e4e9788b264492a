#pragma once

#include "core/settings.h"
#include "core/settingsformat.h"

#include <QString>
#include <QStringList>
#include <optional>

// A run that ended abnormally, as its journal names it.
struct RestoredRun {
    QString programmer;
    DatabaseIndex database = Database1;
};

// What the start-up and shutdown sequence asks of the rest of the program: windows, the
// Selector, the player, the history and the display. The main window implements it; each
// subsystem fills its own entries. Defaults do nothing, so a test host overrides only what it
// checks.
class SessionHost {
public:
    virtual ~SessionHost() = default;

    // Windows.
    virtual void showStartupWindow(bool) {}
    virtual void showMainWindow(bool) {}
    virtual void showChooser(bool) {}
    virtual void chooserChanged() {}
    virtual void setCaption(const QString&) {}
    virtual void setChangeDatabaseEnabled(bool) {}

    // Start-up.
    // The audio layer's module check: one line per missing or wrong module.
    virtual QStringList audioLibraryProblems() { return {}; }
    // Fonts, today's date, the one-second timer, the Selector's initial criteria.
    virtual void prepareMainWindow() {}
    // First use of the player; false when the audio library was rejected.
    virtual bool initialisePlayer() { return true; }
    // After the settings were read: wheel amount, substring search, teaser timers.
    virtual void applyStartupSettings() {}
    virtual void prepareSetupScreen() {}
    virtual std::optional<RestoredRun> restoreFromJournal() { return std::nullopt; }
    // Rewrites the journal header and replays its entries into the history.
    virtual void replayJournal() {}
    // Stop command, the queue and Holder from their files, the display's position and window.
    virtual void restoreQueueAndDisplay() {}
    // Year sliders, duplicate warning menu, display options, repertoire boxes, CD drive, list
    // colours, first tone preset, "  ALL" in the country list, drag icon.
    virtual void applyCommonEnd() {}

    // Opening a database.
    virtual void setPauseSeconds(double) {}
    // Type, style and repertoire captions, "From:"/"By:", colouring, year sliders, duplicate
    // warning: everything the open database's settings dress the main window with.
    virtual void applyDatabaseSettings() {}
    virtual void refreshSelector() {}
    virtual void refreshDisplay() {}
    // Shows the display when it is switched on, keeps it in front, colours it.
    virtual void showDisplayIfOn() {}
    virtual void superClear() {}
    virtual void clearNameLists() {}
    // The save of the Setup screen without showing it (after a change of database), and the
    // Setup screen shown for its save (the first run).
    virtual void saveSetupSilently() {}
    virtual void showSetupScreenForSave() {}
    virtual bool reverbOn() { return false; }

    // History.
    virtual void addPlayedLine(const QString&) {}
    virtual void appendJournalLine(const QString&) {}
    virtual bool anyDancePlayed() { return false; }
    virtual void writeProgramLog() {}

    // Exit and shutdown.
    virtual bool playlistHasUnsavedEdits() { return false; }
    virtual void showPlaylistEditor() {}
    virtual void stopPlayer() {}
    virtual void closeDisplay() {}
    virtual ExitValues exitValues(const Settings& s) { return ExitValues::from(s); }
    virtual void quit() {}
};
