/*
 * Turns the listen-address setting into a QHostAddress and picks the address a phone should open,
 * preferring addresses other machines can reach and IPv4 over IPv6.
 */
#include "hallpage/hallpageaddress.h"

#include <QNetworkInterface>
#include <QUrl>
#include <algorithm>

namespace {

bool reachable(const QHostAddress& a) {
    return !a.isNull() && !a.isLoopback() && !a.isMulticast() && !a.isLinkLocal();
}

bool isAnyAddress(const QHostAddress& a) {
    return a == QHostAddress::Any || a == QHostAddress::AnyIPv4 || a == QHostAddress::AnyIPv6;
}

} // namespace

std::optional<QHostAddress> HallPageAddress::listenOn(const QString& text) {
    const QString t = text.trimmed();
    // An empty or blank setting listens on every interface, IPv4 and IPv6.
    if (t.isEmpty())
        return QHostAddress(QHostAddress::Any);
    QHostAddress address;
    // Any text that is not a literal address, a host name included, gives nothing.
    if (!address.setAddress(t))
        return std::nullopt;
    return address;
}

QString HallPageAddress::pageUrl(const QHostAddress& listening, quint16 port,
                                 const QList<QHostAddress>& local) {
    QHostAddress host = listening;
    if (isAnyAddress(listening)) {
        QList<QHostAddress> candidates;
        for (const QHostAddress& a : local) {
            if (reachable(a))
                candidates << a;
        }
        // stable_partition moves the IPv4 addresses to the front but keeps the interface order
        // within each family, so first() is the first reachable IPv4 address when there is one.
        std::stable_partition(candidates.begin(), candidates.end(), [](const QHostAddress& a) {
            return a.protocol() == QAbstractSocket::IPv4Protocol;
        });
        host = candidates.isEmpty() ? QHostAddress(QHostAddress::LocalHost) : candidates.first();
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // Without a scope an IPv6 host is the same for every phone on the network.
    host.setScopeId({});
    url.setHost(host.toString());
    url.setPort(port);
    url.setPath(QStringLiteral("/"));
    return url.toString();
}

QList<QHostAddress> HallPageAddress::reachableAddresses() {
    QList<QHostAddress> out;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (reachable(a))
            out << a;
    }
    std::stable_partition(out.begin(), out.end(), [](const QHostAddress& a) {
        return a.protocol() == QAbstractSocket::IPv4Protocol;
    });
    return out;
}
