#pragma once

#include "core/sessionhost.h"
#include "display/displayhost.h"
#include "maintenance/danceeditorhost.h"
#include "queue/sequencerhost.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class AppSelectorActions;
class DanceEditorModel;
class DanceEditorWindow;
class DanceHallDisplay;
class DanceInfoPopup;
class DatabaseDisplayDances;
class HallDisplayWindow;
class NowPlayingPanel;
class PlayedEarlierHistory;
class PlayedEarlierModel;
class PlayedEarlierPanel;
class PlayerControlsMenu;
class PlayerControlsPanel;
class PlayerControlsRowTips;
class QAction;
class Sequencer;
class accentedKeyboard;
class AppSetupHost;
class FontMetricsMeasurer;
class SetupScreen;
class SetupScreenModel;
class bassplayer;
class ToneControl;
class ChooserWindow;
class Holder;
class HoverStrip;
class ProgramProfile;
class ProgramQueue;
class ProgramQueueCommands;
class QueueEntryDatabaseDances;
class QueueHeadings;
class QueueStateFiles;
class QueueWidgets;
class SelectorModel;
class SelectorHistograms;
class SelectorPanel;
class SelectorPanelModel;
class HistoryRecorder;
class DanceDatabase;
class DialogPrompter;
class MainWindow;
class NoticeFrame;
class PopupNotice;
class Prompter;
class QuickHelpWindow;
class SessionController;
class SettingsFile;
class SingleInstance;
class StartupWindow;
class SystemClock;
class Clock;
struct Settings;

// The composition root: owns every piece of the running program, wires them together and
// answers what the start-up and shutdown sequence (SessionHost), the sequencer (SequencerHost),
// the display for the dancers (DisplayHost) and the dance editor (DanceEditorHost) ask of the
// rest of the program.
class Application : public QObject,
                    public SessionHost,
                    public SequencerHost,
                    public DisplayHost,
                    public DanceEditorHost {
    Q_OBJECT
public:
    struct Options {
        QString programFolder;
        QString executableFolder;
        // Tests hand in their own prompts and clock; the program uses dialogs and the system clock.
        Prompter* prompter = nullptr;
        Clock* clock = nullptr;
        // Where the audio modules lie: beside the executable unless a test says otherwise.
        QString audioModuleFolder;
        // Plays into the null output even where there is a sound card (tests).
        bool nullAudio = false;
    };

    static const QString noSoundDeviceNotice;

    explicit Application(Options options);
    ~Application() override;

    // Runs the start-up sequence; false when the program must end at once.
    bool start();

    MainWindow& mainWindow() { return *main_; }
    ChooserWindow& chooser() { return *chooserWindow_; }
    SessionController& session() { return *session_; }
    DanceDatabase& database() { return *database_; }
    Settings& settings() { return *settings_; }
    HistoryRecorder& history() { return *history_; }
    NoticeFrame& notice() { return *notice_; }
    SelectorModel& selector() { return *selector_; }
    SelectorPanelModel& selectorPanel() { return *selectorPanelModel_; }
    bassplayer* player() { return player_.get(); }
    ProgramQueue& queue() { return *queue_; }
    Holder& holder() { return *holder_; }
    QueueWidgets& queueWidgets() { return *queueWidgets_; }
    HoverStrip& hoverStrip() { return *hover_; }
    // Built with the player; null before start() or when the player could not be made.
    Sequencer* sequencer() { return sequencer_.get(); }
    DanceHallDisplay& display() { return *display_; }
    DanceEditorModel* danceEditor() { return editor_.get(); }
    PlayedEarlierModel& playedEarlier() { return *playedModel_; }
    bool finished() const { return finished_; }

Q_SIGNALS:
    void quitRequested();

    // SessionHost
public:
    void showStartupWindow(bool show) override;
    void showMainWindow(bool show) override;
    void showChooser(bool show) override;
    void chooserChanged() override;
    void setCaption(const QString& caption) override;
    void setChangeDatabaseEnabled(bool enabled) override;
    void prepareMainWindow() override;
    void quit() override;
    std::optional<RestoredRun> restoreFromJournal() override;
    void replayJournal() override;
    void addPlayedLine(const QString& line) override;
    void appendJournalLine(const QString& line) override;
    bool anyDancePlayed() override;
    void writeProgramLog() override;
    void applyDatabaseSettings() override;
    void refreshSelector() override;
    void superClear() override;
    void clearNameLists() override;
    void restoreQueueAndDisplay() override;
    void applyCommonEnd() override;
    void applyStartupSettings() override;
    QStringList audioLibraryProblems() override;
    bool initialisePlayer() override;
    void stopPlayer() override;
    void prepareSetupScreen() override;
    void saveSetupSilently() override;
    void showSetupScreenForSave() override;
    bool reverbOn() override;
    void refreshDisplay() override;
    void showDisplayIfOn() override;
    void closeDisplay() override;
    ExitValues exitValues(const Settings& s) override;

    // SequencerHost
    void RefreshDanceHallDisplay() override;
    bool displayShown() const override;
    void checkDisplayNotHidden() override;
    void showDisplayProgress(int marker) override;
    void showDisplayClock(const QString& text) override;
    void setDisplayIdleTimerHeld(bool held) override;
    void ShowProgramProfile() override;
    void CountPlayedDance(int databaseIndex) override;
    void playedMarksChanged() override;
    void showDanceInfo(const QString& displayName) override;
    void hideDanceInfo() override;
    void focusSearchBox() override;
    bool restoringRun() const override;
    bool databaseSwitched() const override;
    void terminateKeepingRecoveryFiles() override;

    // DisplayHost
    DisplaySource displaySource() const override;
    std::optional<TwipRect> mainWindowRect() const override;
    bool setupScreenOpen() const override;
    bool toolWindowOpen() const override;
    void saveSettings() override;
    bool closing() const override;

    // DanceEditorHost
    bool databaseSetUp() const override;
    QStringList visibleQueueEntries() const override;
    void removeQueueEntry(int row) override;
    void renameQueueEntries(const QString& oldName, const QString& newName) override;
    QStringList visibleHolderEntries() const override;
    void removeHolderEntry(int row) override;
    bool playbackSequenceRunning() const override;
    bool danceWaitsInPlayer() const override;
    void startProgressTimer() override;
    int progressMarker() const override;
    void moveProgressMarker(int marker) override;
    void backupDatabase() override;
    void nameListsChanged() override;

private:
    void buildPlayedEarlier();
    void buildDisplay();
    void buildPlayback();
    void buildEditor();
    void wirePlaybackHooks();
    void runMainWindowKey(int key, Qt::KeyboardModifiers modifiers);
    bool setupOpen() const;
    bool closeEditorFirst();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The Selector's rows, the Holder's and the played list's: where the wheel hook acts.
    bool inWheelArea(QObject* watched) const;
    void watchMouseOverMainWindow();
    void applyListColours();
    void wireMenus();
    QString audioFolder() const;
    void buildQueue();
    void buildSelector();
    void buildSetup();
    void showAbout();
    void showAboutAudio();

    Options options_;
    std::unique_ptr<SystemClock> systemClock_;
    std::unique_ptr<DialogPrompter> dialogPrompter_;
    Prompter* prompter_;
    Clock* clock_;
    std::unique_ptr<NoticeFrame> notice_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<SettingsFile> settingsFile_;
    std::unique_ptr<DanceDatabase> database_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<SessionController> session_;
    std::unique_ptr<HistoryRecorder> history_;
    std::unique_ptr<bassplayer> player_;
    std::unique_ptr<ToneControl> toneControl_;
    // The Program queue and the Holder.
    std::unique_ptr<QueueEntryDatabaseDances> queueDances_;
    std::unique_ptr<ProgramQueue> queue_;
    std::unique_ptr<Holder> holder_;
    std::unique_ptr<ProgramQueueCommands> queueCommands_;
    std::unique_ptr<QueueHeadings> queueHeadings_;
    std::unique_ptr<QueueStateFiles> queueFiles_;
    std::unique_ptr<QueueWidgets> queueWidgets_;
    // The Selector.
    std::unique_ptr<AppSelectorActions> selectorActions_;
    std::unique_ptr<SelectorModel> selector_;
    std::unique_ptr<HoverStrip> hover_;
    std::unique_ptr<ProgramProfile> profile_;
    std::unique_ptr<SelectorPanelModel> selectorPanelModel_;
    SelectorPanel* selectorPanel_ = nullptr;
    SelectorHistograms* histograms_ = nullptr;
    std::unique_ptr<accentedKeyboard> accents_;
    // The Setup screen.
    std::unique_ptr<FontMetricsMeasurer> measurer_;
    std::unique_ptr<AppSetupHost> setupHost_;
    std::unique_ptr<SetupScreenModel> setupModel_;
    std::unique_ptr<SetupScreen> setupScreen_;
    // Playing the evening; the panels belong to the main window but go before the sequencer.
    std::unique_ptr<PlayedEarlierHistory> playedHistory_;
    std::unique_ptr<PlayedEarlierModel> playedModel_;
    std::unique_ptr<Sequencer> sequencer_;
    PlayedEarlierPanel* playedPanel_ = nullptr;
    NowPlayingPanel* nowPlayingPanel_ = nullptr;
    PlayerControlsPanel* controlsPanel_ = nullptr;
    PlayerControlsMenu* playerMenu_ = nullptr;
    PlayerControlsRowTips* rowTips_ = nullptr;
    DanceInfoPopup* danceInfo_ = nullptr;
    QString snippetPreviousFile_;
    bool snippetPlaying_ = false;
    // Whether the wheel moves the lists; decided at the first start-up, kept until the end.
    std::optional<bool> wheelHooked_;
    int databaseOpens_ = 0;
    // The display for the dancers.
    std::unique_ptr<DatabaseDisplayDances> displayDances_;
    std::unique_ptr<DanceHallDisplay> display_;
    std::unique_ptr<HallDisplayWindow> displayWindow_;
    QAction* displayAction_ = nullptr;
    QAction* duplicateWarning_ = nullptr;
    // The dance editor.
    std::unique_ptr<DanceEditorModel> editor_;
    std::unique_ptr<DanceEditorWindow> editorWindow_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<ChooserWindow> chooserWindow_;
    std::unique_ptr<StartupWindow> startupWindow_;
    std::unique_ptr<QuickHelpWindow> quickHelp_;
    std::unique_ptr<PopupNotice> popup_;
    bool finished_ = false;
    QString shutdownMessage_;
};
