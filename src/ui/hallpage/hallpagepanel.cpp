/*
 * Edits the HallPageService settings through a check box, a port spin box and an address line, and
 * shows the service's status and page address, the address also as a QR code. Edits go one way,
 * through applyBoxes into service.apply. The service's stateChanged comes back through refresh,
 * which rewrites the boxes under the filling_ guard so that rewriting them is not taken as a new
 * edit.
 */
#include "ui/hallpage/hallpagepanel.h"

#include "hallpage/hallpageservice.h"
#include "hallpage/qrcodematrix.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>

const QString HallPagePanel::heading = QStringLiteral("Dancers' page on phones");

namespace {

// Black modules on white with the quiet zone of four modules that scanners need.
QPixmap qrPixmap(const QrCodeMatrix& m, int modulePixels) {
    constexpr int kQuiet = 4;
    // The side in pixels is the module count plus four quiet modules on each side, times the
    // module size: a 21-module code at 3 pixels gives (21 + 8) * 3 = 87.
    const int side = (m.size + 2 * kQuiet) * modulePixels;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < m.size; ++y) {
        for (int x = 0; x < m.size; ++x) {
            // Light modules stay as the white fill. Each dark module is painted as a modulePixels
            // square, shifted by the quiet zone.
            if (!m.isDark(x, y))
                continue;
            for (int dy = 0; dy < modulePixels; ++dy) {
                for (int dx = 0; dx < modulePixels; ++dx)
                    image.setPixel((x + kQuiet) * modulePixels + dx,
                                   (y + kQuiet) * modulePixels + dy, qRgb(0, 0, 0));
            }
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

HallPagePanel::HallPagePanel(HallPageService& service, QWidget* parent)
    : QGroupBox(heading, parent), service_(service) {
    setAccessibleName(heading);
    on_ = new QCheckBox(QStringLiteral("Serve the display as a web page"), this);
    on_->setAccessibleName(on_->text());
    port_ = new QSpinBox(this);
    port_->setRange(1, 65535);
    // The page moves when the number is complete, not at each digit typed.
    port_->setKeyboardTracking(false);
    auto* portLabel = new QLabel(QStringLiteral("Port:"), this);
    portLabel->setBuddy(port_);
    port_->setAccessibleName(QStringLiteral("Port"));
    address_ = new QLineEdit(this);
    address_->setPlaceholderText(QStringLiteral("every interface"));
    auto* addressLabel = new QLabel(QStringLiteral("Listen on:"), this);
    addressLabel->setBuddy(address_);
    address_->setAccessibleName(QStringLiteral("Listen on"));
    status_ = new QLabel(this);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setAccessibleDescription(QStringLiteral("Address of the dancers' page"));
    qr_ = new QLabel(this);
    qr_->setAccessibleDescription(QStringLiteral("QR code of the dancers' page address"));

    auto* grid = new QGridLayout;
    grid->addWidget(on_, 0, 0, 1, 4);
    grid->addWidget(portLabel, 1, 0);
    grid->addWidget(port_, 1, 1);
    grid->addWidget(addressLabel, 1, 2);
    grid->addWidget(address_, 1, 3);
    grid->addWidget(status_, 2, 0, 1, 4);
    auto* row = new QHBoxLayout(this);
    row->addLayout(grid, 1);
    row->addWidget(qr_);

    connect(on_, &QCheckBox::toggled, this, &HallPagePanel::applyBoxes);
    connect(port_, &QSpinBox::valueChanged, this, &HallPagePanel::applyBoxes);
    connect(address_, &QLineEdit::textChanged, this, &HallPagePanel::applyBoxes);
    connect(&service_, &HallPageService::stateChanged, this, &HallPagePanel::refresh);
    refresh();
}

void HallPagePanel::applyBoxes() {
    // This flag is set while refresh writes the service's values into the boxes. Without the
    // check, each of those setters would call apply again with boxes that are only half updated.
    if (filling_)
        return;
    // Starts from the current settings, so fields that have no box in this panel keep their
    // values.
    HallPageSettings s = service_.settings();
    s.on = on_->isChecked();
    // The spin box range of 1 to 65535 means the cast to quint16 loses nothing.
    s.port = quint16(port_->value());
    s.listenAddress = address_->text();
    service_.apply(s);
}

void HallPagePanel::refresh() {
    filling_ = true;
    const HallPageSettings& s = service_.settings();
    on_->setChecked(s.on);
    port_->setValue(s.port);
    // The text is set only when it differs, because setText on a line edit moves its cursor, which
    // would disturb someone typing in it.
    if (address_->text() != s.listenAddress)
        address_->setText(s.listenAddress);
    filling_ = false;

    status_->setText(service_.statusText());
    status_->setAccessibleName(service_.statusText());
    const QString url = service_.pageUrl();
    // A code of size 0 hides the label and clears its pixmap. Any other code is drawn at 3 pixels
    // per module, and the label is named after the URL.
    const QrCodeMatrix code = QrCodeMatrix::encode(url);
    qr_->setVisible(code.size > 0);
    if (code.size > 0) {
        qr_->setPixmap(qrPixmap(code, 3));
        qr_->setAccessibleName(QStringLiteral("QR code of %1").arg(url));
    } else {
        qr_->clear();
    }
}
