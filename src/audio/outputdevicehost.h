#pragma once

#include "audio/outputdevices.h"

#include <QList>
#include <QString>

// What the choice of output device asks of the player and the sound system.
class OutputDeviceHost {
public:
    virtual ~OutputDeviceHost() = default;
    // The output devices present now, the system default first.
    virtual QList<OutputDevice> presentDevices() = 0;
    // A dance is being heard: changing the device now would cut it.
    virtual bool danceSounding() const = 0;
    // Closes the output and opens it on the named device (empty: the system default). False
    // when that device did not open.
    virtual bool openDevice(const QString& name) = 0;
    // The output in use, for the Programmer: device, sound system and rate.
    virtual QString deviceDescription() const = 0;
};
