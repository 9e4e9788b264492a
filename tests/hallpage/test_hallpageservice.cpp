/*
 * Tests HallPageService, which owns a HallPageServer and starts, replaces or stops it from the
 * HallPageSettings passed to apply. Each service is given a VirtualClock and hallNetwork as its
 * list of local addresses, so the URL it shows is known in advance. The tests follow running,
 * statusText, pageUrl and the stateChanged signal through off, on, an unchanged apply, a port
 * already in use and an address that is not this computer's.
 */
#include "hallpage/hallpageservice.h"
#include "hallpage/qrcodematrix.h"
#include "hallpageclient.h"

#include <QSignalSpy>
#include <QTcpServer>

namespace {

// A loopback address and one LAN address, as a computer in the hall might report.
QList<QHostAddress> hallNetwork() {
    return {QHostAddress(QHostAddress::LocalHost), QHostAddress(QStringLiteral("192.168.1.20"))};
}

// The default port 0 lets the system choose; a fixed port is passed when the test needs one that
// is already taken.
HallPageSettings onLoopback(quint16 port = 0) {
    HallPageSettings s;
    s.on = true;
    s.port = port;
    s.listenAddress = QStringLiteral("127.0.0.1");
    return s;
}

} // namespace

TEST(HallPageService, isOffUntilAskedAndSaysWhereToLookOnceOn) {
    VirtualClock clock;
    HallPageService service(clock, hallNetwork);
    EXPECT_FALSE(service.running());
    EXPECT_EQ(service.server(), nullptr);
    EXPECT_EQ(service.statusText(), HallPageService::offText);
    EXPECT_EQ(service.settings().port, 8642);

    service.setDocument(R"({"current":"Mayim"})");
    // The spy starts after setDocument, so only the changes made by apply are counted.
    QSignalSpy changed(&service, &HallPageService::stateChanged);
    service.apply(onLoopback());
    ASSERT_TRUE(service.running());
    const quint16 port = service.server()->port();
    EXPECT_EQ(service.pageUrl(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    EXPECT_EQ(service.statusText(),
              QStringLiteral("Dancers open on their phones: http://127.0.0.1:%1/").arg(port));
    // The document set while off is what the new server serves.
    EXPECT_EQ(service.server()->document(), QByteArray(R"({"current":"Mayim"})"));
    EXPECT_EQ(changed.count(), 1);

    // The same settings again leave the running server alone.
    HallPageServer* first = service.server();
    service.apply(onLoopback());
    EXPECT_EQ(service.server(), first);
    EXPECT_EQ(changed.count(), 1);

    // Default settings are off, which stops the server and emits stateChanged once more.
    service.apply(HallPageSettings{});
    EXPECT_FALSE(service.running());
    EXPECT_TRUE(service.pageUrl().isEmpty());
    EXPECT_EQ(service.statusText(), HallPageService::offText);
    EXPECT_EQ(changed.count(), 2);
}

TEST(HallPageService, listeningOnEveryInterfaceShowsTheHallNetworksAddress) {
    VirtualClock clock;
    HallPageService service(clock, hallNetwork);
    HallPageSettings s = onLoopback();
    // An empty listen address means every interface, so the URL shows the LAN address from
    // hallNetwork rather than loopback.
    s.listenAddress.clear();
    service.apply(s);
    ASSERT_TRUE(service.running());
    EXPECT_EQ(service.pageUrl(),
              QStringLiteral("http://192.168.1.20:%1/").arg(service.server()->port()));
}

TEST(HallPageService, aNewPortClosesTheOldConnectionsAndAFailureIsExplained) {
    VirtualClock clock;
    HallPageService service(clock, hallNetwork);
    service.apply(onLoopback());
    ASSERT_TRUE(service.running());
    QTcpSocket phone;
    bool dropped = false;
    QObject::connect(&phone, &QTcpSocket::disconnected, [&] { dropped = true; });
    phone.connectToHost(QHostAddress::LocalHost, service.server()->port());
    ASSERT_TRUE(settle([&] { return service.server()->clientCount() == 1; }));

    // A port some other program holds.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    // other holds the requested port, so the new start fails; the server on the previous port is
    // still shut down and its connection dropped.
    service.apply(onLoopback(other.serverPort()));
    EXPECT_TRUE(settle([&] { return dropped; }));
    EXPECT_FALSE(service.running());
    EXPECT_TRUE(service.pageUrl().isEmpty());
    EXPECT_TRUE(service.statusText().startsWith(
        QStringLiteral("The dancers' page could not start on port %1: ").arg(other.serverPort())))
        << service.statusText().toStdString();

    // Asking again once the port is free starts it.
    const quint16 port = other.serverPort();
    other.close();
    service.apply(onLoopback(port));
    EXPECT_TRUE(service.running());

    HallPageSettings wrong = onLoopback();
    wrong.listenAddress = QStringLiteral("wlan0");
    // "wlan0" is an interface name, not an address, so apply refuses it and the service stays off.
    service.apply(wrong);
    EXPECT_FALSE(service.running());
    EXPECT_EQ(service.statusText(),
              QStringLiteral("\"wlan0\" is not an address of this computer."));
}

TEST(QrCodeMatrix, encodesAnAddressWithItsFinderPatternsAndRefusesWhatDoesNotFit) {
    const QrCodeMatrix code = QrCodeMatrix::encode(QStringLiteral("http://192.168.1.20:8642/"));
    ASSERT_GE(code.size, 21);
    EXPECT_EQ((code.size - 17) % 4, 0); // every QR version is 17 + 4 v modules wide
    // The three corner squares: a dark ring of seven, a light ring, a dark centre of three.
    for (const auto& [left, top] :
         {std::pair{0, 0}, std::pair{code.size - 7, 0}, std::pair{0, code.size - 7}}) {
        EXPECT_TRUE(code.isDark(left, top));
        EXPECT_TRUE(code.isDark(left + 6, top + 6));
        EXPECT_FALSE(code.isDark(left + 1, top + 1));
        EXPECT_TRUE(code.isDark(left + 3, top + 3));
    }
    EXPECT_FALSE(code.isDark(7, 7)); // the separator beside the top-left square

    // Empty text and 5000 characters both give a size of 0, which is how encode refuses.
    EXPECT_EQ(QrCodeMatrix::encode(QString()).size, 0);
    EXPECT_EQ(QrCodeMatrix::encode(QString(5000, u'x')).size, 0);
}
