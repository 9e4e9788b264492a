/*
 * Opens the page a phone would see in a real headless Chromium and checks it against what the
 * program publishes. The test wires a HallPageFeed to the fixture's server, so each document the
 * feed builds is served. Browser launches Chromium on the page URL, finds the page's DevTools
 * target and evaluates JavaScript in it over a web socket. The checks read the DOM and computed
 * styles, then advance the virtual clock and change the feed, and wait for the page to follow
 * through its own web socket without a reload.
 */
#include "hallpage/hallpagefeed.h"
#include "hallpageclient.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {

// A headless Chromium driven through its DevTools protocol: it opens the page as a phone would
// and answers what the page shows.
class Browser {
public:
    // The socket is closed and Chromium killed here, before any member is destroyed; profile_ is
    // declared first so it is removed last, after the process that used it has exited.
    ~Browser() {
        socket_.close();
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    bool open(const QString& program, const QUrl& page) {
        // Chromium's error output goes to the test's own stderr, where a failed start can be seen.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A fresh profile folder per browser keeps runs apart; debugging port 0 makes Chromium
        // choose a port and write it into DevToolsActivePort in that folder.
        process_.start(program, {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                                 QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                                 QStringLiteral("--user-data-dir=") + profile_.path(),
                                 QStringLiteral("--remote-debugging-port=0"),
                                 // A phone held upright.
                                 QStringLiteral("--window-size=412,915"), page.toString()});
        const QString portFile = profile_.file("DevToolsActivePort");
        // The file is polled until it has content, since Chromium writes it only once DevTools is
        // listening; 30 s allows for a slow first start.
        if (!settle([&] { return QFile(portFile).size() > 0; }, 30000))
            return false;
        QFile file(portFile);
        file.open(QIODevice::ReadOnly);
        // The port is on the file's first line.
        const QByteArray port = file.readLine().trimmed();

        QNetworkAccessManager net;
        QString target;
        // The debugging endpoint may not list the page at once, so the list is fetched again on
        // each pass until a page target whose URL starts with the requested one appears.
        settle(
            [&] {
                QNetworkReply* reply =
                    net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list")
                                                     .arg(QString::fromLatin1(port)))));
                // A nested event loop inside the outer settle's check, so each pass waits for its
                // own request to finish.
                settle([reply] { return reply->isFinished(); });
                for (const QJsonValue& v : QJsonDocument::fromJson(reply->readAll()).array()) {
                    if (v[u"type"].toString() == u"page" &&
                        v[u"url"].toString().startsWith(page.toString()))
                        target = v[u"webSocketDebuggerUrl"].toString();
                }
                reply->deleteLater();
                return !target.isEmpty();
            },
            30000);
        if (target.isEmpty())
            return false;
        // Only the reply whose id matches the latest call is kept, so a late answer to an earlier
        // call that timed out cannot pass for the current one; Runtime.evaluate nests the value
        // under result.result.value.
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& m) {
            const QJsonObject reply = QJsonDocument::fromJson(m.toUtf8()).object();
            if (reply[u"id"].toInt() == lastId_)
                answer_ = reply[u"result"][u"result"][u"value"];
        });
        socket_.open(QUrl(target));
        return settle([&] { return socket_.state() == QAbstractSocket::ConnectedState; });
    }

    QJsonValue evaluate(const QString& expression) {
        // Undefined marks no answer yet, and settle waits until the handler replaces it; on
        // timeout the caller gets Undefined, which converts to an empty string, false or 0.
        answer_ = QJsonValue(QJsonValue::Undefined);
        // returnByValue asks for the value itself as JSON rather than a reference to a remote
        // object.
        const QJsonObject call{
            {QStringLiteral("id"), ++lastId_},
            {QStringLiteral("method"), QStringLiteral("Runtime.evaluate")},
            {QStringLiteral("params"), QJsonObject{{QStringLiteral("expression"), expression},
                                                   {QStringLiteral("returnByValue"), true}}}};
        socket_.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson()));
        settle([&] { return !answer_.isUndefined(); });
        return answer_;
    }

    // Waits until the expression gives `wanted`; the last answer otherwise.
    QString waitFor(const QString& expression, const QString& wanted) {
        QString last;
        settle(
            [&] {
                // Each pass sends a fresh evaluation.
                last = evaluate(expression).toString();
                return last == wanted;
            },
            15000);
        // Returning the last answer rather than a bool lets EXPECT_EQ print what the page actually
        // showed.
        return last;
    }

private:
    TempFolder profile_;
    QProcess process_;
    QWebSocket socket_;
    int lastId_ = 0;
    QJsonValue answer_;
};

// Builds the rows for one moment of the evening: the current dance from Greece, one next dance and
// one previous dance. The test relies on an empty next giving no up-next rows on the page.
DisplayContent nowPlaying(const QString& current, const QString& next, const QString& previous) {
    DisplayContent c;
    c.heading = QStringLiteral("Now Playing:");
    c.currentLine = current;
    c.byLabel = QStringLiteral("  From:");
    c.byValue = QStringLiteral("Greece");
    // 0x0000FF holds red in the lowest byte, which the page later shows as rgb(255, 0, 0).
    c.upNext[0] = {next, 0x0000FF, QStringLiteral("Greece"), false};
    c.previous[0] = {previous, 0x00FF00};
    c.band = BandLook::plain();
    return c;
}

} // namespace

TEST_F(HallPageServerTest, aPhonesBrowserShowsTheEveningAndFollowsIt) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "Chromium is not installed (Debian package chromium): the page was not "
                        "opened in a browser";
    HallPageFeed feed;
    // Each document the feed builds becomes the server's document, so every feed call below
    // reaches the page.
    QObject::connect(&feed, &HallPageFeed::documentChanged, server.get(),
                     &HallPageServer::setDocument);
    // 0x303030 is the background, read back later as rgb(48, 48, 48).
    feed.setContent(nowPlaying(QStringLiteral("Hasapiko"), QStringLiteral("Zorba"), QString()),
                    0x303030, 0);
    feed.setClockText(QStringLiteral("8:15p"));

    Browser browser;
    ASSERT_TRUE(browser.open(chromium, url(QStringLiteral("/"))));
    // The || {} keeps a missing element from throwing; textContent is then undefined, which reads
    // back as an empty string.
    const auto text = [](const char* selector) {
        return QStringLiteral("(document.querySelector('%1') || {}).textContent")
            .arg(QLatin1String(selector));
    };
    EXPECT_EQ(browser.waitFor(text("#current"), QStringLiteral("Hasapiko")),
              QStringLiteral("Hasapiko"));
    // The page holds a web socket open, not only polling.
    EXPECT_TRUE(settle([&] { return server->webSocketCount() == 1; }));
    // textContent joins the row's dance and country with nothing between, giving Zorba followed by
    // Greece.
    EXPECT_EQ(browser.evaluate(text("#upNext li")).toString(), QStringLiteral("ZorbaGreece"));
    EXPECT_EQ(browser.evaluate(text("#clock")).toString(), QStringLiteral("8:15p"));
    EXPECT_EQ(browser.evaluate(QStringLiteral("getComputedStyle(document.body).backgroundColor"))
                  .toString(),
              QStringLiteral("rgb(48, 48, 48)"));
    EXPECT_EQ(browser
                  .evaluate(QStringLiteral("getComputedStyle(document.querySelector("
                                           "'#upNext li')).color"))
                  .toString(),
              QStringLiteral("rgb(255, 0, 0)"));
    // The 412 by 915 window is taller than it is wide, so the page must report portrait.
    EXPECT_TRUE(
        browser.evaluate(QStringLiteral("matchMedia('(orientation: portrait)').matches")).toBool());

    // The next dance starts: the page follows without being reloaded.
    clock.advance(HallPageServer::kPushInterval);
    // The clock has just moved a full push interval, so this change is pushed at once; the
    // progress change right after it falls within the same interval and is held until the next
    // advance.
    feed.setContent(nowPlaying(QStringLiteral("Zorba"), QString(), QStringLiteral("Hasapiko")),
                    0x303030, 0);
    // 1950 is half of the 3900 that the document tests show as a full bar, so the bar's width
    // becomes 50%.
    feed.setProgressMarker(1950);
    clock.advance(HallPageServer::kPushInterval);
    EXPECT_EQ(browser.waitFor(text("#current"), QStringLiteral("Zorba")), QStringLiteral("Zorba"));
    EXPECT_EQ(browser.waitFor(text("#previous li"), QStringLiteral("Hasapiko")),
              QStringLiteral("Hasapiko"));
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#upNext li').length")).toInt(),
        0);
    EXPECT_EQ(browser.waitFor(QStringLiteral("document.getElementById('progressBar').style.width"),
                              QStringLiteral("50%")),
              QStringLiteral("50%"));
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.body.className")).toString(), QString());
}
