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
// Selector, the player, the history and the display. The composition root answers every entry.
class SessionHost {
public:
    virtual ~SessionHost() = default;

    // Windows.
    virtual void showStartupWindow(bool) = 0;
    virtual void showMainWindow(bool) = 0;
    virtual void showChooser(bool) = 0;
    virtual void chooserChanged() = 0;
    virtual void setCaption(const QString&) = 0;
    virtual void setChangeDatabaseEnabled(bool) = 0;

    // Start-up.
    // The audio layer's module check: one line per missing or wrong module.
    virtual QStringList audioLibraryProblems() = 0;
    // Fonts, today's date, the one-second timer, the Selector's initial criteria.
    virtual void prepareMainWindow() = 0;
    // First use of the player; false when the audio library was rejected.
    virtual bool initialisePlayer() = 0;
    // After the settings were read: wheel amount, substring search, teaser timers.
    virtual void applyStartupSettings() = 0;
    virtual void prepareSetupScreen() = 0;
    virtual std::optional<RestoredRun> restoreFromJournal() = 0;
    // Rewrites the journal header and replays its entries into the history.
    virtual void replayJournal() = 0;
    // Stop command, the queue and Holder from their files, the display's position and window.
    virtual void restoreQueueAndDisplay() = 0;
    // Year sliders, duplicate warning menu, display options, repertoire boxes, CD drive, list
    // colours, first tone preset, "  ALL" in the country list, drag icon.
    virtual void applyCommonEnd() = 0;

    // Opening a database.
    virtual void setPauseSeconds(double) = 0;
    // Type, style and repertoire captions, "From:"/"By:", colouring, year sliders, duplicate
    // warning: everything the open database's settings dress the main window with.
    virtual void applyDatabaseSettings() = 0;
    virtual void refreshSelector() = 0;
    virtual void refreshDisplay() = 0;
    // Shows the display when it is switched on, keeps it in front, colours it.
    virtual void showDisplayIfOn() = 0;
    virtual void superClear() = 0;
    virtual void clearNameLists() = 0;
    // The save of the Setup screen without showing it (after a change of database), and the
    // Setup screen shown for its save (the first run).
    virtual void saveSetupSilently() = 0;
    virtual void showSetupScreenForSave() = 0;
    virtual bool reverbOn() = 0;

    // History.
    virtual void addPlayedLine(const QString&) = 0;
    virtual void appendJournalLine(const QString&) = 0;
    virtual bool anyDancePlayed() = 0;
    virtual void writeProgramLog() = 0;

    // Exit and shutdown.
    virtual bool playlistHasUnsavedEdits() = 0;
    virtual void showPlaylistEditor() = 0;
    virtual void stopPlayer() = 0;
    virtual void closeDisplay() = 0;
    virtual ExitValues exitValues(const Settings& s) = 0;
    virtual void quit() = 0;
};
