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
    wasPlaying_ = false;
}

bool PreviewOutput::setDevice(const QString& deviceName) {
    release();
    deviceName_ = deviceName;
    if (!deviceName_.isEmpty() && factory_)
        player_ = factory_(deviceName_);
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

QString PreviewOutput::statusText() const {
    if (deviceName_.isEmpty())
        return QStringLiteral("No preview device: snippets play in the hall while it is quiet");
    if (!available())
        return QStringLiteral("%1 is not available for previews").arg(deviceName_);
    if (playing())
        return QStringLiteral("Previewing %1 on %2").arg(danceName_, deviceName_);
    return QStringLiteral("Ready on %1").arg(deviceName_);
}

bool PreviewOutput::play(const DanceRecord& dance) {
    if (!player_ && !deviceName_.isEmpty() && !setDevice(deviceName_))
        return false;
    if (!player_)
        return false;
    const QString path = MusicPaths::join(dance.folder, dance.fileName);
    player_->setLevelling(path, levelling_ ? levelling_(dance) : PlayLevelling{});
    player_->dance_name(path);
    danceName_ = dance.displayName;
    if (player_->dance_duration() < 0) {
        // A player whose device went while it was idle opens nothing: the device is tried
        // again, and let go when it is not there, before the file is blamed.
        if (!player_->reopenDevice()) {
            letGo();
            return false;
        }
        player_->dance_name(path);
    }
    if (player_->dance_duration() < 0) {
        Q_EMIT stateChanged();
        return false;
    }
    player_->dance_volume(dance.volumeAdjust);
    player_->dance_tempo(dance.effectiveSpeed());
    player_->play();
    wasPlaying_ = playing();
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
    wasPlaying_ = false;
    Q_EMIT stateChanged();
}

void PreviewOutput::check() {
    if (!player_)
        return;
    const int state = player_->is_playing();
    // A preview that came to its end by itself changes what the Setup screen says.
    const bool endedAlone = wasPlaying_ && state == bassplayer::Stopped;
    wasPlaying_ = state == bassplayer::Playing;
    if (endedAlone)
        Q_EMIT stateChanged();
    if (state == bassplayer::Stalled)
        letGo();
}

void PreviewOutput::letGo() {
    if (!player_)
        return;
    release();
    Q_EMIT stateChanged();
    Q_EMIT deviceUnavailable(deviceName_);
}
