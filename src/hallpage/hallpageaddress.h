#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

// Where the page listens and the address a phone opens to see it.
class HallPageAddress {
public:
    // Every interface for an empty text, else the address it names; nothing when it names none.
    static std::optional<QHostAddress> listenOn(const QString& text);
    // "http://host:port/". Listening on every interface, the host is the first address of
    // `local` that other machines can reach (IPv4 first); failing that, this machine's loopback.
    static QString pageUrl(const QHostAddress& listening, quint16 port,
                           const QList<QHostAddress>& local);
    // This computer's addresses other machines can reach, IPv4 first.
    static QList<QHostAddress> reachableAddresses();
};
