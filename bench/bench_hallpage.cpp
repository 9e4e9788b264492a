// An evening watched on 200 phones: a dance plays on the paced null output while the dancers'
// page serves 200 web sockets on loopback, fed as the program feeds it (the progress strip
// every 100 ms, the clock every second, a new dance every ten seconds). Reports the output's
// missed buffers, the longest the user-interface thread was kept from its event loop, and what
// each phone received. A shorter or longer run: DUNMO_HALLPAGE_SECONDS=20 in the environment.

#include "audio/audioengine.h"
#include "audio/audioformat.h"
#include "audio/audiosource.h"
#include "core/systemclock.h"
#include "display/displaycontent.h"
#include "hallpage/hallpagefeed.h"
#include "hallpage/hallpageserver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

namespace {

// Plays a stereo sine tone of 330 Hz at amplitude 0.3 for frames_ frames, writing each sample to
// both channels of the interleaved buffer.
class ToneSource : public AudioSource {
public:
    explicit ToneSource(std::int64_t frames) : frames_(frames) {}
    std::int64_t lengthFrames() const override { return frames_; }
    int read(float* out, int maxFrames) override {
        // Gives the smaller of the request and the frames left, so the end of the tone returns 0.
        // For example, with 1000 frames, position 990 and a request of 512, it returns 10.
        const auto n = static_cast<int>(std::min<std::int64_t>(maxFrames, frames_ - position_));
        for (int i = 0; i < n; ++i) {
            // The time is taken from the absolute frame position rather than from the start of
            // this read, so the phase carries on across reads and after a seek.
            const double t = static_cast<double>(position_ + i) / AudioFormat::sampleRate;
            out[2 * i] = out[2 * i + 1] =
                static_cast<float>(0.3 * std::sin(2.0 * std::numbers::pi * 330.0 * t));
        }
        position_ += n;
        return n;
    }
    bool seek(std::int64_t frame) override {
        // Positions outside the tone are clamped to its ends and the seek always reports success;
        // a seek past the end leaves the next read returning 0.
        position_ = std::clamp<std::int64_t>(frame, 0, frames_);
        return true;
    }

private:
    std::int64_t frames_;
    std::int64_t position_ = 0;
};

// The phones, on a thread of their own so that reading 200 sockets is not the server's work.
class Crowd : public QObject {
public:
    // Only stores the URL and the count; the sockets are made in start, which runs on the crowd's
    // own thread so that sockets parented to this object belong to that thread.
    Crowd(QUrl url, int phones) : url_(std::move(url)), phones_(phones) {}
    void start() {
        for (int i = 0; i < phones_; ++i) {
            auto* s = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
            // Only connections are counted, never disconnections, so the figure can only grow
            // during a run.
            connect(s, &QWebSocket::connected, this, [this] { ++connected; });
            connect(s, &QWebSocket::textMessageReceived, this, [this] { ++messages; });
            s->open(url_);
        }
    }
    // Must run on the crowd's thread while that thread is still running, which is why the
    // benchmark calls it with a blocking queued call before quitting the thread.
    void stop() {
        // Ended on their own thread, which owns them.
        qDeleteAll(findChildren<QWebSocket*>());
    }
    // These counters are atomic because the crowd's thread increments them while the benchmark's
    // thread reads them.
    std::atomic<int> connected{0};
    std::atomic<long> messages{0};

private:
    QUrl url_;
    int phones_;
};

// Builds the display for dance n, with the coming dances numbered upward from n+1 and the earlier
// ones downward from n-1. For n=3 that gives "Dance 4", "Dance 5", … and "Dance 2", "Dance 1", ….
DisplayContent dance(int n) {
    DisplayContent c;
    c.heading = QStringLiteral("Now Playing:");
    c.currentLine = QStringLiteral("Dance %1").arg(n);
    c.byLabel = QStringLiteral("  From:");
    c.byValue = QStringLiteral("Greece");
    for (std::size_t i = 0; i < c.upNext.size(); ++i)
        c.upNext[i] = {QStringLiteral("Dance %1").arg(n + 1 + int(i)), 0x0000FF, {}, false};
    for (std::size_t i = 0; i < c.previous.size(); ++i)
        c.previous[i] = {QStringLiteral("Dance %1").arg(n - 1 - int(i)), 0x00FF00};
    c.band = BandLook::plain();
    return c;
}

void EveningOnPhones(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    // As many phones as the server will take, so the page is loaded to its limit.
    constexpr int kPhones = HallPageServer::kMaxClients;
    for (auto _ : state) {
        AudioEngine::Options options;
        options.output = AudioEngine::OutputMode::Null;
        AudioEngine engine(options);
        engine.openOutput();
        // The tone runs five seconds longer than the evening, so the output does not run out of
        // frames while it is being measured.
        engine.open(std::make_unique<ToneSource>(
            static_cast<std::int64_t>((seconds + 5) * AudioFormat::sampleRate)));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));

        SystemClock clock;
        HallPageServer server(clock);
        // Port 0 lets the system pick a free port; server.port() then reports it for the phones'
        // URL.
        server.start(QHostAddress::LocalHost, 0);
        HallPageFeed feed;
        QObject::connect(&feed, &HallPageFeed::documentChanged, &server,
                         &HallPageServer::setDocument);

        QThread phones;
        Crowd crowd(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(server.port())), kPhones);
        crowd.moveToThread(&phones);
        phones.start();
        // Queues start on the phones' thread, where the crowd now lives, instead of calling it
        // from here.
        QMetaObject::invokeMethod(&crowd, [&crowd] { crowd.start(); });
        QElapsedTimer waited;
        waited.start();
        // Waits up to 30 s for every phone to connect, turning the event loop so the server can
        // accept them. If some never connect the run goes ahead anyway, and the "phones" counter
        // shows how many did.
        while (crowd.connected < kPhones && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

        // Only underruns that happen during the evening are counted.
        const std::uint64_t before = engine.underruns();
        engine.play();
        int tick = 0;
        QTimer progress;
        QObject::connect(&progress, &QTimer::timeout, [&] {
            ++tick;
            // The marker climbs in steps of 39 and wraps every 100 ticks: tick 57 gives 2223, and
            // tick 100 gives 0.
            feed.setProgressMarker(tick % 100 * 39);
            if (tick % 10 == 0)
                feed.setClockText(
                    QStringLiteral("8:%1p").arg(tick / 10 % 60, 2, 10, QLatin1Char('0')));
            if (tick % 100 == 0)
                feed.setContent(dance(tick / 100), 0x303030, 0);
        });
        progress.start(100);
        // The longest gap between two turns of the event loop, against a 10 ms heartbeat.
        QElapsedTimer beat;
        beat.start();
        qint64 longestGap = 0;
        QTimer heartbeat;
        QObject::connect(&heartbeat, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, beat.restart()); });
        heartbeat.start(10);

        QElapsedTimer evening;
        evening.start();
        while (evening.elapsed() < seconds * 1000LL)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

        state.counters["underruns"] = static_cast<double>(engine.underruns() - before);
        state.counters["longestStallMs"] = static_cast<double>(longestGap);
        state.counters["phones"] = crowd.connected.load();
        state.counters["messagesPerPhone"] =
            static_cast<double>(crowd.messages.load()) / std::max(1, crowd.connected.load());
        QMetaObject::invokeMethod(
            &crowd, [&crowd] { crowd.stop(); }, Qt::BlockingQueuedConnection);
        phones.quit();
        phones.wait();
        engine.closeOutput();
    }
}

// An unset, non-numeric, zero or negative value falls back to 60 seconds; atoi reads "abc" as 0.
int eveningSeconds() {
    const char* text = std::getenv("DUNMO_HALLPAGE_SECONDS");
    const int seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 60;
}

} // namespace

// The argument is evaluated while static objects are being set up, before main runs, so the
// environment is read once at program start.
BENCHMARK(EveningOnPhones)->Arg(eveningSeconds())->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
