/*
 * A decoder name is allowed if any pattern in decoders matches it, and everything() allows every
 * decoder, tracker modules and tempo, leaving cdReader null.
 */
#include "audio/formatpermissions.h"

bool FormatPermissions::allowsDecoder(const char* name) const {
    if (!name)
        return false;
    const QString decoder = QString::fromLatin1(name);
    for (const QString& pattern : decoders) {
        // A trailing '*' matches by prefix, so "*" matches every name.
        if (pattern.endsWith(QLatin1Char('*'))) {
            if (decoder.startsWith(pattern.chopped(1)))
                return true;
        } else if (decoder == pattern) {
            return true;
        }
    }
    return false;
}

FormatPermissions FormatPermissions::everything() {
    FormatPermissions all;
    all.decoders = {QStringLiteral("*")};
    all.trackerModules = true;
    all.tempo = true;
    return all;
}
