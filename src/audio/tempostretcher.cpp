/*
 * Maps each Kind to its stretcher and to a short name; the three RubberBand kinds differ only in
 * the finer and short-window flags passed to the constructor.
 */
#include "audio/tempostretcher.h"

#include "audio/rubberbandtempo.h"
#include "audio/soundtouchtempo.h"

std::unique_ptr<TempoStretcher> TempoStretcher::create(Kind kind, int sampleRate) {
    switch (kind) {
    case Kind::RubberBandFiner:
        return std::make_unique<RubberBandTempo>(sampleRate, true, false);
    case Kind::RubberBandFinerShort:
        return std::make_unique<RubberBandTempo>(sampleRate, true, true);
    case Kind::RubberBandFaster:
        return std::make_unique<RubberBandTempo>(sampleRate, false, false);
    case Kind::SoundTouch:
        return std::make_unique<SoundTouchTempo>(sampleRate);
    }
    // A value outside the enum gives no stretcher, just as kindName answers "?" for it.
    return nullptr;
}

const char* TempoStretcher::kindName(Kind kind) {
    switch (kind) {
    case Kind::RubberBandFiner:
        return "RubberBand-R3";
    case Kind::RubberBandFinerShort:
        return "RubberBand-R3-short";
    case Kind::RubberBandFaster:
        return "RubberBand-R2";
    case Kind::SoundTouch:
        return "SoundTouch";
    }
    return "?";
}
