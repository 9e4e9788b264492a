/*
 * Tests PlayedList on its own: refusing blank entries, the entryAdded signal, the programmer line
 * format, the edit capacity, and how the logged mark follows edits. Each case builds a fresh list.
 */
#include "history/playedlist.h"
#include "qtprinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(PlayedListTest, BlankTextsAreNotAddedAndAddedOnesAreAnnounced) {
    PlayedList list;
    QSignalSpy added(&list, &PlayedList::entryAdded);
    // A null and a whitespace-only text are both refused and announce nothing, so the spy sees
    // only the one real entry.
    EXPECT_FALSE(list.AddToPlayedList(QString()));
    EXPECT_FALSE(list.AddToPlayedList(QStringLiteral("   ")));
    EXPECT_TRUE(list.AddToPlayedList(PlayedList::programmerLine(QStringLiteral("Rock & Roll"))));
    EXPECT_EQ(list.entries(), QStringList{"Programmer: Rock & Roll"});
    ASSERT_EQ(added.count(), 1);
    // programmerOf reads back the name programmerLine wrapped, even with an ampersand in it.
    EXPECT_EQ(PlayedList::programmerOf(list.entries().first()), QStringLiteral("Rock & Roll"));
}

TEST(PlayedListTest, EditingStopsAtTheCapacityButPlayedDancesAreAlwaysKept) {
    PlayedList list;
    for (int i = 0; i < PlayedList::kEditCapacity; ++i)
        list.AddToPlayedList(QStringLiteral("Dance %1").arg(i));
    // At capacity an edit insert is refused, yet AddToPlayedList still takes a played dance, going
    // one past capacity.
    EXPECT_FALSE(list.insertEmptyAfter(3));
    EXPECT_TRUE(list.AddToPlayedList(QStringLiteral("The last waltz")));
    EXPECT_EQ(list.count(), PlayedList::kEditCapacity + 1);

    list.removeEntry(0);
    list.removeEntry(0);
    // Two removals drop the count to one below capacity, so the insert is allowed again; -1
    // inserts at the front.
    EXPECT_TRUE(list.insertEmptyAfter(-1));
    EXPECT_EQ(list.entries().first(), QString());
    EXPECT_EQ(list.entries().last(), QStringLiteral("The last waltz"));
}

// Edits in front of the logged mark move it with its entries; edits behind it leave it alone.
TEST(PlayedListTest, TheLoggedMarkStaysWithTheEntriesItCovers) {
    // Each case starts from A and B marked logged and C unlogged. Inserting after index 1, the
    // last logged entry, puts the blank on the unlogged side, giving {"", "C"}.
    const struct {
        const char* edit;
        void (*apply)(PlayedList&);
        QStringList unlogged;
    } cases[] = {
        {"none", [](PlayedList&) {}, {"C"}},
        {"remove a logged entry", [](PlayedList& l) { l.removeEntry(0); }, {"C"}},
        {"insert among the logged", [](PlayedList& l) { l.insertEmptyAfter(-1); }, {"C"}},
        {"insert after the last logged", [](PlayedList& l) { l.insertEmptyAfter(1); }, {"", "C"}},
        {"remove an unlogged entry", [](PlayedList& l) { l.removeEntry(2); }, {}},
        {"clear", [](PlayedList& l) { l.clear(); }, {}},
    };
    for (const auto& c : cases) {
        PlayedList list;
        list.AddToPlayedList(QStringLiteral("A"));
        list.AddToPlayedList(QStringLiteral("B"));
        list.markLogged();
        list.AddToPlayedList(QStringLiteral("C"));
        c.apply(list);
        EXPECT_EQ(list.unloggedEntries(), c.unlogged) << c.edit;
    }
}

} // namespace
