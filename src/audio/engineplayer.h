#pragma once

#include "audio/audioengine.h"
#include "audio/audiomodules.h"
#include "audio/bassplayer.h"
#include "audio/formatpermissions.h"

#include <functional>
#include <memory>

class AudioSource;

// The player object on the audio engine: opens what dance_name is given through the decoders
// the loaded modules permit, wraps it in the tempo channel with the equaliser and the reverb,
// and forwards every setting to the engine. When the sound device goes away, a playing dance
// reports Stalled and nothing opens until reopenDevice finds a device again.
class EnginePlayer : public bassplayer {
public:
    // modules may be null (tests and tools that run without module files), permissions then
    // say what may be opened.
    EnginePlayer(AudioEngine::Options options, FormatPermissions permissions,
                 std::unique_ptr<AudioModules> modules = nullptr);
    ~EnginePlayer() override;

    // Opens the chosen output device at its own rate (the null output where there is none).
    bool initialiseDevice();
    // After modules were loaded: what they permit from now on.
    void setPermissions(const FormatPermissions& permissions) { permissions_ = permissions; }
    const FormatPermissions& permissions() const { return permissions_; }
    AudioModules* modules() const { return modules_.get(); }
    AudioEngine& engine() { return *engine_; }
    const AudioEngine& engine() const { return *engine_; }

    // Called by dance_name once the current channel is closed and before the next opens: where
    // a change that must not cut a dance (another output device) takes effect.
    void setBetweenDancesHook(std::function<void()> hook) { betweenDances_ = std::move(hook); }
    // Opens the output again on the named device (empty: the system default). False when it
    // did not open; the device is lost then, as when a speaker is unplugged.
    bool openOutputDevice(const QString& name);
    // The output is the one asked for: a device, or the null output where only that was wanted.
    bool onWantedOutput() const;

    // The level last set by dance_volume, 0 to 100.
    int volumeLevel() const { return volumeLevel_; }

    void dance_name(const QString& text) override;
    QString get_file_name() const override { return name_; }
    void dance_tempo(double factor) override;
    void dance_volume(int v) override;
    void dance_positionfine(double fraction) override;
    double dance_position() const override;
    double dance_duration() const override;
    int is_playing() const override;
    void play() override;
    void fadeOut(double seconds) override;
    void done() override;
    void SetDSP_EQ(float fGain, float fBandwidth, float fQ, float fCenter_Bass, float fCenter_Mid,
                   float fCenter_Treble) override;
    bool reopenDevice() override;
    std::uint64_t underruns() const override { return engine_->underruns(); }

protected:
    void pauseChannel() override;
    void stopChannel() override;
    bool hasChannel() const override;
    void applyEqualiserGain(int band, float gainDb) override;
    void applyReverbWetMix(float wetMix) override;

private:
    std::unique_ptr<AudioSource> openSource(const QString& text) const;

    std::unique_ptr<AudioModules> modules_;
    FormatPermissions permissions_;
    std::unique_ptr<AudioEngine> engine_;
    std::function<void()> betweenDances_;
    QString name_;
    int volumeLevel_ = 100;
    // The open dance's gain to the target loudness, on top of the volume; 1 without levelling.
    float levelGain_ = 1.0f;
    bool effects_ = false;
    bool done_ = false;
};
