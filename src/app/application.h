#pragma once

#include "core/sessionhost.h"

#include <QObject>
#include <QString>
#include <memory>

class AppSelectorActions;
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
// answers the start-up and shutdown sequence's requests (SessionHost).
class Application : public QObject, public SessionHost {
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
    };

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
    SelectorModel& selector() { return *selector_; }
    bassplayer* player() { return player_.get(); }
    ProgramQueue& queue() { return *queue_; }
    Holder& holder() { return *holder_; }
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

private:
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
    std::unique_ptr<accentedKeyboard> accents_;
    // The Setup screen.
    std::unique_ptr<FontMetricsMeasurer> measurer_;
    std::unique_ptr<AppSetupHost> setupHost_;
    std::unique_ptr<SetupScreenModel> setupModel_;
    std::unique_ptr<SetupScreen> setupScreen_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<ChooserWindow> chooserWindow_;
    std::unique_ptr<StartupWindow> startupWindow_;
    std::unique_ptr<QuickHelpWindow> quickHelp_;
    std::unique_ptr<PopupNotice> popup_;
    bool finished_ = false;
};
