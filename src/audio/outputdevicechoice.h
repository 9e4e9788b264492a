#pragma once

#include "audio/outputdevices.h"

#include <QList>
#include <QObject>
#include <QString>

class NoticeBoard;
class OutputDeviceHost;

// The Programmer's choice of the sound device the dances play through, kept by name. A device
// that is not there at start, or that will not open, gives way to the system default with a
// notice naming it; the choice itself is kept, so that the device is used again once it is
// plugged in. A change made while a dance is heard waits for the next dance to start: the
// music is never cut.
class OutputDeviceChoice : public QObject {
    Q_OBJECT
public:
    // One line of the device list in the Setup screen: its text, and the name chosen by it
    // (empty for the system default).
    struct Entry {
        QString text;
        QString name;
        bool operator==(const Entry&) const = default;
    };

    static const QString systemDefaultText;
    static QString absentNotice(const QString& name);
    static QString failedNotice(const QString& name);

    OutputDeviceChoice(OutputDeviceHost& host, NoticeBoard& notice, QObject* parent = nullptr);

    // At start, with the stored choice: opens that device, or tells that it is missing and
    // leaves the system default playing.
    void start(const QString& stored);
    // The Programmer chose a device (empty: the system default).
    void choose(const QString& name);
    // The current dance has been closed and the next is about to open: a change that waited
    // takes effect.
    void betweenDances();
    // Looks for devices again. A chosen device that was missing and is there now is taken up,
    // at once or at the next dance.
    void refreshDevices();

    // The choice, whether or not it could be followed; empty for the system default.
    const QString& chosen() const { return chosen_; }
    // The device the output was last opened on by name; empty for the system default.
    const QString& inUse() const { return inUse_; }
    bool changePending() const { return pending_; }
    const QList<OutputDevice>& devices() const { return devices_; }
    // "System default" first, then the devices present; a chosen device that is not present
    // is listed too, marked so, since it is what the settings keep.
    QList<Entry> entries() const;
    int chosenEntry() const;
    // Which device plays, and which takes over at the next dance.
    QString statusText() const;

Q_SIGNALS:
    // The choice changed: it is to be remembered.
    void chosenChanged(const QString& name);
    // Anything shown changed: the list, the device in use, the change waiting.
    void changed();

private:
    void apply(const QString& name);

    OutputDeviceHost& host_;
    NoticeBoard& notice_;
    QList<OutputDevice> devices_;
    QString chosen_;
    QString inUse_;
    bool pending_ = false;
};
