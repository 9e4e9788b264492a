// The tempo channel with its equaliser and reverb. Without it nothing can be played, since every
// dance plays through the tempo change.
#include "dunmoaudiomodule.h"
#include "moduleexport.h"

namespace {
const DunmoAudioModule module = {
    DUNMOAUDIO_MODULE_ABI, "DunmoPlayer tempo and effects",
    DUNMOAUDIO_VERSION,    nullptr,
    DUNMOAUDIO_CAN_TEMPO,  nullptr,
};
} // namespace

DUNMOAUDIO_EXPORT const DunmoAudioModule* dunmoaudio_module() {
    return &module;
}
