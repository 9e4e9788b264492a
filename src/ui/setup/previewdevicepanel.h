#pragma once

#include <QGroupBox>
#include <QStringList>

class PreviewOutput;
class QComboBox;
class QLabel;

// The Setup screen's part for the headphones: which sound device previews play on ("None", or
// one of the devices), and what the headphones are doing. A choice acts at once.
class PreviewDevicePanel : public QGroupBox {
    Q_OBJECT
public:
    static const QString heading;
    static const QString noDevice;

    PreviewDevicePanel(PreviewOutput& preview, QWidget* parent = nullptr);

    // The devices to choose from, in the order the system lists them. A chosen device that is
    // not among them (unplugged) stays in the list, so the choice is not lost by looking.
    void setDeviceNames(const QStringList& names);

    QComboBox* deviceBox() const { return device_; }
    QLabel* statusLabel() const { return status_; }

Q_SIGNALS:
    // The Programmer picked a device; empty for "None".
    void deviceChosen(const QString& deviceName);

private:
    void fillBox();
    void refreshStatus();

    PreviewOutput& preview_;
    QStringList names_;
    QComboBox* device_ = nullptr;
    QLabel* status_ = nullptr;
    bool filling_ = false;
};
