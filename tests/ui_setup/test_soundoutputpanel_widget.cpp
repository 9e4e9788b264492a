/*
 * Tests the sound output panel on top of OutputDeviceChoice, with FakeOutputHost standing in for
 * the sound system. The panel lists "System default" and then the probed devices, and a pick goes
 * to the choice. The choice opens the device at once between dances; while a dance sounds, it
 * waits and opens it at betweenDances. The status label shows the host's current description, plus
 * a note of any pending switch. Showing the panel probes for devices again, so a choice shown as
 * missing can be found and opened.
 */
#include "recordingnoticeboard.h"

#include "audio/outputdevicechoice.h"
#include "audio/outputdevicehost.h"
#include "ui/setup/soundoutputpanel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts probes and records each device name opened. Its description text is built from the name
// given to openDevice, which lets the tests see which device is playing.
class FakeOutputHost : public OutputDeviceHost {
public:
    QList<OutputDevice> presentDevices() override {
        ++probes;
        return devices;
    }
    bool danceSounding() const override { return sounding; }
    // An empty name means the system default and gives the 44100 Hz text; any other name gives
    // 48000 Hz.
    bool openDevice(const QString& name) override {
        opened << name;
        current = name.isEmpty() ? QStringLiteral("default (ALSA) at 44100 Hz")
                                 : name + QStringLiteral(" (ALSA) at 48000 Hz");
        return true;
    }
    QString deviceDescription() const override { return current; }

    // Each entry is a device name and its sample rate.
    QList<OutputDevice> devices{{"default", 44100}, {"Hall USB", 48000}};
    bool sounding = false;
    int probes = 0;
    QStringList opened;
    QString current = QStringLiteral("default (ALSA) at 44100 Hz");
};

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Opens the list and clicks the row with that text, as the Programmer does.
void pick(QComboBox* box, const QString& text) {
    // The text must already be a row of the list; otherwise the helper fails before opening the
    // popup.
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    // Clicking the row inside the popup's viewport selects it as a mouse pick would, and closes
    // the popup.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    // Waiting lets the events from closing the popup be processed before the test checks the
    // result.
    QTest::qWait(1);
}

QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

TEST(SoundOutputPanel, EachDeviceActsWhenPickedAndTheStatusSaysWhichPlays) {
    FakeOutputHost host;
    RecordingNoticeBoard notice;
    OutputDeviceChoice choice(host, notice);
    // An empty name starts on the system default without opening anything, which is why opened is
    // still empty before the first pick.
    choice.start(QString());
    SoundOutputPanel panel(choice);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    EXPECT_EQ(panel.title(), QStringLiteral("Sound Output"));
    EXPECT_EQ(accessibleName(&panel), QStringLiteral("Sound Output"));
    // (On Linux a combo box reads out its current text as its name; the caption is its label.)
    EXPECT_EQ(panel.deviceBox()->accessibleName(), QStringLiteral("Output device"));
    auto* caption = panel.findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    // The label is the box's buddy, so its text names the box for the keyboard and screen readers.
    EXPECT_EQ(caption->buddy(), panel.deviceBox());
    EXPECT_EQ(items(panel.deviceBox()), (QStringList{"System default", "default", "Hall USB"}));
    EXPECT_EQ(panel.deviceBox()->currentText(), QStringLiteral("System default"));
    EXPECT_EQ(panel.statusLabel()->text(),
              QStringLiteral("Playing through: default (ALSA) at 44100 Hz"));
    EXPECT_EQ(accessibleName(panel.statusLabel()), panel.statusLabel()->text());

    // each device picked once, between dances: it plays at once
    pick(panel.deviceBox(), QStringLiteral("Hall USB"));
    EXPECT_EQ(host.opened, QStringList{"Hall USB"});
    EXPECT_EQ(panel.statusLabel()->text(),
              QStringLiteral("Playing through: Hall USB (ALSA) at 48000 Hz"));
    // Picking "default" opens the device by that name, so the fake's description becomes "default
    // (ALSA) at 48000 Hz", not the empty-name 44100 Hz text.
    pick(panel.deviceBox(), QStringLiteral("default"));
    EXPECT_EQ(host.opened, (QStringList{"Hall USB", "default"}));

    // during a dance: the status tells what comes, and the dance goes on where it plays
    host.sounding = true;
    pick(panel.deviceBox(), QStringLiteral("System default"));
    EXPECT_EQ(host.opened, (QStringList{"Hall USB", "default"}));
    EXPECT_EQ(panel.statusLabel()->text(),
              QStringLiteral("Playing through: default (ALSA) at 48000 Hz\nThe system default "
                             "takes over when the next dance starts."));
    // Between dances the held choice is opened; the system default is opened by an empty name.
    choice.betweenDances();
    EXPECT_EQ(host.opened, (QStringList{"Hall USB", "default", ""}));
    EXPECT_EQ(panel.deviceBox()->currentText(), QStringLiteral("System default"));
    // A switch that goes through as planned posts no notice.
    EXPECT_TRUE(notice.shown.isEmpty());
}

TEST(SoundOutputPanel, ShowingItLooksForDevicesAgainAndAMissingChoiceIsShownAsMissing) {
    FakeOutputHost host;
    host.devices = {{"default", 44100}};
    RecordingNoticeBoard notice;
    OutputDeviceChoice choice(host, notice);
    // The saved choice is a device that is not among the probed ones, so the list marks it "(not
    // found)" and keeps it selected.
    choice.start(QStringLiteral("Hall USB"));
    SoundOutputPanel panel(choice);
    EXPECT_EQ(items(panel.deviceBox()),
              (QStringList{"System default", "default", "Hall USB (not found)"}));
    EXPECT_EQ(panel.deviceBox()->currentText(), QStringLiteral("Hall USB (not found)"));

    // plugged in while the Setup screen was closed: opening it finds the device and uses it
    host.devices.append({"Hall USB", 48000});
    const int probes = host.probes;
    // Showing the panel probes once more; the saved device is now present, so it loses its mark
    // and is opened at once.
    panel.show();
    EXPECT_EQ(host.probes, probes + 1);
    EXPECT_EQ(items(panel.deviceBox()), (QStringList{"System default", "default", "Hall USB"}));
    EXPECT_EQ(panel.deviceBox()->currentText(), QStringLiteral("Hall USB"));
    EXPECT_EQ(host.opened, QStringList{"Hall USB"});
}
