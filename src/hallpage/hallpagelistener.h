#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

// The listening socket of the dancers' page. It refuses connections beyond a fixed number, and
// cuts a connection that sends more than a request's worth of bytes without being answered, so
// a phone left open or a hostile peer cannot make the program hold without limit.
class HallPageListener : public QTcpServer {
    Q_OBJECT
public:
    HallPageListener(int maxConnections, qint64 maxRequestBytes, QObject* parent = nullptr);

    // Connections still open, web sockets included (an upgraded connection keeps its socket).
    int openConnections();
    // Every connection ends at once.
    void abortAll();

protected:
    void incomingConnection(qintptr handle) override;

private:
    void prune();

    int maxConnections_;
    qint64 maxRequestBytes_;
    std::vector<QPointer<QTcpSocket>> sockets_;
};
