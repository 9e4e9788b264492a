#pragma once

#include <QGroupBox>

class OutputDeviceChoice;
class QComboBox;
class QLabel;

// The Setup screen's "Sound Output" section: the device the dances play through, chosen by
// name, and which device is playing now. A choice acts at once (or when the dance being heard
// has ended); the list is looked for again each time the section is shown.
class SoundOutputPanel : public QGroupBox {
    Q_OBJECT
public:
    static const QString heading;
    static const QString deviceCaption;

    explicit SoundOutputPanel(OutputDeviceChoice& choice, QWidget* parent = nullptr);

    QComboBox* deviceBox() const { return devices_; }
    QLabel* statusLabel() const { return status_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chosen(int index);
    void refresh();

    OutputDeviceChoice& choice_;
    QComboBox* devices_ = nullptr;
    QLabel* status_ = nullptr;
    bool filling_ = false;
};
