/*
 * Serves the dancers' page over HTTP and pushes its JSON document to web sockets. start creates a
 * HallPageListener that caps connections and request size, and binds it to this server.
 * handleRequest answers GET for the page, the state document and the socket's address. setDocument
 * sends each new document to every socket at most once per kPushInterval; a change inside the
 * interval waits until the timer fires, and a socket too far behind is aborted.
 */
#include "hallpage/hallpageserver.h"

#include "core/clock.h"
#include "hallpage/hallpagelistener.h"
#include "hallpage/hallpageresources.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QWebSocket>
#include <algorithm>

namespace {

using Status = QHttpServerResponder::StatusCode;

const QByteArray kStatePath = "/state.json";
const QByteArray kWebSocketPath = "/ws";

// The page needs nothing from anywhere: no other site, no frames, no plug-ins.
const QByteArray kPagePolicy = "default-src 'none'; style-src 'unsafe-inline'; "
                               "script-src 'unsafe-inline'; connect-src 'self'; "
                               "frame-ancestors 'none'";

// Every answer carries no-store so a phone always reads the current state, nosniff, and the page
// policy.
void answer(QHttpServerResponder& responder, const QByteArray& body, const QByteArray& type,
            Status status) {
    responder.write(body,
                    {{"Content-Type", type},
                     {"Cache-Control", "no-store"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Content-Security-Policy", kPagePolicy}},
                    status);
}

void answerText(QHttpServerResponder& responder, const QByteArray& text, Status status) {
    answer(responder, text + '\n', "text/plain; charset=utf-8", status);
}

} // namespace

HallPageServer::HallPageServer(Clock& clock, QObject* parent)
    : QAbstractHttpServer(parent), pushTimer_(clock.createTimer()) {
    pushTimer_->setSingleShot(true);
    // The timer only gates pushes: it starts at each push, and its timeout sends whatever arrived
    // meanwhile.
    pushTimer_->setCallback([this] { pushTimeout(); });
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &HallPageServer::acceptWebSockets);
}

HallPageServer::~HallPageServer() {
    // The web sockets first: they hold the connections the listener handed over.
    for (const std::unique_ptr<QWebSocket>& s : sockets_) {
        // Disconnected from this first, so aborting cannot call dropWebSocket while sockets_ is
        // being walked.
        s->disconnect(this);
        s->abort();
    }
    sockets_.clear();
    if (listener_) {
        listener_->close();
        listener_->abortAll();
    }
}

bool HallPageServer::start(const QHostAddress& address, quint16 port) {
    // A second call starts no second listener; it reports whether the first still listens.
    if (listener_)
        return listener_->isListening();
    auto* listener = new HallPageListener(kMaxClients, kMaxRequestBytes, this);
    if (!listener->listen(address, port)) {
        error_ = listener->errorString();
        delete listener;
        return false;
    }
    listener_ = listener;
    // bind hands the listener to QAbstractHttpServer, which takes its pending connections from
    // then on.
    bind(listener_);
    return true;
}

bool HallPageServer::isListening() const {
    return listener_ && listener_->isListening();
}

quint16 HallPageServer::port() const {
    return listener_ ? listener_->serverPort() : 0;
}

int HallPageServer::clientCount() const {
    return listener_ ? listener_->openConnections() : 0;
}

bool HallPageServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // The web socket side takes an upgrade over once this returns; an answer here would stand
    // in its way.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0 &&
        request.value("connection").toLower().contains("upgrade"))
        return true;
    QHttpServerResponder responder = makeResponder(request, socket);
    // The query is not part of the path, so "/state.json?x=1" still gets the state.
    const QByteArray path = request.url().path(QUrl::FullyEncoded).toUtf8();
    if (request.method() != QHttpServerRequest::Method::Get) {
        responder.write("Only GET is answered here.\n",
                        {{"Content-Type", "text/plain; charset=utf-8"}, {"Allow", "GET"}},
                        Status::MethodNotAllowed);
        return true;
    }
    if (path == "/") {
        answer(responder, HallPageResources::page(), "text/html; charset=utf-8", Status::Ok);
    } else if (path == kStatePath) {
        answer(responder, document_, "application/json", Status::Ok);
    } else if (path == kWebSocketPath) {
        // A plain GET of the socket's address: the upgrade is what it answers to.
        answerText(responder, "Open this address as a web socket.", Status::UpgradeRequired);
    } else {
        answerText(responder, "Not found.", Status::NotFound);
    }
    return true;
}

// Answers 404 for a request that handleRequest does not take.
void HallPageServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    answerText(responder, "Not found.", Status::NotFound);
}

void HallPageServer::acceptWebSockets() {
    // Each pending socket is taken over as a unique_ptr; one opened on another path is closed with
    // a policy code and dropped.
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        if (!socket)
            continue;
        QWebSocket* s = socket.get();
        // The page only listens; anything it might send is small or a mistake.
        s->setMaxAllowedIncomingFrameSize(kMaxRequestBytes);
        s->setMaxAllowedIncomingMessageSize(kMaxRequestBytes);
        if (s->requestUrl().path() != QLatin1String(kWebSocketPath)) {
            s->close(QWebSocketProtocol::CloseCodePolicyViolated);
            s->abort();
            continue;
        }
        connect(s, &QWebSocket::disconnected, this, [this, s] { dropWebSocket(s); });
        // A new socket gets the current document at once rather than waiting for the next change.
        s->sendTextMessage(QString::fromUtf8(document_));
        sockets_.push_back(std::move(socket));
    }
}

void HallPageServer::dropWebSocket(QWebSocket* socket) {
    // A socket already removed is not found and is left alone.
    const auto it = std::find_if(sockets_.begin(), sockets_.end(),
                                 [socket](const auto& s) { return s.get() == socket; });
    if (it == sockets_.end())
        return;
    // Deleted later: this runs inside the socket's own signal.
    it->release()->deleteLater();
    sockets_.erase(it);
}

void HallPageServer::setDocument(const QByteArray& json) {
    if (json == document_)
        return;
    document_ = json;
    // Inside the interval only the flag is set, so several changes there end in one push of the
    // latest document.
    if (pushTimer_->isActive()) {
        pushPending_ = true;
        return;
    }
    pushNow();
}

void HallPageServer::pushTimeout() {
    if (pushPending_)
        pushNow();
}

void HallPageServer::pushNow() {
    // The timer restarts on every push, so two pushes are at least kPushInterval apart.
    pushPending_ = false;
    pushTimer_->start(kPushInterval);
    const QString message = QString::fromUtf8(document_);
    std::vector<QWebSocket*> stalled;
    for (const std::unique_ptr<QWebSocket>& s : sockets_) {
        // A socket holding more than kMaxUnsentBytes unsent gets nothing more and is aborted only
        // after the loop, since abort can lead to dropWebSocket erasing it from sockets_.
        if (s->bytesToWrite() > kMaxUnsentBytes)
            stalled.push_back(s.get());
        else
            s->sendTextMessage(message);
    }
    for (QWebSocket* s : stalled)
        s->abort();
}
