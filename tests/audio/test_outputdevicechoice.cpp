/*
 * Tests how the device choice opens, defers and falls back, against a fake host that records every
 * device name it is asked to open and can refuse names or report a dance as heard. Each test
 * builds a fixture that joins the choice to the fake host, a recording notice board and a spy on
 * chosenChanged. The choice is started with a stored name first. Later changes are driven by
 * choose, refreshDevices and betweenDances, and the tests check the host's open log, the notices
 * and the status text.
 */
#include "recordingnoticeboard.h"

#include "audio/outputdevicechoice.h"
#include "audio/outputdevicehost.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSignalSpy>

namespace {

// The player and the sound system as the choice sees them: which devices are present, whether
// a dance is heard, and every device opened, in order.
class FakeOutputHost : public OutputDeviceHost {
public:
    QList<OutputDevice> presentDevices() override { return devices; }
    bool danceSounding() const override { return sounding; }
    // The name is logged before the refusal check, so refused attempts also appear in opened. A
    // refusal leaves current as it was.
    bool openDevice(const QString& name) override {
        opened << name;
        if (refused.contains(name))
            return false;
        // An empty name stands for the system default.
        current = name.isEmpty() ? QStringLiteral("default (ALSA) at 48000 Hz")
                                 : name + QStringLiteral(" (ALSA) at 48000 Hz");
        return true;
    }
    QString deviceDescription() const override { return current; }

    // The "default" entry is a device of that name, distinct from the "System default" entry,
    // whose name is empty.
    QList<OutputDevice> devices{{"default", 48000}, {"pulse", 44100}, {"Hall USB", 48000}};
    bool sounding = false;
    QSet<QString> refused;
    QStringList opened;
    QString current = QStringLiteral("default (ALSA) at 48000 Hz");
};

struct ChoiceFixture {
    FakeOutputHost host;
    RecordingNoticeBoard notice;
    // Declared after host and notice because the choice holds references to both, and members are
    // built in declaration order.
    OutputDeviceChoice choice{host, notice};
    // Built after choice so that it watches a live object. It counts only emissions made after the
    // fixture exists.
    QSignalSpy stored{&choice, &OutputDeviceChoice::chosenChanged};
};

QStringList texts(const QList<OutputDeviceChoice::Entry>& entries) {
    QStringList out;
    for (const auto& e : entries)
        out << e.text;
    return out;
}

} // namespace

TEST(OutputDeviceChoice, AtStartTheStoredDeviceIsOpenedOrTheMissingOneNamedInANotice) {
    struct Case {
        const char* stored;
        QStringList opened;
        QString inUse;
        QStringList notices;
        QString selectedText;
    };
    // An empty stored name opens nothing and is shown as "System default". A present device is
    // opened once. An absent one opens nothing, gets a notice and is listed with " (not found)".
    const Case cases[] = {
        {"", {}, "", {}, "System default"},
        {"Hall USB", {"Hall USB"}, "Hall USB", {}, "Hall USB"},
        {"Headphones",
         {},
         "",
         {OutputDeviceChoice::absentNotice("Headphones")},
         "Headphones (not found)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ChoiceFixture f;
        f.choice.start(QString::fromUtf8(c.stored));
        EXPECT_EQ(f.host.opened, c.opened);
        EXPECT_EQ(f.choice.inUse(), c.inUse);
        EXPECT_EQ(f.notice.shown, c.notices);
        // the stored choice is kept either way: the device is used again once it is back
        EXPECT_EQ(f.choice.chosen(), QString::fromUtf8(c.stored));
        // Starting from a stored name never emits chosenChanged, so start does not rewrite what
        // was stored.
        EXPECT_EQ(f.stored.count(), 0);
        const auto entries = f.choice.entries();
        EXPECT_EQ(entries.at(f.choice.chosenEntry()).text, c.selectedText);
        EXPECT_FALSE(f.choice.changePending());
    }
    EXPECT_TRUE(OutputDeviceChoice::absentNotice("Headphones").contains(u"\"Headphones\""));
}

TEST(OutputDeviceChoice, TheListShowsTheSystemDefaultFirstThenEveryDeviceByName) {
    ChoiceFixture f;
    f.choice.start(QString());
    f.choice.refreshDevices();
    EXPECT_EQ(texts(f.choice.entries()),
              (QStringList{"System default", "default", "pulse", "Hall USB"}));
    EXPECT_EQ(f.choice.entries().at(0).name, QString());
    EXPECT_EQ(f.choice.entries().at(3).name, QStringLiteral("Hall USB"));

    // no sound card at all: the system default alone
    f.host.devices.clear();
    f.choice.refreshDevices();
    EXPECT_EQ(texts(f.choice.entries()), QStringList{"System default"});
    // With the stored device list emptied, index 0, the system default, is the only selectable
    // entry.
    EXPECT_EQ(f.choice.chosenEntry(), 0);
}

TEST(OutputDeviceChoice, AChangeWhileADanceIsHeardWaitsForTheNextDance) {
    ChoiceFixture f;
    f.choice.start(QString());

    // between dances it acts at once, and is remembered
    f.choice.choose(QStringLiteral("pulse"));
    EXPECT_EQ(f.host.opened, QStringList{"pulse"});
    ASSERT_EQ(f.stored.count(), 1);
    EXPECT_EQ(f.stored.at(0).at(0).toString(), QStringLiteral("pulse"));

    // while a dance is heard it is remembered, shown as waiting, and nothing is reopened
    f.host.sounding = true;
    f.choice.choose(QStringLiteral("Hall USB"));
    EXPECT_EQ(f.host.opened, QStringList{"pulse"});
    EXPECT_TRUE(f.choice.changePending());
    EXPECT_EQ(f.stored.count(), 2);
    EXPECT_EQ(f.choice.statusText(),
              QStringLiteral("Playing through: pulse (ALSA) at 48000 Hz\n\"Hall USB\" takes over "
                             "when the next dance starts."));

    // the next dance opens on it, once
    f.choice.betweenDances();
    // The second call checks that a pending change is made once and then cleared.
    f.choice.betweenDances();
    EXPECT_EQ(f.host.opened, (QStringList{"pulse", "Hall USB"}));
    EXPECT_FALSE(f.choice.changePending());
    EXPECT_EQ(f.choice.statusText(),
              QStringLiteral("Playing through: Hall USB (ALSA) at 48000 Hz"));

    // chosen away and back within the dance: nothing to change when it ends
    f.choice.choose(QString());
    EXPECT_TRUE(f.choice.changePending());
    EXPECT_TRUE(f.choice.statusText().endsWith(u"The system default takes over when the next "
                                               u"dance starts."));
    f.choice.choose(QStringLiteral("Hall USB"));
    EXPECT_FALSE(f.choice.changePending());
    f.choice.betweenDances();
    EXPECT_EQ(f.host.opened, (QStringList{"pulse", "Hall USB"}));
    EXPECT_TRUE(f.notice.shown.isEmpty());
}

TEST(OutputDeviceChoice, ADeviceThatWillNotOpenGivesWayToTheSystemDefaultWithANotice) {
    ChoiceFixture f;
    f.choice.start(QString());
    f.host.refused = {QStringLiteral("Hall USB")};
    f.choice.choose(QStringLiteral("Hall USB"));

    // The refused name is followed by an attempt with an empty name, the system default. The
    // chosen name stays "Hall USB" while inUse falls back to empty.
    EXPECT_EQ(f.host.opened, (QStringList{"Hall USB", ""}));
    EXPECT_EQ(f.notice.shown, QStringList{OutputDeviceChoice::failedNotice("Hall USB")});
    EXPECT_EQ(f.choice.inUse(), QString());
    EXPECT_EQ(f.choice.chosen(), QStringLiteral("Hall USB"));
    EXPECT_EQ(f.choice.statusText(), QStringLiteral("Playing through: default (ALSA) at 48000 Hz"));
}

TEST(OutputDeviceChoice, AMissingDevicePluggedInLaterIsTakenUpWithoutCuttingADance) {
    // When no dance is heard, refreshDevices opens the returning device at once. While one is
    // heard, the open waits for betweenDances. Both paths end with exactly one open, so
    // betweenDances does not reopen a device already in use.
    for (const bool sounding : {false, true}) {
        SCOPED_TRACE(sounding);
        ChoiceFixture f;
        f.host.devices = {{"default", 48000}};
        f.choice.start(QStringLiteral("Hall USB"));
        ASSERT_EQ(f.notice.shown.size(), 1);

        f.host.devices.append({"Hall USB", 48000});
        f.host.sounding = sounding;
        f.choice.refreshDevices();
        EXPECT_EQ(f.host.opened, sounding ? QStringList{} : QStringList{"Hall USB"});
        EXPECT_EQ(f.choice.changePending(), sounding);
        f.choice.betweenDances();
        EXPECT_EQ(f.host.opened, QStringList{"Hall USB"});
        EXPECT_EQ(f.choice.inUse(), QStringLiteral("Hall USB"));
        EXPECT_EQ(texts(f.choice.entries()),
                  (QStringList{"System default", "default", "Hall USB"}));
    }
}
