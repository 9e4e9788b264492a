#include "hallpage/hallpagelistener.h"

#include <algorithm>
#include <memory>

HallPageListener::HallPageListener(int maxConnections, qint64 maxRequestBytes, QObject* parent)
    : QTcpServer(parent), maxConnections_(maxConnections), maxRequestBytes_(maxRequestBytes) {
    // Connections beyond the cap are refused here, not left waiting in the kernel's queue.
    setMaxPendingConnections(maxConnections);
    // A hall full of phones opening the page at once is not turned away by the kernel's queue.
    setListenBacklogSize(maxConnections);
}

void HallPageListener::prune() {
    std::erase_if(sockets_, [](const QPointer<QTcpSocket>& s) {
        return s.isNull() || s->state() == QAbstractSocket::UnconnectedState;
    });
}

int HallPageListener::openConnections() {
    prune();
    return static_cast<int>(sockets_.size());
}

void HallPageListener::abortAll() {
    for (const QPointer<QTcpSocket>& s : sockets_) {
        if (s)
            s->abort();
    }
    sockets_.clear();
}

void HallPageListener::incomingConnection(qintptr handle) {
    prune();
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    if (static_cast<int>(sockets_.size()) >= maxConnections_) {
        socket->abort();
        delete socket;
        return;
    }
    // Connected before the HTTP server's own handler, so an oversized request is cut before it
    // is parsed. The count starts again whenever the server answers.
    auto unanswered = std::make_shared<qint64>(0);
    const qint64 limit = maxRequestBytes_;
    connect(socket, &QTcpSocket::readyRead, socket, [socket, unanswered, limit] {
        *unanswered += socket->bytesAvailable();
        if (*unanswered > limit)
            socket->abort();
    });
    connect(socket, &QTcpSocket::bytesWritten, socket, [unanswered] { *unanswered = 0; });
    sockets_.emplace_back(socket);
    addPendingConnection(socket);
}
