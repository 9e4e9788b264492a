// AAC in all its containers (M4A, MP4, ADTS).
#include "dunmoaudiomodule.h"
#include "moduleexport.h"

namespace {
const char* const decoders[] = {"aac", "aac_fixed", "aac_latm", "libfdk_aac", nullptr};

const DunmoAudioModule module = {
    DUNMOAUDIO_MODULE_ABI, "DunmoPlayer AAC", DUNMOAUDIO_VERSION, decoders, 0, nullptr,
};
} // namespace

DUNMOAUDIO_EXPORT const DunmoAudioModule* dunmoaudio_module() {
    return &module;
}
