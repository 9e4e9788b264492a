#pragma once

#include "audio/playlevelling.h"

#include <QString>
#include <cstdint>

class PlayerControlsView;
class ToneSliders;

// The one player object of the program. Every Part that plays, previews, measures or seeks a
// dance goes through it. It holds at most one open dance (a channel) with its tempo change,
// equaliser and reverb. The member names are the program's long-standing ones and stay as they
// are. Called from the user-interface thread only; the audio runs on threads of its own.
//
// The rules that callers rely on: a negative dance_duration means the text could not be opened;
// is_playing other than 1 and 3 means nothing sounds; opening does not start playing; tempo,
// volume, seeking and tone take effect at once, also while playing.
class bassplayer {
public:
    enum State { Stopped = 0, Playing = 1, Stalled = 2, Paused = 3 };
    enum FxBand { BassBand = 0, MidBand = 1, TrebleBand = 2, ReverbBand = 3 };

    virtual ~bassplayer();

    // Closes the current channel and opens the text: a music file, a tracker module, or a CD
    // track number (counted from 1) on the CD drive.
    virtual void dance_name(const QString& text) = 0;
    // The text last given to dance_name, whether or not it opened.
    virtual QString get_file_name() const = 0;
    // Tempo change of (f - 1) x 150 percent without change of pitch.
    virtual void dance_tempo(double factor) = 0;
    // v from -4000 (silent) to 0 (full).
    virtual void dance_volume(int v) = 0;
    // Seeks to fraction x length.
    virtual void dance_positionfine(double fraction) = 0;
    // Seconds from the start of the file; negative when nothing is open.
    virtual double dance_position() const = 0;
    // Seconds; negative when nothing is open.
    virtual double dance_duration() const = 0;
    // 0 stopped, 1 playing, 2 stalled, 3 paused. Stalled: the dance was playing when the sound
    // device went away; its position stands still, and nothing opens until reopenDevice.
    virtual int is_playing() const = 0;
    // Starts or resumes the channel.
    virtual void play() = 0;
    // true: pauses, then reopens the dance at the progress marker, so the state reads 0;
    // false: resumes.
    virtual void pause(bool on);
    // Stops the channel; outside a countdown the dance is reopened at the progress marker.
    virtual void stopdance(bool InCountdown);
    // Turns the playing dance down evenly to silence over the given seconds of real time, then
    // stops the channel where it stands without reopening it: is_playing reads 0, as at the
    // end of the dance. Nothing playing, or 0 seconds, stops at once. Opening, stopping or
    // pausing ends the fade; a seek starts it again at the new position.
    virtual void fadeOut(double seconds) = 0;
    // Stops output, releases the channel and the device, unloads the modules. Final.
    virtual void done() = 0;
    // The CD drive for CD tracks: a device such as /dev/cdrom, or a CUE sheet of a disc image.
    // A Windows drive letter or an empty text means the system's default drive.
    virtual void disk_drive(const QString& drive);
    virtual double get_dance_speed() const { return speedFactor_; }

    // Apply one Tone Control band from its slider; the argument is not used.
    void set_bass(int ignored);
    void set_mid(int ignored);
    void set_treb(int ignored);
    void set_reverb(int ignored);
    // Band 0 bass, 1 midrange, 2 treble: gain 10 - s dB; band 3 reverb: wet mix 3 - s / 7,
    // off below 0.2; s is that band's Tone Control slider.
    virtual void UpdateFX(int band);
    // Creates the equaliser and the reverb on the open channel and applies all four bands.
    virtual void SetDSP_EQ(float fGain, float fBandwidth, float fQ, float fCenter_Bass,
                           float fCenter_Mid, float fCenter_Treble) = 0;

    // Frees the output device and opens the default device again (after a speaker was
    // reconnected). False when no output could be opened.
    virtual bool reopenDevice() = 0;
    // Gaps in the sound since the player was made (the output could not fill a buffer in time),
    // each one heard as a click: for the evening's log.
    virtual std::uint64_t underruns() const = 0;

    // Where the player reads the main window's marker, sliders and current path, and the tone
    // sliders. Neither is owned; both must outlive the player or be reset to null.
    void setControls(const PlayerControlsView* controls) { controls_ = controls; }
    void setToneSliders(const ToneSliders* sliders) { tone_ = sliders; }
    const ToneSliders* toneSliders() const { return tone_; }

    // The CD device chosen by disk_drive; empty for the system's default drive.
    QString cdDevice() const { return cdDevice_; }

    // How the file at `path` is to sound whenever dance_name opens it from now on (its gain to
    // the target loudness, the silence skipped at its ends); every other text opens as it is.
    // Takes effect from the next dance_name.
    void setLevelling(const QString& path, const PlayLevelling& levelling) {
        levellingPath_ = path;
        levelling_ = levelling;
    }
    PlayLevelling levellingFor(const QString& text) const {
        return text == levellingPath_ ? levelling_ : PlayLevelling{};
    }

protected:
    // The pieces the shared algorithms are made of.
    virtual void pauseChannel() = 0;
    virtual void stopChannel() = 0;
    virtual bool hasChannel() const = 0;
    virtual void applyEqualiserGain(int band, float gainDb) = 0;
    virtual void applyReverbWetMix(float wetMix) = 0;

    // Opens CurrentDancePath again and leaves it stopped at the progress marker, with the
    // tempo and volume of the sliders.
    void reopenAtMarker();
    // The Tone Control slider of a band, the default when no sliders are attached.
    int toneSlider(int band) const;
    int volumeSliderValue() const;

private:
    const PlayerControlsView* controls_ = nullptr;
    const ToneSliders* tone_ = nullptr;
    QString cdDevice_;
    double speedFactor_ = 1.0;
    QString levellingPath_;
    PlayLevelling levelling_;
};
