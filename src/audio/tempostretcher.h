#pragma once

#include <memory>

// Time-stretching without change of pitch, one stereo stream, channels processed together.
// Frames are interleaved stereo float at the engine rate. Used on the audio thread: after
// construction nothing here may allocate, lock or block for inputs of at most maxBlockFrames.
class TempoStretcher {
public:
    enum class Kind {
        RubberBandFiner,      // Rubber Band R3, standard window: the engine's choice
        RubberBandFinerShort, // R3 with the short window: cheaper, rougher
        RubberBandFaster,     // Rubber Band R2: drifts in pitch on steady tones
        SoundTouch,           // the light one
    };
    static constexpr int maxBlockFrames = 4096;

    static std::unique_ptr<TempoStretcher> create(Kind kind, int sampleRate);
    static const char* kindName(Kind kind);

    virtual ~TempoStretcher() = default;
    // Back to the state after construction, keeping the speed.
    virtual void reset() = 0;
    // 1.0 keeps the tempo; 1.3 plays 30 % faster.
    virtual void setSpeed(double speed) = 0;
    // How many input frames the stretcher wants before it can give more output.
    virtual int inputWanted() const = 0;
    // At most maxBlockFrames; final marks the end of the music (frames may then be 0).
    virtual void process(const float* interleaved, int frames, bool final) = 0;
    // Frames ready to retrieve; -1 when everything after a final process has been retrieved.
    virtual int available() const = 0;
    virtual int retrieve(float* interleaved, int maxFrames) = 0;
    // Silent frames to feed before the music, and output frames to drop after them, so that the
    // output begins exactly with the music's first sample.
    virtual int startPadFrames() const = 0;
    virtual int startDelayFrames() const = 0;
};
