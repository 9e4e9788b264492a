#pragma once

#include "audio/bassplayer.h"

#include <QHash>
#include <QStringList>
#include <array>

// A player without sound for the tests of the subsystems that drive the player: durations are
// looked up in a table (any other non-empty text opens with the default, setDefaultDuration),
// position and state are set by hand or advanced with advance(), and every call is written to
// `calls`. It follows the player's rules where callers can see them: opening leaves the dance
// stopped, pause(true) and stopdance(false) reopen at the progress marker, a text that does not
// open leaves no channel.
class FakePlayer : public bassplayer {
public:
    FakePlayer();

    // A negative duration makes the text fail to open.
    void setDuration(const QString& text, double seconds) { durations_.insert(text, seconds); }
    void setDefaultDuration(double seconds) { defaultDuration_ = seconds; }
    void setPosition(double seconds) { position_ = seconds; }
    void setState(int state) { state_ = state; }
    void setReopenDeviceResult(bool ok) { reopenDeviceResult_ = ok; }
    void setUnderruns(std::uint64_t count) { underruns_ = count; }
    // The sound device goes away: a playing dance stalls where it stands and nothing opens
    // until reopenDevice succeeds.
    void loseDevice();
    bool deviceLost() const { return deviceLost_; }
    // Plays on for the given time at the current tempo; reaching the end stops the channel, and
    // so does the end of a fade-out.
    void advance(double seconds);
    // Seconds left of the fade-out under way; 0 when none.
    double fadeLeft() const { return fadeLeft_; }
    // The dance ends: state 0, position at the end.
    void finish();

    bool channelOpen() const { return open_; }
    double tempoFactor() const { return tempoFactor_; }
    int volumeLevel() const { return volumeLevel_; }
    float volume() const;
    float equaliserGainDb(int band) const { return eqGainDb_.at(static_cast<std::size_t>(band)); }
    float reverbWetMix() const { return wetMix_; }
    int openCount() const { return openCount_; }

    // "dance_name <text>", "play", "dance_tempo <f>", "dance_volume <v>", "dance_positionfine
    // <fraction>", "pause <true|false>", "stopdance <true|false>", "fadeOut <seconds>",
    // "UpdateFX <band>", "reopenDevice", "done", in call order.
    QStringList calls;

    void dance_name(const QString& text) override;
    QString get_file_name() const override { return name_; }
    void dance_tempo(double factor) override;
    void dance_volume(int v) override;
    void dance_positionfine(double fraction) override;
    double dance_position() const override { return open_ ? position_ : -1.0; }
    double dance_duration() const override { return open_ ? duration_ : -1.0; }
    int is_playing() const override { return open_ ? state_ : Stopped; }
    void play() override;
    void pause(bool on) override;
    void stopdance(bool InCountdown) override;
    void fadeOut(double seconds) override;
    void done() override;
    void UpdateFX(int band) override;
    void SetDSP_EQ(float fGain, float fBandwidth, float fQ, float fCenter_Bass, float fCenter_Mid,
                   float fCenter_Treble) override;
    bool reopenDevice() override;
    std::uint64_t underruns() const override { return underruns_; }

protected:
    void pauseChannel() override;
    void stopChannel() override {
        state_ = Stopped;
        fadeLeft_ = 0.0;
    }
    bool hasChannel() const override { return open_; }
    void applyEqualiserGain(int band, float gainDb) override;
    void applyReverbWetMix(float wetMix) override { wetMix_ = wetMix; }

private:
    QHash<QString, double> durations_;
    double defaultDuration_ = 180.0;
    QString name_;
    bool open_ = false;
    double duration_ = -1.0;
    double position_ = -1.0;
    int state_ = Stopped;
    double tempoFactor_ = 1.0;
    int volumeLevel_ = 100;
    std::uint64_t underruns_ = 0;
    std::array<float, 3> eqGainDb_{};
    float wetMix_ = 0.0f;
    int openCount_ = 0;
    bool reopenDeviceResult_ = true;
    bool deviceLost_ = false;
    double fadeLeft_ = 0.0;
};
