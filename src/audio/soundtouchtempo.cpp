/*
 * Wraps a SoundTouch instance as a stereo TempoStretcher: frames go in through putSamples and come
 * back from receiveSamples, and flushed_ remembers a final process so that available can report
 * the end.
 */
#include "audio/soundtouchtempo.h"

#include <SoundTouch.h>

#include <algorithm>

SoundTouchTempo::SoundTouchTempo(int sampleRate)
    : touch_(std::make_unique<soundtouch::SoundTouch>()) {
    touch_->setSampleRate(static_cast<unsigned>(sampleRate));
    touch_->setChannels(2);
    touch_->setTempo(1.0);
}

SoundTouchTempo::~SoundTouchTempo() = default;

void SoundTouchTempo::reset() {
    touch_->clear();
    // After clear nothing is flushed any more, so available goes back to counting frames.
    flushed_ = false;
}

void SoundTouchTempo::setSpeed(double speed) {
    touch_->setTempo(speed);
}

int SoundTouchTempo::inputWanted() const {
    // A fixed request, whatever the stretcher currently holds.
    return 1024;
}

void SoundTouchTempo::process(const float* interleaved, int frames, bool final) {
    if (frames > 0)
        touch_->putSamples(interleaved, static_cast<unsigned>(frames));
    if (final) {
        touch_->flush();
        flushed_ = true;
    }
}

int SoundTouchTempo::available() const {
    const int n = static_cast<int>(touch_->numSamples());
    // -1 only once a final process has flushed and every frame has been received.
    return n == 0 && flushed_ ? -1 : n;
}

int SoundTouchTempo::retrieve(float* interleaved, int maxFrames) {
    return static_cast<int>(
        touch_->receiveSamples(interleaved, static_cast<unsigned>(std::max(maxFrames, 0))));
}

int SoundTouchTempo::startDelayFrames() const {
    // The library's own estimate of what it holds back at the start, in output frames.
    return std::max(touch_->getSetting(SETTING_INITIAL_LATENCY), 0);
}
