// Audio CDs through libcdio: a drive, or a disc image (CUE/BIN, TOC, NRG) that opens like one.
#include "dunmoaudiomodule.h"
#include "moduleexport.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/read.h>
#include <cdio/track.h>

namespace {

// The start-up check looks for this text, in UTF-16, to tell this generation of the module
// from older ones.
__attribute__((used)) const char16_t versionText[] = u"DunmoPlayer audio CD module 2.4";

void quietLog(cdio_log_level_t, const char*) {}

void* openDisc(const char* device) {
    cdio_log_set_handler(quietLog);
    CdIo_t* cdio =
        (device && *device) ? cdio_open(device, DRIVER_UNKNOWN) : cdio_open(nullptr, DRIVER_DEVICE);
    return cdio;
}

void closeDisc(void* disc) {
    if (disc)
        cdio_destroy(static_cast<CdIo_t*>(disc));
}

int firstTrack(void* disc) {
    const track_t t = cdio_get_first_track_num(static_cast<CdIo_t*>(disc));
    return t == CDIO_INVALID_TRACK ? 0 : t;
}

int lastTrack(void* disc) {
    const track_t t = cdio_get_last_track_num(static_cast<CdIo_t*>(disc));
    return t == CDIO_INVALID_TRACK ? 0 : t;
}

int trackExtent(void* disc, int track, long* firstSector, long* sectors) {
    CdIo_t* cdio = static_cast<CdIo_t*>(disc);
    if (track < 1 || track > 99)
        return -1;
    const auto t = static_cast<track_t>(track);
    if (cdio_get_track_format(cdio, t) != TRACK_FORMAT_AUDIO)
        return -1;
    const lsn_t first = cdio_get_track_lsn(cdio, t);
    const unsigned count = cdio_get_track_sec_count(cdio, t);
    if (first == CDIO_INVALID_LSN || count == 0)
        return -1;
    *firstSector = first;
    *sectors = static_cast<long>(count);
    return 0;
}

int readSectors(void* disc, long firstSector, int count, void* buffer) {
    const driver_return_code_t rc =
        cdio_read_audio_sectors(static_cast<CdIo_t*>(disc), buffer, static_cast<lsn_t>(firstSector),
                                static_cast<uint32_t>(count));
    return rc == DRIVER_OP_SUCCESS ? 0 : -1;
}

const DunmoCdReader reader = {openDisc, closeDisc, firstTrack, lastTrack, trackExtent, readSectors};

const DunmoAudioModule module = {
    DUNMOAUDIO_MODULE_ABI, "DunmoPlayer audio CD", DUNMOAUDIO_VERSION, nullptr, 0, &reader,
};

} // namespace

DUNMOAUDIO_EXPORT const DunmoAudioModule* dunmoaudio_module() {
    return &module;
}

DUNMOAUDIO_EXPORT const char16_t* dunmoaudio_cd_version_text() {
    return versionText;
}
