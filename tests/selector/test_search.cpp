/*
 * Checks how classifySearchText reads the search box text into one step (a search with a mode,
 * find text and head, a jump, a refresh, a tabular call, or nothing), and how searchMatches and
 * positionOf compare texts. The matching helper prepares a dance the same way in every case: the
 * name folded by FoldAccents, with name and comment upper-cased by upperCaseCp1252. Each
 * expectation therefore shows which of those three texts a mode reads.
 */
#include "dances.h"
#include "qtprinters.h"
#include "selector/accentfolding.h"
#include "selector/searchboxrules.h"
#include "selector/searchmatching.h"

#include <gtest/gtest.h>

using Kind = SearchBoxStep::Kind;

// A leading "*" searches names and a leading "?" searches comments; the two together, in either
// order, search both, and with nothing after them they do nothing. A star after other text splits
// off a head: "ma*ka" gives head "ma" and find "ka". Only the first star splits, so "ma*ka*x"
// keeps "ka*x" as the find text. Plain text only jumps unless substrings are on, in which case it
// becomes a name search, while "*walz" and "?fast" then do nothing.
TEST(SearchBoxRules, EachPrefixPicksItsSearch) {
    struct Case {
        const char* text;
        bool substrings;
        Kind kind;
        SearchMode mode;
        const char* find;
        const char* head;
    } cases[] = {
        {"*walz", false, Kind::Search, SearchMode::Name, "walz", ""},
        {"?fast", false, Kind::Search, SearchMode::Comment, "fast", ""},
        {"*?fast", false, Kind::Search, SearchMode::NameOrComment, "fast", ""},
        {"?*fast", true, Kind::Search, SearchMode::NameOrComment, "fast", ""},
        {"*?", false, Kind::Nothing, SearchMode::Name, "", ""},
        {"ma*ka", false, Kind::Search, SearchMode::HeadAndTail, "ka", "ma"},
        {"ma*", false, Kind::Search, SearchMode::HeadAndTail, "", "ma"},
        {"ma*ka*x", true, Kind::Search, SearchMode::HeadAndTail, "ka*x", "ma"},
        {"*wa*lz", false, Kind::Search, SearchMode::Name, "wa*lz", ""}, // first star leads
        {"*", false, Kind::Nothing, SearchMode::Name, "", ""},
        {"ma", false, Kind::Jump, SearchMode::Name, "ma", ""},
        {"ma", true, Kind::Search, SearchMode::Name, "ma", ""},
        {"*walz", true, Kind::Nothing, SearchMode::Name, "", ""}, // substrings: nothing changes
        {"?fast", true, Kind::Nothing, SearchMode::Name, "", ""},
        {"", false, Kind::Refresh, SearchMode::Name, "", ""},
        {"=Break", false, Kind::Nothing, SearchMode::Name, "", ""},
    };
    for (const auto& c : cases) {
        // The three flags are the tabular view, the substrings box and a head-and-tail search
        // already in effect, as the later tests show.
        const SearchBoxStep step =
            classifySearchText(QString::fromLatin1(c.text), false, c.substrings, false);
        EXPECT_EQ(step.kind, c.kind) << c.text;
        EXPECT_EQ(step.mode, c.mode) << c.text;
        EXPECT_EQ(step.find, QString::fromLatin1(c.find)) << c.text;
        EXPECT_EQ(step.head, QString::fromLatin1(c.head)) << c.text;
        EXPECT_EQ(step.setHeadAndTail, c.mode == SearchMode::HeadAndTail) << c.text;
    }
}

// Once a head-and-tail search is in effect, any text without its own head, such as "ma" or "*x",
// asks for the whole list back first, while "ma*k" stays in that mode.
TEST(SearchBoxRules, LeavingAHeadAndTailSearchRefreshesFirst) {
    EXPECT_TRUE(classifySearchText(u"ma", false, false, true).leaveHeadAndTail);
    EXPECT_TRUE(classifySearchText(u"*x", false, true, true).leaveHeadAndTail);
    EXPECT_FALSE(classifySearchText(u"ma*k", false, false, true).leaveHeadAndTail);
    // An empty box refreshes anyway; the flag stays until a text without head and tail comes.
    EXPECT_FALSE(classifySearchText(u"", false, false, true).leaveHeadAndTail);
}

// In the tabular view "*wal" is matched there while "*wa" and "ma*ka" only scroll it, and text
// starting with "=" is left to the message rule.
TEST(SearchBoxRules, TabularViewTakesEveryTextButMessages) {
    EXPECT_EQ(classifySearchText(u"*wal", true, false, false).kind, Kind::TabularMatch);
    EXPECT_EQ(classifySearchText(u"*wa", true, false, false).kind, Kind::TabularScroll);
    EXPECT_EQ(classifySearchText(u"ma*ka", true, false, false).kind, Kind::TabularScroll);
    EXPECT_EQ(classifySearchText(u"=hi", true, false, false).kind, Kind::Nothing);
}

namespace {

// The find text and the head are upper-cased but never folded, so accents the user types stay as
// typed.
bool matches(SearchMode mode, const char16_t* find, const char16_t* head, const DanceRecord& d) {
    const QString folded = FoldAccents(d.displayName);
    const QString name = upperCaseCp1252(d.displayName);
    const QString comment = upperCaseCp1252(d.comment);
    return searchMatches(mode, upperCaseCp1252(QString::fromUtf16(find)),
                         upperCaseCp1252(QString::fromUtf16(head)),
                         SearchTexts{folded, name, comment});
}

} // namespace

TEST(SearchMatching, ModesCompareAgainstFoldedNamesOrComments) {
    DanceRecord walz = dance(QStringLiteral(u"Schöner Wälz"));
    walz.comment = QStringLiteral("fast and Fun");
    DanceRecord makedonka = dance(QStringLiteral(u"Makedonka"));
    DanceRecord ma = dance(QStringLiteral(u"Ma"));
    DanceRecord zoe = dance(QStringLiteral(u"Zoë"));

    // Name mode reads the folded name: "walz" finds Wälz, while a typed "ä" finds nothing there,
    // and "ö" is not changed by folding, so "schö" still matches.
    EXPECT_TRUE(matches(SearchMode::Name, u"walz", u"", walz));  // ä folds to A
    EXPECT_FALSE(matches(SearchMode::Name, u"wälz", u"", walz)); // typed accents are not folded
    EXPECT_TRUE(matches(SearchMode::Name, u"schö", u"", walz));  // ö has no group
    EXPECT_TRUE(matches(SearchMode::Name, u"zoe", u"", zoe));
    EXPECT_TRUE(matches(SearchMode::Comment, u"FAST", u"", walz));
    EXPECT_FALSE(matches(SearchMode::Comment, u"walz", u"", walz));
    // Name-or-comment reads the plain upper-cased name and the comment, so "wälz" matches but
    // "walz" does not.
    EXPECT_TRUE(matches(SearchMode::NameOrComment, u"fun", u"", walz));
    EXPECT_TRUE(matches(SearchMode::NameOrComment, u"wälz", u"", walz)); // name not folded here
    EXPECT_FALSE(matches(SearchMode::NameOrComment, u"walz", u"", walz));

    // The name must begin with the head and contain the find text after it: KA appears at the end
    // of MAKEDONKA, while the only MA is the head itself. With an empty find text, the name has to
    // run on past the head.
    EXPECT_TRUE(matches(SearchMode::HeadAndTail, u"ka", u"ma", makedonka));
    EXPECT_FALSE(matches(SearchMode::HeadAndTail, u"ma", u"ma", makedonka)); // after the head only
    EXPECT_FALSE(matches(SearchMode::HeadAndTail, u"do", u"ke", makedonka)); // must begin with it
    EXPECT_TRUE(matches(SearchMode::HeadAndTail, u"", u"ma", makedonka));
    EXPECT_FALSE(matches(SearchMode::HeadAndTail, u"", u"ma", ma)); // the head alone: no more to it
}

// Positions are 1-based and 0 means not found. An empty find text returns the start when the start
// lies within the text and 0 when it lies beyond it or the text is empty.
TEST(SearchMatching, PositionFollowsOneBasedInStrRules) {
    EXPECT_EQ(positionOf(1, u"ABC", u"B"), 2);
    EXPECT_EQ(positionOf(3, u"ABCB", u"B"), 4);
    EXPECT_EQ(positionOf(1, u"ABC", u"X"), 0);
    EXPECT_EQ(positionOf(3, u"ABC", u""), 3);
    EXPECT_EQ(positionOf(4, u"ABC", u""), 0);
    EXPECT_EQ(positionOf(1, u"", u""), 0);
}
