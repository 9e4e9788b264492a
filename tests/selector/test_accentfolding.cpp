#include "qtprinters.h"
#include "selector/accentfolding.h"

#include <gtest/gtest.h>

TEST(FoldAccents, ExamplesKeepTheLengthAndFoldFirstOccurrencesOnly) {
    struct Case {
        const char16_t* name;
        const char16_t* key;
    } cases[] = {
        {u"Zoë", u"ZOE"},
        {u"Hóra", u"HÓRA"},     // no group for O-acute
        {u"Àlàmàn", u"ALAMÀN"}, // the second à is the group's first occurrence, the third stays
        {u"Straße", u"STRASS"}, // two letters in, the last one falls off
        {u"Œuvre", u"OEUVR"},
        {u"ÎleÎle", u"ILEILE"}, // Î is listed twice in its group
        {u"ÎÎÎ", u"IIÎ"},
        {u"Plain Name 2", u"PLAIN NAME 2"},
        {u"Ørsted ø", u"ORSTED O"},
        {u"ÖöÒòÔôÕõ", u"ÖÖÒÒÔÔÕÕ"},
        {u"Æbleskiver", u"AEBLESKIVE"},
        {u"Þórr", u"THÓR"},
        {u"šžÿ", u"SZY"},
        {u"ßßxy", u"SSßX"}, // the second ß survives and has no capital of its own
        {u"µ", u"µ"},       // its capital is not in the character set
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        const QString key = FoldAccents(name);
        EXPECT_EQ(key, QString::fromUtf16(c.key)) << name.toStdString();
        EXPECT_EQ(key.size(), name.size()) << name.toStdString();
    }
}

TEST(ReplaceAccentGroup, TwoLetterReplacementCutsEachTimeItApplies) {
    // Both Œ and œ are present: each replacement costs the text its last character.
    EXPECT_EQ(ReplaceAccentGroup(QStringLiteral(u"Œœabc"), u"Œœ", u"OE"), QStringLiteral(u"OEOEa"));
    // Case-sensitive: a group entry matches only itself.
    EXPECT_EQ(ReplaceAccentGroup(QStringLiteral(u"ab"), u"Çç", u"C"), QStringLiteral(u"ab"));
    // A replacement at the very end keeps only its first letter.
    EXPECT_EQ(ReplaceAccentGroup(QStringLiteral(u"Daß"), u"ß", u"ss"), QStringLiteral(u"Das"));
}

TEST(AccentGrid, HoldsTheSixtyNineLettersInNineRows) {
    const QStringList& rows = accentGridRows();
    ASSERT_EQ(rows.size(), 9);
    qsizetype total = 0;
    for (const QString& row : rows) {
        EXPECT_LE(row.size(), 8);
        total += row.size();
    }
    EXPECT_EQ(total, 69);
    EXPECT_EQ(rows[0].size(), 7);
    EXPECT_EQ(rows[3].size(), 7);
    EXPECT_EQ(rows[4].size(), 7);
    EXPECT_EQ(rows[8], QStringLiteral(u"ÆæŒœØøÞþ"));
}
