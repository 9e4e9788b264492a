#pragma once

#include "display/displayhost.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class DanceDatabase;
class DanceHallDisplay;
class DatabaseDisplayDances;
class HallDisplayWindow;
class HistoryRecorder;
class MainWindow;
class NoticeFrame;
class PlayedEarlierModel;
class ProgramQueue;
class QAction;
class QueueStateFiles;
class Sequencer;
class SessionController;
class SettingsFile;
struct ExitValues;
struct Settings;

// The display for the dancers: its window and menu entries, what it shows of the main window,
// and the lists whose changes refresh it.
class DisplayWiring : public QObject, public DisplayHost {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        SettingsFile& settingsFile;
        SessionController& session;
        ProgramQueue& queue;
        QueueStateFiles& queueFiles;
        HistoryRecorder& history;
        PlayedEarlierModel& playedModel;
        MainWindow& mainWindow;
        NoticeFrame& notice;
        Clock& clock;
        QString programFolder;
    };
    // What the display asks of pieces built after it or owned elsewhere.
    struct Queries {
        std::function<Sequencer*()> sequencer; // null until the player exists
        std::function<bool()> setupScreenOpen;
        std::function<bool()> editorOpen;
        std::function<void()> focusSearchBox;
        std::function<ExitValues(const Settings&)> exitValues;
    };

    DisplayWiring(Parts parts, Queries queries);
    ~DisplayWiring() override;

    DanceHallDisplay& display() { return *display_; }
    void hideWindow();

    DisplaySource displaySource() const override;
    std::optional<TwipRect> mainWindowRect() const override;
    bool setupScreenOpen() const override;
    bool toolWindowOpen() const override;
    void focusSearchBox() override;
    void saveSettings() override;
    bool closing() const override;
    bool restoringRun() const override;

private:
    // A function key pressed on the display runs the main window's menu entry for it.
    void runMainWindowKey(int key, Qt::KeyboardModifiers modifiers);

    Parts p_;
    Queries q_;
    std::unique_ptr<DatabaseDisplayDances> dances_;
    std::unique_ptr<DanceHallDisplay> display_;
    // The window goes before the display it shows.
    std::unique_ptr<HallDisplayWindow> window_;
    QAction* menuAction_ = nullptr;
};
