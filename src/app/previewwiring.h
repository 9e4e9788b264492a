#pragma once

#include "queue/previewoutput.h"
#include "ui/setup/previewdevicepanel.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class DanceDatabase;
class EnginePlayer;
class MainWindow;
class NoticeFrame;
class ProgramQueue;
class SelectorSnippet;
class SetupScreen;
class Clock;
class Timer;
struct Settings;

// The headphones: the preview player on the device chosen in the Setup screen, the Selector's
// snippet routed to it while one is chosen, and the Player Control menu's entries that preview
// a dance of the Program queue and stop the preview.
class PreviewWiring : public QObject {
    Q_OBJECT
public:
    static const QString settingName;
    static const QString previewCaption;
    static const QString stopCaption;
    static const QString nothingToPreviewNotice;

    struct Parts {
        Settings& settings;
        DanceDatabase& database;
        ProgramQueue& queue;
        SelectorSnippet& snippet;
        SetupScreen& setupScreen;
        MainWindow& mainWindow;
        NoticeFrame& notice;
        Clock& clock;
        // Opens a player on the named device; null when it does not open there.
        PreviewOutput::PlayerFactory openPlayer;
        // The names of the output devices present now.
        std::function<QStringList()> deviceNames;
        // The device the hall's player was given by name; empty for the system default.
        std::function<QString()> hallDevice;
    };

    explicit PreviewWiring(Parts parts);
    ~PreviewWiring() override;

    // Players on the real engine with the formats the evening's player may open; on the null
    // output when `nullOutput` (tests), else only on the named device itself.
    static PreviewOutput::PlayerFactory enginePlayers(std::function<EnginePlayer*()> hall,
                                                      bool nullOutput);

    // The device the hall's dance plays on: a preview never opens there.
    static QString hallDeviceName(const EnginePlayer& hall);
    // The names of the output devices present now, as the sound system lists them, less the
    // one the hall plays on.
    static QStringList presentDeviceNames(const EnginePlayer* hall);

    // Opens the device the settings name, once they are read.
    void applyStoredSettings();

    PreviewOutput& output() { return *output_; }
    PreviewDevicePanel* panel() const { return panel_; }
    // The Player Control entries; null while no preview device is chosen.
    QAction* previewAction() const { return previewAction_; }
    QAction* stopAction() const { return stopAction_; }
    // Previews the Program queue's first marked dance, else the next one.
    void previewQueueDance();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseDevice(const QString& name);
    void followState();

    Parts p_;
    std::unique_ptr<PreviewOutput> output_;
    QPointer<PreviewDevicePanel> panel_;
    // What the event filter compares with, never dereferenced.
    const QObject* panelObject_ = nullptr;
    QPointer<QAction> previewAction_;
    QPointer<QAction> stopAction_;
    // Watches the headphones while they are open: a device unplugged stops the preview.
    std::unique_ptr<Timer> watch_;
};
