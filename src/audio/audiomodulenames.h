#pragma once

#include <QString>

// The program's runtime audio modules, shared objects in the program folder beside the
// executable. Each stands for one file of the audio library that earlier versions of the
// program shipped; the start-up messages still speak of those files by their old names.
namespace AudioModuleNames {
// Versions, decoders of the common formats, tracker modules.
inline QString core() {
    return QStringLiteral("dunmoaudio.so");
}
// AAC and M4A.
inline QString aac() {
    return QStringLiteral("dunmoaudio_aac.so");
}
// Audio CDs and CD images; carries the version text "2.4" that the start-up check looks for.
inline QString cd() {
    return QStringLiteral("dunmoaudio_cd.so");
}
// Windows Media Audio.
inline QString wma() {
    return QStringLiteral("dunmoaudio_wma.so");
}
// The tempo channel and the effects.
inline QString fx() {
    return QStringLiteral("dunmoaudio_fx.so");
}
// Every module in the program folder that matches this loads as a plug-in at start-up.
inline QString pluginPattern() {
    return QStringLiteral("dunmoaudio*.so");
}
} // namespace AudioModuleNames
