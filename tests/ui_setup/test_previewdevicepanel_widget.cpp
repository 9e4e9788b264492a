/*
 * Tests the headphone preview panel wired to a PreviewOutput that makes FakePlayers through a
 * factory. The panel fills its box from setDeviceNames and emits deviceChosen only when the user
 * or code changes the selection. The test's connect carries that choice on to
 * PreviewOutput::setDevice. The status label follows the preview's state: ready, previewing,
 * ended, or device lost. A chosen device that vanishes stays in the list until another entry is
 * picked.
 */
#include "core/dancerecord.h"
#include "fakeplayer.h"
#include "queue/previewoutput.h"
#include "ui/setup/previewdevicepanel.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Collects every entry of the box in order, so the test can compare the whole list at once.
QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

const QString Usb = QStringLiteral("USB Audio CODEC");
const QString Pulse = QStringLiteral("pulse");

} // namespace

TEST(PreviewDevicePanel, TheChoiceActsAtOnceAndTheStatusFollowsTheHeadphones) {
    // Points at the player the factory made most recently; the PreviewOutput owns it, and the test
    // only uses it to end playback or lose the device.
    FakePlayer* headphones = nullptr;
    QStringList present{Pulse, Usb};
    // Refusing a name missing from present stands in for an absent device; present is captured by
    // reference, so removing Usb later makes the next open fail.
    PreviewOutput preview([&](const QString& name) -> std::unique_ptr<bassplayer> {
        if (!present.contains(name))
            return nullptr;
        auto p = std::make_unique<FakePlayer>();
        headphones = p.get();
        return p;
    });
    PreviewDevicePanel panel(preview);
    // As the wiring does: the choice goes to the headphones.
    QObject::connect(&panel, &PreviewDevicePanel::deviceChosen, &preview,
                     &PreviewOutput::setDevice);
    QSignalSpy chosen(&panel, &PreviewDevicePanel::deviceChosen);
    // Filling the box puts "None" before the given names and must not emit deviceChosen.
    panel.setDeviceNames(present);
    panel.show();

    EXPECT_EQ(panel.title(), QStringLiteral("Preview in Headphones"));
    EXPECT_EQ(accessibleName(&panel), QStringLiteral("Preview in Headphones"));
    // On this platform the combo box speaks its current text as its name; it is named all the same.
    EXPECT_EQ(panel.deviceBox()->accessibleName(), QStringLiteral("Preview device"));
    EXPECT_EQ(items(panel.deviceBox()), QStringList({QStringLiteral("None"), Pulse, Usb}));
    EXPECT_EQ(panel.deviceBox()->currentText(), QStringLiteral("None"));
    EXPECT_EQ(panel.statusLabel()->text(),
              QStringLiteral("No preview device: snippets play in the hall while it is quiet"));
    EXPECT_TRUE(chosen.isEmpty()) << "filling the list is no choice";

    // Each option once, by the keyboard and by value.
    panel.deviceBox()->setFocus();
    // From "None" at index 0, one Down key moves to index 1, which is Pulse, and emits exactly
    // once.
    QTest::keyClick(panel.deviceBox(), Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.last().at(0).toString(), Pulse);
    EXPECT_EQ(preview.deviceName(), Pulse);
    // Changing the index in code also emits, so the preview moves to Usb without any click.
    panel.deviceBox()->setCurrentIndex(2);
    EXPECT_EQ(chosen.last().at(0).toString(), Usb);
    EXPECT_TRUE(preview.available());
    EXPECT_EQ(panel.statusLabel()->text(), QStringLiteral("Ready on ") + Usb);
    EXPECT_EQ(accessibleName(panel.statusLabel()), panel.statusLabel()->text());

    DanceRecord dance;
    dance.displayName = QStringLiteral("Alunelul");
    dance.folder = QStringLiteral("/music");
    dance.fileName = QStringLiteral("alunelul.mp3");
    ASSERT_TRUE(preview.play(dance));
    EXPECT_EQ(panel.statusLabel()->text(), QStringLiteral("Previewing Alunelul on ") + Usb);
    // The status changes only after check(): the preview notices the player's end by polling.
    headphones->finish();
    preview.check();
    EXPECT_EQ(panel.statusLabel()->text(), QStringLiteral("Ready on ") + Usb)
        << "a preview that ended by itself";

    // The device goes away: the choice stays in the box, and says so.
    preview.play(dance);
    // The device fails during playback and also leaves the present list, so the refreshed names no
    // longer include Usb.
    headphones->loseDevice();
    present.removeAll(Usb);
    preview.check();
    panel.setDeviceNames(present);
    // Usb is the current choice, so it is kept in the box even though setDeviceNames no longer
    // lists it.
    EXPECT_EQ(items(panel.deviceBox()), QStringList({QStringLiteral("None"), Pulse, Usb}));
    EXPECT_EQ(panel.deviceBox()->currentText(), Usb);
    EXPECT_EQ(panel.statusLabel()->text(), Usb + QStringLiteral(" is not available for previews"));

    // Index 0 is "None", which is passed on as an empty device name.
    panel.deviceBox()->setCurrentIndex(0);
    EXPECT_TRUE(chosen.last().at(0).toString().isEmpty());
    EXPECT_TRUE(preview.deviceName().isEmpty());
    EXPECT_EQ(items(panel.deviceBox()), QStringList({QStringLiteral("None"), Pulse}))
        << "an absent device goes from the list once another is chosen";
}
