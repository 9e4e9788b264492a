// Windows Media Audio.
#include "dunmoaudiomodule.h"
#include "moduleexport.h"

namespace {
// FFmpeg decoder names made playable; the null entry ends the list.
const char* const decoders[] = {"wmav1", "wmav2", "wmapro", "wmalossless", "wmavoice", nullptr};

// No capabilities and no CD reader.
const DunmoAudioModule module = {
    DUNMOAUDIO_MODULE_ABI, "DunmoPlayer WMA", DUNMOAUDIO_VERSION, decoders, 0, nullptr,
};
} // namespace

DUNMOAUDIO_EXPORT const DunmoAudioModule* dunmoaudio_module() {
    return &module;
}
