/*
 * Checks that each of the Fades panel's three spin boxes is named by its caption, has a buddy
 * label reading that caption with a colon, starts at 0 and has its own maximum. A longest play
 * time of 0 reads never and disables the fade length box; changed then carries all three values
 * together, while setValues shows values without emitting.
 */
#include "ui/setup/fadespanel.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Searches all labels under the panel for the one whose buddy is the box, returning nullptr when
// none matches, which the test's ASSERT_NE stops on.
QLabel* labelOf(const QWidget& panel, QWidget* box) {
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->buddy() == box)
            return label;
    }
    return nullptr;
}

} // namespace

TEST(FadesPanel, eachBoxIsNamedByItsCaptionAndActsOnItsValue) {
    FadesPanel panel;
    panel.show();
    QSignalSpy changed(&panel, &FadesPanel::changed);
    EXPECT_EQ(panel.title(), QStringLiteral("Fades"));
    EXPECT_EQ(accessibleName(&panel), QStringLiteral("Fades"));

    struct Box {
        QSpinBox* box;
        const char* caption;
        int maximum;
    };
    const Box boxes[] = {
        {panel.maxPlayBox(), "Stop any dance after (minutes)", 120},
        {panel.maxPlayFadeBox(), "Fade length (seconds)", 60},
        {panel.stopFadeBox(), "Next and Stop fade (seconds, 0 cuts)", 60},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(accessibleName(b.box), QString::fromLatin1(b.caption));
        QLabel* label = labelOf(panel, b.box);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(b.caption) + QLatin1Char(':'));
        EXPECT_EQ(b.box->value(), 0) << "off until set";
        EXPECT_EQ(b.box->maximum(), b.maximum);
    }
    EXPECT_EQ(panel.maxPlayBox()->text(), QStringLiteral("never"));
    EXPECT_FALSE(panel.maxPlayFadeBox()->isEnabled()) << "no fade length without a longest time";

    // Typed into the boxes, as the Programmer would: every value counts at once.
    panel.maxPlayBox()->selectAll();
    QTest::keyClicks(panel.maxPlayBox(), QStringLiteral("45"));
    EXPECT_EQ(panel.maxPlayBox()->value(), 45);
    EXPECT_TRUE(panel.maxPlayFadeBox()->isEnabled());
    panel.maxPlayFadeBox()->setValue(8);
    // One Up step takes the stop fade from 0 to 1, giving the last field of 45, 8, 1.
    QTest::keyClick(panel.stopFadeBox(), Qt::Key_Up);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).value<FadeSettings>(), (FadeSettings{45, 8, 1}));
    EXPECT_EQ(panel.values(), (FadeSettings{45, 8, 1}));

    // Values shown from the settings are not a change of the Programmer's.
    changed.clear();
    // A longest time of 0 disables the fade length box again even though it holds 10.
    panel.setValues({0, 10, 3});
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(panel.values(), (FadeSettings{0, 10, 3}));
    EXPECT_FALSE(panel.maxPlayFadeBox()->isEnabled());
    EXPECT_EQ(panel.stopFadeBox()->value(), 3);
}
