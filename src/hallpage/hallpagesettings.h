#pragma once

#include <QString>
#include <QtGlobal>

// Whether the dancers' page is served, and where. Off unless the user asks for it.
struct HallPageSettings {
    static constexpr quint16 kDefaultPort = 8642;
    bool on = false;
    quint16 port = kDefaultPort;
    QString listenAddress; // one of this computer's addresses; empty: every interface
    bool operator==(const HallPageSettings&) const = default;
};
