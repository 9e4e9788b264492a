#include "maintenance/loudnessupkeep.h"

#include "audio/loudnessworker.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/loudnesssettings.h"
#include "core/musicpaths.h"

LoudnessUpkeep::LoudnessUpkeep(Parts parts)
    : p_(std::move(parts)), worker_(std::make_unique<LoudnessWorker>(
                                p_.permissions ? p_.permissions() : FormatPermissions{})),
      sweepTimer_(p_.clock.createTimer()) {
    connect(worker_.get(), &LoudnessWorker::measured, this, &LoudnessUpkeep::measured);
    connect(worker_.get(), &LoudnessWorker::failed, this,
            [this](const QString& path) { failed_.insert(path); });
    connect(worker_.get(), &LoudnessWorker::idle, this, &LoudnessUpkeep::saveWhenFree);
    sweepTimer_->setCallback([this] { sweep(); });
}

LoudnessUpkeep::~LoudnessUpkeep() {
    worker_->cancel();
}

bool LoudnessUpkeep::on() const {
    return LoudnessSettings::storedIn(p_.settings).anyOn();
}

void LoudnessUpkeep::settingsApplied() {
    if (on()) {
        if (!sweepTimer_->isActive())
            sweepTimer_->start(std::chrono::milliseconds(sweepInterval));
        sweep();
    } else {
        sweepTimer_->stop();
        worker_->cancel();
    }
}

void LoudnessUpkeep::followPermissions() {
    // The loaded modules may have changed what may be decoded since the last time.
    if (p_.permissions)
        worker_->setPermissions(p_.permissions());
}

void LoudnessUpkeep::danceStartedUnmeasured(int index) {
    if (!on())
        return;
    followPermissions();
    enqueueDance(index);
}

void LoudnessUpkeep::measureAllAgain() {
    failed_.clear();
    if (!on())
        return;
    worker_->cancel();
    followPermissions();
    for (int i = 0; i < p_.database.count(); ++i)
        enqueueDance(i);
}

void LoudnessUpkeep::sweep() {
    // A sweep while files are still being measured would only find them again.
    if (!on() || worker_->pending() > 0)
        return;
    followPermissions();
    for (int i = 0; i < p_.database.count(); ++i) {
        if (!p_.database[i].loudness)
            enqueueDance(i);
    }
    // Measurements held back while the database was being edited.
    if (worker_->pending() == 0)
        saveWhenFree();
}

void LoudnessUpkeep::enqueueDance(int index) {
    if (index < 0 || index >= p_.database.count())
        return;
    const DanceRecord& dance = p_.database[index];
    const QString path = MusicPaths::join(dance.folder, dance.fileName);
    if (!failed_.contains(path))
        worker_->enqueue(path);
}

void LoudnessUpkeep::measured(const QString& path, const DanceLoudness& loudness) {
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
    if (applied && ++unsaved_ >= saveEvery)
        saveWhenFree();
}

void LoudnessUpkeep::saveWhenFree() {
    if (unsaved_ == 0 || (p_.databaseBusy && p_.databaseBusy()))
        return;
    if (p_.database.SaveDatabase(false) == SaveResult::Saved)
        unsaved_ = 0;
}
