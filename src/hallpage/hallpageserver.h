#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

class Clock;
class HallPageListener;
class QWebSocket;
class Timer;

// The dancers' page over the hall's network: the page itself, the display's state as JSON and a
// web socket that pushes every change. It is read-only and serves only what it holds in memory:
// no part of a request ever names a file. One server is one listening session; switching the
// page off destroys it, which closes every connection.
//
// Everything runs on the thread that owns it, driven by the event loop: sockets never block, a
// change is sent once to each client, and a client that does not read is dropped rather than
// buffered for.
class HallPageServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static constexpr int kMaxClients = 200;
    static constexpr qint64 kMaxRequestBytes = 16 * 1024;
    // A web socket with this much still unsent has stopped reading.
    static constexpr qint64 kMaxUnsentBytes = 512 * 1024;
    // Changes closer together than this go out as one.
    static constexpr std::chrono::milliseconds kPushInterval{200};

    explicit HallPageServer(Clock& clock, QObject* parent = nullptr);
    ~HallPageServer() override;

    // False, with errorText(), when the address cannot be listened on.
    bool start(const QHostAddress& address, quint16 port);
    bool isListening() const;
    quint16 port() const;
    QString errorText() const { return error_; }
    // Open connections, web sockets included.
    int clientCount() const;
    int webSocketCount() const { return static_cast<int>(sockets_.size()); }

    // The state document; every web socket hears of a change within kPushInterval.
    void setDocument(const QByteArray& json);
    const QByteArray& document() const { return document_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void acceptWebSockets();
    void dropWebSocket(QWebSocket* socket);
    void pushNow();
    void pushTimeout();

    HallPageListener* listener_ = nullptr; // a child, as the HTTP server wants its listeners
    std::vector<std::unique_ptr<QWebSocket>> sockets_;
    std::unique_ptr<Timer> pushTimer_;
    bool pushPending_ = false;
    QByteArray document_ = "{}";
    QString error_;
};
