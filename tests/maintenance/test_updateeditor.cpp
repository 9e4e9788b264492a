/*
 * Drives the dance editor in update mode over a three-dance fixture and checks that each field
 * edit is written to the stored record at once, with range limits applied. Each test opens the
 * editor on a dance with openOn, feeds it box events, then reads back the record through record()
 * or database[index], the prompter's shown messages and the calls the fake player logged. Player
 * tests set the fake player's file and state before opening, because measuring, listening and
 * volume handling all depend on what the player holds. Host fields such as queue, holder, marker
 * and danceWaiting carry the main window's side of each scenario.
 */
#include "editorfixture.h"
#include "maintenance/dancefieldeditors.h"
#include "maintenance/editorlistening.h"
#include "maintenance/editorrules.h"

namespace {

// Loads Alunelul, Hora and Kolo in that order, so the tests reach Hora as database[1] and Kolo as
// database[2].
class UpdateEditor : public EditorFixture {
protected:
    void SetUp() override {
        load({dance(QStringLiteral("Alunelul"), music()), dance(QStringLiteral("Hora"), music()),
              dance(QStringLiteral("Kolo"), music())});
    }
};

// Update mode shows the stored values as text or option indexes, and its undo snapshot is an exact
// copy of the record as opened.
TEST_F(UpdateEditor, OpensInUpdateModeShowingTheDance) {
    openOn(QStringLiteral("Hora"));
    const DanceEditorState& s = editor.state();
    EXPECT_EQ(editor.caption(), QStringLiteral("Update a dance"));
    EXPECT_EQ(editor.closeButtonCaption(), QStringLiteral("&Save and Close Window"));
    EXPECT_EQ(s.nameText, QStringLiteral("Hora"));
    EXPECT_EQ(s.countryText, QStringLiteral("Romania"));
    EXPECT_EQ(s.volumeText, QStringLiteral("-500"));
    EXPECT_EQ(s.durationText, QStringLiteral("3:20"));
    EXPECT_EQ(s.complexityOption, 2);
    EXPECT_EQ(s.typeOption, 3);
    EXPECT_EQ(s.UndoSnapshot, record(QStringLiteral("Hora")));
    EXPECT_EQ(editor.fileNameToolTip(), QStringLiteral("Hora.mp3"));
}

// A speed of 25 is refused with the too-fast message and the box is reset to 20, which is stored
// as factor 1.2, so the factor is 1 + speed / 100.
TEST_F(UpdateEditor, EditsLandInTheRecordAtOnce) {
    openOn(QStringLiteral("Hora"));
    editor.speedChanged(QStringLiteral("25"));
    EXPECT_EQ(prompter.shown, QStringList{EditorRules::tooFastMessage});
    EXPECT_EQ(editor.state().speedText, QStringLiteral("20"));
    editor.volumeChanged(QStringLiteral("-5000"));
    editor.yearChanged(QStringLiteral("20000"));
    editor.chooseStyle(0);
    editor.repertoireClicked(0, true);
    editor.repertoireClicked(3, true);
    editor.commentChanged(QStringLiteral("warm-up"));

    const DanceRecord& hora = record(QStringLiteral("Hora"));
    EXPECT_DOUBLE_EQ(hora.speedFactor, 1.2);
    // The stored volume is clamped to -4000 while the box text is not rewritten.
    EXPECT_EQ(hora.volumeAdjust, -4000);
    EXPECT_EQ(editor.state().volumeText, QStringLiteral("-5000")); // the box keeps what was typed
    EXPECT_EQ(hora.yearReleased, 16000);
    EXPECT_EQ(hora.style, 0);
    // Clicking repertoire items 0 and 3 sets bits of value 1 and 8, giving 9.
    EXPECT_EQ(hora.repertoireFlags, 9);
    EXPECT_EQ(hora.comment, QStringLiteral("warm-up"));
}

// A stored factor of 1.25 lies past the 1.2 limit; merely showing the dance clamps it in the
// record and warns.
TEST_F(UpdateEditor, ShowingAnOutOfRangeSpeedCorrectsItAtOnce) {
    database[1].speedFactor = 1.25;
    openOn(QStringLiteral("Hora"));
    EXPECT_EQ(prompter.shown, QStringList{EditorRules::tooFastMessage});
    EXPECT_DOUBLE_EQ(record(QStringLiteral("Hora")).speedFactor, 1.2);
}

// Box 0 takes the month, box 1 the day and box 2 the year, so 3, 14, 2024 is March 14, 2024.
TEST_F(UpdateEditor, DateBoxesWriteTheDateOrToday) {
    openOn(QStringLiteral("Hora"));
    editor.dateBoxChanged(0, QStringLiteral("3"));
    editor.dateBoxChanged(1, QStringLiteral("14"));
    editor.dateBoxChanged(2, QStringLiteral("2024"));
    EXPECT_EQ(record(QStringLiteral("Hora")).lastTaught, QDate(2024, 3, 14));
    // Month 2 with day 30 is no real date, so today's date is written instead and the day box is
    // refilled with today's day.
    editor.dateBoxChanged(0, QStringLiteral("2"));
    editor.dateBoxChanged(1, QStringLiteral("30"));
    EXPECT_EQ(record(QStringLiteral("Hora")).lastTaught, today());
    EXPECT_EQ(editor.state().dayText, QString::number(today().day()));
    // Showing a dance fills the boxes without writing them back.
    database[2].lastTaught = QDate(2020, 1, 2);
    // Stepping forward shows Kolo; its stored date must come back unchanged.
    editor.stepDatabase(true);
    EXPECT_EQ(record(QStringLiteral("Kolo")).lastTaught, QDate(2020, 1, 2));
}

// A region picked from the list is stored verbatim, leading space included, after the warning.
TEST_F(UpdateEditor, ARegionChosenAsCountryWarnsButIsStored) {
    openOn(QStringLiteral("Hora"));
    const QString region = QStringLiteral(" Balkans (bulgaria, macedonia)");
    editor.countryChosen(region);
    EXPECT_EQ(prompter.shown, QStringList{DanceFieldEditors::regionWarning});
    EXPECT_EQ(record(QStringLiteral("Hora")).country, region);
    // Typed text is trimmed for the record, while the add template keeps it exactly as typed.
    editor.countryTyped(QStringLiteral("  Moldova "));
    EXPECT_EQ(record(QStringLiteral("Hora")).country, QStringLiteral("Moldova"));
    EXPECT_EQ(editor.state().AddTemplate.country, QStringLiteral("  Moldova "));
    // Leaving the box adds the trimmed typed country to the list items.
    editor.countryLeft();
    EXPECT_TRUE(editor.state().countryItems.contains(QStringLiteral("Moldova")));
    // The all-capitals spelling of Romania, which Hora already used, is not added as a new item.
    editor.countryTyped(QStringLiteral("ROMANIA"));
    editor.countryLeft();
    EXPECT_EQ(editor.state().countryItems.count(QStringLiteral("ROMANIA")), 0);
}

// Every queue entry naming the dance follows the rename, duplicates included; the holder list
// keeps the old name.
TEST_F(UpdateEditor, RenamingFollowsInTheQueueButNotTheHolder) {
    host.queue = {QStringLiteral("Hora"), QStringLiteral("Kolo"), QStringLiteral("Hora"),
                  QStringLiteral("Hora")};
    host.holder = {QStringLiteral("Hora")};
    openOn(QStringLiteral("Hora"));
    typeName(QStringLiteral("Hora "));
    typeName(QStringLiteral("Hora M"));
    EXPECT_EQ(host.queue, (QStringList{QStringLiteral("Hora M"), QStringLiteral("Kolo"),
                                       QStringLiteral("Hora M"), QStringLiteral("Hora M")}));
    EXPECT_EQ(host.holder, QStringList{QStringLiteral("Hora")});
    EXPECT_EQ(database[1].displayName, QStringLiteral("Hora M"));
}

// Undo restores the snapshot taken when the dance was shown, so name, volume and the energy option
// all return to their opening values.
TEST_F(UpdateEditor, UndoBringsBackTheDanceAsShown) {
    openOn(QStringLiteral("Hora"));
    const DanceRecord before = record(QStringLiteral("Hora"));
    typeName(QStringLiteral("Hora Veche"));
    editor.volumeChanged(QStringLiteral("-100"));
    editor.chooseEnergy(5);
    editor.undoEdits();
    EXPECT_EQ(database[1], before);
    EXPECT_EQ(editedName(), QStringLiteral("Hora"));
    EXPECT_EQ(editor.state().energyOption, 2);
}

// One row of the measuring table: the stored length, the player state to set, and whether the
// editor is expected to measure the file.
struct MeasureCase {
    double stored;
    int playerState;
    bool measured;
};

// Only a stored 180.0 or 0.0 counts as unknown: 179.6 and 180.4 are kept. A paused player blocks
// measuring even at 180.0.
TEST_F(UpdateEditor, UnknownLengthsAreMeasuredWhileThePlayerIsIdle) {
    const MeasureCase cases[] = {
        {180.0, bassplayer::Stopped, true},  {0.0, bassplayer::Stopped, true},
        {179.6, bassplayer::Stopped, false}, {180.4, bassplayer::Stopped, false},
        {180.0, bassplayer::Paused, false},
    };
    const QString path = musicFile(QStringLiteral("Hora.mp3"), 245.0);
    for (const MeasureCase& c : cases) {
        database[1].durationSeconds = c.stored;
        // The player holds another file each round, so a call naming Hora's path can only come
        // from measuring.
        player.dance_name(QStringLiteral("/elsewhere/other.mp3"));
        player.setState(c.playerState);
        openOn(QStringLiteral("Hora"));
        EXPECT_DOUBLE_EQ(database[1].durationSeconds, c.measured ? 245.0 : c.stored) << c.stored;
        EXPECT_EQ(player.calls.contains(QStringLiteral("dance_name ") + path), c.measured)
            << c.stored;
        // The call log, the player state and the open editor are reset each round, so cases cannot
        // leak into one another; closing must succeed for the next openOn.
        player.calls.clear();
        player.setState(bassplayer::Stopped);
        ASSERT_TRUE(editor.closeRequested());
    }
}

// A dance paused (or stopped) in the main window waits in the player, which reads as stopped.
// Showing or editing another dance leaves it alone: no length measured through it, no volume
// set on it. Editing the waiting dance itself still sets its volume, as for a playing dance.
TEST_F(UpdateEditor, ADanceWaitingInThePlayerIsLeftAlone) {
    musicFile(QStringLiteral("Hora.mp3"), 245.0);
    database[1].durationSeconds = 0;
    host.danceWaiting = true;
    player.dance_name(QStringLiteral("/elsewhere/paused.mp3"));
    player.calls.clear();
    openOn(QStringLiteral("Hora"));
    editor.volumeChanged(QStringLiteral("-300"));
    EXPECT_EQ(player.get_file_name(), QStringLiteral("/elsewhere/paused.mp3"));
    EXPECT_TRUE(player.calls.isEmpty()) << player.calls.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(database[1].volumeAdjust, -300);
    EXPECT_DOUBLE_EQ(database[1].durationSeconds, 0.0);

    // Listening is refused with the busy message while a dance waits, and the player is left
    // untouched.
    editor.listen();
    EXPECT_EQ(prompter.shown.last(), EditorListening::busyMessage);
    EXPECT_TRUE(player.calls.isEmpty()) << player.calls.join(QStringLiteral(", ")).toStdString();

    // Once the player holds Hora's own file, a volume edit is also sent to the player.
    player.dance_name(music(QStringLiteral("Hora.mp3")));
    player.calls.clear();
    editor.volumeChanged(QStringLiteral("-200"));
    EXPECT_EQ(player.calls, QStringList{QStringLiteral("dance_volume -200")});
}

TEST_F(UpdateEditor, MeasuringGivesThePlayerBackItsDance) {
    musicFile(QStringLiteral("Hora.mp3"), 245.0);
    database[1].durationSeconds = 0;
    player.dance_name(QStringLiteral("/elsewhere/paused.mp3")); // held at the marker, state 0
    player.calls.clear();
    openOn(QStringLiteral("Hora"));
    EXPECT_DOUBLE_EQ(database[1].durationSeconds, 245.0);
    // The dance is reopened at the progress marker, as stopping a dance does.
    const qsizetype measured =
        player.calls.indexOf(QStringLiteral("dance_name ") + music(QStringLiteral("Hora.mp3")));
    // The measuring call must exist before the search for the reopening that follows it can mean
    // anything.
    ASSERT_GE(measured, 0);
    EXPECT_TRUE(player.calls.mid(measured).contains(QStringLiteral("stopdance false")));
}

TEST_F(UpdateEditor, ListeningPlaysTheDanceUntilItEnds) {
    musicFile(QStringLiteral("Hora.mp3"), 30.0);
    openOn(QStringLiteral("Hora"));
    // Speed 10 gives tempo factor 1.1, checked against the player below.
    editor.speedChanged(QStringLiteral("10"));
    editor.listen();
    EXPECT_TRUE(editor.state().listening);
    EXPECT_EQ(editor.listenButtonCaption(), QStringLiteral("Sto&p"));
    EXPECT_EQ(player.is_playing(), bassplayer::Playing);
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.1);
    // Tempo and volume are set between opening the file and play, so the first sample has them.
    qsizetype opened = player.calls.size() - 1;
    while (opened >= 0 && !player.calls[opened].startsWith(QStringLiteral("dance_name ")))
        --opened;
    const QStringList beforePlay =
        player.calls.mid(opened, player.calls.lastIndexOf(QStringLiteral("play")) - opened);
    EXPECT_TRUE(beforePlay.contains(QStringLiteral("dance_tempo 1.1")))
        << beforePlay.join(", ").toStdString();
    // Exactly one volume call: a second would mean the level changed after the file was opened.
    EXPECT_EQ(beforePlay.filter(QStringLiteral("dance_volume ")).size(), 1)
        << beforePlay.join(", ").toStdString();
    EXPECT_EQ(host.progressTimerStarts, 1);
    // The speed box follows into the playing dance.
    editor.speedChanged(QStringLiteral("-5"));
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 0.95);

    // The editor sees the end only when its timer runs, so the virtual clock is advanced before
    // checking that listening stopped and the dance was reopened.
    player.finish();
    clock.advance(std::chrono::milliseconds(1000));
    EXPECT_FALSE(editor.state().listening);
    EXPECT_TRUE(player.calls.contains(QStringLiteral("stopdance false")));
}

// A dance already playing blocks listening, and the player keeps its own file.
TEST_F(UpdateEditor, ListeningIsRefusedWhileADancePlaysOrTheFileDoesNotOpen) {
    openOn(QStringLiteral("Hora"));
    player.dance_name(QStringLiteral("/elsewhere/playing.mp3"));
    player.play();
    editor.listen();
    EXPECT_EQ(prompter.shown, QStringList{EditorListening::busyMessage});
    EXPECT_EQ(player.get_file_name(), QStringLiteral("/elsewhere/playing.mp3"));

    player.setState(bassplayer::Stopped);
    // A duration of -1 makes the file fail to open, so listening ends with the cannot-play message
    // and the state stays off.
    player.setDuration(music(QStringLiteral("Hora.mp3")), -1);
    editor.listen();
    EXPECT_EQ(prompter.shown.last(), EditorListening::cannotPlayMessage);
    EXPECT_FALSE(editor.state().listening);
}

// The seek amounts show the marker counts in tenths of a second: 15 s is 150, giving 1000 + 150
// and 1000 - 150.
TEST_F(UpdateEditor, ArrowKeysSeekFifteenSecondsWhileADancePlays) {
    openOn(QStringLiteral("Hora"));
    player.setDuration(QStringLiteral("/elsewhere/playing.mp3"), 390);
    player.dance_name(QStringLiteral("/elsewhere/playing.mp3"));
    host.marker = 1000;
    editor.keyPressed(DanceEditorModel::Key::Right);
    // A key pressed while nothing plays moves nothing.
    EXPECT_TRUE(host.movedTo.isEmpty()); // not playing yet
    player.play();
    editor.keyPressed(DanceEditorModel::Key::Right);
    editor.keyPressed(DanceEditorModel::Key::Left);
    // Both moves start from 1000 because the host marker is not updated by a move.
    EXPECT_EQ(host.movedTo, (QList<int>{1150, 850}));
    // Ctrl+B asks the host for one backup.
    editor.keyPressed(DanceEditorModel::Key::CtrlB);
    EXPECT_EQ(host.backups, 1);
}

} // namespace
