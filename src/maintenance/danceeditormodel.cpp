/*
 * Drives the dance editor. It opens in update, single-add, folder-add or import mode, loads the
 * state, passes each field edit and button on to its helpers, and closes through them. All helpers
 * share one EditorContext, which refers to state_, the database, settings, selector, player,
 * prompter, clock and host, and carries a callback that emits changed(). Opening always closes any
 * open editor first and then resets state_. A folder or import run is checked and started by
 * addFolderPressed, stepped by folderRunTick in slices of about 30 ms, and ended by
 * afterFolderRun, which enables the editors again.
 */
#include "maintenance/danceeditormodel.h"

#include "audio/bassplayer.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "maintenance/danceeditorhost.h"
#include "maintenance/dancefieldeditors.h"
#include "maintenance/editorclosing.h"
#include "maintenance/editorcontext.h"
#include "maintenance/editorlistening.h"
#include "maintenance/editornavigation.h"
#include "maintenance/editorrules.h"
#include "maintenance/folderaddrun.h"
#include "maintenance/musicfolderlisting.h"
#include "maintenance/selectorsnapshot.h"
#include "maintenance/singledanceadder.h"
#include "selector/selectormodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>

namespace {

// A slice of a folder run: long enough to make progress, short enough to keep the window
// answering.
constexpr qint64 kSliceMilliseconds = 30;

const QString kFolderHint = QStringLiteral(
    "Add NEW dances contained in selected directory.\n\n- Dances are assigned the values of the "
    "selectors below.  Update the data for each dance later by right clicking on the individual "
    "dances in the Selector panel.\n\n- Hints, Caveats, Next Steps, What's skipped: Press ?.");
const QString kSubfolderHint = QStringLiteral(
    "Add dances in chosen folder and all subfolders.  Exact dups are skipped.  Dup names get # "
    "tag. \n- Dances will all be assigned the values of selectors below.  Update the data later "
    "by right clicking on the individual dances in Selector panel.\n- May take a long time: be "
    "VERY patient.  Don't kill Player, which will corrupt the dance database.\n- Recommended: "
    "First do backup (Ctrl-B).\n- Hints, Caveats, Next Steps, What's skipped: Press ?.");
const QString kDefaultsInstruction =
    QStringLiteral("Set the default database parameters for these dances and click the button "
                   "below");
const QString kSingleInstruction = QStringLiteral("Select a dance to add from the file selector\n");
const QString kFolderInstruction =
    QStringLiteral("Select a directory from which you want to add all of the new dances");
const QString kAlreadyAddedFolder = QStringLiteral(
    "You already added this directory\n(Using the category settings when you clicked Add New "
    "Dances).\nGo select another directory\n\nIf you want to add this directory again [eg, for "
    "new music files you *just* put in], move off this directory, then return to it");
const QString kBlankCountryQuestion =
    QStringLiteral("Notice: Country is blank - won't be able to search for these dances") +
    QString(26, u' ') + QStringLiteral("via the Country Menu.  Are you OK with that?");
const QString kBackupQuestion = QStringLiteral(
    "About to add dances. If you haven't done a backup of your database, we recommend pressing "
    "Cntl-B.\n\nDo you want to continue with the additions?");

} // namespace

DanceEditorModel::DanceEditorModel(DanceDatabase& database, Settings& settings,
                                   SelectorModel& selector, bassplayer& player, Prompter& prompter,
                                   Clock& clock, DanceEditorHost& host, QString programFolder,
                                   QObject* parent)
    : QObject(parent) {
    // The helpers reach the shared state and emit changed() only through this context. Its
    // callback captures this, so the context must not be used after the model is gone.
    context_.reset(new EditorContext{state_, database, settings, selector, player, prompter, clock,
                                     host, std::move(programFolder), [this] { Q_EMIT changed(); }});
    fields_ = std::make_unique<DanceFieldEditors>(*context_);
    listening_ = std::make_unique<EditorListening>(*context_);
    navigation_ = std::make_unique<EditorNavigation>(*context_, *fields_);
    // The order of construction matters: each helper takes references to helpers built before it,
    // so closing needs the field editors, navigation and listening to exist already.
    closing_ = std::make_unique<EditorClosing>(*context_, *fields_, *navigation_, *listening_);
    single_ = std::make_unique<SingleDanceAdder>(*context_, *fields_, *listening_);
    folderRun_ = std::make_unique<FolderAddRun>(*context_, *fields_);
    // Each timeout of the clock's timer runs one folderRunTick slice.
    folderTimer_ = clock.createTimer();
    folderTimer_->setCallback([this] { folderRunTick(); });
}

DanceEditorModel::~DanceEditorModel() = default;

// ---- Opening and closing --------------------------------------------------------------------

bool DanceEditorModel::openUpdate(const DanceEditorRequest& request) {
    // A running folder run keeps hold of the editor, so no dance can be opened until it ends.
    if (state_.folderRunActive)
        return false;
    // If the closing procedure keeps the open editor, the request is dropped and state_ is left
    // untouched.
    if (state_.loaded && !closeRequested())
        return false;
    // Every field is reset, so nothing from the previous dance or mode carries over.
    state_ = DanceEditorState{};
    state_.EditedIndex = request.databaseIndex;
    state_.SelectionPosition = request.selectorPosition;
    state_.NavigationList = request.selectorNames;
    state_.navigationCountAtOpening = request.foundCount;
    state_.openingScrollPosition = request.scrollPosition;
    // The recorded position is the selector's position now, while the opening position is the one
    // the request brought.
    state_.recordedScrollPosition = context_->selector.scrollPosition();
    load(EditorMode::Update);
    Q_EMIT opened();
    Q_EMIT changed();
    return true;
}

bool DanceEditorModel::openAdding(EditorMode mode) {
    // Update mode opens only through openUpdate.
    if (mode == EditorMode::Update || state_.folderRunActive)
        return false;
    if (!context_->host.databaseSetUp()) {
        context_->prompter.inform(notSetUpMessage);
        return false;
    }
    if (state_.loaded && !closeRequested())
        return false;
    state_ = DanceEditorState{};
    // count() + 2 marks a new dance, so load applies the folder defaults.
    state_.EditedIndex = context_->database.count() + 2;
    load(mode);
    setUpAddingMode();
    const Settings& settings = context_->settings;
    // This is the music folder saved for the open database. The home folder is used when that
    // setting is empty or the folder no longer exists.
    QString folder = settings.forOpenDatabase(settings.musicFolder);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // This comes after the reset, which left folderPath empty, so the non-empty folder always
    // differs and folderChanged never returns early. changedPath is then set and the recent list
    // is handled.
    folderChanged(folder);
    state_.openingScrollPosition = context_->selector.scrollPosition();
    state_.recordedScrollPosition = state_.openingScrollPosition;
    Q_EMIT opened();
    Q_EMIT changed();
    return true;
}

void DanceEditorModel::load(EditorMode mode) {
    DanceEditorState& s = state_;
    SelectorModel& selector = context_->selector;
    s.loaded = true;
    s.mode = mode;
    // The selector's state is kept in savedSelector before the editor starts changing it.
    s.savedSelector = SelectorSnapshot::take(selector);
    // The year list starts with just the current year, taken from the clock.
    s.yearItems = {QString::number(context_->clock.today().year())};
    s.AddTemplate.country = s.countryText;
    s.AddTemplate.lastTaught = DanceRecord::neverDate();
    // The speed text is a percentage offset: a value of 10 gives a factor of 1.1, and -5 gives
    // 0.95.
    s.AddTemplate.speedFactor = 1.0 + EditorRules::numericValue(s.speedText) / 100.0;
    // Selector entries that begin with a space are regions and go into their own list; all other
    // entries are countries.
    for (const QString& entry : selector.countryItems()) {
        if (entry.startsWith(u' '))
            s.regions << entry;
        else
            s.countryItems << entry;
    }
    s.choreographerItems = selector.choreographerItems();
    if (s.EditedIndex == context_->database.count() + 2)
        applyFolderDefaults();
    // The record is shown only when it has both a display name and a file name.
    if (context_->editingADance()) {
        const DanceRecord& r = context_->edited();
        if (!r.displayName.isEmpty() && !r.fileName.isEmpty())
            fields_->ShowDance();
    }
}

void DanceEditorModel::applyFolderDefaults() {
    DanceEditorState& s = state_;
    // The defaults prompt comes back, and instructionDone marks it as not yet followed.
    s.instructionText = kDefaultsInstruction;
    s.instructionDone = false;
    // Only folder mode resets the selectors here. The other modes keep their values, and import
    // mode sets its own values afterwards.
    if (s.mode == EditorMode::AddFolder) {
        fields_->chooseType(1);
        fields_->chooseComplexity(1);
        fields_->showDate(DanceRecord::neverDate(), false);
        fields_->choosePreferred(0);
        fields_->chooseEnergy(1);
        fields_->chooseStyle(0);
        s.AddTemplate.lastTaught = DanceRecord::neverDate();
    }
    Q_EMIT fileListsRefreshRequested();
}

void DanceEditorModel::setUpAddingMode() {
    DanceEditorState& s = state_;
    s.lastPlayedText.clear();
    s.durationText.clear();
    // Single mode shows no hint and puts a placeholder name in the name box. Folder mode below
    // clears the name and sets the selectors to the same values applyFolderDefaults uses.
    if (s.mode == EditorMode::AddSingle) {
        s.hintShown = false;
        s.instructionText = kSingleInstruction;
        fields_->nameChanged(QStringLiteral("Dance Name"));
        fields_->countryTyped(QString());
        fields_->yearChanged(QString());
        fields_->choreographerTyped(QString());
        fields_->commentChanged(QString());
        return;
    }
    s.hintShown = true;
    s.hintText = kFolderHint;
    s.instructionText = kFolderInstruction;
    fields_->nameChanged(QString());
    // The country box's placeholder text would otherwise become every new dance's country.
    fields_->countryTyped(QString());
    fields_->chooseType(1);
    fields_->chooseComplexity(1);
    fields_->showDate(DanceRecord::neverDate(), false);
    fields_->choosePreferred(0);
    fields_->chooseEnergy(1);
    fields_->chooseStyle(0);
}

bool DanceEditorModel::closeButton() {
    if (!state_.loaded || state_.folderRunActive)
        return false;
    // closing_ decides whether the editor closes now. changed() is emitted either way, and
    // closed() only when it did close.
    const bool closedNow = closing_->closeButton();
    finishClose(closedNow);
    return closedNow;
}

bool DanceEditorModel::closeRequested() {
    // No loaded editor counts as closed, so an opener can go straight on.
    if (!state_.loaded)
        return true;
    // A running folder run keeps the editor open, which makes the caller's open fail.
    if (state_.folderRunActive)
        return false;
    const bool closedNow = closing_->closingProcedure();
    finishClose(closedNow);
    return closedNow;
}

void DanceEditorModel::finishClose(bool closedNow) {
    Q_EMIT changed();
    if (closedNow)
        Q_EMIT closed();
}

// ---- Field editors ------------------------------------------------------------------------------

void DanceEditorModel::nameChanged(const QString& text) {
    // The field methods below pass straight on to DanceFieldEditors; the model adds no checks of
    // its own.
    fields_->nameChanged(text);
}
void DanceEditorModel::nameKeyReleased() {
    fields_->nameKeyReleased();
}
void DanceEditorModel::setNameBoxFocused(bool focused) {
    fields_->setNameBoxFocused(focused);
}
void DanceEditorModel::dateBoxChanged(int box, const QString& text) {
    fields_->dateBoxChanged(box, text);
}
void DanceEditorModel::todayPressed() {
    fields_->today();
}
void DanceEditorModel::speedChanged(const QString& text) {
    fields_->speedChanged(text);
}
void DanceEditorModel::volumeChanged(const QString& text) {
    fields_->volumeChanged(text);
}
void DanceEditorModel::countryTyped(const QString& text) {
    fields_->countryTyped(text);
}
void DanceEditorModel::countryChosen(const QString& entry) {
    fields_->countryChosen(entry);
}
void DanceEditorModel::countryLeft() {
    fields_->countryLeft();
}
void DanceEditorModel::choreographerTyped(const QString& text) {
    fields_->choreographerTyped(text);
}
void DanceEditorModel::choreographerChosen(const QString& entry) {
    fields_->choreographerChosen(entry);
}
void DanceEditorModel::choreographerLeft() {
    fields_->choreographerLeft();
}
void DanceEditorModel::yearChanged(const QString& text) {
    fields_->yearChanged(text);
}
void DanceEditorModel::chooseComplexity(int value) {
    fields_->chooseComplexity(value);
}
void DanceEditorModel::chooseEnergy(int value) {
    fields_->chooseEnergy(value);
}
void DanceEditorModel::chooseType(int value) {
    fields_->chooseType(value);
}
void DanceEditorModel::chooseStyle(int value) {
    fields_->chooseStyle(value);
}
void DanceEditorModel::choosePreferred(int value) {
    fields_->choosePreferred(value);
}
void DanceEditorModel::repertoireClicked(int box, bool ticked) {
    fields_->repertoireClicked(box, ticked);
}
void DanceEditorModel::commentChanged(const QString& text) {
    fields_->commentChanged(text);
}

// ---- Buttons ----------------------------------------------------------------------------------

void DanceEditorModel::undoEdits() {
    fields_->UndoEdits();
}

void DanceEditorModel::removeDance() {
    // When navigation answers Close after a removal, the editor closes by the same path as the
    // Close button. Otherwise the editor window asks for focus again.
    if (navigation_->removeDance() == EditorNavigation::Then::Close)
        closeButton();
    else
        Q_EMIT windowFocusRequested();
}

void DanceEditorModel::stepDatabase(bool next) {
    navigation_->stepDatabase(next);
    Q_EMIT windowFocusRequested();
}

void DanceEditorModel::stepSelection(bool next) {
    // Stepping past what navigation can show closes the editor in the same way as removeDance
    // does.
    if (navigation_->stepSelection(next) == EditorNavigation::Then::Close) {
        closeButton();
        return;
    }
    Q_EMIT windowFocusRequested();
}

void DanceEditorModel::listen() {
    listening_->listen();
}

void DanceEditorModel::stop() {
    listening_->stop();
}

bool DanceEditorModel::addSelectedDance() {
    // After a successful add, focus moves to the Close button and the window reloads its file
    // lists.
    const bool added = single_->addSelectedDance();
    if (added) {
        Q_EMIT closeButtonFocusRequested();
        Q_EMIT fileListsRefreshRequested();
    }
    return added;
}

void DanceEditorModel::addFolderPressed() {
    DanceEditorState& s = state_;
    Prompter& prompter = context_->prompter;
    // Import mode shares this button with folder mode. The other modes, and any press during a
    // running run, are ignored.
    const bool import = s.mode == EditorMode::Import;
    if ((s.mode != EditorMode::AddFolder && !import) || s.folderRunActive)
        return;
    // changedPath is cleared when a run starts, so a second press on the same folder is refused. A
    // new folder, the subfolder box, ticking retain-duplicates or a new drop sets it again.
    if (!s.changedPath) {
        prompter.inform(kAlreadyAddedFolder);
        return;
    }
    // A blank country needs a yes from the user. A no leaves the run unstarted and shows a
    // reminder to fill in the country; changedPath is still true then, so the press can be
    // repeated.
    if (s.countryText.isEmpty() && !prompter.askYesNo(kBlankCountryQuestion)) {
        prompter.inform(SingleDanceAdder::fillCountryMessage);
        return;
    }
    // From here on the folder counts as added, even if the limit check below stops the run. Only a
    // declined backup question gives the press back.
    s.changedPath = false;
    const qsizetype files =
        import ? s.importPaths.size() : MusicFolderListing::musicFiles(s.folderPath).size();
    // The total may not pass kMaxRecords. For example, with the database at kMaxRecords − 10,
    // eleven files are refused and ten go ahead.
    if (context_->database.count() + files >= DanceDatabase::kMaxRecords + 1) {
        prompter.inform(FolderAddRun::overLimitMessage);
        return;
    }
    // The backup question is asked once per opening. A no restores changedPath, so the same folder
    // can be tried again.
    if (!s.backupQuestionAsked) {
        s.backupQuestionAsked = true;
        if (!prompter.askYesNo(kBackupQuestion)) {
            s.changedPath = true;
            return;
        }
    }
    // The thinking notice stays up, and the editors stay disabled, for the whole run.
    context_->smallMsgBoxOn(EditorNavigation::thinking, false);
    s.editorsEnabled = false;
    if (import)
        startImportRun();
    else
        folderRun_->start(s.folderPath, s.includeSubfolders);
    // With a zero interval the timer fires again as soon as it can, and it keeps going until
    // afterFolderRun stops it.
    folderTimer_->start(std::chrono::milliseconds(0));
}

void DanceEditorModel::folderRunTick() {
    QElapsedTimer slice;
    slice.start();
    // Steps run until 30 ms have passed. The step that ends the run returns at once and skips the
    // changed() below, because afterFolderRun emits its own, directly or through closeButton.
    while (slice.elapsed() < kSliceMilliseconds) {
        if (!folderRunStep())
            return;
    }
    Q_EMIT changed();
}

bool DanceEditorModel::folderRunStep() {
    // This returns false when no run is active, so a late tick, or finishFolderRun after the end,
    // does nothing.
    if (!folderRun_->active())
        return false;
    if (folderRun_->step())
        return true;
    afterFolderRun();
    return false;
}

void DanceEditorModel::finishFolderRun() {
    // Runs all remaining steps without slices, so the window does not answer until the run has
    // ended.
    while (folderRunStep()) {
    }
}

void DanceEditorModel::afterFolderRun() {
    DanceEditorState& s = state_;
    // The timer stops first, so no further tick steps a run that has finished.
    folderTimer_->stop();
    s.editorsEnabled = true;
    const QString country = s.countryText;
    // The run's country joins the country list when it is new, for example a country that was
    // typed in for the first time.
    if (!country.isEmpty() && !s.countryItems.contains(country))
        fields_->addToList(s.countryItems, country);
    navigation_->RebuildNameLists();
    if (s.mode == EditorMode::Import) {
        // The drop's list keeps its place only until its dances are made.
        importTarget_ = DroppedFiles::Target::Selector;
        // If any dropped dance was added, the editor closes at once. Otherwise it stays open and
        // finishes the way a folder run does.
        if (folderRun_->droppedFilesAdded()) {
            closeButton();
            return;
        }
    }
    Q_EMIT changed();
    if (folderRun_->wantsCloseButtonFocus())
        Q_EMIT closeButtonFocusRequested();
}

void DanceEditorModel::includeSubfoldersToggled(bool ticked) {
    DanceEditorState& s = state_;
    // Any change of the subfolder box allows the same folder to be added again.
    s.changedPath = true;
    s.includeSubfolders = ticked;
    s.hintSubfolderStyle = ticked;
    s.hintText = ticked ? kSubfolderHint : kFolderHint;
    Q_EMIT changed();
}

void DanceEditorModel::retainExactDuplicatesToggled(bool ticked) {
    state_.retainExactDuplicates = ticked;
    // Only ticking marks the path as changed; unticking leaves changedPath as it was.
    if (ticked)
        state_.changedPath = true;
    Q_EMIT changed();
}

void DanceEditorModel::noticeOk() {
    context_->noticeOk();
}

DanceRecord* DanceEditorModel::editedDance() {
    // Returns null outside update mode, or when no dance is being edited.
    if (state_.mode != EditorMode::Update || !context_->editingADance())
        return nullptr;
    return &context_->edited();
}

void DanceEditorModel::musicFileMoved() {
    DanceRecord* r = editedDance();
    if (!r)
        return;
    // The undo snapshot takes the new file and folder, so undoing edits keeps the moved location.
    state_.UndoSnapshot.fileName = r->fileName;
    state_.UndoSnapshot.folder = r->folder;
    folderChanged(r->folder);
    refreshPressed();
}

void DanceEditorModel::showNotice(const QString& text) {
    context_->smallMsgBoxOn(text, true);
    context_->notify();
    // After six seconds the notice is taken down only if the same text is still on show. A newer
    // notice, or one already closed, is left alone.
    QTimer::singleShot(std::chrono::seconds(6), this, [this, text] {
        if (state_.notice.visible && state_.notice.text == text) {
            context_->smallMsgBoxOff();
            context_->notify();
        }
    });
}

// ---- File panel -------------------------------------------------------------------------------

void DanceEditorModel::folderChanged(const QString& path) {
    DanceEditorState& s = state_;
    // A report of the same folder changes nothing, so the file choice and changedPath survive it.
    if (path == s.folderPath)
        return;
    s.folderPath = path;
    s.fileChoice.clear();
    s.changedPath = true;
    // The recent list is rebuilt only while it is on show; otherwise it is only marked out of
    // date.
    if (s.showRecent)
        rebuildRecentList();
    else
        s.recentOutOfDate = true;
    Q_EMIT changed();
}

void DanceEditorModel::folderClicked() {
    if (state_.mode != EditorMode::Update)
        applyFolderDefaults();
    Q_EMIT changed();
}

void DanceEditorModel::fileChosen(const QString& fileName) {
    DanceEditorState& s = state_;
    s.fileChoice = fileName;
    if (s.mode == EditorMode::AddSingle) {
        // While the recent list is on show, single mode adds from recentChosen instead of from
        // this list.
        if (!s.showRecent)
            single_->chooseFile();
    } else if (s.mode == EditorMode::Update) {
        const int n = context_->database.count();
        // In update mode the editor switches to the first dance whose file name matches the chosen
        // file.
        for (int i = 0; i < n; ++i) {
            if (context_->database[i].fileName != fileName)
                continue;
            // The dance on show is left like any other: its name stays unique.
            if (!navigation_->TagDuplicateName())
                break;
            // This is reached only when tagging succeeded. A failure leaves the current dance on
            // show.
            navigation_->noteRename();
            s.EditedIndex = i;
            fields_->ShowDance();
            break;
        }
    }
    Q_EMIT changed();
}

void DanceEditorModel::recentChosen(const QString& fileName) {
    DanceEditorState& s = state_;
    s.recentChoice = fileName;
    if (s.mode == EditorMode::AddSingle && s.showRecent)
        single_->chooseFile();
    Q_EMIT changed();
}

void DanceEditorModel::showRecentToggled(bool ticked) {
    state_.showRecent = ticked;
    Q_EMIT fileListsRefreshRequested();
    // Ticking the box rebuilds the list at once, because the folder may have changed while the
    // list was hidden.
    if (ticked)
        rebuildRecentList();
    Q_EMIT changed();
}

void DanceEditorModel::rebuildRecentList() {
    context_->smallMsgBoxOn(EditorNavigation::thinking, false);
    state_.recentEntries = MusicFolderListing::dateSortMusicFiles(state_.folderPath);
    // The previous recent choice is cleared, because it may not be in the rebuilt list.
    state_.recentChoice.clear();
    state_.recentOutOfDate = false;
    context_->smallMsgBoxOff();
}

void DanceEditorModel::showWideToggled(bool ticked) {
    state_.showWide = ticked;
    Q_EMIT changed();
}

void DanceEditorModel::refreshPressed() {
    Q_EMIT fileListsRefreshRequested();
    if (state_.showRecent)
        rebuildRecentList();
    Q_EMIT changed();
}

// ---- Window -----------------------------------------------------------------------------------

bool DanceEditorModel::keyPressed(Key key) {
    if (!state_.loaded || state_.folderRunActive)
        return false;
    switch (key) {
    case Key::Enter:
        // Enter depends on the caption: a caption containing "Add all" starts the run, and any
        // other caption closes the editor. Either way, search focus then goes back to the
        // Selector.
        if (caption().contains(QLatin1String("Add all")))
            addFolderPressed();
        else
            closeButton();
        context_->selector.requestSearchFocus();
        return true;
    case Key::CtrlUp:
    case Key::CtrlDown:
        stepDatabase(key == Key::CtrlDown);
        return true;
    case Key::ShiftUp:
    case Key::PageUp:
        stepSelection(false);
        return true;
    case Key::ShiftDown:
    case Key::PageDown:
        stepSelection(true);
        return true;
    case Key::Right:
    case Key::Left:
        // The arrows seek only while a dance is playing. When seekTarget gives no value, the
        // marker stays where it is.
        if (context_->player.is_playing() == bassplayer::Playing) {
            if (const std::optional<int> target =
                    EditorRules::seekTarget(context_->host.progressMarker(),
                                            context_->player.dance_duration(), key == Key::Right))
                context_->host.moveProgressMarker(*target);
        }
        return false; // the caret still moves in a text box
    case Key::CtrlB:
        context_->host.backupDatabase();
        return true;
    }
    return false;
}

void DanceEditorModel::windowActivated() {
    // On activation the selector's position is recorded again, since it may have moved while the
    // editor was inactive.
    state_.recordedScrollPosition = context_->selector.scrollPosition();
}

void DanceEditorModel::windowDeactivated() {
    state_.lastAddedPath.clear();
}
