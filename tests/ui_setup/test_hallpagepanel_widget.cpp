/*
 * Tests the dancers' web page panel against a live HallPageService on a virtual clock. Edits in
 * the panel reach the service at once: the address typed or set, the port set, and the switch
 * clicked or set. Two things reach back: the status label and the QR code, which appears only
 * while the page is served. The second test changes the service directly and checks that the panel
 * picks up the new settings without any edit of its own.
 */
#include "hallpage/hallpageservice.h"
#include "ui/hallpage/hallpagepanel.h"
#include "virtualclock.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A port nothing listens on just now.
quint16 freePort() {
    // Listening on port 0 lets the system choose an unused port; the probe is destroyed on return,
    // so the number is free again for the service to bind.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

} // namespace

TEST(HallPagePanel, eachBoxActsAtOnceAndTheAddressComesWithItsQrCode) {
    VirtualClock clock;
    HallPageService service(clock, [] { return QList<QHostAddress>{}; });
    HallPagePanel panel(service);
    panel.show();

    EXPECT_EQ(panel.title(), QStringLiteral("Dancers' page on phones"));
    EXPECT_FALSE(panel.switchBox()->isChecked());
    EXPECT_EQ(panel.portBox()->value(), 8642);
    EXPECT_EQ(panel.addressBox()->placeholderText(), QStringLiteral("every interface"));
    EXPECT_EQ(panel.statusLabel()->text(), HallPageService::offText);
    EXPECT_FALSE(panel.qrCode()->isVisible());
    EXPECT_EQ(accessibleName(panel.switchBox()), QStringLiteral("Serve the display as a web page"));
    EXPECT_EQ(accessibleName(panel.portBox()), QStringLiteral("Port"));
    EXPECT_EQ(accessibleName(panel.addressBox()), QStringLiteral("Listen on"));

    // Typed, not clicked: the page follows the value.
    QTest::keyClicks(panel.addressBox(), QStringLiteral("127.0.0.1"));
    const quint16 port = freePort();
    panel.portBox()->setValue(port);
    EXPECT_FALSE(service.running()) << "nothing starts before the switch";
    // The point is six pixels in from the box's lower-left corner, where the check indicator is
    // drawn, so the click lands on the box itself.
    QTest::mouseClick(panel.switchBox(), Qt::LeftButton, {},
                      panel.switchBox()->rect().bottomLeft() + QPoint(6, -6));
    ASSERT_TRUE(service.running());
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    EXPECT_EQ(service.pageUrl(), url);
    EXPECT_EQ(panel.statusLabel()->text(), QStringLiteral("Dancers open on their phones: ") + url);
    EXPECT_EQ(accessibleName(panel.statusLabel()), panel.statusLabel()->text());
    EXPECT_TRUE(panel.qrCode()->isVisible());
    EXPECT_FALSE(panel.qrCode()->pixmap().isNull());
    EXPECT_EQ(accessibleName(panel.qrCode()), QStringLiteral("QR code of ") + url);

    // A text that names no address of this computer says so, and nothing is served.
    panel.addressBox()->setText(QStringLiteral("hall-wifi"));
    EXPECT_FALSE(service.running());
    EXPECT_EQ(panel.statusLabel()->text(),
              QStringLiteral("\"hall-wifi\" is not an address of this computer."));
    EXPECT_FALSE(panel.qrCode()->isVisible());
    // The switch is still checked, so a valid address alone is enough to start serving again.
    panel.addressBox()->setText(QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(service.running());

    // Unchecking in code acts like a click: the service stops and the QR code hides.
    panel.switchBox()->setChecked(false);
    EXPECT_FALSE(service.running());
    EXPECT_EQ(panel.statusLabel()->text(), HallPageService::offText);
    EXPECT_FALSE(panel.qrCode()->isVisible());
}

// Switched on elsewhere (the command line), the panel shows it as it is.
TEST(HallPagePanel, showsAPageSwitchedOnElsewhere) {
    VirtualClock clock;
    HallPageService service(clock, [] { return QList<QHostAddress>{}; });
    HallPagePanel panel(service);
    HallPageSettings s;
    s.on = true;
    s.port = freePort();
    s.listenAddress = QStringLiteral("127.0.0.1");
    // The panel is never edited here; its boxes must follow the service's new settings.
    service.apply(s);
    EXPECT_TRUE(panel.switchBox()->isChecked());
    EXPECT_EQ(panel.portBox()->value(), s.port);
    EXPECT_EQ(panel.addressBox()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(panel.statusLabel()->text(), service.statusText());
}
