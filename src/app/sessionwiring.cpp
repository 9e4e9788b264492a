/*
 * Implements the host that the session controller calls back into while a run starts and ends. The
 * constructor builds the single-instance guard, the controller and its chooser and start-up
 * windows, and routes their signals and the main window's exit and close into the controller.
 * Pieces and hooks arrive later through attach(): host methods reach the pieces through pieces(),
 * which asserts they were attached, and reach the player, playback and playlist through hooks that
 * may return null until the player exists. quit() marks the run finished, tells any deferred
 * shutdown message, hides every window and emits quitRequested.
 */
#include "app/sessionwiring.h"

#include "app/playbackwiring.h"
#include "app/playlistwiring.h"
#include "audio/audiolibrarycheck.h"
#include "audio/bassplayer.h"
#include "audio/tonesliders.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/prompter.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "core/settingsfile.h"
#include "core/settingsformat.h"
#include "core/setupscreenmodel.h"
#include "core/singleinstance.h"
#include "core/windowcaption.h"
#include "display/dancehalldisplay.h"
#include "history/historyrecorder.h"
#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/queuestatefiles.h"
#include "queue/sequencer.h"
#include "selector/mousewheel.h"
#include "selector/selectormodel.h"
#include "ui/main/chooserwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/main/startupwindow.h"
#include "ui/queue/dragicons.h"
#include "ui/selector/selectorhistograms.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <utility>

SessionWiring::SessionWiring(Parts parts) : p_(std::move(parts)) {
    // The guard is passed by reference to the controller, so it must exist first; the controller
    // gets this object as its host.
    instance_ = std::make_unique<SingleInstance>(p_.programFolder);
    session_ = std::make_unique<SessionController>(p_.settings, p_.settingsFile, p_.database,
                                                   *instance_, p_.prompter, p_.notice, *this);
    // Built on the controller's chooser, so it can only follow the controller.
    chooserWindow_ = std::make_unique<ChooserWindow>(session_->chooser());
    startupWindow_ = std::make_unique<StartupWindow>();

    connect(chooserWindow_.get(), &ChooserWindow::programmerChosen, this,
            [this](int i) { session_->programmerButton(i); });
    // Button index 0 picks Database1 and any other index Database2, e.g. i = 1 gives Database2.
    connect(chooserWindow_.get(), &ChooserWindow::databaseChosen, this,
            [this](int i) { session_->databaseButton(i == 0 ? Database1 : Database2); });
    connect(chooserWindow_.get(), &ChooserWindow::closedByUser, this,
            [this] { session_->chooserClosed(); });
    connect(&p_.mainWindow, &MainWindow::exitClicked, this, [this] {
        // When the dance editor's closing is cancelled, the exit is not even offered to the
        // controller.
        if (hooks_.closeEditorFirst())
            session_->ConfirmExit();
    });
    connect(&p_.mainWindow, &MainWindow::closeRequested, this, [this](bool* accept) {
        *accept = hooks_.closeEditorFirst() && session_->mainWindowCloseRequested();
    });
}

SessionWiring::~SessionWiring() = default;

void SessionWiring::attach(Pieces pieces, Hooks hooks) {
    // emplace replaces any pieces attached before.
    pieces_.emplace(pieces);
    hooks_ = std::move(hooks);
}

const SessionWiring::Pieces& SessionWiring::pieces() const {
    Q_ASSERT(pieces_);
    return *pieces_;
}

bool SessionWiring::start() {
    using R = SessionController::StartUpResult;
    // The first four results end the program at once; the other three let it run.
    switch (session_->StartUp()) {
    case R::AlreadyRunning:
    case R::AudioLibraryMissing:
    case R::LibraryRejected:
    case R::DatabaseTooBig:
        finished_ = true;
        return false;
    case R::ChooserShown:
    case R::RunRestored:
    case R::NoSettings:
        break;
    }
    // finished_ may already be true here if the controller called quit() while StartUp ran, and
    // then the program ends too.
    return !finished_;
}

void SessionWiring::showStartupWindow(bool show) {
    if (show) {
        // Sized to its contents before it is shown.
        startupWindow_->adjustSize();
        startupWindow_->show();
    } else {
        startupWindow_->hide();
    }
}

void SessionWiring::showMainWindow(bool show) {
    if (show) {
        // The stored geometry line places the window before it appears, so it does not show first
        // at a default place.
        p_.mainWindow.placeOnScreen(
            p_.settings.laterLine(QString::fromLatin1(SettingsFormat::kMainWindowLine)));
        p_.mainWindow.show();
        p_.mainWindow.raise();
    } else {
        p_.mainWindow.hide();
    }
}

void SessionWiring::showChooser(bool show) {
    if (show) {
        // Synced with the controller's chooser before it shows; then raised and given focus.
        chooserWindow_->sync();
        chooserWindow_->show();
        chooserWindow_->raise();
        chooserWindow_->activateWindow();
    } else {
        chooserWindow_->hideQuietly();
    }
}

void SessionWiring::chooserChanged() {
    chooserWindow_->sync();
}

void SessionWiring::setCaption(const QString& caption) {
    p_.mainWindow.setWindowTitle(caption);
    // An empty caption leaves the main window untitled but gives the chooser the plain caption.
    chooserWindow_->setWindowTitle(caption.isEmpty() ? WindowCaption::plain() : caption);
}

void SessionWiring::setChangeDatabaseEnabled(bool enabled) {
    p_.mainWindow.changeDatabaseAction()->setEnabled(enabled);
}

void SessionWiring::prepareMainWindow() {
    // Today's date from the clock, in the user's locale's long form.
    p_.mainWindow.dateLabel()->setText(QLocale().toString(p_.clock.today(), QLocale::LongFormat));
}

void SessionWiring::quit() {
    finished_ = true;
    if (!shutdownMessage_.isEmpty())
        p_.prompter.inform(std::exchange(shutdownMessage_, QString()));
    showStartupWindow(false);
    chooserWindow_->hideQuietly();
    // The other windows go before the main window closes, and quitRequested is emitted last.
    hooks_.hideWindows();
    p_.mainWindow.closeQuietly();
    Q_EMIT quitRequested();
}

std::optional<RestoredRun> SessionWiring::restoreFromJournal() {
    // No run to restore when the journal yields nothing.
    if (auto journal = p_.history.RestoreFromJournal())
        return journal->restoredRun();
    return std::nullopt;
}

void SessionWiring::replayJournal() {
    HistoryRecorder::ReplayHandlers handlers;
    handlers.programmer = [this](const QString& name) {
        session_->setCurrentProgrammer(name);
        // The caption names the programmer of the crashed run being replayed.
        setCaption(WindowCaption::forRestoredProgrammer(name));
    };
    // A dance of the crashed run goes through the sequencer again, silently, so that it counts
    // as played with everything that follows from that; anything else goes straight back into
    // the played list.
    handlers.dance = [this](const QString& name) {
        PlaybackWiring* playback = hooks_.playback();
        // Without playback yet, or when the sequencer will not replay the name, the line is
        // recorded as played directly.
        if (!playback || !playback->replayDance(name))
            p_.history.recordPlayed(name);
    };
    p_.history.replayJournal(handlers);
}

void SessionWiring::addPlayedLine(const QString& line) {
    p_.history.recordPlayed(line);
}

void SessionWiring::appendJournalLine(const QString& line) {
    p_.history.appendJournalLine(line);
}

bool SessionWiring::anyDancePlayed() {
    return p_.history.anyDancePlayed();
}

void SessionWiring::writeProgramLog() {
    // A log that cannot be written never holds up the shutdown: the user is told once the
    // database, the settings and the recovery files have been dealt with.
    PlaybackWiring* playback = hooks_.playback();
    // Without playback the finish time passed is empty; a write failure leaves its text in
    // shutdownMessage_ for quit() to tell.
    p_.history.WriteProgramLog(p_.settings.playedLogFolder,
                               playback ? playback->sequencer().times().programFinish() : QString(),
                               &shutdownMessage_);
}

void SessionWiring::applyDatabaseSettings() {
    const Pieces& p = pieces();
    p_.history.databaseOpened(p_.database.identity());
    // Year range, captions and name lists of the database now open.
    p.selector.databaseOpened();
    const EightTexts types = p.selector.typeCaptions();
    // Only the first two of the eight type captions reach the histograms.
    p.histograms.setTypeCaptions(types[0], types[1]);
    p.duplicateWarning.setChecked(p.selector.duplicateWarning());
    // Counts the opens of this run: the first open after start gives 1 and may restore the state
    // files below; a later change of database gives 2 and more, and skips them.
    ++databaseOpens_;
    if (PlaybackWiring* playback = hooks_.playback())
        playback->sequencer().databaseOpened();
    // The queue and the Holder of a run that ended abnormally before its first dance: no
    // journal names that run, but its state files are still there (a normal exit removes them).
    if (databaseOpens_ == 1 && !session_->restoringRun() && p.queue.isEmpty() &&
        p.holder.count() == 0) {
        p.queueFiles.RestoreQueue();
        p.queueFiles.RestoreHolder();
    }
}

void SessionWiring::refreshSelector() {
    pieces().selector.RefreshSelector();
}

void SessionWiring::superClear() {
    pieces().selector.superClear();
}

void SessionWiring::clearNameLists() {
    // The country and choreographer lists shown by the Selector empty with the database's (which
    // the change of database clears right after this); the database opened next fills them.
    SelectorModel* selector = &pieces().selector;
    // Queued: the signal is emitted only once control returns to the event loop, after the caller
    // has cleared the database, so the Selector reads the emptied lists.
    QMetaObject::invokeMethod(
        selector, [selector] { Q_EMIT selector->criteriaChanged(); }, Qt::QueuedConnection);
}

void SessionWiring::restoreQueueAndDisplay() {
    const Pieces& p = pieces();
    // The sequencer is stopped before the queue and Holder are read back from their state files
    // and the display is restored.
    if (PlaybackWiring* playback = hooks_.playback())
        playback->sequencer().StopCommand();
    p.queueFiles.RestoreQueue();
    p.queueFiles.RestoreHolder();
    p.display.restoreAfterCrash();
}

void SessionWiring::refreshDisplay() {
    pieces().display.RefreshDanceHallDisplay();
}

void SessionWiring::showDisplayIfOn() {
    pieces().display.showIfSwitchedOn();
}

void SessionWiring::closeDisplay() {
    pieces().display.closeForShutdown();
}

ExitValues SessionWiring::exitValues(const Settings& s) {
    // What the main window knows better than the settings read at start-up.
    const SelectorModel& selector = pieces().selector;
    // Starts from the settings and overrides the three values the live Selector and main window
    // hold.
    ExitValues values = ExitValues::from(s);
    values.repertoireMask = selector.criteria().repertoireMask;
    values.searchSubstrings = selector.searchSubstrings();
    values.mainWindowGeometry = p_.mainWindow.geometryText();
    return values;
}

void SessionWiring::setPauseSeconds(double seconds) {
    // The box shows the pause of the database being opened; its rules and the pause timer follow
    // when that database's settings are applied, right after.
    PlaybackWiring* playback = hooks_.playback();
    if (!playback)
        return;
    // The box's text and the sequencer's value are set from the same number, e.g. 2.5 shows as
    // "2.5".
    playback->sequencer().controls().setPauseText(QString::number(seconds));
    playback->sequencer().controls().setPauseSeconds(seconds);
}

bool SessionWiring::playlistHasUnsavedEdits() {
    PlaylistWiring* playlist = hooks_.playlist();
    // False while the playlist wiring does not exist yet.
    return playlist && playlist->hasUnsavedEdits();
}

void SessionWiring::showPlaylistEditor() {
    if (PlaylistWiring* playlist = hooks_.playlist())
        playlist->showEditor();
}

void SessionWiring::applyCommonEnd() {
    const Pieces& p = pieces();
    DragIcons::setCurrent(p_.settings.dragIconIndex);
    p.duplicateWarning.setChecked(p.selector.duplicateWarning());
    p.display.applySettings();
    // The CD drive setting reaches the player only once it has been made.
    if (bassplayer* player = hooks_.player())
        player->disk_drive(p_.settings.cdDrive);
    hooks_.applyWindowSettings();
}

QStringList SessionWiring::audioLibraryProblems() {
    // Checks the audio modules in the folder given at construction.
    return AudioLibraryCheck::startupProblems(p_.audioFolder);
}

bool SessionWiring::initialisePlayer() {
    return hooks_.makePlayer();
}

void SessionWiring::stopPlayer() {
    // Nothing to stop before the player was made.
    if (bassplayer* player = hooks_.player())
        player->done();
}

bool SessionWiring::reverbOn() {
    bassplayer* player = hooks_.player();
    // False without a player or without its tone sliders.
    return player && player->toneSliders() && player->toneSliders()->reverbOn();
}

void SessionWiring::prepareSetupScreen() {
    pieces().setupModel.prepare(SetupScreenModel::Prepare::StartUp);
}

void SessionWiring::saveSetupSilently() {
    // Saves with the mode meant for a change of database, without opening the screen.
    pieces().setupModel.save(SetupScreenModel::SaveMode::WithinDatabaseChange);
}

void SessionWiring::showSetupScreenForSave() {
    SetupScreenModel& setup = pieces().setupModel;
    // Opened first, then saved with the default save mode.
    setup.open();
    setup.save();
}

void SessionWiring::applyStartupSettings() {
    pieces().selector.restoreFromSettings();
    // The hook runs after the Selector has its stored state; the wheel notice is given only when
    // the settings say the wheel is not hooked.
    hooks_.startupSettingsApplied();
    if (!p_.settings.wheelHooked())
        p_.prompter.inform(wheelHookOffMessage());
}
