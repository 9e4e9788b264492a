#include "queue/previewoutput.h"

#include "audio/bassplayer.h"
#include "core/dancerecord.h"
#include "core/musicpaths.h"

PreviewOutput::PreviewOutput(PlayerFactory factory, QObject* parent)
    : QObject(parent), factory_(std::move(factory)) {}

PreviewOutput::~PreviewOutput() {
    release();
}

void PreviewOutput::release() {
    if (player_)
        player_->done();
    player_.reset();
    danceName_.clear();
}

bool PreviewOutput::setDevice(const QString& deviceName) {
    const bool had = available();
    release();
    deviceName_ = deviceName;
    if (!deviceName_.isEmpty() && factory_)
        player_ = factory_(deviceName_);
    if (had || available())
        Q_EMIT stateChanged();
    if (!deviceName_.isEmpty() && !available()) {
        Q_EMIT deviceUnavailable(deviceName_);
        return false;
    }
    return true;
}

bool PreviewOutput::playing() const {
    return player_ && player_->is_playing() == bassplayer::Playing;
}

bool PreviewOutput::play(const DanceRecord& dance) {
    if (!player_ && !deviceName_.isEmpty() && !setDevice(deviceName_))
        return false;
    if (!player_)
        return false;
    player_->dance_name(MusicPaths::join(dance.folder, dance.fileName));
    danceName_ = dance.displayName;
    if (player_->dance_duration() < 0) {
        Q_EMIT stateChanged();
        return false;
    }
    player_->dance_volume(dance.volumeAdjust);
    player_->dance_tempo(dance.effectiveSpeed());
    player_->play();
    Q_EMIT stateChanged();
    return playing();
}

void PreviewOutput::stop() {
    if (!player_ || player_->dance_duration() < 0)
        return;
    // Closing the file, not just stopping it: the next preview starts from nothing, and a
    // player without a channel holds no file open.
    player_->dance_name(QString());
    danceName_.clear();
    Q_EMIT stateChanged();
}

void PreviewOutput::check() {
    if (!player_ || player_->is_playing() != bassplayer::Stalled)
        return;
    release();
    Q_EMIT stateChanged();
    Q_EMIT deviceUnavailable(deviceName_);
}
