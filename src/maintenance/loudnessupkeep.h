#pragma once

#include "audio/formatpermissions.h"
#include "core/danceloudness.h"

#include <QObject>
#include <QSet>
#include <chrono>
#include <functional>
#include <memory>

class Clock;
class DanceDatabase;
class LoudnessWorker;
class Timer;
struct Settings;

// Keeps the dances measured while even loudness or skipping silence is switched on: every dance
// without a measurement (dances added since, by any way of adding, are found by a look over the
// database every little while), a dance that starts unmeasured, and every dance again after
// the database was rechecked. Results go into the records of every dance that plays the
// measured file, and the database is saved through its own save when nothing else is editing
// it. With both settings off nothing is measured and the database is never touched.
class LoudnessUpkeep : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        const Settings& settings;
        Clock& clock;
        // What the player may open just now.
        std::function<FormatPermissions()> permissions;
        // True while a window edits the database (the dance editor, a recheck): it saves the
        // measurements with its own save, or the next look over the database does.
        std::function<bool()> databaseBusy;
    };
    // How often the database is looked over for dances that have not been measured.
    static constexpr std::chrono::seconds sweepInterval{30};
    // Measurements are saved after this many, and whenever the worker runs out of files.
    static constexpr int saveEvery = 25;

    explicit LoudnessUpkeep(Parts parts);
    ~LoudnessUpkeep() override;

    // The settings changed (or were read): starts or stops measuring.
    void settingsApplied();
    // A dance started without a measurement.
    void danceStartedUnmeasured(int index);
    // After a recheck: every dance is measured again.
    void measureAllAgain();
    // Looks over the database for dances without a measurement.
    void sweep();

    LoudnessWorker& worker() { return *worker_; }
    // Measurements applied and not yet saved.
    int unsaved() const { return unsaved_; }

private:
    bool on() const;
    void followPermissions();
    void enqueueDance(int index);
    void measured(const QString& path, const DanceLoudness& loudness);
    void saveWhenFree();

    Parts p_;
    std::unique_ptr<LoudnessWorker> worker_;
    std::unique_ptr<Timer> sweepTimer_;
    // Files that did not open: not tried again until the next recheck.
    QSet<QString> failed_;
    int unsaved_ = 0;
};
