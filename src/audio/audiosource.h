#pragma once

#include <cstdint>

// One opened piece of music, delivered as interleaved stereo float at AudioFormat::sampleRate,
// already cleaned of out-of-range values. Opened on the user-interface thread (to learn the
// length), then read and sought only by the decoder thread.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // The length in frames as known at open, without decoding everything.
    virtual std::int64_t lengthFrames() const = 0;
    // Up to maxFrames frames; 0 at the end of the music (or when it cannot be read any further).
    virtual int read(float* interleaved, int maxFrames) = 0;
    // The next read starts at this frame. False when the source cannot get there.
    virtual bool seek(std::int64_t frame) = 0;
};
