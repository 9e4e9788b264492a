// The "Played Earlier" list: its rows, its scrolling and its Edit mode.
#include "eveningfixture.h"

#include <QSignalSpy>

// Each test records texts through history.recordPlayed and reads them back through the played
// model's rows; edits made through the model land in history.played.
class PlayedEarlier : public EveningTest {
protected:
    // Dance type 4 gives rows showing "Ersko" a colour code that can be told apart from the
    // not-a-dance colour.
    PlayedEarlier() { addDance(QStringLiteral("Ersko"), 100).danceType = 4; }
    // Collects all kRows visible rows, blank ones as "", so one comparison covers the whole
    // window; the expectations below list ten rows.
    QStringList rowTexts() const {
        QStringList out;
        for (int r = 0; r < PlayedEarlierModel::kRows; ++r)
            out.append(played.row(r).text);
        return out;
    }
    void add(const QStringList& texts) {
        for (const QString& t : texts)
            history.recordPlayed(t);
    }
    static QStringList numbered(int n) {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out.append(QStringLiteral("Dance %1").arg(i));
        return out;
    }
};

// The show message "Break     ." is not shown, and the three other texts sit one row lower,
// leaving row 0 blank.
TEST_F(PlayedEarlier, ShowMessagesAreHiddenAndPushTheRowsDown) {
    add({"Programmer: Mira", "Ersko", "Break     .", "Unknown"});
    EXPECT_EQ(rowTexts(),
              QStringList({"", "Programmer: Mira", "Ersko", "Unknown", "", "", "", "", "", ""}));
    EXPECT_EQ(played.row(2).colour, 4u) << "a dance takes its colour code";
    EXPECT_EQ(played.row(1).colour, PlayedEarlierModel::kNotADanceColour);
    EXPECT_TRUE(played.rowBlank(0));
}

// With 12 entries in 10 rows the offset is 12 - 10 = 2, which is also the scroll maximum, so
// "Dance 11" lands in row 9.
TEST_F(PlayedEarlier, NewestEntryStandsInTheLastRow) {
    add(numbered(12));
    EXPECT_EQ(played.offset(), 2);
    EXPECT_TRUE(played.scrollBarShown());
    EXPECT_EQ(played.scrollMaximum(), 2);
    EXPECT_EQ(played.row(9).text, "Dance 11");
    history.recordPlayed("   ");
    EXPECT_EQ(played.count(), 12) << "blank texts are not added";
}

// The trace moves five rows per notch until the offset is within ten of the end it heads for (10
// going down, 20 going up), then one row; at 30 a further +1 stays put.
TEST_F(PlayedEarlier, TheWheelMovesFiveRowsAndOneNearTheEnds) {
    add(numbered(40)); // offset 30 at the end of the range 0..30
    struct Step {
        int direction;
        int offset;
    } steps[] = {{+1, 30}, {-1, 25}, {-1, 20}, {-1, 15}, {-1, 10}, {-1, 9},  {-1, 8},
                 {-1, 7},  {-1, 6},  {-1, 5},  {+1, 10}, {+1, 15}, {+1, 20}, {+1, 21}};
    for (const Step& s : steps) {
        played.MouseWheel(s.direction);
        EXPECT_EQ(played.offset(), s.offset) << "after " << s.direction;
    }
}

// enterPressed(1) inserts an empty entry after entry 1 and returns row 2 to edit; after "Dance 2"
// in row 3 is emptied and removed, focus goes back to row 2. The spy counts one editingChanged for
// turning Edit on and one for turning it off.
TEST_F(PlayedEarlier, EditingChangesInsertsAndRemovesEntries) {
    add({"Ersko", "Dance 1", "Dance 2"});
    played.rowTextEdited(1, "ignored");
    EXPECT_EQ(history.played[1], "Dance 1") << "locked while Edit is not ticked";

    QSignalSpy held(&played, &PlayedEarlierModel::editingChanged);
    played.setEditing(true);
    played.rowTextEdited(1, "Dance One");
    EXPECT_EQ(history.played[1], "Dance One");

    EXPECT_EQ(played.enterPressed(1), 2);
    EXPECT_EQ(history.played, QStringList({"Ersko", "Dance One", "", "Dance 2"}));
    played.rowTextEdited(2, "Inserted");
    EXPECT_EQ(history.played[2], "Inserted");

    played.rowTextEdited(0, "");
    EXPECT_EQ(played.rowEmptied(3), 2);
    EXPECT_EQ(history.played, QStringList({"", "Dance One", "Inserted"}));
    played.setEditing(false);
    EXPECT_EQ(held.size(), 2);
}

// Enter on the last of 10 full rows adds an entry and scrolls by one, so the new empty entry shows
// in row 9. At 401 entries Enter adds nothing more.
TEST_F(PlayedEarlier, EnterAtTheLastRowScrollsAndTheListStopsAt401) {
    add(numbered(10));
    played.setEditing(true);
    EXPECT_EQ(played.enterPressed(9), 9);
    EXPECT_EQ(played.offset(), 1);
    EXPECT_TRUE(played.scrollBarShown());
    EXPECT_EQ(played.scrollMaximum(), 2);
    EXPECT_EQ(played.row(9).text, "");

    history.played = numbered(401);
    played.entriesChanged();
    played.enterPressed(3);
    EXPECT_EQ(history.played.size(), 401);
}

// Up and down move the focus row inside the window and scroll only at row 0 or row 9. With 15
// entries the offset can reach 15 - 10 = 5, so at offset 5 a down press on row 9 does not scroll.
TEST_F(PlayedEarlier, ArrowsMoveBetweenRowsAndScrollAtTheEdges) {
    add(numbered(15));
    played.setOffset(2);
    played.setEditing(true);
    EXPECT_EQ(played.upPressed(3), 2);
    EXPECT_EQ(played.upPressed(0), 0);
    EXPECT_EQ(played.offset(), 1);
    EXPECT_EQ(played.downPressed(9), 9);
    EXPECT_EQ(played.offset(), 2);
    played.rightAtEnd(9);
    EXPECT_EQ(played.offset(), 3);
    played.leftAtStart(0);
    EXPECT_EQ(played.offset(), 2);
    played.setOffset(5);
    played.downPressed(9);
    EXPECT_EQ(played.offset(), 5) << "the last entry already shows";
}
