#pragma once

#include <QGroupBox>

class HallPageService;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The Setup screen's part for the dancers' page: switched on and off, its port and address,
// and the address to open with a QR code a phone can scan. Every change acts at once.
class HallPagePanel : public QGroupBox {
    Q_OBJECT
public:
    static const QString heading;

    explicit HallPagePanel(HallPageService& service, QWidget* parent = nullptr);

    QCheckBox* switchBox() const { return on_; }
    QSpinBox* portBox() const { return port_; }
    QLineEdit* addressBox() const { return address_; }
    QLabel* statusLabel() const { return status_; }
    QLabel* qrCode() const { return qr_; }

private:
    void applyBoxes();
    void refresh();

    HallPageService& service_;
    QCheckBox* on_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* qr_ = nullptr;
    bool filling_ = false;
};
