/* The interface between the program and its runtime audio modules, the shared objects that lie
 * beside the executable. Plain C, so that a module built by another compiler still loads.
 * Every module exports dunmoaudio_module(); the core module also exports dunmoaudio_version(). */
#ifndef DUNMOAUDIOMODULE_H
#define DUNMOAUDIOMODULE_H

#ifdef __cplusplus
extern "C" {
#endif

#define DUNMOAUDIO_MODULE_ABI 1

/* Generation 2.4 in the high 16 bits, as the start-up check expects; the low bits count
 * releases of the same generation. */
#define DUNMOAUDIO_VERSION 0x02040001u

enum DunmoAudioCapability {
    DUNMOAUDIO_CAN_TRACKER = 1, /* tracker modules */
    DUNMOAUDIO_CAN_TEMPO = 2,   /* the tempo channel, equaliser and reverb */
};

/* Audio CD access: a drive such as /dev/cdrom, or the CUE sheet of a disc image. */
typedef struct DunmoCdReader {
    /* NULL or "" opens the system's default drive. Returns NULL when there is no disc. */
    void* (*open)(const char* device);
    void (*close)(void* disc);
    /* Number of the first and last track, or 0 when unknown. */
    int (*first_track)(void* disc);
    int (*last_track)(void* disc);
    /* Audio tracks only: the first sector and the number of sectors; 0 on success. */
    int (*track_extent)(void* disc, int track, long* first_sector, long* sectors);
    /* Reads raw audio sectors of 2352 bytes (588 frames of 16-bit little-endian stereo);
     * 0 on success. */
    int (*read_sectors)(void* disc, long first_sector, int count, void* buffer);
} DunmoCdReader;

typedef struct DunmoAudioModule {
    int abi;          /* DUNMOAUDIO_MODULE_ABI */
    const char* name; /* for the About box */
    unsigned version; /* DUNMOAUDIO_VERSION of the module's build */
    /* Decoder names (FFmpeg's) that the module makes playable, NULL-terminated. A name ending
     * in '*' stands for every decoder that starts with it. */
    const char* const* decoders;
    unsigned capabilities;   /* DunmoAudioCapability bits */
    const DunmoCdReader* cd; /* NULL unless the module reads audio CDs */
} DunmoAudioModule;

typedef const DunmoAudioModule* (*DunmoAudioModuleEntry)(void);
typedef unsigned (*DunmoAudioVersionEntry)(void);

#ifdef __cplusplus
}
#endif

#endif
