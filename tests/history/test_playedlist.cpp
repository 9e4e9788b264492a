#include "history/playedlist.h"
#include "qtprinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(PlayedListTest, BlankTextsAreNotAddedAndAddedOnesAreAnnounced) {
    PlayedList list;
    QSignalSpy added(&list, &PlayedList::entryAdded);
    EXPECT_FALSE(list.AddToPlayedList(QString()));
    EXPECT_FALSE(list.AddToPlayedList(QStringLiteral("   ")));
    EXPECT_TRUE(list.AddToPlayedList(PlayedList::programmerLine(QStringLiteral("Rock & Roll"))));
    EXPECT_EQ(list.entries(), QStringList{"Programmer: Rock & Roll"});
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(PlayedList::programmerOf(list.entries().first()), QStringLiteral("Rock & Roll"));
}

TEST(PlayedListTest, EditingStopsAtTheCapacityButPlayedDancesAreAlwaysKept) {
    PlayedList list;
    for (int i = 0; i < PlayedList::kEditCapacity; ++i)
        list.AddToPlayedList(QStringLiteral("Dance %1").arg(i));
    EXPECT_FALSE(list.insertEmptyAfter(3));
    EXPECT_TRUE(list.AddToPlayedList(QStringLiteral("The last waltz")));
    EXPECT_EQ(list.count(), PlayedList::kEditCapacity + 1);

    list.removeEntry(0);
    list.removeEntry(0);
    EXPECT_TRUE(list.insertEmptyAfter(-1));
    EXPECT_EQ(list.entries().first(), QString());
    EXPECT_EQ(list.entries().last(), QStringLiteral("The last waltz"));
}

} // namespace
