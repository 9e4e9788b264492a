/*
 * Checks the hall page from the command line to the phone, starting with parsing of --hall-page
 * PORT. A fixture starts the application with the page service on a system-chosen port and
 * connects a QWebSocket as a phone. The phone's latest JSON message is held in heard; pushes fall
 * due as the virtual clock advances, but delivery needs the real event loop, so waits go through
 * settle. Further tests switch the page off from Setup and round-trip the page settings through
 * the settings format.
 */
#include "app/application.h"
#include "app/commandline.h"
#include "app/hallpagewiring.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "display/dancehalldisplay.h"
#include "hallpage/hallpageserver.h"
#include "hallpage/hallpageservice.h"
#include "miassettings.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/hallpage/hallpagepanel.h"
#include "virtualclock.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QWebSocket>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// The cases accept a port written as a separate argument or after an equals sign, and reject a
// missing value, 0, 65536, a word and a negative number, so only 1 to 65535 parses.
TEST(CommandLine, TheHallPageNeedsAPort) {
    const struct {
        QStringList args;
        std::optional<quint16> port;
        bool error;
    } cases[] = {
        {{"dunmoplayer"}, std::nullopt, false},
        {{"dunmoplayer", "--hall-page", "8642"}, 8642, false},
        {{"dunmoplayer", "--hall-page=9000", "--data-dir", "/tmp/d"}, 9000, false},
        {{"dunmoplayer", "--hall-page"}, std::nullopt, true},
        {{"dunmoplayer", "--hall-page", "0"}, std::nullopt, true},
        {{"dunmoplayer", "--hall-page", "65536"}, std::nullopt, true},
        {{"dunmoplayer", "--hall-page", "eighty"}, std::nullopt, true},
        {{"dunmoplayer", "--hall-page", "-1"}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        const CommandLine cmd = CommandLine::parse(c.args);
        // Streaming the arguments names the failing case's command line in the test output.
        EXPECT_EQ(cmd.hallPagePort, c.port) << c.args.join(u' ').toStdString();
        EXPECT_EQ(!cmd.error.isEmpty(), c.error) << c.args.join(u' ').toStdString();
    }
    EXPECT_TRUE(CommandLine::helpText().contains(QStringLiteral("--hall-page PORT")));
}

namespace {

// Polls done while processing events in slices of up to 10 ms, giving up after five seconds of
// real time; socket traffic travels through Qt's event loop, which the virtual clock does not
// drive.
bool settle(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The program started for one run with the page on, its display window off, and a phone.
class HallPageApplication : public ::testing::Test {
protected:
    // Starts the application on a two-dance database with the page service on and selects
    // programmer 0 and Database1. It then opens the phone's socket without waiting for it to
    // connect.
    void SetUp() override {
        Settings s = miasSettings();
        s.wheelScrollAmount = QStringLiteral("2");
        dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
        dir.write("dance_data_int.txt",
                  "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                  "#1900-01-01#,0,0,\"\",\"Hasapiko\"\r\n"
                  "\"z.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                  "#1900-01-01#,0,0,\"\",\"Zorba\"\r\n");
        // Port 0: the system picks a free one, so tests never collide.
        Application::Options options{
            dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true};
        options.hallPagePort = 0;
        app = std::make_unique<Application>(options);
        ASSERT_TRUE(app->start());
        app->session().programmerButton(0);
        app->session().databaseButton(Database1);
        ASSERT_TRUE(app->hallPage().service().running());

        QObject::connect(&phone, &QWebSocket::textMessageReceived, [this](const QString& m) {
            // Each message replaces heard whole, so checks only ever see the latest push.
            heard = QJsonDocument::fromJson(m.toUtf8()).object();
        });
        // The page's URL keeps its port but is turned into a WebSocket address on the loopback
        // host at the /ws path.
        QUrl url(app->hallPage().service().pageUrl());
        url.setScheme(QStringLiteral("ws"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPath(QStringLiteral("/ws"));
        phone.open(url);
    }

    // What the phone shows once the next push has gone out.
    bool phoneShows(const QString& current, const QString& firstUpNext) {
        // Moves virtual time on by one push interval so a push falls due, then waits in real time
        // for it to reach the phone.
        clock.advance(HallPageServer::kPushInterval);
        return settle([&] {
            // An absent or empty upNext array reads as an empty text, so an empty firstUpNext
            // matches a queue with nothing waiting.
            return heard[u"current"].toString() == current &&
                   heard[u"upNext"][0][u"text"].toString() == firstUpNext;
        });
    }

    // The band reads on the phone as the monitor would show it, its window off or not.
    void expectTheDisplaysBand() {
        const DisplayContent& shown = app->display().content();
        EXPECT_EQ(heard[u"heading"].toString(), shown.heading);
        // The phone's label is compared with the display's label after trimming its surrounding
        // spaces.
        EXPECT_EQ(heard[u"byLabel"].toString(), shown.byLabel.trimmed());
        EXPECT_EQ(heard[u"byValue"].toString(), shown.byValue);
        EXPECT_EQ(heard[u"caption"].toString(), shown.caption);
    }

    void queue(const QString& name, int row) {
        QueueEntry entry;
        entry.text = name;
        app->queue().InsertQueueEntry(row, entry);
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    std::unique_ptr<Application> app;
    QWebSocket phone;
    QJsonObject heard;
};

} // namespace

TEST_F(HallPageApplication, aPhoneWatchesTheEveningAsTheDisplayShowsIt) {
    // Nothing is queued or playing yet, so both fields are empty.
    ASSERT_TRUE(phoneShows(QString(), QString()));
    queue(QStringLiteral("Hasapiko"), 0);
    queue(QStringLiteral("Zorba"), 1);
    ASSERT_TRUE(phoneShows(QString(), QStringLiteral("Hasapiko")));

    // The files are missing: each dance is reported and the evening goes on to the next.
    app->sequencer()->Play();
    // After Play the first queued dance is current and the second is first up next.
    EXPECT_TRUE(phoneShows(QStringLiteral("Hasapiko"), QStringLiteral("Zorba")))
        << QJsonDocument(heard).toJson().toStdString();
    expectTheDisplaysBand();
    app->sequencer()->Next();
    EXPECT_TRUE(phoneShows(QStringLiteral("Zorba"), QString()))
        << QJsonDocument(heard).toJson().toStdString();
    expectTheDisplaysBand();
}

TEST_F(HallPageApplication, theSetupScreenSwitchesItOffAndClosesThePhonesConnection) {
    // Waits for the connection first, so its later drop can be seen as following from the switch.
    ASSERT_TRUE(settle([&] { return phone.state() == QAbstractSocket::ConnectedState; }));
    HallPagePanel* panel = app->hallPage().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->switchBox()->isChecked());
    EXPECT_EQ(panel->statusLabel()->text(), QStringLiteral("Dancers open on their phones: %1")
                                                .arg(app->hallPage().service().pageUrl()));

    panel->switchBox()->setChecked(false);
    // The service stops at once on the checkbox change, while the socket closing needs the event
    // loop, hence settle.
    EXPECT_FALSE(app->hallPage().service().running());
    EXPECT_TRUE(settle([&] { return phone.state() == QAbstractSocket::UnconnectedState; }));
}

// The switch, port and address chosen in the Setup screen come back at the next start; a run
// with the page on from the command line leaves them as they were.
TEST(HallPageSettingsLines, StoredAndReadBack) {
    Settings s;
    // A settings object with no hall page lines gives the default values.
    EXPECT_EQ(HallPageWiring::storedIn(s), HallPageSettings{});
    HallPageSettings page;
    page.on = true;
    page.port = 9123;
    page.listenAddress = QStringLiteral("192.168.1.20");
    HallPageWiring::storeIn(s, page);
    EXPECT_EQ(s.laterLine(u"HallPagePort"), "9123");
    Settings back;
    ASSERT_TRUE(SettingsFormat::parse(SettingsFormat::format(s, false), back, true));
    EXPECT_EQ(HallPageWiring::storedIn(back), page);

    // Damaged lines fall back to the defaults, one value at a time.
    back.setLaterLine(QStringLiteral("HallPagePort"), QStringLiteral("70000"));
    back.setLaterLine(QStringLiteral("HallPageOn"), QStringLiteral("yes"));
    // Port 70000 is beyond 65535 and yes is not read as on, so these two fall back to the default
    // port and off, while the stored address is kept.
    const HallPageSettings damaged = HallPageWiring::storedIn(back);
    EXPECT_FALSE(damaged.on);
    EXPECT_EQ(damaged.port, HallPageSettings::kDefaultPort);
    EXPECT_EQ(damaged.listenAddress, page.listenAddress);
}
