/*
 * Checks the Even Loudness panel's titles, accessible names and defaults, then clicks and types
 * into it, expecting each change to emit changed at once with the whole LoudnessSettings. The
 * target loudness is reported only while its switch is on and is empty otherwise, and setValues
 * shows stored values without emitting.
 */
#include "core/loudnesssettings.h"
#include "ui/setup/evenloudnesspanel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Clicks 6 pixels right of and above the bottom-left corner, a point inside the checkbox's
// rectangle.
void click(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().bottomLeft() + QPoint(6, -6));
}

} // namespace

TEST(EvenLoudnessPanel, EachBoxReportsAtOnceAndTheTargetCountsOnlyWhileSwitchedOn) {
    EvenLoudnessPanel panel;
    std::vector<LoudnessSettings> reported;
    QObject::connect(&panel, &EvenLoudnessPanel::changed,
                     [&](const LoudnessSettings& v) { reported.push_back(v); });
    panel.show();

    EXPECT_EQ(panel.title(), QStringLiteral("Even Loudness"));
    EXPECT_EQ(accessibleName(&panel), QStringLiteral("Even Loudness"));
    EXPECT_EQ(accessibleName(panel.targetSwitch()),
              QStringLiteral("Play every dance at the target loudness"));
    EXPECT_EQ(accessibleName(panel.targetBox()), QStringLiteral("Target loudness (LUFS)"));
    EXPECT_EQ(panel.targetLabel()->buddy(), panel.targetBox());
    EXPECT_EQ(accessibleName(panel.skipSwitch()),
              QStringLiteral("Skip silence at the start and end of dances"));
    // Off by default, the target waiting at -18 and not to be changed until it counts.
    EXPECT_FALSE(panel.targetSwitch()->isChecked());
    EXPECT_FALSE(panel.skipSwitch()->isChecked());
    EXPECT_DOUBLE_EQ(panel.targetBox()->value(), -18.0);
    EXPECT_FALSE(panel.targetBox()->isEnabled());

    click(panel.targetSwitch());
    // Switching on reports the target that was waiting, -18, with skip silence still off.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.back().targetLufs, -18.0);
    EXPECT_FALSE(reported.back().skipSilence);
    EXPECT_TRUE(panel.targetBox()->isEnabled());

    // Typed: the value counts once the number is complete.
    panel.targetBox()->selectAll();
    QTest::keyClicks(panel.targetBox(), QStringLiteral("-23"));
    QTest::keyClick(panel.targetBox(), Qt::Key_Return);
    EXPECT_EQ(reported.back().targetLufs, -23.0);

    click(panel.skipSwitch());
    EXPECT_TRUE(reported.back().skipSilence);
    EXPECT_EQ(reported.back().targetLufs, -23.0);

    // Switching off drops the target to an empty value but leaves skip silence as it was.
    click(panel.targetSwitch());
    EXPECT_FALSE(reported.back().targetLufs.has_value());
    EXPECT_TRUE(reported.back().skipSilence);
    EXPECT_FALSE(panel.targetBox()->isEnabled());

    // Stored values are shown without being reported back.
    const std::size_t before = reported.size();
    LoudnessSettings stored;
    stored.targetLufs = -16.5;
    // A stored target alone turns the switch on and leaves skip silence off.
    panel.setValues(stored);
    EXPECT_EQ(reported.size(), before);
    EXPECT_TRUE(panel.targetSwitch()->isChecked());
    EXPECT_FALSE(panel.skipSwitch()->isChecked());
    EXPECT_DOUBLE_EQ(panel.targetBox()->value(), -16.5);
    // values() gives back exactly what was stored.
    EXPECT_EQ(panel.values(), stored);
}
