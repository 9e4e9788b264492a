/*
 * Holds the Setup screen's state. prepare reads the settings file into the working copy and
 * normalises what the boxes show. The edit and set methods apply the input rules to that copy and
 * pass live changes to the host, some only when they concern the open database. save checks
 * nicknames and colours, merges the screen's values into the program's settings with
 * withSetupValues, writes the file and lets the host take them on. quitWithoutSaving prepares
 * again from the file to drop the edits, and needsPrepare_ makes the first open after a save read
 * the file anew.
 */
#include "core/setupscreenmodel.h"

#include "core/clock.h"
#include "core/leadingnumber.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/settingsfile.h"
#include "core/settingsformat.h"
#include "core/setupinputrules.h"
#include "core/setupscreenhost.h"
#include "core/textlines.h"
#include "core/textwidthmeasurer.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace SetupInputRules;

namespace {

// Folder list widths in twips: the narrow one shared by both lists, then the wide width of each
// list.
constexpr int kFolderListTwips = 1935;
constexpr int kWideMusicListTwips = 3950;
constexpr int kWidePlayedLogListTwips = 3255;
// Drag icons are numbered 0..13; clickDragIcon cycles through them.
constexpr int kDragIconCount = 14;
constexpr int kDefaultRecentlyTaughtWeeks = 6;
constexpr std::chrono::seconds kFontNoteTime{7};

// The number tells which check in prepare found the garbage: 4 before the read, 5 after it.
QString garbageMessage(int debugNumber) {
    return QStringLiteral("Contents of Ini file are garbage!  Do you remember doing anything "
                          "unusual in the Player?? Tell DunmoPlayer developers Debug number ") +
           QString::number(debugNumber);
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// Database1 uses bit 2 and Database2 bit 1 of colourByDifficulty, so both on gives 3.
int bitOfDatabase(DatabaseIndex db) {
    return db == Database1 ? 2 : 1;
}

} // namespace

SetupScreenModel::SetupScreenModel(SettingsFile& file, SetupScreenHost& host, Prompter& prompter,
                                   NoticeBoard& notice, Clock& clock,
                                   const TextWidthMeasurer& measurer, QObject* parent)
    : QObject(parent), file_(file), host_(host), prompter_(prompter), notice_(notice),
      clock_(clock), measurer_(measurer), lengths_(measurer) {}

SetupScreenModel::~SetupScreenModel() = default;

void SetupScreenModel::prepare(Prepare why) {
    const QString ini = file_.settingsPath();
    // The garbage checks run only when the settings file was read before.
    const bool watchForGarbage = file_.settingsFileRead();
    if (watchForGarbage && IsGarbageFile(ini))
        prompter_.inform(garbageMessage(4));

    Settings read;
    if (why == Prepare::OpenedFromMenu) {
        // Opened from the menu, ReadSettings reports name repairs on this screen.
        iniOpened_ = file_.ReadSettings(read, NameRepairNotice::SetupScreen);
    } else {
        // The repairs of programmer names were reported when these settings were loaded, or
        // the Programmer has just turned the screen's offer to save them down.
        QStringList lines;
        // Reads the region lines too, so the working copy is complete.
        iniOpened_ = TextLines::read(ini, lines) && SettingsFormat::parse(lines, read, true);
        if (iniOpened_)
            SettingsFormat::normalise(read);
    }
    if (watchForGarbage && IsGarbageFile(ini))
        prompter_.inform(garbageMessage(5));

    // A failed read leaves the defaults, and iniOpened_ false makes save show the chooser instead
    // of reopening a database.
    working_ = iniOpened_ ? read : Settings();
    for (DatabaseIndex db : {Database1, Database2})
        working_.pauseSeconds[db] = pauseBoxText(working_.pauseSeconds[db]);
    // Zero counts as unset and becomes 6; an emptied box saves 0, so the next prepare shows 6
    // again.
    if (working_.recentlyTaughtWeeks == 0)
        working_.recentlyTaughtWeeks = kDefaultRecentlyTaughtWeeks;
    weeksText_ = QString::number(working_.recentlyTaughtWeeks);
    // Rewrites the mode as exactly "ON" or "OFF", whatever spelling the file held.
    working_.screenSaverMode =
        working_.screenSaverOn() ? QStringLiteral("ON") : QStringLiteral("OFF");
    if (working_.cdDrive.trimmed().isEmpty())
        working_.cdDrive = QString::fromLatin1(kDefaultCdDrive);
    // Clamping keeps clickDragIcon's cycle within the 14 icons.
    working_.dragIconIndex = std::clamp(working_.dragIconIndex, 0, kDragIconCount - 1);

    colours_.reset();
    lengths_.reset();
    showWide_ = {};
    needsPrepare_ = false;
    Q_EMIT prepared();
}

void SetupScreenModel::open() {
    // save sets needsPrepare_, so the next open reads the file just written; quitWithoutSaving
    // prepares by itself.
    if (needsPrepare_)
        prepare(Prepare::OpenedFromMenu);
    shown_ = true;
    Q_EMIT shownChanged(true);
}

void SetupScreenModel::hide() {
    // A second hide emits nothing.
    if (!shown_)
        return;
    shown_ = false;
    // Clearing focused_ silences the length warnings until it is set again.
    focused_ = false;
    Q_EMIT shownChanged(false);
}

// --- boxes with rules -------------------------------------------------------------------------

QString SetupScreenModel::editPause(DatabaseIndex db, const QString& text) {
    const Clamped pause = SetupInputRules::pause(text);
    // The clamped value is stored, so typing 75 stores "50".
    working_.pauseSeconds[db] = decimalText(pause.value);
    // An empty optional never equals db, so with no database open the host hears nothing.
    if (host_.openDatabase() == db)
        host_.pauseChanged(pause.value);
    return pause.boxText;
}

QString SetupScreenModel::editTeaserPlay(const QString& text) {
    const Clamped seconds = teaserSeconds(text);
    working_.teaserPlaySeconds = seconds.value;
    // Both times go out together, so the host always holds a matching pair.
    host_.teaserTimesChanged(working_.teaserPlaySeconds, working_.teaserHoldoffSeconds);
    return seconds.boxText;
}

QString SetupScreenModel::editTeaserHoldoff(const QString& text) {
    const Clamped seconds = teaserSeconds(text);
    working_.teaserHoldoffSeconds = seconds.value;
    host_.teaserTimesChanged(working_.teaserPlaySeconds, working_.teaserHoldoffSeconds);
    return seconds.boxText;
}

QString SetupScreenModel::editWeeks(const QString& text) {
    const Weeks weeks = recentlyTaughtWeeks(text);
    // An empty box stores 0 and keeps the box empty.
    working_.recentlyTaughtWeeks = weeks.value;
    weeksText_ = weeks.boxText;
    return weeks.boxText;
}

QString SetupScreenModel::editWheel(const QString& text) {
    const Wheel wheel = wheelAmount(text);
    // A non-number leaves the working value and the box text as they were; a blank box gets no
    // message, so the Programmer can go on typing.
    if (!wheel.isNumber) {
        if (!isBlank(text))
            prompter_.inform(QStringLiteral("Value not a number - please fix"));
        return text;
    }
    // Stored as trimmed text, which may be negative.
    working_.wheelScrollAmount = wheel.value;
    return wheel.boxText;
}

QString SetupScreenModel::editProgrammerName(int slot, const QString& text) {
    QString name;
    bool told = false;
    // Every illegal character is dropped, but only the first is reported: pasting a/b\c gives abc
    // and one message about '/'.
    for (QChar c : text) {
        if (!isIllegalInProgrammerName(c)) {
            name.append(c);
        } else if (!told) {
            prompter_.inform(illegalProgrammerCharacterMessage(c));
            told = true;
        }
    }
    working_.programmerNames[slot] = name;
    warnIfTooLong(CaptionLengthCheck::Kind::ProgrammerName, slot, name);
    return name;
}

QString SetupScreenModel::editNickname(DatabaseIndex db, const QString& text) {
    const QString nickname = withoutDoubleQuotes(text);
    working_.databaseNicknames[db] = nickname;
    Q_EMIT headingChanged(db);
    warnIfTooLong(CaptionLengthCheck::Kind::Nickname, db, nickname);
    return nickname;
}

QString SetupScreenModel::editTypeCaption(DatabaseIndex db, int type, const QString& text) {
    // Type captions stand on lines of their own, where a double quote does no harm.
    working_.typeCaptions[db][type] = text;
    // The slot numbers each caption as db * 8 + index, so the two databases' captions do not share
    // slots.
    warnIfTooLong(CaptionLengthCheck::Kind::TypeCaption, db * 8 + type, text);
    return text;
}

QString SetupScreenModel::editStyleCaption(DatabaseIndex db, int style, const QString& text) {
    const QString caption = withoutDoubleQuotes(text);
    working_.styleCaptions[db][style] = caption;
    warnIfTooLong(CaptionLengthCheck::Kind::StyleCaption, db * 8 + style, caption);
    return caption;
}

QString SetupScreenModel::editRepertoireCaption(DatabaseIndex db, int list, const QString& text) {
    const QString caption = withoutDoubleQuotes(text);
    working_.repertoireCaptions[db][list] = caption;
    warnIfTooLong(CaptionLengthCheck::Kind::RepertoireCaption, db * 8 + list, caption);
    return caption;
}

void SetupScreenModel::editYearSlider(DatabaseIndex db, bool maximum, const QString& text) {
    // Four digits: a year, and always a value the settings file can hold.
    const int year = int(std::clamp(leadingNumber(text), 0.0, 9999.0));
    (maximum ? working_.yearSliderMax : working_.yearSliderMin)[db] = year;
}

QString SetupScreenModel::pauseText(DatabaseIndex db) const {
    return working_.pauseSeconds[db];
}

QString SetupScreenModel::teaserPlayText() const {
    return decimalText(working_.teaserPlaySeconds);
}

QString SetupScreenModel::teaserHoldoffText() const {
    return decimalText(working_.teaserHoldoffSeconds);
}

QString SetupScreenModel::yearSliderText(DatabaseIndex db, bool maximum) const {
    return QString::number((maximum ? working_.yearSliderMax : working_.yearSliderMin)[db]);
}

QString SetupScreenModel::areaHeading(DatabaseIndex db) const {
    const QString& nickname = working_.databaseNicknames[db];
    // A nickname of only spaces counts as none and falls back to the generic heading.
    if (!isBlank(nickname))
        return nickname;
    return db == Database1 ? QStringLiteral("Database 1") : QStringLiteral("Database 2");
}

void SetupScreenModel::warnIfTooLong(CaptionLengthCheck::Kind kind, int slot, const QString& text) {
    // No warnings unless focused_ is set, so text filled in without the Programmer's focus stays
    // quiet.
    if (!focused_)
        return;
    // Only type captions are measured in a font that may be missing, so only they trigger the
    // note.
    if (kind == CaptionLengthCheck::Kind::TypeCaption &&
        !measurer_.canUseFont(CaptionLengthCheck::limitFor(kind).family))
        noteMeasuringFontMissing();
    const QString warning = lengths_.check(kind, slot, text);
    if (!warning.isEmpty())
        prompter_.inform(warning);
}

void SetupScreenModel::noteMeasuringFontMissing() {
    // The note is shown at most once in this model's life.
    if (fontNoteShown_)
        return;
    fontNoteShown_ = true;
    notice_.smallMsgBoxOn(
        QStringLiteral("NOTE!! Your computer can't check text length. Tell Dunmo folks you got "
                       "this msg"),
        true);
    // The timer is held in a member so it lives until it fires and takes the note down after 7
    // seconds.
    fontNoteTimer_ = clock_.createTimer();
    fontNoteTimer_->setSingleShot(true);
    fontNoteTimer_->setCallback([this] { notice_.smallMsgBoxOff(); });
    fontNoteTimer_->start(kFontNoteTime);
}

// --- folders and switches ---------------------------------------------------------------------

void SetupScreenModel::setMusicFolder(DatabaseIndex db, const QString& folder) {
    working_.musicFolder[db] = folder;
    host_.musicFolderChanged(db, folder);
}

void SetupScreenModel::setPlayedLogFolder(DatabaseIndex db, const QString& folder) {
    working_.playedLogFolder[db] = folder;
}

void SetupScreenModel::setCdDrive(const QString& drive) {
    working_.cdDrive = drive;
    host_.cdDriveChanged(drive);
}

void SetupScreenModel::setShowCountryWhilePlaying(DatabaseIndex db, bool country) {
    working_.showCountryWhilePlaying[db] = country;
}

void SetupScreenModel::setColourByDifficulty(DatabaseIndex db, bool difficulty) {
    // Sets or clears this database's bit only; the other database's bit stays.
    if (difficulty)
        working_.colourByDifficulty |= bitOfDatabase(db);
    else
        working_.colourByDifficulty &= ~bitOfDatabase(db);
    if (host_.openDatabase() == db)
        host_.colourByDifficultyChanged(difficulty);
}

void SetupScreenModel::setDuplicateWarning(DatabaseIndex db, bool on) {
    // Stored as 1 or 0.
    working_.duplicateWarning[db] = on ? 1 : 0;
    if (host_.openDatabase() == db)
        host_.duplicateWarningChanged(on);
}

void SetupScreenModel::setAutoTeachingDate(bool on) {
    working_.autoTeachingDate = on ? 1 : 0;
    host_.autoTeachingDateChanged(on);
}

void SetupScreenModel::setRememberRepertoire(bool on) {
    // -1 means off. Turning it on keeps an existing remembered value and only turns -1 into 1.
    if (!on)
        working_.rememberedRepertoire = -1;
    else if (working_.rememberedRepertoire == -1)
        working_.rememberedRepertoire = 1;
}

void SetupScreenModel::notifyDisplay(bool relayout) {
    // All four options are sent on every change, not just the one that moved.
    host_.displayOptionsChanged({working_.displayShowsComplexity(), working_.hideLegend,
                                 working_.higherContrast, working_.showDurationOnDisplay},
                                relayout);
}

void SetupScreenModel::setDisplayShowsComplexity(bool complexity) {
    // Only bit 0 of displayFlags is the screen's; the other bits stay.
    working_.displayFlags = complexity ? working_.displayFlags | 1 : working_.displayFlags & ~1;
    notifyDisplay(false);
}

void SetupScreenModel::setScreenSaver(bool on) {
    // Not passed to the host at once; it takes effect through applySavedSettings on save.
    working_.screenSaverMode = on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

void SetupScreenModel::setHideLegend(bool on) {
    working_.hideLegend = on;
    // Hiding the legend changes the layout, so this is the one option that asks for a relayout.
    notifyDisplay(true);
}

void SetupScreenModel::setHigherContrast(bool on) {
    working_.higherContrast = on;
    notifyDisplay(false);
}

void SetupScreenModel::setShowDuration(bool on) {
    working_.showDurationOnDisplay = on;
    notifyDisplay(false);
}

void SetupScreenModel::setShowWide(DatabaseIndex db, FolderList list, bool wide) {
    // View state only, not part of the settings; prepare clears it.
    showWide_[db][int(list)] = wide;
    Q_EMIT showWideChanged(db);
}

bool SetupScreenModel::showWide(DatabaseIndex db, FolderList list) const {
    return showWide_[db][int(list)];
}

int SetupScreenModel::folderListWidthTwips(DatabaseIndex db, FolderList list) const {
    if (!showWide(db, list))
        return kFolderListTwips;
    // Each list has its own wide width.
    return list == FolderList::Music ? kWideMusicListTwips : kWidePlayedLogListTwips;
}

// --- colours and the drag icon -----------------------------------------------------------------

void SetupScreenModel::selectTypeCaption(DatabaseIndex db, int type) {
    colours_.selectTypeCaption(db, type);
    Q_EMIT coloursChanged();
}

void SetupScreenModel::selectSampleBox() {
    colours_.selectBackground();
    Q_EMIT coloursChanged();
}

void SetupScreenModel::moveSliders(const SetupColours::Rgb& rgb) {
    colours_.setSliders(rgb);
    Q_EMIT coloursChanged();
}

void SetupScreenModel::clickDragIcon() {
    // Wraps from 13 back to 0; the main window and the view both hear at once.
    working_.dragIconIndex = (working_.dragIconIndex + 1) % kDragIconCount;
    host_.dragIconChanged(working_.dragIconIndex);
    Q_EMIT dragIconChanged(working_.dragIconIndex);
}

// --- save and quit -----------------------------------------------------------------------------

bool SetupScreenModel::nicknamesAcceptable() {
    const QString& nick1 = working_.databaseNicknames[Database1];
    const QString& nick2 = working_.databaseNicknames[Database2];
    if (isBlank(nick1) && isBlank(nick2)) {
        prompter_.inform(
            QStringLiteral("Please enter a Nickname for at least one of the databases"));
        return false;
    }
    // A database that holds dances must stay reachable from the chooser.
    const QDir folder = QFileInfo(file_.settingsPath()).absoluteDir();
    const auto holdsDances = [&](const char* name) {
        // A missing file has size 0, so a database without dances may go without a nickname.
        return QFileInfo(folder.filePath(QString::fromLatin1(name))).size() > 0;
    };
    if (isBlank(nick1) && holdsDances("dance_data_int.txt")) {
        prompter_.inform(QStringLiteral("Must have a Nickname for Database 1"));
        return false;
    }
    if (isBlank(nick2) && holdsDances("dance_data_isr.txt")) {
        prompter_.inform(QStringLiteral("Must have a Nickname for Database 2"));
        return false;
    }
    return true;
}

SetupScreenModel::Result SetupScreenModel::save(SaveMode mode) {
    // Both checks run before anything is written, so a refusal leaves the file as it was.
    if (!nicknamesAcceptable())
        return Result::StaysOpen;
    if (const auto tooClose = SetupColours::tooCloseMessage(working_)) {
        prompter_.inform(*tooClose);
        return Result::StaysOpen;
    }

    // Starting from the program's settings keeps the values the screen does not edit, such as
    // window positions and regions.
    const Settings saved = withSetupValues(host_.programSettings(), working_);
    switch (file_.SaveSettings(saved, working_.remembersRepertoire())) {
    case SettingsSaveStatus::WriteFailed:
        // On a write failure the screen stays open with the edits intact.
        return Result::StaysOpen;
    case SettingsSaveStatus::WriteTestFailed:
        // The file is untouched; the edits stay in the working copy for another try.
        hide();
        return Result::Closed;
    case SettingsSaveStatus::Saved:
        break;
    }

    host_.applySavedSettings(saved);
    // A settings file that could not be read at prepare means a first run, so the chooser follows.
    if (!iniOpened_)
        host_.showChooser();
    else if (mode == SaveMode::Normal && host_.openDatabase())
        host_.reopenDatabase();
    // The next open must read the file just written.
    needsPrepare_ = true;
    hide();
    return Result::Closed;
}

SetupScreenModel::Result SetupScreenModel::quitWithoutSaving() {
    // Quitting also needs acceptable nicknames, as the screen does not close without them.
    if (!nicknamesAcceptable())
        return Result::StaysOpen;
    // Preparing again from the file drops the edits, and AfterQuit does not report name repairs a
    // second time.
    prepare(Prepare::AfterQuit);
    // clickDragIcon passed the icon to the host live, so the host gets back the index read from
    // the file.
    host_.dragIconChanged(working_.dragIconIndex);
    hide();
    return Result::Closed;
}

Settings withSetupValues(const Settings& program, const Settings& working) {
    Settings s = program;
    s.repertoireCaptions = working.repertoireCaptions;
    s.databaseNicknames = working.databaseNicknames;
    s.styleCaptions = working.styleCaptions;
    s.showCountryWhilePlaying = working.showCountryWhilePlaying;
    s.musicFolder = working.musicFolder;
    s.pauseSeconds = working.pauseSeconds;
    s.playedLogFolder = working.playedLogFolder;
    s.typeCaptions = working.typeCaptions;
    s.duplicateWarning = working.duplicateWarning;
    s.typeColours = working.typeColours;
    s.yearSliderMin = working.yearSliderMin;
    s.yearSliderMax = working.yearSliderMax;

    s.cdDrive = working.cdDrive;
    s.programmerNames = working.programmerNames;
    s.teaserPlaySeconds = working.teaserPlaySeconds;
    s.teaserHoldoffSeconds = working.teaserHoldoffSeconds;
    // The remembered boxes themselves belong to the main window; the screen only says whether.
    if (!working.remembersRepertoire())
        s.rememberedRepertoire = -1;
    else if (!program.remembersRepertoire())
        s.rememberedRepertoire = 1;
    s.autoTeachingDate = working.autoTeachingDate;
    s.recentlyTaughtWeeks = working.recentlyTaughtWeeks;
    s.dragIconIndex = working.dragIconIndex;

    // Bit 0 comes from the screen and the other bits from the program.
    s.displayFlags = (program.displayFlags & ~1) | (working.displayFlags & 1);
    s.colourByDifficulty = working.colourByDifficulty;
    s.queueBackColour = working.queueBackColour;
    s.screenSaverMode = working.screenSaverMode;
    s.doTradPopups = working.doTradPopups;
    s.showDurationOnDisplay = working.showDurationOnDisplay;
    s.doPathTooltips = working.doPathTooltips;
    s.wheelScrollAmount = working.wheelScrollAmount;
    s.hideLegend = working.hideLegend;
    s.higherContrast = working.higherContrast;
    return s;
}
