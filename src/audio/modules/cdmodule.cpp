// Audio CDs through libcdio: a drive, or a disc image (CUE/BIN, TOC, NRG) that opens like one.
// The sectors are read through cdio-paranoia, which reads overlapping runs, compares them and
// re-reads, so that a drive's jitter and a scratch's misreads do not reach the hall.
#include "dunmoaudiomodule.h"
#include "moduleexport.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
#include <cdio/track.h>

#include <cstdint>
#include <cstdio>

namespace {

// Re-reads of a sector before paranoia gives up on it and moves on.
constexpr int maxRetries = 10;

struct Disc {
    CdIo_t* cdio = nullptr;
    cdrom_drive_t* drive = nullptr;
    cdrom_paranoia_t* paranoia = nullptr;
    // The sector paranoia reads next; a read elsewhere seeks first.
    long next = -1;
};

void closeDisc(void* handle) {
    Disc* disc = static_cast<Disc*>(handle);
    if (!disc)
        return;
    if (disc->paranoia)
        cdio_paranoia_free(disc->paranoia);
    if (disc->drive)
        cdio_cddap_close_no_free_cdio(disc->drive);
    if (disc->cdio)
        cdio_destroy(disc->cdio);
    delete disc;
}

// Paranoia reports each correction and skip here; the music goes on either way.
void ignoreProgress(long, paranoia_cb_mode_t) {}

// The start-up check looks for this text, in UTF-16, to tell this generation of the module
// from older ones.
__attribute__((used)) const char16_t versionText[] = u"DunmoPlayer audio CD module 2.4";

void quietLog(cdio_log_level_t, const char*) {}

void* openDisc(const char* device) {
    cdio_log_set_handler(quietLog);
    Disc* disc = new Disc;
    disc->cdio =
        (device && *device) ? cdio_open(device, DRIVER_UNKNOWN) : cdio_open(nullptr, DRIVER_DEVICE);
    if (disc->cdio)
        disc->drive = cdio_cddap_identify_cdio(disc->cdio, CDDA_MESSAGE_FORGETIT, nullptr);
    if (!disc->drive || cdio_cddap_open(disc->drive) != 0) {
        closeDisc(disc);
        return nullptr;
    }
    disc->paranoia = cdio_paranoia_init(disc->drive);
    if (!disc->paranoia) {
        closeDisc(disc);
        return nullptr;
    }
    // Everything paranoia can do, except retrying a sector for ever.
    cdio_paranoia_modeset(disc->paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
    return disc;
}

CdIo_t* cdioOf(void* disc) {
    return static_cast<Disc*>(disc)->cdio;
}

int firstTrack(void* disc) {
    const track_t t = cdio_get_first_track_num(cdioOf(disc));
    return t == CDIO_INVALID_TRACK ? 0 : t;
}

int lastTrack(void* disc) {
    const track_t t = cdio_get_last_track_num(cdioOf(disc));
    return t == CDIO_INVALID_TRACK ? 0 : t;
}

int trackExtent(void* disc, int track, long* firstSector, long* sectors) {
    CdIo_t* cdio = cdioOf(disc);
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

int readSectors(void* handle, long firstSector, int count, void* buffer) {
    Disc* disc = static_cast<Disc*>(handle);
    if (firstSector != disc->next)
        cdio_paranoia_seek(disc->paranoia, static_cast<int32_t>(firstSector), SEEK_SET);
    auto* out = static_cast<unsigned char*>(buffer);
    for (int i = 0; i < count; ++i) {
        const int16_t* samples =
            cdio_paranoia_read_limited(disc->paranoia, ignoreProgress, maxRetries);
        if (!samples) {
            disc->next = -1;
            return -1;
        }
        // Paranoia hands out samples in the machine's byte order; the sectors are little-endian.
        for (int k = 0; k < CD_FRAMEWORDS; ++k) {
            const auto v = static_cast<uint16_t>(samples[k]);
            out[2 * k] = static_cast<unsigned char>(v & 0xFF);
            out[2 * k + 1] = static_cast<unsigned char>(v >> 8);
        }
        out += CDIO_CD_FRAMESIZE_RAW;
    }
    disc->next = firstSector + count;
    return 0;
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
