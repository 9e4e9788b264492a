/*
 * Exports module entry points unmangled and visible, so loaders find them by name.
 */
#pragma once

#define DUNMOAUDIO_EXPORT extern "C" __attribute__((visibility("default")))
