#include "audio/audioengine.h"
#include "audio/audiooutput.h"
#include "audio/engineplayer.h"
#include "audio/outputdevices.h"
#include "audio/portaudiooutput.h"
#include "audio/rendertarget.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

using Probed = OutputDevices::Probed;

QStringList names(const QList<OutputDevice>& devices) {
    QStringList out;
    for (const OutputDevice& d : devices)
        out << d.name;
    return out;
}

class SilentTarget : public RenderTarget {
public:
    void render(float* interleaved, int frames) override {
        std::fill(interleaved, interleaved + 2 * frames, 0.0f);
    }
    bool idle() const override { return true; }
    bool wouldStarve() const override { return false; }
    void outputUnderrun() override {}
};

// Devices that tell which name they were opened by; "unplugged" will not open.
class NamedDevice : public AudioOutput {
public:
    explicit NamedDevice(QString name) : name_(std::move(name)) {}
    bool start() override { return name_ != QLatin1String("unplugged"); }
    void stop() override {}
    QString description() const override { return name_; }

private:
    QString name_;
};

} // namespace

TEST(OutputDevices, TheSystemDefaultComesFirstInputsAndRepeatedNamesAreLeftOut) {
    struct Case {
        const char* what;
        QList<Probed> probed;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"nothing probed", {}, {}},
        {"default already first",
         {{"default", 48000, 32, true}, {"pulse", 44100, 32, false}},
         {"default", "pulse"}},
        {"default in the middle moves to the front, the rest keep their order",
         {{"hw:0,0", 48000, 2, false},
          {"pipewire", 48000, 64, false},
          {"default", 44100, 32, true},
          {"pulse", 44100, 32, false}},
         {"default", "hw:0,0", "pipewire", "pulse"}},
        {"a microphone only is no output",
         {{"USB Microphone", 48000, 0, false}, {"default", 44100, 2, true}},
         {"default"}},
        {"a second device of the same name is the one that cannot be opened by it",
         {{"pulse", 44100, 2, false}, {"pulse", 48000, 2, false}},
         {"pulse"}},
        {"no default at all", {{"hw:1,0", 48000, 2, false}}, {"hw:1,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names(OutputDevices::fromProbed(c.probed)), c.expected);
    }

    // each keeps its own rate: the one of the first device of its name
    const QList<OutputDevice> devices = OutputDevices::fromProbed(
        {{"pulse", 44100, 2, false}, {"pulse", 48000, 2, false}, {"USB", 48000, 2, true}});
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0], (OutputDevice{"USB", 48000}));
    EXPECT_EQ(devices[1], (OutputDevice{"pulse", 44100}));
    EXPECT_EQ(OutputDevices::indexOf(devices, QStringLiteral("pulse")), 1);
    EXPECT_EQ(OutputDevices::indexOf(devices, QStringLiteral("Pulse")), -1);
    EXPECT_EQ(OutputDevices::indexOf(devices, QString()), -1);
}

TEST(OutputDevices, ANamedDeviceOpensAtItsOwnRateTheSystemDefaultAtTheEngineRateIfItCan) {
    struct Case {
        bool systemDefault;
        double own;
        QList<int> expected;
    };
    const Case cases[] = {
        {false, 48000.0, {48000, 44100}},
        {true, 48000.0, {44100, 48000}},
        {false, 44100.0, {44100}},
        {true, 44100.0, {44100}},
        {false, 95999.7, {96000, 44100}},
        // rates no device runs at, or no rate at all, leave the engine's rate alone
        {false, 0.0, {44100}},
        {false, 4000.0, {44100}},
        {false, 1e9, {44100}},
        {true, std::nan(""), {44100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        SCOPED_TRACE(c.systemDefault);
        EXPECT_EQ(OutputDevices::openingRates(c.systemDefault, c.own), c.expected);
    }
}

TEST(OutputDevices, TheRealListNamesEachDeviceOnceWithItsRate) {
    // On a build machine without a sound card the list is empty; where there is one, each
    // entry must be usable as it stands.
    const QList<OutputDevice> devices = OutputDevices::list();
    QSet<QString> seen;
    for (const OutputDevice& d : devices) {
        SCOPED_TRACE(d.name.toStdString());
        EXPECT_FALSE(d.name.isEmpty());
        EXPECT_GT(d.defaultSampleRate, 0.0);
        EXPECT_FALSE(seen.contains(d.name));
        seen.insert(d.name);
    }
    // the same probe twice (PortAudio initialised and terminated in between) gives the same
    EXPECT_EQ(OutputDevices::list(), devices);
}

TEST(PortAudioOutput, ADeviceThatIsNotThereDoesNotOpen) {
    SilentTarget target;
    PortAudioOutput output(target, QStringLiteral("No such device \xC3\xA9 4711"));
    EXPECT_FALSE(output.start());
    EXPECT_FALSE(output.failed());
    output.stop();
}

TEST(AudioEngine, OpensTheDeviceNamedInItsOptionsAndTheOneChangedToOnReopening) {
    AudioEngine* engine = nullptr;
    QStringList opened;
    AudioEngine::Options options;
    options.deviceName = QStringLiteral("pulse");
    options.deviceFactory = [&](RenderTarget&) {
        opened << engine->deviceName();
        return std::make_unique<NamedDevice>(engine->deviceName());
    };
    AudioEngine made(std::move(options));
    engine = &made;

    ASSERT_TRUE(made.openOutput());
    EXPECT_EQ(made.outputDescription(), QStringLiteral("pulse"));

    // changing the name leaves the open device alone until the output is opened again
    made.setDeviceName(QStringLiteral("USB Audio"));
    EXPECT_EQ(made.outputDescription(), QStringLiteral("pulse"));
    ASSERT_TRUE(made.reopenOutput());
    EXPECT_EQ(made.outputDescription(), QStringLiteral("USB Audio"));
    EXPECT_FALSE(made.usingNullOutput());

    // a device that will not open is no silent success: a lost device stays lost
    made.setDeviceName(QStringLiteral("unplugged"));
    EXPECT_FALSE(made.reopenOutput());
    EXPECT_TRUE(made.deviceLost());
    EXPECT_EQ(opened, (QStringList{"pulse", "USB Audio", "unplugged"}));
}

TEST(EnginePlayer, AChangeOfDeviceWaitingForTheNextDanceIsMadeAsItOpens) {
    AudioEngine* engine = nullptr;
    AudioEngine::Options options;
    options.deviceFactory = [&](RenderTarget&) {
        return std::make_unique<NamedDevice>(engine->deviceName());
    };
    EnginePlayer player(std::move(options), FormatPermissions::everything());
    engine = &player.engine();
    ASSERT_TRUE(player.initialiseDevice());

    ASSERT_TRUE(player.openOutputDevice(QStringLiteral("Hall USB")));
    EXPECT_EQ(engine->outputDescription(), QStringLiteral("Hall USB"));
    EXPECT_FALSE(player.openOutputDevice(QStringLiteral("unplugged")));

    // the hook runs with the old dance closed, before the next is opened
    QList<bool> channelOpenInHook;
    player.setBetweenDancesHook([&] {
        channelOpenInHook << engine->hasChannel();
        ASSERT_TRUE(player.openOutputDevice(QStringLiteral("pulse")));
    });
    player.dance_name(QStringLiteral("/no/such/file.mp3"));
    EXPECT_EQ(channelOpenInHook, QList<bool>{false});
    EXPECT_EQ(engine->outputDescription(), QStringLiteral("pulse"));
    EXPECT_FALSE(engine->deviceLost());

    // and no more once the player is done
    player.done();
    player.dance_name(QStringLiteral("/no/such/file.mp3"));
    EXPECT_EQ(channelOpenInHook.size(), 1);
}
