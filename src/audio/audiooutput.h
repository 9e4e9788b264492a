#pragma once

#include <QString>

// Where the rendered music goes: the sound device, or the null output on machines without one.
// An output pulls from its RenderTarget on a thread of its own between start() and stop().
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool start() = 0;
    virtual void stop() = 0;
    // For messages and the About box: which device is in use.
    virtual QString description() const = 0;
    // True once the device has told that it stopped taking sound (its stream ended by itself
    // after an error). Polled from the controlling thread; must not block.
    virtual bool failed() const { return false; }
};
