#pragma once

#include <QList>
#include <QString>

// One sound device that takes output, as the Setup screen lists it and the engine opens it.
struct OutputDevice {
    QString name;
    // The rate the device runs at by itself; the output opens it at this rate.
    double defaultSampleRate = 0.0;

    bool operator==(const OutputDevice&) const = default;
};

// The output devices the sound system knows (PortAudio's list; on a desktop with PulseAudio or
// PipeWire their "pulse" and "pipewire" devices appear through ALSA), looked up by name: a name
// is what the settings keep, because device numbers change when a device is plugged in.
class OutputDevices {
public:
    // What the sound system reports of one device, in its own order.
    struct Probed {
        QString name;
        double defaultSampleRate = 0.0;
        int outputChannels = 0;
        bool systemDefault = false;
    };

    // The devices now present, the system default first; empty on a machine without sound.
    static QList<OutputDevice> list();
    // The devices that take output, the system default first and the rest in the sound system's
    // order, each name once (the first device of a name is the one opened by it).
    static QList<OutputDevice> fromProbed(const QList<Probed>& probed);
    // Where the device of that name is in the list; -1 when it is absent.
    static int indexOf(const QList<OutputDevice>& devices, const QString& name);
    // The rates to open a device at, in the order to try them. A device chosen by name opens at
    // its own rate: one that runs at one rate only (many USB interfaces and HDMI outputs take
    // 48 kHz alone) plays, and one that would convert is spared it; the engine's rate is the
    // fallback for a device that reports a rate it then refuses. The system default keeps the
    // engine's rate where it takes it, as it always has, and goes to its own rate where it
    // does not rather than fall silent. A rate the resampler cannot serve is left out.
    static QList<int> openingRates(bool systemDefault, double defaultSampleRate);
    // The PortAudio device to open: the system default for an empty name, else the first output
    // device of that name; negative when there is none. PortAudio must be initialised.
    static int portAudioIndex(const QString& name);
};
