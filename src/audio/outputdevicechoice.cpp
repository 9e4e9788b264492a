/*
 * Follows the chosen output device by name, through the host that opens devices and the notice
 * board that tells of failures. Three names are kept: the choice (chosen_), the device the output
 * last opened by name (inUse_), and whether the choice waits for a dance to end (pending_).
 * start() runs once with the stored setting. choose() and refreshDevices() either apply at once or
 * set pending_, and betweenDances() applies what waited. Every path ends in changed(), so the
 * Setup screen can redraw from entries() and statusText().
 */
#include "audio/outputdevicechoice.h"

#include "audio/outputdevicehost.h"
#include "core/noticeboard.h"

const QString OutputDeviceChoice::systemDefaultText = QStringLiteral("System default");

QString OutputDeviceChoice::absentNotice(const QString& name) {
    return QStringLiteral("The output device \"%1\" was not found: the dances play through the "
                          "system default device.  Plug it in and choose it again under "
                          "\"Sound Output\" in the Setup screen.")
        .arg(name);
}

QString OutputDeviceChoice::failedNotice(const QString& name) {
    return QStringLiteral("The output device \"%1\" could not be opened: the dances play "
                          "through the system default device.")
        .arg(name);
}

OutputDeviceChoice::OutputDeviceChoice(OutputDeviceHost& host, NoticeBoard& notice, QObject* parent)
    : QObject(parent), host_(host), notice_(notice) {}

void OutputDeviceChoice::start(const QString& stored) {
    chosen_ = stored;
    pending_ = false;
    // Without a choice the output stays as it opened; the devices are looked for when the
    // list is shown.
    if (stored.isEmpty() && inUse_.isEmpty())
        return;
    devices_ = host_.presentDevices();
    // A stored device that is absent is not opened; the choice stays, so refreshDevices() can take
    // it up once it appears.
    if (!stored.isEmpty() && OutputDevices::indexOf(devices_, stored) < 0) {
        // The output opened on the system default at start and stays there.
        inUse_.clear();
        notice_.smallMsgBoxOn(absentNotice(stored), true);
        Q_EMIT changed();
        return;
    }
    // When the stored device is already the one in use, nothing is reopened, but the screen still
    // learns of the list.
    if (stored != inUse_)
        apply(stored);
    else
        Q_EMIT changed();
}

void OutputDeviceChoice::choose(const QString& name) {
    // A repeated choice emits nothing, so the settings are not rewritten.
    if (name == chosen_)
        return;
    chosen_ = name;
    Q_EMIT chosenChanged(name);
    if (name == inUse_) {
        // Chosen back before the change took effect.
        pending_ = false;
        Q_EMIT changed();
    } else if (host_.danceSounding()) {
        pending_ = true;
        Q_EMIT changed();
    } else {
        apply(name);
    }
}

void OutputDeviceChoice::betweenDances() {
    if (pending_)
        apply(chosen_);
}

void OutputDeviceChoice::refreshDevices() {
    devices_ = host_.presentDevices();
    // A chosen device that was missing and has been plugged in is taken up, as if chosen now.
    if (!pending_ && chosen_ != inUse_ && OutputDevices::indexOf(devices_, chosen_) >= 0) {
        if (!host_.danceSounding()) {
            apply(chosen_);
            return;
        }
        pending_ = true;
    }
    Q_EMIT changed();
}

void OutputDeviceChoice::apply(const QString& name) {
    // Cleared first so a failed open does not leave a change waiting to be retried.
    pending_ = false;
    if (host_.openDevice(name)) {
        inUse_ = name;
    } else {
        // When even the system default fails, inUse_ stays empty and no notice is given.
        inUse_.clear();
        if (!name.isEmpty()) {
            // The music goes on through the system default rather than not at all.
            host_.openDevice(QString());
            notice_.smallMsgBoxOn(failedNotice(name), true);
        }
    }
    Q_EMIT changed();
}

QList<OutputDeviceChoice::Entry> OutputDeviceChoice::entries() const {
    QList<Entry> out{{systemDefaultText, QString()}};
    for (const OutputDevice& device : devices_)
        out.append({device.name, device.name});
    // Keeping the missing choice in the list lets chosenEntry() always find it: devices A, B and
    // choice C give System default, A, B, C (not found), index 3.
    if (!chosen_.isEmpty() && OutputDevices::indexOf(devices_, chosen_) < 0)
        out.append({QStringLiteral("%1 (not found)").arg(chosen_), chosen_});
    return out;
}

int OutputDeviceChoice::chosenEntry() const {
    const QList<Entry> all = entries();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).name == chosen_)
            return static_cast<int>(i);
    }
    return 0;
}

QString OutputDeviceChoice::statusText() const {
    const QString description = host_.deviceDescription();
    QString text = QStringLiteral("Playing through: %1")
                       .arg(description.isEmpty() ? QStringLiteral("no device") : description);
    // The pending line names the choice, not the device in use.
    if (pending_)
        text += QStringLiteral("\n%1 takes over when the next dance starts.")
                    .arg(chosen_.isEmpty() ? QStringLiteral("The system default")
                                           : QStringLiteral("\"%1\"").arg(chosen_));
    return text;
}
