/*
 * Keeps at most one page server alive and rebuilds it from the settings. apply compares the new
 * settings with the old ones, then stops and, when the page is on, starts again. start resolves
 * the listen address and starts a fresh server, and keeps it only when it listens, so a failed
 * start leaves server_ null and running() false. The document lives here too, so a server made
 * later gets the latest one. Each of stop and start rewrites the url and the status line, and
 * stateChanged announces them.
 */
#include "hallpage/hallpageservice.h"

#include "hallpage/hallpageaddress.h"
#include "hallpage/hallpageserver.h"

const QString HallPageService::offText = QStringLiteral("The dancers' page is off.");

HallPageService::HallPageService(Clock& clock, std::function<QList<QHostAddress>()> localAddresses,
                                 QObject* parent)
    : QObject(parent), clock_(clock), localAddresses_(std::move(localAddresses)) {}

HallPageService::~HallPageService() = default;

bool HallPageService::running() const {
    return server_ && server_->isListening();
}

void HallPageService::apply(const HallPageSettings& settings) {
    // Equal settings change nothing only while running or while off. Equal settings that are on
    // but not running, as after a start that failed on a busy port, try to start again.
    const bool same = settings == settings_;
    settings_ = settings;
    if (same && (running() || !settings_.on))
        return;
    // Destroying the old server first means a restart on the same port does not meet the previous
    // listener.
    stop();
    if (settings_.on)
        start();
    // Emitted after a failed start as well, so the status line can show why.
    Q_EMIT stateChanged();
}

void HallPageService::stop() {
    server_.reset();
    url_.clear();
    status_ = offText;
}

void HallPageService::start() {
    const std::optional<QHostAddress> address = HallPageAddress::listenOn(settings_.listenAddress);
    if (!address) {
        status_ = QStringLiteral("\"%1\" is not an address of this computer.")
                      .arg(settings_.listenAddress.trimmed());
        return;
    }
    auto server = std::make_unique<HallPageServer>(clock_);
    if (!server->start(*address, settings_.port)) {
        status_ = QStringLiteral("The dancers' page could not start on port %1: %2")
                      .arg(settings_.port)
                      .arg(server->errorText());
        return;
    }
    // The document goes in before the server is kept, so no client sees the default "{}" in place
    // of it.
    server->setDocument(document_);
    server_ = std::move(server);
    // Uses the port the server reports, with the chosen address and this computer's addresses.
    url_ = HallPageAddress::pageUrl(*address, server_->port(), localAddresses_());
    status_ = QStringLiteral("Dancers open on their phones: %1").arg(url_);
}

void HallPageService::setDocument(const QByteArray& json) {
    document_ = json;
    if (server_)
        server_->setDocument(json);
}
