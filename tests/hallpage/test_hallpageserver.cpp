/*
 * Drives the fixture's HallPageServer from outside, as phones and damaged clients would. HTTP goes
 * through the fixture's request and web sockets through openPhone; raw QTcpSockets are used where
 * exact bytes or half-open connections matter. Between calls the tests settle the event loop and
 * move the virtual clock, which is what lets web socket pushes held for kPushInterval go out.
 * Together they pin the routing table, push throttling, the connection cap, request size limits,
 * shutdown and survival under damaged input.
 */
#include "hallpage/hallpageresources.h"
#include "hallpageclient.h"

#include <QRandomGenerator>

using namespace std::chrono_literals;

TEST_F(HallPageServerTest, answersItsThreeAddressesAndRefusesEverythingElse) {
    // Only /, /state.json and /ws exist. A query string leaves the path as /, while any other
    // path, a trailing slash or a parent reference, escaped or not, gets 404. /ws without an
    // upgrade gets 426. Every verb but GET gets 405 with Allow: GET, and the HEAD row leaves the
    // content type unchecked.
    const struct {
        const char* verb;
        const char* path;
        int status;
        const char* type;
    } cases[] = {
        {"GET", "/", 200, "text/html; charset=utf-8"},
        {"GET", "/?from=qr", 200, "text/html; charset=utf-8"},
        {"GET", "/state.json", 200, "application/json"},
        {"GET", "/ws", 426, "text/plain; charset=utf-8"},
        {"GET", "/index.html", 404, "text/plain; charset=utf-8"},
        {"GET", "/state.json/", 404, "text/plain; charset=utf-8"},
        {"GET", "/../../etc/passwd", 404, "text/plain; charset=utf-8"},
        {"GET", "/%2e%2e/dunmo_player.ini", 404, "text/plain; charset=utf-8"},
        {"GET", "/hallpage/index.html", 404, "text/plain; charset=utf-8"},
        {"POST", "/state.json", 405, "text/plain; charset=utf-8"},
        {"PUT", "/", 405, "text/plain; charset=utf-8"},
        {"DELETE", "/state.json", 405, "text/plain; charset=utf-8"},
        {"HEAD", "/", 405, nullptr},
        {"OPTIONS", "/nothing", 405, "text/plain; charset=utf-8"},
    };
    for (const auto& c : cases) {
        // The cases run one after another on the same server, so each one also shows that the one
        // before left it answering.
        const Reply r = request(c.verb, QLatin1String(c.path));
        SCOPED_TRACE(std::string(c.verb) + " " + c.path);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.status, c.status);
        if (c.type) {
            EXPECT_EQ(r.contentType, QByteArray(c.type));
        }
        if (c.status == 405) {
            EXPECT_EQ(r.allow, QByteArray("GET"));
        }
    }
}

TEST_F(HallPageServerTest, servesThePageFromTheProgramAndTheStateAsItStands) {
    const Reply page = request("GET", QStringLiteral("/"));
    // The page is the program's own built-in resource, served byte for byte.
    EXPECT_EQ(page.body, HallPageResources::page());
    EXPECT_TRUE(page.body.contains("/state.json"));
    EXPECT_TRUE(page.body.contains("/ws"));
    // Nothing on the page comes from anywhere else.
    EXPECT_FALSE(page.body.contains("http://"));
    EXPECT_FALSE(page.body.contains("https://"));
    EXPECT_FALSE(page.body.contains("src="));

    EXPECT_EQ(request("GET", QStringLiteral("/state.json")).body,
              QByteArray(R"({"current":"Hora Medura"})"));
    // setDocument takes effect on the next request; nothing from the first answer is kept.
    server->setDocument(R"({"current":"Mayim"})");
    EXPECT_EQ(request("GET", QStringLiteral("/state.json")).body,
              QByteArray(R"({"current":"Mayim"})"));
}

TEST_F(HallPageServerTest, aPhoneHearsTheStateOnConnectingAndEveryChangeAfter) {
    auto phone = openPhone();
    // A new connection hears the current document at once, before any change is made.
    ASSERT_TRUE(settle([&] { return phone->heard.size() == 1; }));
    EXPECT_EQ(phone->heard[0], QStringLiteral(R"({"current":"Hora Medura"})"));
    EXPECT_EQ(server->webSocketCount(), 1);

    // given a change just pushed, two more within the interval go out once, as the latest
    clock.advance(HallPageServer::kPushInterval);
    // A is pushed at once because a full interval has passed since the first push; B and C come
    // within the next interval, and only the latest, C, is kept for when the clock moves again.
    server->setDocument(R"({"current":"A"})");
    server->setDocument(R"({"current":"B"})");
    server->setDocument(R"({"current":"C"})");
    ASSERT_TRUE(settle([&] { return phone->heard.size() == 2; }));
    EXPECT_EQ(phone->heard[1], QStringLiteral(R"({"current":"A"})"));
    clock.advance(HallPageServer::kPushInterval);
    ASSERT_TRUE(settle([&] { return phone->heard.size() == 3; }));
    EXPECT_EQ(phone->heard[2], QStringLiteral(R"({"current":"C"})"));

    // the same document again is no change
    clock.advance(HallPageServer::kPushInterval);
    // A repeat of the current document is not counted as a change, so D is still the first change
    // after a full interval and is pushed at once.
    server->setDocument(R"({"current":"C"})");
    server->setDocument(R"({"current":"D"})");
    ASSERT_TRUE(settle([&] { return phone->heard.size() == 4; }));
    EXPECT_EQ(phone->heard[3], QStringLiteral(R"({"current":"D"})"));
}

TEST_F(HallPageServerTest, aWebSocketAnywhereElseIsClosed) {
    // A handshake on any path but /ws is closed without a message and is not counted among the web
    // sockets.
    for (const char* path : {"/", "/state.json", "/other"}) {
        auto phone = openPhone(QLatin1String(path));
        ASSERT_TRUE(settle([&] { return phone->closed; })) << path;
        EXPECT_TRUE(phone->heard.isEmpty()) << path;
    }
    EXPECT_EQ(server->webSocketCount(), 0);

    // Half an upgrade is a plain request, and is answered as one.
    QTcpSocket half;
    half.connectToHost(QHostAddress::LocalHost, server->port());
    // The request carries Upgrade but none of the Connection, key and version headers of a full
    // handshake.
    half.write("GET /ws HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n\r\n");
    ASSERT_TRUE(settle([&] { return half.bytesAvailable() > 0; }));
    EXPECT_TRUE(half.readAll().startsWith("HTTP/1.1 426"));
}

TEST_F(HallPageServerTest, switchingOffClosesEveryConnection) {
    auto phone = openPhone();
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, server->port());
    // Two clients: the phone's web socket and the raw socket, which has sent nothing.
    ASSERT_TRUE(settle([&] { return phone->heard.size() == 1 && server->clientCount() == 2; }));
    const quint16 port = server->port();

    // Destroying the server is the switch-off, and it must close both the upgraded and the idle
    // connection.
    server.reset();
    EXPECT_TRUE(
        settle([&] { return phone->closed && idle.state() == QAbstractSocket::UnconnectedState; }));
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    // A failed connect within 2 s shows the port no longer listens.
    EXPECT_FALSE(late.waitForConnected(2000));
}

TEST_F(HallPageServerTest, aPortInUseIsReportedNotTaken) {
    // Shares the fixture's clock but asks for the port the fixture's server already holds.
    HallPageServer second(clock);
    EXPECT_FALSE(second.start(QHostAddress::LocalHost, server->port()));
    EXPECT_FALSE(second.errorText().isEmpty());
    EXPECT_FALSE(second.isListening());
    // The first server goes on serving after the second one fails.
    EXPECT_EQ(request("GET", QStringLiteral("/state.json")).status, 200);
}

TEST_F(HallPageServerTest, connectionsBeyondTheCapAreRefused) {
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < HallPageServer::kMaxClients; ++i) {
        held.push_back(std::make_unique<QTcpSocket>());
        held.back()->connectToHost(QHostAddress::LocalHost, server->port());
    }
    ASSERT_TRUE(settle([&] { return server->clientCount() == HallPageServer::kMaxClients; }));
    QTcpSocket extra;
    bool dropped = false;
    QObject::connect(&extra, &QTcpSocket::disconnected, [&] { dropped = true; });
    extra.connectToHost(QHostAddress::LocalHost, server->port());
    // Waiting for disconnected means the extra connection was first made and then closed by the
    // server.
    ASSERT_TRUE(settle([&] { return dropped; }));
    EXPECT_EQ(server->clientCount(), HallPageServer::kMaxClients);

    // a place that frees up is taken again
    held.pop_back();
    ASSERT_TRUE(settle([&] { return server->clientCount() < HallPageServer::kMaxClients; }));
    EXPECT_EQ(request("GET", QStringLiteral("/state.json")).status, 200);
}

TEST_F(HallPageServerTest, anOversizedRequestIsCutWhileASlowOneIsAnswered) {
    // A request that arrives a few bytes at a time is still one request.
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, server->port());
    ASSERT_TRUE(settle([&] { return slow.state() == QAbstractSocket::ConnectedState; }));
    // About 2 KB of headers go out in 100-byte pieces; each piece is flushed and events are
    // processed, so the server receives it as a separate read.
    const QByteArray get =
        "GET /state.json HTTP/1.1\r\nHost: x\r\nX-Pad: " + QByteArray(2000, 'p') + "\r\n\r\n";
    for (qsizetype at = 0; at < get.size(); at += 100) {
        slow.write(get.mid(at, 100));
        ASSERT_TRUE(settle([&] { return slow.bytesToWrite() == 0; }));
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(settle([&] { return slow.bytesAvailable() > 0; }));
    EXPECT_TRUE(slow.readAll().startsWith("HTTP/1.1 200"));

    // Each case breaks a limit in its own way: one 64 KiB header line, a 100000-byte body declared
    // on a GET, and 8000 short header lines with no blank line to end them.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"long header",
         "GET / HTTP/1.1\r\nHost: x\r\nX-Pad: " + QByteArray(64 * 1024, 'a') + "\r\n\r\n"},
        {"long body",
         "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n" + QByteArray(100000, 'b')},
        {"endless headers",
         QByteArray("GET / HTTP/1.1\r\n") + QByteArray("A: b\r\n").repeated(8000)},
    };
    for (const auto& c : cases) {
        QTcpSocket big;
        bool cut = false;
        QObject::connect(&big, &QTcpSocket::disconnected, [&] { cut = true; });
        big.connectToHost(QHostAddress::LocalHost, server->port());
        big.write(c.bytes);
        // The server must close the connection itself; whatever it sends first must not be a 200.
        ASSERT_TRUE(settle([&] { return cut; })) << c.what;
        EXPECT_FALSE(big.readAll().startsWith("HTTP/1.1 200")) << c.what;
    }
    // After the cuts the server still answers a normal request.
    EXPECT_EQ(request("GET", QStringLiteral("/")).status, 200);
}

// Damaged requests of every kind, many at once: the server answers or drops each, and goes on.
TEST_F(HallPageServerTest, damagedRequestsNeverStopIt) {
    // Well-formed starting points: the page, the state, a full web socket handshake, a POST with a
    // body and a chunked GET.
    const QByteArray samples[] = {
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
        "GET /state.json HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n",
        "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        "POST /state.json HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nhello",
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: "
        "chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
    };
    // A fixed seed sends the same damaged bytes on every run, so a failure can be repeated.
    QRandomGenerator random(2204);
    constexpr int kBatches = 8;
    constexpr int kPerBatch = 40;
    for (int batch = 0; batch < kBatches; ++batch) {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < kPerBatch; ++i) {
            QByteArray bytes = samples[random.bounded(int(std::size(samples)))];
            // bounded(1, 6) gives 1 to 5 changed bytes, each at a random position and taking any
            // byte value.
            const int flips = random.bounded(1, 6);
            for (int f = 0; f < flips; ++f)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            // One request in three is also cut short, possibly to nothing.
            if (random.bounded(3) == 0)
                bytes.truncate(random.bounded(int(bytes.size())));
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(QHostAddress::LocalHost, server->port());
            sockets.back()->write(bytes);
        }
        // Each one is answered, dropped, or left waiting for the rest of its request.
        settle(
            [&] {
                // The result of this wait is not checked, since a cut-off request can stay open;
                // the 300 ms only gives the server a moment with each batch.
                return std::all_of(sockets.begin(), sockets.end(), [](const auto& s) {
                    return s->bytesAvailable() > 0 || s->state() != QAbstractSocket::ConnectedState;
                });
            },
            300);
        // Destroying the sockets closes every connection of the batch before the next batch
        // starts.
        sockets.clear();
        // The clock moves first, so the new document is not held back by the push interval; the
        // server must then take it and still answer.
        clock.advance(HallPageServer::kPushInterval);
        server->setDocument(QByteArray(R"({"batch":)") + QByteArray::number(batch) + "}");
        ASSERT_EQ(request("GET", QStringLiteral("/state.json")).status, 200) << batch;
    }
    // At most one connection may remain, which allows for the network manager keeping open the
    // connection that request used.
    EXPECT_TRUE(settle([&] { return server->clientCount() <= 1; }));
}
