// The core module: the library version and the decoders of the common formats.
#include "dunmoaudiomodule.h"
#include "moduleexport.h"

namespace {
const char* const decoders[] = {
    "mp3*",    "mp2*", "mp1*", "pcm_*", "adpcm_*", "flac", "vorbis", "libvorbis", "opus", "libopus",
    "wavpack", "ape",  "tta",  "alac",  "gsm*",    "ac3*", "eac3*",  "mpc7",      "mpc8", nullptr,
};

const DunmoAudioModule module = {
    DUNMOAUDIO_MODULE_ABI,  "DunmoPlayer audio core",
    DUNMOAUDIO_VERSION,     decoders,
    DUNMOAUDIO_CAN_TRACKER, nullptr,
};
} // namespace

DUNMOAUDIO_EXPORT unsigned dunmoaudio_version() {
    return DUNMOAUDIO_VERSION;
}

DUNMOAUDIO_EXPORT const DunmoAudioModule* dunmoaudio_module() {
    return &module;
}
