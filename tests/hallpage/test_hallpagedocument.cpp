/*
 * Checks the conversions behind the page without any network. HallPageDocument turns a
 * HallPageSnapshot into the JSON object the page reads. HallPageFeed keeps the latest state and
 * emits the serialized document only when it changes. HallPageAddress decides where to listen and
 * which URL to show. The cases share one fixed evening, so each expectation can be traced from a
 * known field to its JSON key.
 */
#include "hallpage/hallpageaddress.h"
#include "hallpage/hallpagedocument.h"
#include "hallpage/hallpagefeed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Fills most display fields, with two previous dances, a teaching marker ahead of one next dance
// and a single legend entry, and leaves the other rows unset.
DisplayContent evening() {
    DisplayContent c;
    c.caption = QStringLiteral("Dance Hall");
    c.heading = QStringLiteral("Now Playing:");
    c.currentLine = QStringLiteral("Hora Medura");
    c.byLabel = QStringLiteral("  From:");
    c.byValue = QStringLiteral("Israel");
    c.previous[0] = {QStringLiteral("Tzadik Katamar"), 0x0000FF};
    c.previous[1] = {QStringLiteral("Mayim"), 0x00FF00};
    c.upNext[0] = {DisplayContentBuilder::teachingMarker, DisplayContentBuilder::kCyan, {}, true};
    c.upNext[1] = {QStringLiteral("Ve David"), 0xFF0000, QStringLiteral("Israel"), false};
    c.legend = {{QStringLiteral("Circle"), 0xFFFFFF, 0}};
    c.band = BandLook::plain();
    return c;
}

} // namespace

TEST(HallPageDocument, coloursAreCssInRedGreenBlueOrder) {
    const struct {
        Colour colour;
        const char* css;
    } cases[] = {
        {0x000000, "#000000"},
        {0x0000FF, "#ff0000"},                     // red is the lowest byte
        {0xFF0000, "#0000ff"},                     // blue the highest
        {DisplayContentBuilder::kCyan, "#00ffff"}, // green and blue
        {0x01020304, "#040302"},                   // bits above 24 are no colour
    };
    for (const auto& c : cases)
        EXPECT_EQ(HallPageDocument::cssColour(c.colour), QLatin1String(c.css)) << c.colour;
}

TEST(HallPageDocument, carriesTheMonitorsTextsRowsAndColours) {
    HallPageSnapshot s;
    s.content = evening();
    s.background = 0x404040;
    s.clockText = QStringLiteral("8:15 PM");
    s.progressMarker = 1950;
    const QJsonObject d = HallPageDocument::build(s);

    EXPECT_EQ(d[u"current"].toString(), QStringLiteral("Hora Medura"));
    EXPECT_EQ(d[u"heading"].toString(), QStringLiteral("Now Playing:"));
    // The leading spaces of "  From:" are gone in the document.
    EXPECT_EQ(d[u"byLabel"].toString(), QStringLiteral("From:"));
    EXPECT_EQ(d[u"byValue"].toString(), QStringLiteral("Israel"));
    EXPECT_EQ(d[u"clock"].toString(), QStringLiteral("8:15 PM"));
    // A progressMarker of 1950 gives 0.5, so a full bar lies at 3900.
    EXPECT_DOUBLE_EQ(d[u"progress"].toDouble(), 0.5);
    EXPECT_EQ(d[u"background"].toString(), QStringLiteral("#404040"));
    // Ink is chosen against the background: the dark 0x404040 gets white, the light 0xF0F0F0 gets
    // black.
    EXPECT_EQ(d[u"ink"].toString(), QStringLiteral("#ffffff"));
    s.background = 0xF0F0F0;
    EXPECT_EQ(HallPageDocument::build(s)[u"ink"].toString(), QStringLiteral("#000000"));
    EXPECT_EQ(d[u"band"][u"back"].toString(), HallPageDocument::cssColour(BandLook::plain().back));

    const QJsonArray previous = d[u"previous"].toArray();
    // The arrays hold five and six rows even though the evening sets only two of each.
    ASSERT_EQ(previous.size(), 5);
    EXPECT_EQ(previous[0][u"text"].toString(), QStringLiteral("Tzadik Katamar")); // nearest first
    EXPECT_EQ(previous[0][u"colour"].toString(), QStringLiteral("#ff0000"));
    const QJsonArray upNext = d[u"upNext"].toArray();
    ASSERT_EQ(upNext.size(), 6);
    EXPECT_EQ(upNext[0][u"text"].toString(), DisplayContentBuilder::teachingMarker);
    EXPECT_EQ(upNext[0][u"colour"].toString(), QStringLiteral("#00ffff"));
    // spans marks the teaching row, which has no right-hand text.
    EXPECT_TRUE(upNext[0][u"spans"].toBool());
    EXPECT_EQ(upNext[1][u"right"].toString(), QStringLiteral("Israel"));
    ASSERT_EQ(d[u"legend"].toArray().size(), 1);
    EXPECT_EQ(d[u"legend"][0][u"caption"].toString(), QStringLiteral("Circle"));
}

TEST(HallPageDocument, aHiddenLegendSendsNoBoxesAndOddNumbersAreKeptInRange) {
    HallPageSnapshot s;
    s.content = evening();
    s.content.legendHidden = true;
    const struct {
        int marker;
        int danceCount;
        double progress;
        int rows;
    } cases[] = {{-40, -1, 0.0, 0}, {0, 0, 0.0, 0}, {3900, 5, 1.0, 5}, {100000, 9, 1.0, 5}};
    for (const auto& c : cases) {
        s.progressMarker = c.marker;
        s.danceCount = c.danceCount;
        const QJsonObject d = HallPageDocument::build(s);
        EXPECT_TRUE(d[u"legend"].toArray().isEmpty());
        EXPECT_DOUBLE_EQ(d[u"progress"].toDouble(), c.progress) << c.marker;
        EXPECT_EQ(d[u"danceCount"].toInt(), c.rows) << c.danceCount;
    }
}

TEST(HallPageFeed, announcesEachChangeOnceAndNothingThatChangesNothing) {
    HallPageFeed feed;
    QSignalSpy spy(&feed, &HallPageFeed::documentChanged);
    feed.setContent(evening(), 0x404040, 0);
    feed.setContent(evening(), 0x404040, 0);
    feed.setClockText(QStringLiteral("8:15 PM"));
    feed.setClockText(QStringLiteral("8:15 PM"));
    feed.setProgressMarker(39);
    feed.setProgressMarker(39);
    // Six calls carry three distinct values, and each repeat emits nothing.
    ASSERT_EQ(spy.count(), 3);
    const QJsonObject last = QJsonDocument::fromJson(spy.last().at(0).toByteArray()).object();
    EXPECT_EQ(last[u"current"].toString(), QStringLiteral("Hora Medura"));
    // 39 of 3900 is 0.01.
    EXPECT_DOUBLE_EQ(last[u"progress"].toDouble(), 0.01);
    // document() returns the same bytes the last signal carried.
    EXPECT_EQ(feed.document(), spy.last().at(0).toByteArray());
}

TEST(HallPageAddress, listensOnEveryInterfaceOrOnANamedAddressOnly) {
    // Blank or whitespace-only text means every interface, an address is trimmed and parsed, and
    // anything else is refused with nullopt: an interface name, an out-of-range octet, a path.
    const struct {
        const char* text;
        std::optional<QHostAddress> address;
    } cases[] = {
        {"", QHostAddress(QHostAddress::Any)},
        {"  ", QHostAddress(QHostAddress::Any)},
        {"192.168.1.20", QHostAddress(QStringLiteral("192.168.1.20"))},
        {" ::1 ", QHostAddress(QHostAddress::LocalHostIPv6)},
        {"wlan0", std::nullopt},
        {"300.1.1.1", std::nullopt},
        {"../../etc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HallPageAddress::listenOn(QLatin1String(c.text)), c.address) << c.text;
}

TEST(HallPageAddress, showsAnAddressAPhoneCanReach) {
    const QHostAddress any(QHostAddress::Any);
    const QHostAddress lan(QStringLiteral("192.168.1.20"));
    const QHostAddress v6(QStringLiteral("2001:db8::5"));
    const QHostAddress loop(QHostAddress::LocalHost);
    const QHostAddress linkLocal(QStringLiteral("fe80::1"));
    // On every interface, an IPv4 LAN address wins over loopback and over an IPv6 address listed
    // before it, a link-local address is passed over for a global IPv6 one written in brackets,
    // and loopback is shown when there are no local addresses; a named listening address is shown
    // as given, whatever the local list.
    const struct {
        QHostAddress listening;
        QList<QHostAddress> local;
        const char* url;
    } cases[] = {
        {any, {loop, v6, lan}, "http://192.168.1.20:8642/"},
        {any, {linkLocal, v6}, "http://[2001:db8::5]:8642/"},
        {any, {}, "http://127.0.0.1:8642/"},
        {QHostAddress(QStringLiteral("10.0.0.2")), {lan}, "http://10.0.0.2:8642/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HallPageAddress::pageUrl(c.listening, 8642, c.local), QLatin1String(c.url));
}
