#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class AppSelectorActions;
class DisplayWiring;
class EditorWiring;
class CdWiring;
class FavoritesWiring;
class FadesWiring;
class HallPageWiring;
class OutputDeviceWiring;
class HistoryWiring;
class LoudnessWiring;
class MaintenanceWiring;
class PlaybackWiring;
class PlaylistWiring;
class PreviewWiring;
class TabStopWiring;
class TabularWiring;
class ZoomWindow;
class SessionHost;
class SessionWiring;
class DropWiring;
class DanceEditorModel;
class DanceHallDisplay;
class PlayedEarlierHistory;
class PlayedEarlierModel;
class PlayedEarlierPanel;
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
class SystemClock;
class Clock;
struct Settings;

// The composition root: owns every piece of the running program and wires them together. The
// start-up and shutdown sequence, the display for the dancers, the evening's playing and the
// dance editor each have a wiring class of their own that answers what they ask of the rest of
// the program.
class Application : public QObject {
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
        // The dancers' page switched on for this run, on this port.
        std::optional<quint16> hallPagePort = std::nullopt;
    };

    static const QString noSoundDeviceNotice;

    explicit Application(Options options);
    ~Application() override;

    // Runs the start-up sequence; false when the program must end at once.
    bool start();

    MainWindow& mainWindow() { return *main_; }
    ChooserWindow& chooser();
    SessionController& session();
    // What the start-up and shutdown sequence asks of the program.
    SessionHost& sessionHost();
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
    Sequencer* sequencer();
    DanceHallDisplay& display();
    DanceEditorModel* danceEditor();
    PlayedEarlierModel& playedEarlier() { return *playedModel_; }
    FavoritesWiring& favorites() { return *favorites_; }
    // Built with the player, like the sequencer.
    TabStopWiring* tabStops() { return tabs_.get(); }
    // Past Programs, the Frequency Count and the Magic Programmer; built with the player.
    HistoryWiring* historyWiring() { return historyWiring_.get(); }
    CdWiring& cd() { return *cd_; }
    HallPageWiring& hallPage() { return *hallPage_; }
    OutputDeviceWiring& outputs() { return *outputs_; }
    FadesWiring& fades() { return *fades_; }
    TabularWiring& tabular() { return *tabular_; }
    // Built with the player.
    PreviewWiring* preview() { return preview_.get(); }
    bool finished() const;

Q_SIGNALS:
    void quitRequested();

private:
    void buildPlayedEarlier();
    void buildDisplay();
    void buildPlayback();
    void buildLoudness();
    void wirePlaybackHooks();
    // The keyboard back to the Selector's search box, the Programmer's window to the front.
    void returnToSearchBox();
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
    void buildFavorites();
    void buildTabStops();
    void wireSession();
    // Makes the player, its Tone Control and what plays through it; false when the audio
    // library was refused.
    bool makePlayer();
    void showAbout();
    void showAboutAudio();

    // The pieces end in the reverse of this order: the wiring classes first (the dance editor,
    // then the sequencer with its panels, then the display), then the widgets that belong to the
    // main window, the main window, the models the windows showed, then the session that they
    // all keep a reference to, and last the files and services beneath it.
    Options options_;
    std::unique_ptr<SystemClock> systemClock_;
    std::unique_ptr<DialogPrompter> dialogPrompter_;
    Prompter* prompter_;
    Clock* clock_;
    std::unique_ptr<NoticeFrame> notice_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<SettingsFile> settingsFile_;
    std::unique_ptr<DanceDatabase> database_;
    std::unique_ptr<HistoryRecorder> history_;
    std::unique_ptr<SessionWiring> session_;
    // The Program queue and the Holder.
    std::unique_ptr<QueueEntryDatabaseDances> queueDances_;
    std::unique_ptr<ProgramQueue> queue_;
    std::unique_ptr<Holder> holder_;
    std::unique_ptr<ProgramQueueCommands> queueCommands_;
    std::unique_ptr<QueueHeadings> queueHeadings_;
    std::unique_ptr<QueueStateFiles> queueFiles_;
    // The Selector.
    std::unique_ptr<AppSelectorActions> selectorActions_;
    std::unique_ptr<SelectorModel> selector_;
    std::unique_ptr<HoverStrip> hover_;
    std::unique_ptr<ProgramProfile> profile_;
    std::unique_ptr<SelectorPanelModel> selectorPanelModel_;
    // The Setup screen's model.
    std::unique_ptr<FontMetricsMeasurer> measurer_;
    std::unique_ptr<AppSetupHost> setupHost_;
    std::unique_ptr<SetupScreenModel> setupModel_;
    // The played list.
    std::unique_ptr<PlayedEarlierHistory> playedHistory_;
    std::unique_ptr<PlayedEarlierModel> playedModel_;
    // The windows. Widgets placed in the main window (the Selector's panel and histograms, the
    // played list) are its children and end with it.
    std::unique_ptr<MainWindow> main_;
    SelectorPanel* selectorPanel_ = nullptr;
    SelectorHistograms* histograms_ = nullptr;
    PlayedEarlierPanel* playedPanel_ = nullptr;
    QAction* duplicateWarning_ = nullptr;
    std::unique_ptr<QuickHelpWindow> quickHelp_;
    std::unique_ptr<PopupNotice> popup_;
    // The player outlives everything that plays through it.
    std::unique_ptr<bassplayer> player_;
    std::unique_ptr<ToneControl> toneControl_;
    std::unique_ptr<SetupScreen> setupScreen_;
    std::unique_ptr<accentedKeyboard> accents_;
    // The program's magnifying glass; a child of the main window.
    ZoomWindow* zoom_ = nullptr;
    std::unique_ptr<QueueWidgets> queueWidgets_;
    std::unique_ptr<DisplayWiring> display_;
    std::unique_ptr<CdWiring> cd_;
    // Built with the player.
    std::unique_ptr<PlaybackWiring> playback_;
    std::unique_ptr<EditorWiring> editor_;
    std::unique_ptr<TabStopWiring> tabs_;
    // The Programmer's favourites and recently taught dances.
    std::unique_ptr<FavoritesWiring> favorites_;
    std::unique_ptr<MaintenanceWiring> maintenance_;
    std::unique_ptr<HistoryWiring> historyWiring_;
    // Follows the display, so it ends before it.
    std::unique_ptr<HallPageWiring> hallPage_;
    // The sound device the dances play through.
    std::unique_ptr<OutputDeviceWiring> outputs_;
    // The fades of the evening's dances: their Setup section and settings lines.
    std::unique_ptr<FadesWiring> fades_;
    // The tabular view and the country hierarchy.
    std::unique_ptr<TabularWiring> tabular_;
    std::unique_ptr<PlaylistWiring> playlist_;
    std::unique_ptr<DropWiring> drops_;
    // Even loudness and skipped silence; built with the player.
    std::unique_ptr<LoudnessWiring> loudness_;
    // The headphones; built with the player, they end first.
    std::unique_ptr<PreviewWiring> preview_;
    // Whether the wheel moves the lists; decided at the first start-up, kept until the end.
    std::optional<bool> wheelHooked_;
};
