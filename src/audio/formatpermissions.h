#pragma once

#include <QStringList>

struct DunmoCdReader;

// What the loaded audio modules make playable: which decoders, tracker modules, audio CDs and
// the tempo channel. A format whose module is missing does not open, as the start-up
// messages and the sequencer's notices expect.
struct FormatPermissions {
    // FFmpeg decoder names; "pcm_*" stands for every name that starts with "pcm_".
    QStringList decoders;
    bool trackerModules = false;
    bool tempo = false;
    const DunmoCdReader* cdReader = nullptr;

    bool allowsDecoder(const char* name) const;
    // Everything except CD access: for tests and benchmarks that run without the modules.
    static FormatPermissions everything();
};
