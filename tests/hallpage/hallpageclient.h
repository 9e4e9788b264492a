/*
 * Gives each server test a running HallPageServer on a loopback port the system picks, plus the
 * clients a phone would use: plain HTTP requests through a QNetworkAccessManager, and web socket
 * Phones. The server runs on a VirtualClock that the test advances by hand. Everything runs on one
 * thread, so settle pumps the Qt event loop until a condition holds. Every client call returns
 * before the server has answered, so a test must settle on the result it wants.
 */
#pragma once

#include "hallpage/hallpageserver.h"
#include "virtualclock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QWebSocket>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Runs the event loop until `done` holds. The deadline only keeps a broken test from hanging.
inline bool settle(const std::function<bool()>& done, int deadlineMs = 5000) {
    // The deadline starts counting here, so deadlineMs bounds the whole wait rather than each
    // pass.
    QDeadlineTimer deadline(deadlineMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Each pass handles events for up to 10 ms before the condition is checked again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A running page server on this machine's loopback, with the clients a phone would use.
class HallPageServerTest : public ::testing::Test {
protected:
    struct Reply {
        int status = 0;
        QByteArray body;
        QByteArray contentType;
        QByteArray allow;
        // False when settle gave up before the reply finished; the other fields then hold whatever
        // the unfinished reply had.
        bool finished = false;
    };

    void SetUp() override {
        server = std::make_unique<HallPageServer>(clock);
        // Port 0 lets the system choose a free port, which server->port() reads back.
        ASSERT_TRUE(server->start(QHostAddress::LocalHost, 0)) << server->errorText().toStdString();
        server->setDocument(R"({"current":"Hora Medura"})");
    }

    QUrl url(const QString& path, const QString& scheme = QStringLiteral("http")) const {
        return QUrl(
            QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(server->port()).arg(path));
    }

    // Sends any verb, HEAD and OPTIONS included, and waits up to settle's default 5 s for the
    // reply; the reply is deleted later, once control returns to the event loop.
    Reply request(const QByteArray& verb, const QString& path) {
        QNetworkReply* reply = net.sendCustomRequest(QNetworkRequest(url(path)), verb);
        Reply r;
        r.finished = settle([reply] { return reply->isFinished(); });
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = reply->readAll();
        r.contentType = reply->rawHeader("Content-Type");
        r.allow = reply->rawHeader("Allow");
        reply->deleteLater();
        return r;
    }

    // A web socket client that keeps every message it hears.
    struct Phone {
        QWebSocket socket;
        QStringList heard;
        bool closed = false;
        // The lambdas capture this, so a Phone must stay at one address; openPhone hands it out in
        // a unique_ptr for that reason.
        Phone() {
            QObject::connect(&socket, &QWebSocket::textMessageReceived,
                             [this](const QString& m) { heard << m; });
            QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
        }
    };

    // Returns as soon as the connection is started; the handshake and the first message arrive
    // only while a test settles.
    std::unique_ptr<Phone> openPhone(const QString& path = QStringLiteral("/ws")) {
        auto phone = std::make_unique<Phone>();
        phone->socket.open(url(path, QStringLiteral("ws")));
        return phone;
    }

    // Members are destroyed in reverse order, so the server goes first, before the clock it was
    // built with.
    VirtualClock clock;
    QNetworkAccessManager net;
    std::unique_ptr<HallPageServer> server;
};
