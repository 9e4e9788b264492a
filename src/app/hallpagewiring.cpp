/*
 * Couples the dance hall display to the dancers' page. The feed turns each refreshed display
 * content, progress marker and clock text into a document, which the service serves. Each change
 * of the service's state updates whether the display is followed elsewhere and stores the switch,
 * port and address as later settings lines. A port given on the command line switches the page on
 * at construction and then, for the whole run, keeps the stored settings from being applied or
 * overwritten.
 */
#include "app/hallpagewiring.h"

#include "core/settings.h"
#include "display/dancehalldisplay.h"
#include "hallpage/hallpageaddress.h"
#include "hallpage/hallpagefeed.h"
#include "hallpage/hallpageservice.h"
#include "ui/hallpage/hallpagepanel.h"
#include "ui/setup/setupscreen.h"

HallPageWiring::HallPageWiring(Parts parts, std::optional<quint16> commandLinePort)
    : p_(parts), feed_(std::make_unique<HallPageFeed>()),
      service_(std::make_unique<HallPageService>(p_.clock, &HallPageAddress::reachableAddresses)) {
    connect(feed_.get(), &HallPageFeed::documentChanged, service_.get(),
            &HallPageService::setDocument);
    connect(&p_.display, &DanceHallDisplay::contentRefreshed, this,
            [this](const DisplayContent& content) {
                // The queue colour and the dance-count setting are read at each refresh, so a
                // change made in Setup reaches the page at the next refresh.
                feed_->setContent(content, p_.settings.queueBackColour,
                                  p_.settings.displayDanceCount);
            });
    connect(&p_.display, &DanceHallDisplay::progressShown, feed_.get(),
            &HallPageFeed::setProgressMarker);
    connect(&p_.display, &DanceHallDisplay::clockShown, feed_.get(), &HallPageFeed::setClockText);
    // Qt calls slots in the order they were connected, so the display is updated before the
    // settings are stored.
    connect(service_.get(), &HallPageService::stateChanged, this, &HallPageWiring::followDisplay);
    connect(service_.get(), &HallPageService::stateChanged, this, &HallPageWiring::remember);

    panel_ = new HallPagePanel(*service_);
    p_.setupScreen.addSection(panel_);

    if (commandLinePort) {
        fromCommandLine_ = true;
        HallPageSettings s = service_->settings();
        s.on = true;
        s.port = *commandLinePort;
        service_->apply(s);
    }
}

HallPageWiring::~HallPageWiring() {
    // The panel speaks to the service; it goes first.
    delete panel_.data();
    p_.display.setFollowedElsewhere(false);
}

namespace {
const QString kOn = QStringLiteral("HallPageOn");
const QString kPort = QStringLiteral("HallPagePort");
const QString kAddress = QStringLiteral("HallPageAddress");
} // namespace

HallPageSettings HallPageWiring::storedIn(const Settings& settings) {
    HallPageSettings page;
    page.on = settings.laterLine(kOn) == QLatin1String("1");
    bool ok = false;
    // The port is kept only when it parses as a number from 1 to 65535; "0" or "70000" leaves the
    // default port of HallPageSettings.
    const uint port = settings.laterLine(kPort).toUInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        page.port = quint16(port);
    page.listenAddress = settings.laterLine(kAddress).trimmed();
    return page;
}

void HallPageWiring::storeIn(Settings& settings, const HallPageSettings& page) {
    settings.setLaterLine(kOn, page.on ? QStringLiteral("1") : QStringLiteral("0"));
    settings.setLaterLine(kPort, QString::number(page.port));
    settings.setLaterLine(kAddress, page.listenAddress);
}

void HallPageWiring::applyStoredSettings() {
    if (fromCommandLine_)
        return;
    const HallPageSettings stored = storedIn(p_.settings);
    // Settings equal to those already in force are not applied again.
    if (!(stored == service_->settings()))
        service_->apply(stored);
}

void HallPageWiring::remember() {
    // The stored lines are rewritten only when they differ from the service's settings.
    if (!fromCommandLine_ && !(storedIn(p_.settings) == service_->settings()))
        storeIn(p_.settings, service_->settings());
}

void HallPageWiring::followDisplay() {
    // Read before setFollowedElsewhere changes it, so the refresh below runs only when the display
    // was not already being refreshed.
    const bool wasFollowed = p_.display.refreshWanted();
    p_.display.setFollowedElsewhere(service_->running());
    // A page switched on while the window is off shows the evening as it stands at once.
    if (service_->running() && !wasFollowed)
        p_.display.RefreshDanceHallDisplay();
}
