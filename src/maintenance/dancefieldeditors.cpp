/*
 * Keeps the dance editor's boxes and the edited dance in step. Showing a dance pushes each of its
 * fields through the same rule a user edit runs, and each rule stores the box text in the shared
 * EditorContext state, writes the value into both edited() and AddTemplate, and calls notify().
 * The show paths set UndoSnapshot from edited() after filling, so UndoEdits() can copy it back and
 * show it again. A length that is still unknown is measured by borrowing the player, and
 * giveBackPlayer() releases it once measuring is done. The country and choreographer lists grow
 * from what is left in their boxes, in collation order and without duplicates that differ only in
 * case.
 */
#include "maintenance/dancefieldeditors.h"

#include "audio/bassplayer.h"
#include "core/clock.h"
#include "core/dancetexts.h"
#include "core/databasecollation.h"
#include "core/musicpaths.h"
#include "core/prompter.h"
#include "maintenance/danceeditorhost.h"
#include "maintenance/editorcontext.h"
#include "maintenance/editorrules.h"

namespace {

// The locale's short date with the whole year: "never" (1900) must not read as 2000.
QString dateText(const QDate& date) {
    // A locale whose short format is M/d/yy gives M/d/yyyy, so 1 March 1900 shows 1900 rather than
    // 00. A format that already has yyyy is left as it is.
    const QLocale locale = DatabaseCollation::defaultLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

// The length a dance keeps until someone measures it: none, or the default of a dance added
// while another was playing.
bool lengthUnknown(double seconds) {
    return seconds == 0 || seconds == 180;
}

} // namespace

// ---- Showing a dance -------------------------------------------------------------------------

void DanceFieldEditors::ShowDance() {
    DanceEditorState& s = c_.state;
    // An index one past the last record is pulled back to the last record before the dance is
    // read.
    if (s.EditedIndex == c_.database.count())
        s.EditedIndex = c_.database.count() - 1;
    // When editingADance() is false, the boxes are filled from an empty record.
    const DanceRecord dance = c_.editingADance() ? c_.edited() : DanceRecord{};
    // Only this path passes true, so only showing by index may measure an unknown length.
    show(dance, true);
    // The snapshot is taken after show(), so it already holds any freshly measured length and
    // every value the rules wrote back.
    s.UndoSnapshot = c_.edited();
    c_.notify();
}

void DanceFieldEditors::ShowDanceByName() {
    DanceEditorState& s = c_.state;
    // Trailing spaces are dropped before the lookup, so "Waltz  " finds the dance named "Waltz".
    QString name = s.nameText;
    while (name.endsWith(u' '))
        name.chop(1);
    s.EditedIndex = c_.database.FindDance(name);
    const DanceRecord dance = c_.editingADance() ? c_.edited() : DanceRecord{};
    show(dance, false);
    s.UndoSnapshot = c_.edited();
    c_.notify();
}

void DanceFieldEditors::ShowDanceWithoutSnapshot(int index) {
    // An index outside the database shows an empty record. The rules still write what is shown
    // into edited() and AddTemplate, not into the record at index.
    const bool known = index >= 0 && index < c_.database.count();
    const DanceRecord dance = known ? c_.database[index] : DanceRecord{};
    show(dance, false);
    c_.notify();
}

void DanceFieldEditors::UndoEdits() {
    // The record goes back to its snapshot first. ShowDance() then refills the boxes from it and
    // takes that same record as the new snapshot.
    c_.edited() = c_.state.UndoSnapshot;
    ShowDance();
}

// Filling an editor runs its rule, so what is shown is written back into the record at
// EditedIndex and into AddTemplate; the option groups are cleared first so that each shown
// option takes effect. A value that no editor can show leaves that editor as it was.
void DanceFieldEditors::show(const DanceRecord& dance, bool measureIfUnknown) {
    DanceEditorState& s = c_.state;
    // Complexity and preferred are always reset. Energy, style and type are reset only when they
    // hold 1.
    s.complexityOption = 0;
    if (s.energyOption == 1)
        s.energyOption = 0;
    if (s.styleOption == 1)
        s.styleOption = -1;
    if (s.typeOption == 1)
        s.typeOption = 0;
    s.preferredOption = -1;

    // When the name box is not focused, nameChanged() only stores the text and marks it as set by
    // the program. With focus it also renames the record and its queue entries.
    nameChanged(dance.displayName);
    s.shownName = dance.displayName;
    s.lastPlayedText = dateText(dance.lastPlayed);
    // skip is true, so the date boxes are filled without writing lastTaught back.
    showDate(dance.lastTaught, true);

    speedChanged(EditorRules::speedBoxText(dance.speedFactor));
    volumeChanged(QString::number(dance.volumeAdjust));

    // The box shows the stored length first; it is replaced only if the measurement below returns
    // more than 0.
    s.durationText = durationText(dance.durationSeconds);
    // Measuring needs the caller's consent, a length that lengthUnknown() accepts, a player that
    // is not busy and a file name.
    if (measureIfUnknown && lengthUnknown(dance.durationSeconds) && !c_.playerBusy() &&
        !dance.fileName.isEmpty()) {
        // giveBack defaults to true, so measure() releases the player again before returning.
        const double seconds = measure(MusicPaths::join(dance.folder, dance.fileName));
        // A file that does not open keeps what the record knew.
        if (seconds > 0) {
            s.durationText = durationText(seconds);
            // Only the record takes the measured length; AddTemplate keeps its own.
            c_.edited().durationSeconds = seconds;
        }
    }

    // An empty folder never replaces the shown folder. A different folder also sets
    // recentOutOfDate.
    if (s.folderPath != dance.folder && !dance.folder.isEmpty()) {
        s.folderPath = dance.folder;
        s.recentOutOfDate = true;
    }

    // A value outside a group's range skips that group's choose call, so its option stays as reset
    // above. Style is checked only against its upper bound.
    if (dance.complexity >= 1 && dance.complexity <= 3)
        chooseComplexity(dance.complexity);
    if (dance.danceType >= 1 && dance.danceType <= 8)
        chooseType(dance.danceType);
    // Each of the eight low bits of repertoireFlags drives one box; for example, bit 2 set ticks
    // box 2.
    for (int box = 0; box < 8; ++box)
        repertoireClicked(box, dance.repertoireFlags & (1 << box));
    if (dance.style <= 8)
        chooseStyle(dance.style);
    if (dance.energy >= 1 && dance.energy <= 5)
        chooseEnergy(dance.energy);
    // Any preferred value other than 1 is shown as 0.
    choosePreferred(dance.preferred == 1 ? 1 : 0);

    countryTyped(dance.country);
    yearChanged(QString::number(dance.yearReleased));
    choreographerTyped(dance.choreographer);
    commentChanged(dance.comment);
}

double DanceFieldEditors::measure(const QString& path, bool giveBack) {
    // The player is marked as borrowed only when it holds a different file. Measuring the file it
    // already has leaves nothing to give back.
    if (!c_.player.get_file_name().isEmpty() && c_.player.get_file_name() != path)
        playerBorrowed_ = true;
    c_.player.dance_name(path);
    const double seconds = c_.player.dance_duration();
    if (giveBack)
        giveBackPlayer();
    return seconds;
}

// A paused dance is held open in the player; measuring another file must not leave that file in
// its place, or resuming would play the wrong music.
void DanceFieldEditors::giveBackPlayer() {
    // A dance started meanwhile is the sequencer's own; it is left alone.
    if (!playerBorrowed_ || c_.playerBusy())
        return;
    // The flag is cleared before stopdance(false), so a second call does nothing until another
    // file is borrowed.
    playerBorrowed_ = false;
    c_.player.stopdance(false);
}

// ---- The editors' rules ----------------------------------------------------------------------

void DanceFieldEditors::nameChanged(const QString& text) {
    DanceEditorState& s = c_.state;
    s.nameText = text;
    // A name set by the program only updates the box text and nameSetByProgram. The record,
    // AddTemplate and the queue stay as they are.
    if (!s.nameBoxFocused) {
        s.nameSetByProgram = true;
        c_.notify();
        return;
    }
    // A typed name hides the notice and renames the record at once.
    s.notice.visible = false;
    DanceRecord& record = c_.edited();
    const QString oldName = record.displayName;
    record.displayName = text;
    s.AddTemplate.displayName = text;
    // Only a dance of the database stands in the queue; a name being prepared for adding may
    // equal another dance's name, whose entries must stay as they are.
    if (c_.editingADance() && !oldName.isEmpty() && oldName != text)
        c_.host.renameQueueEntries(oldName, text);
    c_.notify();
}

// Copies the box text into the record and the template without the queue renaming that
// nameChanged() does, and keeps it as lastTypedName.
void DanceFieldEditors::nameKeyReleased() {
    DanceEditorState& s = c_.state;
    c_.edited().displayName = s.nameText;
    s.AddTemplate.displayName = s.nameText;
    s.lastTypedName = s.nameText;
}

void DanceFieldEditors::setNameBoxFocused(bool focused) {
    c_.state.nameBoxFocused = focused;
}

void DanceFieldEditors::showDate(const QDate& date, bool skip) {
    DanceEditorState& s = c_.state;
    // dateSkip is true only while the three texts are set. dateBoxChanged() skips the date check
    // whenever it is set.
    s.dateSkip = skip;
    s.monthText = QString::number(date.month());
    s.dayText = QString::number(date.day());
    s.dateYearText = QString::number(date.year());
    s.dateSkip = false;
    if (!skip)
        writeLastTaught(date);
    c_.notify();
}

void DanceFieldEditors::dateBoxChanged(int box, const QString& text) {
    DanceEditorState& s = c_.state;
    QString& field = box == 0 ? s.monthText : box == 1 ? s.dayText : s.dateYearText;
    field = text;
    if (s.dateSkip)
        return;
    // When taughtDate() does not accept the three boxes as a date, today() puts today's date into
    // all three and writes it as lastTaught.
    if (const std::optional<QDate> date =
            EditorRules::taughtDate(s.monthText, s.dayText, s.dateYearText))
        writeLastTaught(*date);
    else
        today();
    c_.notify();
}

void DanceFieldEditors::today() {
    showDate(c_.clock.today(), false);
}

void DanceFieldEditors::writeLastTaught(const QDate& date) {
    c_.edited().lastTaught = date;
    c_.state.AddTemplate.lastTaught = date;
}

void DanceFieldEditors::speedChanged(const QString& text) {
    DanceEditorState& s = c_.state;
    // speed() turns the text into the text to show, an optional message and the factor, so the box
    // may end up showing something other than what was typed.
    const EditorRules::Speed speed = EditorRules::speed(text);
    s.speedText = speed.boxText;
    if (!speed.message.isEmpty())
        c_.prompter.inform(speed.message);
    c_.edited().speedFactor = speed.factor();
    s.AddTemplate.speedFactor = speed.factor();
    // The tempo reaches the player only while listening, and then only if the name box holds the
    // dance being listened to or the player is stopped.
    if (s.listening &&
        (s.nameText == s.listenedName || c_.player.is_playing() == bassplayer::Stopped))
        c_.player.dance_tempo(speed.factor());
    c_.notify();
}

void DanceFieldEditors::volumeChanged(const QString& text) {
    DanceEditorState& s = c_.state;
    s.volumeText = text;
    const int v = EditorRules::volume(text);
    DanceRecord& record = c_.edited();
    record.volumeAdjust = std::int16_t(v);
    s.AddTemplate.volumeAdjust = std::int16_t(v);
    // A dance waiting in the player keeps its volume unless it is the dance shown.
    if (!c_.playerBusy() || MusicPaths::samePath(c_.player.get_file_name(),
                                                 MusicPaths::join(record.folder, record.fileName)))
        c_.player.dance_volume(v);
    c_.notify();
}

void DanceFieldEditors::countryTyped(const QString& text) {
    c_.state.countryText = text;
    // The record gets the trimmed text, while AddTemplate gets it as typed. countryLeft() later
    // trims both.
    c_.edited().country = text.trimmed();
    c_.state.AddTemplate.country = text;
    c_.notify();
}

void DanceFieldEditors::countryChosen(const QString& entry) {
    c_.state.countryText = entry;
    c_.edited().country = entry;
    c_.state.AddTemplate.country = entry;
    c_.notify();
    // An entry starting with a space draws regionWarning after the choice is stored; the choice is
    // kept either way.
    if (entry.startsWith(u' '))
        c_.prompter.inform(regionWarning);
}

void DanceFieldEditors::countryLeft() {
    // Leaving the box trims the text, stores it through countryTyped() and adds it to
    // countryItems. Empty text is not added.
    const QString trimmed = c_.state.countryText.trimmed();
    countryTyped(trimmed);
    addToList(c_.state.countryItems, trimmed);
    c_.notify();
}

void DanceFieldEditors::choreographerTyped(const QString& text) {
    c_.state.choreographerText = text;
    c_.edited().choreographer = text.trimmed();
    c_.state.AddTemplate.choreographer = text;
    c_.notify();
}

void DanceFieldEditors::choreographerChosen(const QString& entry) {
    c_.state.choreographerText = entry;
    c_.edited().choreographer = entry;
    c_.state.AddTemplate.choreographer = entry;
    c_.notify();
}

// Same steps as countryLeft(), for the choreographer box and choreographerItems.
void DanceFieldEditors::choreographerLeft() {
    const QString trimmed = c_.state.choreographerText.trimmed();
    choreographerTyped(trimmed);
    addToList(c_.state.choreographerItems, trimmed);
    c_.notify();
}

void DanceFieldEditors::yearChanged(const QString& text) {
    c_.state.yearText = text;
    // Text that year() rejects stays in the box but leaves the stored year unchanged.
    if (const std::optional<int> year = EditorRules::year(text)) {
        c_.edited().yearReleased = std::int16_t(*year);
        c_.state.AddTemplate.yearReleased = std::int16_t(*year);
    }
    c_.notify();
}

void DanceFieldEditors::chooseComplexity(int value) {
    c_.state.complexityOption = value;
    c_.edited().complexity = std::uint8_t(value);
    c_.state.AddTemplate.complexity = std::uint8_t(value);
    c_.notify();
}

void DanceFieldEditors::chooseEnergy(int value) {
    c_.state.energyOption = value;
    c_.edited().energy = std::uint8_t(value);
    c_.state.AddTemplate.energy = std::uint8_t(value);
    c_.notify();
}

void DanceFieldEditors::chooseType(int value) {
    c_.state.typeOption = value;
    c_.edited().danceType = std::uint8_t(value);
    c_.state.AddTemplate.danceType = std::uint8_t(value);
    c_.notify();
}

void DanceFieldEditors::chooseStyle(int value) {
    c_.state.styleOption = value;
    c_.edited().style = std::uint8_t(value);
    c_.state.AddTemplate.style = std::uint8_t(value);
    c_.notify();
}

void DanceFieldEditors::choosePreferred(int value) {
    c_.state.preferredOption = value;
    c_.edited().preferred = std::uint8_t(value);
    c_.state.AddTemplate.preferred = std::uint8_t(value);
    c_.notify();
}

void DanceFieldEditors::repertoireClicked(int box, bool ticked) {
    DanceEditorState& s = c_.state;
    // A box number outside 0 to 7 is ignored.
    if (box < 0 || box >= 8)
        return;
    s.repertoireBoxes[std::size_t(box)] = ticked;
    // The byte is rebuilt from all eight boxes rather than patched. With boxes 0 and 2 ticked it
    // is 1 + 4 = 5.
    int byte = 0;
    for (int i = 0; i < 8; ++i)
        byte += s.repertoireBoxes[std::size_t(i)] ? 1 << i : 0;
    s.repertoireByte = std::uint8_t(byte);
    c_.edited().repertoireFlags = s.repertoireByte;
    s.AddTemplate.repertoireFlags = s.repertoireByte;
    c_.notify();
}

void DanceFieldEditors::commentChanged(const QString& text) {
    c_.state.commentText = text;
    c_.edited().comment = text;
    c_.state.AddTemplate.comment = text;
    c_.notify();
}

void DanceFieldEditors::addToList(QStringList& list, const QString& name) const {
    // Empty names are never added.
    if (name.isEmpty())
        return;
    const DatabaseCollation& collation = c_.database.collation();
    // A duplicate that differs only in case blocks the insert, so "greece" is not added beside
    // "Greece".
    for (const QString& entry : list) {
        if (collation.compareIgnoringCase(entry, name) == 0)
            return;
    }
    // The name goes before the first entry that does not sort below it, which keeps a sorted list
    // sorted. If every entry sorts below it, it goes at the end.
    qsizetype at = 0;
    while (at < list.size() && collation.compare(list[at], name) < 0)
        ++at;
    list.insert(at, name);
}
