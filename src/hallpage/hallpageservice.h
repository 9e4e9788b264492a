#pragma once

#include "hallpage/hallpagesettings.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class HallPageServer;

// Switches the dancers' page on and off as its settings say, and tells what a phone should
// open. A change of port or address starts a new server; switching off closes every
// connection. The document is kept while the page is off, so a start serves it at once.
class HallPageService : public QObject {
    Q_OBJECT
public:
    static const QString offText;

    // `localAddresses` lists this computer's addresses (the network's, in the program).
    HallPageService(Clock& clock, std::function<QList<QHostAddress>()> localAddresses,
                    QObject* parent = nullptr);
    ~HallPageService() override;

    void apply(const HallPageSettings& settings);
    const HallPageSettings& settings() const { return settings_; }

    bool running() const;
    // What a phone opens; empty while the page is not served.
    QString pageUrl() const { return url_; }
    // One line for the Programmer: the address to open, or why there is none.
    QString statusText() const { return status_; }

    void setDocument(const QByteArray& json);
    HallPageServer* server() const { return server_.get(); }

Q_SIGNALS:
    // Started, stopped or failed: the address and the status line may read differently.
    void stateChanged();

private:
    void stop();
    void start();

    Clock& clock_;
    std::function<QList<QHostAddress>()> localAddresses_;
    HallPageSettings settings_;
    std::unique_ptr<HallPageServer> server_;
    QByteArray document_ = "{}";
    QString url_;
    QString status_ = offText;
};
