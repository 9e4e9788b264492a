/*
 * Asks PortAudio for its output devices and turns the raw list into named entries, the system
 * default first. It also picks the rates to open a device at and maps a stored name back to a
 * PortAudio index. Names are the key throughout, so duplicates keep only their first device.
 */
#include "audio/outputdevices.h"

#include "audio/audioformat.h"
#include "audio/outputresampler.h"
#include "audio/quietstandarderror.h"

#include <portaudio.h>

#include <cmath>

QList<OutputDevice> OutputDevices::fromProbed(const QList<Probed>& probed) {
    QList<OutputDevice> devices;
    for (const Probed& p : probed) {
        // Devices without output channels, nameless ones and later devices of a name already
        // listed are dropped.
        if (p.outputChannels <= 0 || p.name.isEmpty() || indexOf(devices, p.name) >= 0)
            continue;
        const OutputDevice device{p.name, p.defaultSampleRate};
        // Probed B, A (default), C give A, B, C.
        if (p.systemDefault)
            devices.prepend(device);
        else
            devices.append(device);
    }
    return devices;
}

int OutputDevices::indexOf(const QList<OutputDevice>& devices, const QString& name) {
    for (qsizetype i = 0; i < devices.size(); ++i) {
        if (devices.at(i).name == name)
            return static_cast<int>(i);
    }
    return -1;
}

QList<OutputDevice> OutputDevices::list() {
    QuietStandardError quiet;
    // PortAudio counts its initialisations: an output already open keeps its stream.
    if (Pa_Initialize() != paNoError)
        return {};
    QList<Probed> probed;
    const PaDeviceIndex systemDefault = Pa_GetDefaultOutputDevice();
    const PaDeviceIndex count = Pa_GetDeviceCount();
    for (PaDeviceIndex i = 0; i < count; ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (!info)
            continue;
        probed.append(Probed{QString::fromUtf8(info->name), info->defaultSampleRate,
                             info->maxOutputChannels, i == systemDefault});
    }
    // Balances the Pa_Initialize above, so only this listing's count is released.
    Pa_Terminate();
    return fromProbed(probed);
}

QList<int> OutputDevices::openingRates(bool systemDefault, double defaultSampleRate) {
    // A non-finite or out-of-range rate falls back to the engine's rate. A rate of 47999.6 rounds
    // to 48000; unless that is the engine's rate, a named device tries 48000 then the engine's
    // rate, and the system default tries the reverse.
    const double rounded = std::isfinite(defaultSampleRate) ? std::round(defaultSampleRate) : 0.0;
    const bool usable =
        rounded >= OutputResampler::minimumRate && rounded <= OutputResampler::maximumRate;
    const int own = usable ? static_cast<int>(rounded) : AudioFormat::sampleRate;
    if (own == AudioFormat::sampleRate)
        return {AudioFormat::sampleRate};
    if (systemDefault)
        return {AudioFormat::sampleRate, own};
    return {own, AudioFormat::sampleRate};
}

int OutputDevices::portAudioIndex(const QString& name) {
    if (name.isEmpty())
        return Pa_GetDefaultOutputDevice();
    const QByteArray wanted = name.toUtf8();
    const PaDeviceIndex count = Pa_GetDeviceCount();
    for (PaDeviceIndex i = 0; i < count; ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        // Compared as UTF-8 bytes, the same encoding list() read the names in, among output
        // devices only.
        if (info && info->maxOutputChannels > 0 && wanted == info->name)
            return i;
    }
    return paNoDevice;
}
