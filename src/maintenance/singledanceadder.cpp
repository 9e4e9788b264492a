/*
 * Adds one dance in two steps that share DanceEditorState through the context. chooseFile checks
 * the chosen file, spots a file already in the database, resets the boxes, measures the length
 * and, when usable, fills the editor's slot through fillPrepared. addSelectedDance validates name,
 * country, capacity and readiness, tags the name free, and builds the record from the slot. For a
 * duplicate file it builds the record from the add template instead, then inserts it in collation
 * order. The flags prepared, preparedMeasured and duplicateFlag carry chooseFile's findings to
 * addSelectedDance.
 */
#include "maintenance/singledanceadder.h"

#include "audio/bassplayer.h"
#include "core/clock.h"
#include "core/dancetexts.h"
#include "core/musicpaths.h"
#include "core/prompter.h"
#include "maintenance/addingreport.h"
#include "maintenance/dancefieldeditors.h"
#include "maintenance/editorcontext.h"
#include "maintenance/editorlistening.h"
#include "maintenance/editornavigation.h"
#include "maintenance/editorrules.h"
#include "maintenance/newdances.h"
#include "selector/selectormodel.h"

#include <QFile>

namespace {
// The length a dance gets when it cannot be measured because another dance is playing.
constexpr double kDefaultSeconds = 180.0;

// Only spaces are chopped from the end; tabs and leading blanks stay.
QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}
} // namespace

QString SingleDanceAdder::missingFileMessage(const QString& folder, const QString& fileName) {
    return QStringLiteral("The file name in the directory ") + folder +
           QStringLiteral(" is either missing or contains unsupported letters or accents.\n"
                          "  (We were looking for '") +
           fileName +
           QStringLiteral("')\n\nUsing the Add Accents button or Utilities/Available accent "
                          "entry form, change the file's spelling in File Explorer to use "
                          "supported letters and accents");
}

QString SingleDanceAdder::permissionMessage(const QString& path) {
    return QStringLiteral("Possible permission problem with ") + path +
           QStringLiteral(".  Could not be added.");
}

QString SingleDanceAdder::duplicateNotice(const QString& fileName, const QString& displayName) {
    return QStringLiteral("Music file:\n  ") + fileName +
           QStringLiteral("\n is already in database.\nDisplayed as ") + displayName +
           QStringLiteral("\nYou can change the Display Name to add a 'synonym' for this dance,  "
                          "OR  select a different dance file to add");
}

// A true result means the Programmer has been told, the name box cleared and the path written to
// the problem report. A false result means the file exists and nothing was done.
bool SingleDanceAdder::reportMissing(const QString& path, const QString& fileName) {
    if (MusicPaths::FileIsThere(path))
        return false;
    c_.prompter.inform(missingFileMessage(c_.state.folderPath, fileName));
    fields_.nameChanged(QString());
    AddingReport(c_.programFolder, c_.clock, c_.prompter).missingChosenFile(path);
    c_.notify();
    return true;
}

// A linear scan comparing each record's joined path with samePath. It returns -1 when no record
// points at the file.
int SingleDanceAdder::recordOfPath(const QString& path) const {
    for (int i = 0; i < c_.database.count(); ++i) {
        const DanceRecord& r = c_.database[i];
        if (MusicPaths::samePath(MusicPaths::join(r.folder, r.fileName), path))
            return i;
    }
    return -1;
}

// Everything is reset before anything is checked, so a previous file's prepared state never
// survives an empty or failed choice.
void SingleDanceAdder::chooseFile() {
    DanceEditorState& s = c_.state;
    s.notice.visible = false;
    s.instructionText = preparedInstruction;
    s.instructionDone = false;
    s.prepared = false;
    s.preparedMeasured = false;
    c_.edited().durationSeconds = 0;

    const QString name = listening_.chosenFileName();
    if (name.isEmpty())
        return;
    fields_.showDate(DanceRecord::neverDate(), false);
    const QString path = MusicPaths::join(s.folderPath, name);
    if (reportMissing(path, name))
        return;

    // A file already in the database shows its existing dance with a notice. duplicateFlag then
    // makes addSelectedDance build a fresh record from the template rather than use the slot,
    // which now holds the existing dance.
    if (!s.retainExactDuplicates) {
        const int existing = recordOfPath(path);
        if (existing >= 0) {
            const DanceRecord& r = c_.database[existing];
            s.notice.text = duplicateNotice(r.fileName, r.displayName);
            s.duplicateName = r.displayName;
            fields_.ShowDanceWithoutSnapshot(existing);
            s.notice.visible = true;
            s.duplicateFlag = true;
            c_.notify();
            return;
        }
    }

    fields_.countryTyped(QString());
    fields_.choreographerTyped(QString());
    s.duplicateFlag = false;
    fields_.nameChanged(MusicPaths::displayNameFromFileName(name));
    s.durationText.clear();

    // The file is opened only to prove it is readable and to read its size.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        c_.prompter.inform(permissionMessage(path));
        return;
    }
    const qint64 length = file.size();
    file.close();

    DanceRecord& slot = c_.edited();
    // While the player is busy the length is set to 180 seconds. preparedMeasured stays false, so
    // addSelectedDance tries to measure again.
    if (c_.playerBusy()) {
        slot.durationSeconds = kDefaultSeconds;
        s.durationDefaulted = true;
    } else if (length > 0) {
        slot.durationSeconds = fields_.measure(path);
        s.preparedMeasured = slot.durationSeconds > 0;
        s.durationText = durationText(slot.durationSeconds);
    }
    bool zeroLengthAccepted = false;
    // An empty file needs the Programmer's yes. Once accepted it counts as measured at 0 seconds,
    // even when a busy player had already set 180.
    if (length == 0) {
        s.durationText = durationText(0);
        c_.notify();
        if (!c_.prompter.askYesNo(zeroLengthQuestion))
            return;
        zeroLengthAccepted = true;
        // An empty file has nothing to measure, now or later.
        slot.durationSeconds = 0;
        s.preparedMeasured = true;
    }
    // A file the player cannot open is not prepared.
    if (zeroLengthAccepted || slot.durationSeconds > 0)
        fillPrepared(name);
    c_.notify();
}

// Fills the slot with name, file, folder and dates, then resets each box through its field editor
// so the box's handler writes the slot. Country, year and choreographer are read only after those
// resets have run.
void SingleDanceAdder::fillPrepared(const QString& fileName) {
    DanceEditorState& s = c_.state;
    DanceRecord& slot = c_.edited();
    slot.displayName = withoutTrailingBlanks(s.nameText);
    slot.fileName = fileName;
    slot.folder = s.folderPath;
    slot.lastPlayed = c_.clock.today().addDays(-NewDances::kNeverPlayedDays);
    slot.lastTaught = EditorRules::taughtDate(s.monthText, s.dayText, s.dateYearText)
                          .value_or(DanceRecord::neverDate());
    fields_.speedChanged(QStringLiteral("0"));
    fields_.volumeChanged(QString::number(NewDances::kAddedVolume));
    // Each option is written directly before its choose call, so every call starts from a known
    // value.
    s.complexityOption = 0;
    fields_.chooseComplexity(1);
    s.typeOption = 0;
    fields_.chooseType(1);
    s.energyOption = 0;
    fields_.chooseEnergy(1);
    s.preferredOption = -1;
    fields_.choosePreferred(0);
    s.styleOption = -1;
    fields_.chooseStyle(0);
    // Each of the eight repertoire boxes gets a checked click and then an unchecked click, so
    // every box ends unchecked through its own handler.
    for (int box = 0; box < 8; ++box) {
        fields_.repertoireClicked(box, true);
        fields_.repertoireClicked(box, false);
    }
    fields_.commentChanged(QString());
    fields_.yearChanged(QString());
    slot.country = s.countryText.trimmed();
    slot.yearReleased = std::int16_t(EditorRules::year(s.yearText).value_or(0));
    slot.choreographer = s.choreographerText.trimmed();
    s.prepared = true;
}

// Returns the fallback, with measured false, when the player is busy or the measurement is 0 or
// less. For example, a measurement of 0 returns 180 here.
double SingleDanceAdder::measureFor(double fallback, bool& measured) {
    measured = false;
    if (c_.playerBusy())
        return fallback;
    const double seconds =
        fields_.measure(MusicPaths::join(c_.state.folderPath, listening_.chosenFileName()));
    measured = seconds > 0;
    return measured ? seconds : fallback;
}

// Checks run in a fixed order and each failure returns false after one message. The thinking box
// goes up only once every check has passed.
bool SingleDanceAdder::addSelectedDance() {
    DanceEditorState& s = c_.state;
    fields_.countryTyped(s.countryText.trimmed());
    fields_.choreographerTyped(s.choreographerText.trimmed());

    const QString fileName = listening_.chosenFileName();
    if (fileName.isEmpty()) {
        c_.prompter.inform(s.instructionText.contains(QLatin1String("DONE")) ? selectAnotherMessage
                                                                             : selectFileMessage);
        return false;
    }
    // After an add, the instruction is doneInstruction, which contains this phrase. The same
    // chosen file therefore cannot be added twice until chooseFile resets the instruction.
    if (s.instructionText.toLower().contains(QLatin1String("select another dance"))) {
        c_.prompter.inform(addAnotherMessage);
        return false;
    }
    if (EditorRules::isBlank(s.nameText)) {
        c_.prompter.inform(blankNameMessage);
        return false;
    }
    QString name = withoutTrailingBlanks(s.nameText);
    const DuplicateTag split = DanceDatabase::SplitDuplicateTag(name);
    // A name already carrying a tag of 1 or more, such as "Hora#02", is refused, since uniqueName
    // adds tags itself.
    if (split.tag >= 1 || split.base.isEmpty()) {
        c_.prompter.inform(alreadyAddedMessage);
        return false;
    }
    if (s.countryText.isEmpty() && !c_.prompter.askYesNo(blankCountryQuestion)) {
        c_.prompter.inform(fillCountryMessage);
        return false;
    }
    // The limit is checked before the file, so a full database refuses even a valid file.
    if (c_.database.count() >= DanceDatabase::kMaxRecords) {
        c_.prompter.inform(databaseFullMessage);
        return false;
    }
    const QString path = MusicPaths::join(s.folderPath, fileName);
    if (reportMissing(path, fileName))
        return false;
    // Nothing waits in the slot when the chosen file could not be prepared; adding it would
    // make a dance without its file.
    if (!s.prepared && !s.duplicateFlag) {
        c_.prompter.inform(selectFileMessage);
        return false;
    }
    fields_.nameChanged(name);
    // For a duplicate file the display name must differ from the existing dance's name, which
    // makes the new dance a synonym.
    if (s.duplicateFlag && name == s.duplicateName) {
        c_.prompter.inform(sameNameMessage);
        return false;
    }

    c_.smallMsgBoxOn(EditorNavigation::thinking, false);
    s.lastAddedPath = path;
    int tag = 0;
    // tag receives the last tag seen, so the failure message can say how far tagging got.
    const std::optional<QString> unique =
        NewDances::uniqueName(name, NewDances::takenNames(c_.database), &tag);
    if (!unique) {
        c_.smallMsgBoxOff();
        c_.prompter.inform(EditorNavigation::tooManyTagsMessage(
            tag, DanceDatabase::SplitDuplicateTag(name).base,
            QStringLiteral("Modify the display name to avoid the duplication.")));
        return false;
    }
    if (*unique != name)
        fields_.nameChanged(*unique);
    // The box shows the tagged name only when tagging changed it; the record takes it trimmed.
    name = unique->trimmed();

    DanceRecord record;
    s.durationDefaulted = false;
    // Here the slot holds the existing dance, so the record comes from the add template. Its
    // taught date is read from the date boxes and its length is measured now, falling back to 180
    // seconds.
    if (s.duplicateFlag) {
        bool measured = false;
        const double seconds = measureFor(kDefaultSeconds, measured);
        s.durationDefaulted = !measured;
        s.AddTemplate.lastTaught = EditorRules::taughtDate(s.monthText, s.dayText, s.dateYearText)
                                       .value_or(DanceRecord::neverDate());
        record = NewDances::makeNewDance(s.AddTemplate, fileName, s.folderPath, seconds,
                                         c_.clock.today());
        s.duplicateFlag = false;
    } else {
        // The prepared slot already holds the file, folder and attributes set by fillPrepared and
        // the boxes.
        record = c_.edited();
        // A length measured when the file was chosen stays right while another dance plays;
        // one that could not be measured then is measured now if the player is free.
        if (!s.preparedMeasured) {
            bool measured = false;
            record.durationSeconds = measureFor(kDefaultSeconds, measured);
            s.durationDefaulted = !measured;
        }
    }
    record.displayName = name;
    record.playedThisSession = false;
    record.inSelection = false;
    NewDances::insertSorted(c_.database, std::move(record));
    c_.selector.RefreshSelector();
    if (c_.settings.doTradPopups)
        c_.prompter.inform(addedMessage);

    s.aDanceAdded = true;
    ++s.dancesAdded;
    s.nameSetByProgram = false;
    s.editorsEnabled = true;
    // Set past the last record, so the index names no existing dance.
    s.EditedIndex = c_.database.count() + 2;
    // The slot and its flags are cleared, so the next add needs a fresh chooseFile.
    s.preparedSlot = DanceRecord{};
    s.prepared = false;
    s.preparedMeasured = false;
    s.instructionText = doneInstruction;
    s.instructionDone = true;
    c_.smallMsgBoxOff();
    // When the length was defaulted, the small box is opened again with the notice after closing
    // the thinking box.
    if (s.durationDefaulted) {
        c_.smallMsgBoxOn(defaultedNotice, false);
        s.notice.busyPointer = false;
    }
    c_.notify();
    return true;
}
