#pragma once

#include "audio/formatpermissions.h"
#include "core/danceloudness.h"
#include "core/loudnesssettings.h"
#include "ui/setup/evenloudnesspanel.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <chrono>
#include <functional>
#include <memory>

class Clock;
class DanceDatabase;
class LoudnessWorker;
class Sequencer;
class SetupScreen;
class Timer;
struct Settings;

// Even loudness and equal gaps: places the Setup screen's section, keeps its settings lines,
// and has the dances measured in the background while either is switched on: every dance
// without a measurement (dances added since, by any way of adding, are found by a look over
// the database every little while), a dance that starts unmeasured (it sounds levelled from
// its next play), and every dance again after the database was rechecked. Results go into the
// records and the database is saved when no window is editing it.
class LoudnessWiring : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        Sequencer& sequencer;
        SetupScreen& setupScreen;
        Clock& clock;
        // What the player may open just now.
        std::function<FormatPermissions()> permissions;
        // True while a window edits the database (the dance editor, a recheck): no save then.
        std::function<bool()> databaseBusy;
    };
    // How often the database is looked over for dances that have not been measured.
    static constexpr std::chrono::seconds sweepInterval{30};
    // Measurements are saved after this many, and whenever the worker runs out of files.
    static constexpr int saveEvery = 25;

    explicit LoudnessWiring(Parts parts);
    ~LoudnessWiring() override;

    // Shows the stored settings and starts measuring if they ask for it.
    void applyStoredSettings();
    // After a recheck: every dance whose file is there is measured again.
    void measureAllAgain();

    EvenLoudnessPanel* panel() const { return panel_; }
    LoudnessWorker& worker() { return *worker_; }

private:
    void settingsChanged(const LoudnessSettings& values);
    void sweep();
    void enqueueDance(int index);
    void measured(const QString& path, const DanceLoudness& loudness);
    void saveWhenFree();

    Parts p_;
    std::unique_ptr<LoudnessWorker> worker_;
    std::unique_ptr<Timer> sweepTimer_;
    QPointer<EvenLoudnessPanel> panel_;
    // Files that did not open: not tried again until the next recheck.
    QSet<QString> failed_;
    int unsaved_ = 0;
};
