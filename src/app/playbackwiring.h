#pragma once

#include "queue/sequencerhost.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class DanceDatabase;
class DanceHallDisplay;
class DanceInfoPopup;
class Holder;
class MainWindow;
class NoticeFrame;
class NowPlayingPanel;
class PlayedEarlierHistory;
class PlayedEarlierModel;
class PlayerControlsMenu;
class PlayerControlsPanel;
class PlayerControlsRowTips;
class ProgramProfile;
class ProgramQueue;
class Prompter;
class QueueEntryDatabaseDances;
class QueueWidgets;
class SelectorModel;
class SelectorSnippet;
class Sequencer;
class SessionController;
class bassplayer;
struct Settings;

// Playing the evening: the sequencer with its panels and menu, and what the sequencer asks of
// the display, the Selector's histograms and the lists. Built once the player exists.
class PlaybackWiring : public QObject, public SequencerHost {
    Q_OBJECT
public:
    struct Parts {
        bassplayer& player;
        ProgramQueue& queue;
        QueueEntryDatabaseDances& queueDances;
        QueueWidgets& queueWidgets;
        Holder& holder;
        DanceDatabase& database;
        Settings& settings;
        SessionController& session;
        SelectorModel& selector;
        ProgramProfile& profile;
        PlayedEarlierHistory& playedHistory;
        PlayedEarlierModel& playedModel;
        DanceHallDisplay& display;
        MainWindow& mainWindow;
        Prompter& prompter;
        NoticeFrame& notice;
        Clock& clock;
        QString programFolder;
        // The keyboard back to the Selector's search box, the Programmer's window to the front.
        std::function<void()> focusSearchBox;
    };

    explicit PlaybackWiring(Parts parts);
    ~PlaybackWiring() override;

    Sequencer& sequencer() { return *sequencer_; }
    PlayerControlsPanel& controlsPanel() { return *controlsPanel_; }
    // Who brings up the tab stops of a dance the sequencer started.
    void setTabStopFollower(std::function<void(int)> follower) {
        tabStopFollower_ = std::move(follower);
    }

    // A dance of a crashed run, as its journal kept it: put at the head of the queue and started
    // with Next (silent while the run is restored). False for anything that is no dance of the
    // database (a CD track), which the caller records as played as it stands.
    bool replayDance(const QString& name);

    // The Selector's preview of a dance through the evening's player.
    SelectorSnippet& snippet() { return *snippet_; }

    void RefreshDanceHallDisplay() override;
    bool displayShown() const override;
    void checkDisplayNotHidden() override;
    void showDisplayProgress(int marker) override;
    void showDisplayClock(const QString& text) override;
    void setDisplayIdleTimerHeld(bool held) override;
    void ShowProgramProfile() override;
    void CountPlayedDance(int databaseIndex) override;
    void playedMarksChanged() override;
    void followTabStops(int databaseIndex) override;
    void showDanceInfo(const QString& displayName) override;
    void hideDanceInfo() override;
    void focusSearchBox() override;
    bool restoringRun() const override;
    bool databaseSwitched() const override;
    void terminateKeepingRecoveryFiles() override;
    void pauseTimeChanged(double seconds) override;
    // Told when the pause between dances changed (the playlist editor's total time follows).
    void setPauseListener(std::function<void()> listener) { pauseListener_ = std::move(listener); }

private:
    std::function<void()> pauseListener_;
    Parts p_;
    std::function<void(int)> tabStopFollower_;
    // The sequencer outlives the panels, the menu and the snippet that use it (they end in
    // reverse order).
    std::unique_ptr<Sequencer> sequencer_;
    std::unique_ptr<SelectorSnippet> snippet_;
    std::unique_ptr<NowPlayingPanel> nowPlayingPanel_;
    std::unique_ptr<PlayerControlsPanel> controlsPanel_;
    std::unique_ptr<PlayerControlsMenu> playerMenu_;
    std::unique_ptr<PlayerControlsRowTips> rowTips_;
    std::unique_ptr<DanceInfoPopup> danceInfo_;
};
