#include "qtprinters.h"
#include "selector/quickjump.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// n names "Name 000" ... sorted, with the given ones mixed in at their sorted places.
QStringList names(int n, QStringList extra = {}) {
    QStringList list = extra;
    for (int i = 0; list.size() < n; ++i)
        list << QStringLiteral("Name %1").arg(i, 5, 10, QLatin1Char('0'));
    list.sort(Qt::CaseInsensitive);
    return list;
}

JumpPlan jump(const QStringList& list, const char16_t* typed) {
    const int count = int(list.size());
    return planJump(QString::fromUtf16(typed), count, count > 23,
                    [&](int i) { return QStringView(list[i]); });
}

} // namespace

TEST(QuickJump, LandsOnTheFirstNameAtOrAfterTheTypedText) {
    const QStringList list = names(100, {QStringLiteral("Alunelul"), QStringLiteral("Hora"),
                                         QStringLiteral(u"Hóra Veche"), QStringLiteral("Zorba")});
    struct Case {
        const char16_t* typed;
        QString expected; // the name in the top row
    } cases[] = {
        {u"ho", QStringLiteral("Hora")},
        {u"HORA V", QStringLiteral(u"Hóra Veche")}, // first key not less than HORA V by code
        {u"n", QStringLiteral("Name 00000")},
        {u"name 00042", QStringLiteral("Name 00042")},
        {u"zz", QStringLiteral("Zorba")}, // beyond every name: the last entry alone on top
        {u"b", QStringLiteral("Hora")},
        {u"al", QStringLiteral("Alunelul")}, // the very first entry
    };
    for (const auto& c : cases) {
        const JumpPlan plan = jump(list, c.typed);
        ASSERT_TRUE(plan.topEntry) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(list[*plan.topEntry], c.expected) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(plan.lastJumpText, QString::fromUtf16(c.typed));
    }
}

TEST(QuickJump, AOrEmptyScrollsToTheVeryTopAndKeepsTheLastText) {
    const QStringList list = names(30, {QStringLiteral("Bela")}); // no name begins with A
    for (const char16_t* typed : {u"a", u"A", u""}) {
        const JumpPlan plan = jump(list, typed);
        EXPECT_EQ(plan.topEntry, 0);
        EXPECT_FALSE(plan.lastJumpText.has_value());
    }
}

TEST(QuickJump, TwentyFourOrFewerNeverScroll) {
    for (int n : {5, 23, 24}) {
        const JumpPlan plan = jump(names(n), u"name 00010");
        EXPECT_FALSE(plan.topEntry.has_value()) << n;
        EXPECT_EQ(plan.lastJumpText, QStringLiteral("name 00010")) << n;
    }
    // Without a scroll bar even "a" leaves the list alone.
    EXPECT_FALSE(jump(names(10), u"a").topEntry.has_value());
    // With 24 the bar is shown, so "a" still goes to the top.
    EXPECT_EQ(jump(names(24), u"a").topEntry, 0);
}

TEST(QuickJump, ApostrophesAndDashesTryLiterallyThenAreSkipped) {
    const QStringList list =
        names(60, {QStringLiteral("Ali-Pasa Hora"), QStringLiteral("Alipasa"),
                   QStringLiteral("D'Hammerschmiedsg'selln"), QStringLiteral("Dodi Li")});
    // Literal beginning wins, case-blind.
    JumpPlan plan = jump(list, u"ali-p");
    EXPECT_EQ(list[*plan.topEntry], QStringLiteral("Ali-Pasa Hora"));
    EXPECT_EQ(plan.lastJumpText, QStringLiteral("ali-p"));

    // No literal match: searched again without the dash against keys that skip dashes.
    const QStringList other = names(60, {QStringLiteral("Ali-Hora"), QStringLiteral("Alipasa")});
    plan = jump(other, u"Ali-Pasa");
    EXPECT_EQ(other[*plan.topEntry], QStringLiteral("Alipasa"));
    EXPECT_EQ(plan.lastJumpText, QStringLiteral("AliPasa"));

    plan = jump(list, u"dhamm");
    EXPECT_EQ(list[*plan.topEntry], QStringLiteral("D'Hammerschmiedsg'selln"));
}

TEST(QuickJump, KeysSkipApostrophesAndFoldAccents) {
    EXPECT_EQ(jumpKey(u"D'Ar-ça", 4), QStringLiteral("DARC"));
    EXPECT_EQ(jumpKey(u"Zoë", 10), QStringLiteral("ZOE"));
    EXPECT_EQ(jumpKey(u"Straße", 6), QStringLiteral("STRASS"));
    EXPECT_EQ(jumpKey(u"Àlàmàn", 3), QStringLiteral("ALA"));
}

TEST(QuickJump, HandlesTheLargestDatabase) {
    const QStringList list = names(32667);
    const JumpPlan plan = jump(list, u"name 32666");
    EXPECT_EQ(plan.topEntry, 32666);
    EXPECT_EQ(jump(list, u"name 16384").topEntry, 16384);
    EXPECT_EQ(jump(list, u"name 00001").topEntry, 1);
}
