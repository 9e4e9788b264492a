#pragma once

#include "core/dancedatabase.h"
#include "maintenance/danceeditorstate.h"

#include <QString>
#include <functional>

class bassplayer;
class Clock;
class DanceEditorHost;
class Prompter;
class SelectorModel;
struct Settings;

// What the parts of the dance editor share: the window's state and the program's pieces it works
// on. The editor model owns one and hands it to each of its parts.
struct EditorContext {
    DanceEditorState& state;
    DanceDatabase& database;
    Settings& settings;
    SelectorModel& selector;
    bassplayer& player;
    Prompter& prompter;
    Clock& clock;
    DanceEditorHost& host;
    QString programFolder;
    // Tells the window that the state changed.
    std::function<void()> changed;

    // The record at EditedIndex: a dance of the database, or the prepared slot when the index
    // names none.
    DanceRecord& edited() {
        const int i = state.EditedIndex;
        if (i >= 0 && i < database.count())
            return database[i];
        return state.preparedSlot;
    }
    bool editingADance() const {
        return state.EditedIndex >= 0 && state.EditedIndex < database.count();
    }
    // A dance is under way in the player (playing or stalled), or waits in it paused or
    // stopped: opening another file would cut it off or take its place, so lengths are not
    // measured then.
    bool playerBusy() const;

    void notify() {
        if (changed)
            changed();
    }

    // The editor's notice panel.
    void smallMsgBoxOn(const QString& text, bool showOk);
    void smallMsgBoxOff();
    void noticeOk();
};
