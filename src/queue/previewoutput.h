#pragma once

#include "audio/playlevelling.h"
#include "audio/tempostretcher.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class bassplayer;
struct DanceRecord;

// The Programmer's headphones: a second player on a sound device of its own, for listening to a
// dance while the hall hears the current one. It never touches the evening's player. Without a
// device (none chosen, or the chosen one could not be opened) nothing plays here and callers
// fall back to their usual rules.
class PreviewOutput : public QObject {
    Q_OBJECT
public:
    // Opens a player on the named device; null when that device cannot be opened. A factory
    // must never hand back a player on another device: the hall would hear the preview.
    using PlayerFactory = std::function<std::unique_ptr<bassplayer>(const QString& deviceName)>;
    // The headphones change the tempo with the light stretcher: a preview is for judging the
    // dance, and the finer one for the hall and this one together would take a quarter of a core
    // (see the whole-chain benchmark).
    static constexpr TempoStretcher::Kind stretcher = TempoStretcher::Kind::SoundTouch;

    explicit PreviewOutput(PlayerFactory factory, QObject* parent = nullptr);
    ~PreviewOutput() override;

    // How a dance is levelled, as the hall would play it (its gain to the target loudness, the
    // silence at its ends skipped); unset, every dance plays as it is.
    using Levelling = std::function<PlayLevelling(const DanceRecord&)>;
    void setLevelling(Levelling levelling) { levelling_ = std::move(levelling); }

    // Lets go of the current device and opens the named one; an empty name means no preview
    // device. False when a named device did not open (the name is kept, so that the next
    // preview tries again).
    bool setDevice(const QString& deviceName);
    QString deviceName() const { return deviceName_; }
    // A preview device is open and ready.
    bool available() const { return player_ != nullptr; }
    bool playing() const;
    // What the Setup screen says of the headphones: off, ready, previewing, or not there.
    QString statusText() const;
    // The name of the dance last previewed; empty when none plays.
    QString playingDance() const { return playing() ? danceName_ : QString(); }

    // Plays the dance from its start, at its stored volume and tempo, in place of any preview.
    // Opens the chosen device again first when it had gone. False when nothing plays.
    bool play(const DanceRecord& dance);
    void stop();
    // Polled: a device that went away while previewing stops the preview and is let go.
    void check();
    // Stops any preview and closes the device, keeping the choice: the next preview opens it
    // again if it can.
    void letGo();

Q_SIGNALS:
    // Availability or playing changed.
    void stateChanged();
    // The preview device went away, or did not open.
    void deviceUnavailable(const QString& deviceName);

private:
    void release();

    PlayerFactory factory_;
    Levelling levelling_;
    std::unique_ptr<bassplayer> player_;
    QString deviceName_;
    QString danceName_;
    bool wasPlaying_ = false;
};
