/*
 * Measures the loudness of the dances' music files in a worker and writes the results into the
 * database. While any loudness setting is on, a timer sweeps the database for dances without a
 * measurement, and the sequencer reports the unmeasured dances it reaches. Files that failed are
 * not queued again until measureAllAgain. Results are saved after saveEvery measured files, or
 * when the worker goes idle, unless the database is busy elsewhere.
 */
#include "app/loudnesswiring.h"

#include "audio/loudnessworker.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/musicpaths.h"
#include "core/settings.h"
#include "queue/sequencer.h"
#include "ui/setup/evenloudnesspanel.h"
#include "ui/setup/setupscreen.h"

LoudnessWiring::LoudnessWiring(Parts parts)
    : p_(std::move(parts)), worker_(std::make_unique<LoudnessWorker>(
                                p_.permissions ? p_.permissions() : FormatPermissions{})),
      sweepTimer_(p_.clock.createTimer()) {
    connect(worker_.get(), &LoudnessWorker::measured, this, &LoudnessWiring::measured);
    connect(worker_.get(), &LoudnessWorker::failed, this,
            [this](const QString& path) { failed_.insert(path); });
    connect(worker_.get(), &LoudnessWorker::idle, this, &LoudnessWiring::saveWhenFree);
    sweepTimer_->setCallback([this] { sweep(); });

    panel_ = new EvenLoudnessPanel;
    p_.setupScreen.addSection(panel_);
    connect(panel_, &EvenLoudnessPanel::changed, this, &LoudnessWiring::settingsChanged);

    p_.sequencer.setUnmeasuredDanceListener([this](int index) { enqueueDance(index); });
    applyStoredSettings();
}

LoudnessWiring::~LoudnessWiring() {
    // The listener is cleared first so the sequencer cannot call into a wiring being destroyed;
    // then the worker's queued work is cancelled.
    p_.sequencer.setUnmeasuredDanceListener({});
    worker_->cancel();
    delete panel_.data();
}

void LoudnessWiring::applyStoredSettings() {
    const LoudnessSettings stored = LoudnessSettings::storedIn(p_.settings);
    panel_->setValues(stored);
    // With a setting on, a sweep runs at once instead of waiting for the first tick; with all
    // settings off, the timer stops and pending work is dropped.
    if (stored.anyOn()) {
        sweepTimer_->start(std::chrono::milliseconds(sweepInterval));
        sweep();
    } else {
        sweepTimer_->stop();
        worker_->cancel();
    }
}

void LoudnessWiring::settingsChanged(const LoudnessSettings& values) {
    if (values == LoudnessSettings::storedIn(p_.settings))
        return;
    LoudnessSettings::storeIn(p_.settings, values);
    applyStoredSettings();
}

void LoudnessWiring::measureAllAgain() {
    // Cleared even when every setting is off, so failed files are tried again once measuring
    // resumes.
    failed_.clear();
    if (!LoudnessSettings::storedIn(p_.settings).anyOn())
        return;
    worker_->cancel();
    if (p_.permissions)
        worker_->setPermissions(p_.permissions());
    // Every dance is queued, measured or not, so each loudness is taken again.
    for (int i = 0; i < p_.database.count(); ++i)
        enqueueDance(i);
}

void LoudnessWiring::sweep() {
    // Dances added since the last look, by whatever way they came in.
    if (worker_->pending() > 0)
        return;
    // Permissions are read again before each sweep, so a change applies to the files queued from
    // now on.
    if (p_.permissions)
        worker_->setPermissions(p_.permissions());
    for (int i = 0; i < p_.database.count(); ++i) {
        if (!p_.database[i].loudness)
            enqueueDance(i);
    }
    if (worker_->pending() == 0)
        saveWhenFree();
}

void LoudnessWiring::enqueueDance(int index) {
    // An index out of range, for example from a database switched since the sequencer reported it,
    // is ignored.
    if (index < 0 || index >= p_.database.count())
        return;
    const DanceRecord& dance = p_.database[index];
    const QString path = MusicPaths::join(dance.folder, dance.fileName);
    if (!failed_.contains(path))
        worker_->enqueue(path);
}

void LoudnessWiring::measured(const QString& path, const DanceLoudness& loudness) {
    // The database may have been switched or changed since the file was queued: the result goes
    // to every dance that plays this file now.
    bool applied = false;
    for (int i = 0; i < p_.database.count(); ++i) {
        DanceRecord& dance = p_.database[i];
        // The file name first: it rules out nearly every dance without building a path.
        if (dance.loudness == loudness || !path.endsWith(dance.fileName) ||
            MusicPaths::join(dance.folder, dance.fileName) != path)
            continue;
        dance.loudness = loudness;
        applied = true;
    }
    // unsaved_ counts measured files, not dances: a file played by three dances counts once.
    if (applied && ++unsaved_ >= saveEvery)
        saveWhenFree();
}

void LoudnessWiring::saveWhenFree() {
    // A window that edits the database saves it itself, measurements included; otherwise the
    // next sweep tries again.
    if (unsaved_ == 0 || (p_.databaseBusy && p_.databaseBusy()))
        return;
    // unsaved_ is kept when the save does not succeed, so the next idle signal or sweep tries
    // again.
    if (p_.database.SaveDatabase(false) == SaveResult::Saved)
        unsaved_ = 0;
}
