// The evening's playing, the display for the dancers and the dance editor, wired into the
// composition root. They need the player, so they are built once it exists.

#include "app/application.h"

#include "app/appselectoractions.h"
#include "audio/bassplayer.h"
#include "core/atomicfile.h"
#include "core/dancedatabase.h"
#include "core/musicpaths.h"
#include "core/noticeframe.h"
#include "core/prompter.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "core/settingsfile.h"
#include "core/textlines.h"
#include "display/dancehalldisplay.h"
#include "display/databasedisplaydances.h"
#include "display/displaysources.h"
#include "history/historyrecorder.h"
#include "maintenance/danceeditormodel.h"
#include "queue/holder.h"
#include "queue/playbackcontext.h"
#include "queue/playedearliermodel.h"
#include "queue/programqueue.h"
#include "queue/queueentrydatabasedances.h"
#include "queue/queuestatefiles.h"
#include "queue/sequencer.h"
#include "selector/danceinfo.h"
#include "selector/programprofile.h"
#include "selector/selectormodel.h"
#include "ui/display/halldisplaywindow.h"
#include "ui/editor/danceeditorwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/player/nowplayingpanel.h"
#include "ui/player/playedearlierhistory.h"
#include "ui/player/playedearlierpanel.h"
#include "ui/player/playercontrolsmenu.h"
#include "ui/player/playercontrolspanel.h"
#include "ui/player/playercontrolsrowtips.h"
#include "ui/queue/holderpanel.h"
#include "ui/queue/queueprogrampanel.h"
#include "ui/queue/queuewidgets.h"
#include "ui/selector/accentedkeyboard.h"
#include "ui/selector/danceinfopopup.h"
#include "ui/selector/selectorpanel.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>

void Application::buildPlayedEarlier() {
    playedHistory_ = std::make_unique<PlayedEarlierHistory>(*history_);
    playedModel_ = std::make_unique<PlayedEarlierModel>(*playedHistory_, *queueDances_);
    playedHistory_->connectModel(*playedModel_);
    playedPanel_ = new PlayedEarlierPanel(*playedModel_, main_.get());
    main_->place(MainWindow::Area::Played, playedPanel_, 1);
}

void Application::buildDisplay() {
    displayDances_ = std::make_unique<DatabaseDisplayDances>(*database_);
    display_ = std::make_unique<DanceHallDisplay>(*settings_, *clock_, *notice_, *this,
                                                  *displayDances_, options_.programFolder);
    displayWindow_ = std::make_unique<HallDisplayWindow>(*display_);

    displayAction_ = main_->addMenuEntry(MainWindow::Menu::Options,
                                         QStringLiteral("Dance Program on 2nd Monitor"),
                                         QKeySequence(QStringLiteral("F11")));
    displayAction_->setCheckable(true);
    connect(displayAction_, &QAction::triggered, this, [this] {
        display_->ToggleDisplay();
        // The check follows the display, not the click.
        displayAction_->setChecked(display_->menuChecked());
    });
    connect(display_.get(), &DanceHallDisplay::menuCheckedChanged, displayAction_,
            &QAction::setChecked);
    auto* reset = main_->addMenuEntry(MainWindow::Menu::Options,
                                      QStringLiteral("Reset 2nd Monitor Position+Params"));
    connect(reset, &QAction::triggered, this, [this] { display_->ResetDisplay(); });
    connect(display_.get(), &DanceHallDisplay::functionKeyPressed, this,
            &Application::runMainWindowKey);

    connect(queue_.get(), &ProgramQueue::displayRefreshRequested, display_.get(),
            &DanceHallDisplay::RefreshDanceHallDisplay);
    connect(queueFiles_.get(), &QueueStateFiles::saved, display_.get(),
            &DanceHallDisplay::writePositionFile);
    connect(&history_->playedList(), &PlayedList::changed, display_.get(),
            &DanceHallDisplay::RefreshDanceHallDisplay);
}

void Application::runMainWindowKey(int key, Qt::KeyboardModifiers modifiers) {
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key)));
    for (QAction* action : main_->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            return;
        }
    }
}

void Application::buildPlayback() {
    PlaybackContext context{*player_,
                            *queue_,
                            *queueDances_,
                            *database_,
                            *settings_,
                            *clock_,
                            *prompter_,
                            *notice_,
                            *this,
                            *playedHistory_,
                            options_.programFolder};
    sequencer_ = std::make_unique<Sequencer>(std::move(context), *playedModel_);

    nowPlayingPanel_ = new NowPlayingPanel(*sequencer_, main_.get());
    main_->place(MainWindow::Area::Player, nowPlayingPanel_);
    controlsPanel_ = new PlayerControlsPanel(*sequencer_, main_.get());
    main_->place(MainWindow::Area::Player, controlsPanel_, 1);
    playerMenu_ = new PlayerControlsMenu(*main_, *sequencer_);
    rowTips_ = new PlayerControlsRowTips(*queueWidgets_->programPanel(), sequencer_->finishTime(),
                                         main_.get());

    connect(playedModel_.get(), &PlayedEarlierModel::editingChanged, this,
            [this](bool editing) { setDisplayIdleTimerHeld(editing); });

    buildEditor();
    watchMouseOverMainWindow();
    sequencer_->start();
}

void Application::buildEditor() {
    editor_ =
        std::make_unique<DanceEditorModel>(*database_, *settings_, *selector_, *player_, *prompter_,
                                           *clock_, *this, options_.programFolder);
    editorWindow_ = std::make_unique<DanceEditorWindow>(*editor_);
    connect(editorWindow_.get(), &DanceEditorWindow::accentMarksRequested, this,
            [this] { accents_->showBeside(editorWindow_.get()); });
    auto* single =
        main_->addMenuEntry(MainWindow::Menu::AddDances, QStringLiteral("Add individual dances"));
    connect(single, &QAction::triggered, this,
            [this] { editor_->openAdding(EditorMode::AddSingle); });
    auto* folder =
        main_->addMenuEntry(MainWindow::Menu::AddDances, QStringLiteral("Add a group of dances"));
    connect(folder, &QAction::triggered, this,
            [this] { editor_->openAdding(EditorMode::AddFolder); });
    connect(editor_.get(), &DanceEditorModel::changed, this,
            [this] { notice_->setEditorNoticeShowing(editor_->state().notice.visible); });
    connect(editor_.get(), &DanceEditorModel::closed, this, [this] {
        notice_->setEditorNoticeShowing(false);
        // Names, colours and marks may have changed under the lists.
        queue_->refreshStrikes();
        holder_->ShowHolder();
        if (display_)
            display_->RefreshDanceHallDisplay();
    });
}

void Application::wirePlaybackHooks() {
    AppSelectorActions::Hooks hooks;
    hooks.refreshDisplay = [this] {
        if (display_)
            display_->RefreshDanceHallDisplay();
    };
    hooks.restartDisplayIdle = [this] {
        if (display_)
            display_->userActivity();
    };
    hooks.toggleDisplayCountries = [this] {
        if (!display_)
            return;
        settings_->displayFlags ^= 1;
        display_->settingsChanged();
    };
    // Busy also while the evening is about to start a dance by itself: the snippet's release
    // would stop that dance.
    hooks.playerIsPlaying = [this] {
        return player_ &&
               (player_->is_playing() != 0 || (sequencer_ && !sequencer_->snippetAllowed()));
    };
    hooks.playSnippet = [this](const DanceRecord& dance) {
        if (!player_)
            return;
        snippetPreviousFile_ = player_->get_file_name();
        snippetPlaying_ = true;
        player_->dance_name(MusicPaths::join(dance.folder, dance.fileName));
        player_->dance_volume(dance.volumeAdjust);
        player_->dance_tempo(dance.effectiveSpeed());
        player_->play();
    };
    hooks.endSnippet = [this] {
        if (!player_ || !snippetPlaying_)
            return;
        snippetPlaying_ = false;
        player_->stopdance(false);
        player_->dance_name(snippetPreviousFile_);
        if (sequencer_)
            sequencer_->pressOnNowPlaying(false);
    };
    hooks.openDanceEditor = [this](const DanceEditorRequest& request) {
        if (editor_)
            editor_->openUpdate(request);
    };
    selectorActions_->setHooks(std::move(hooks));
}

// ---- SequencerHost --------------------------------------------------------------------------

void Application::RefreshDanceHallDisplay() {
    if (display_)
        display_->RefreshDanceHallDisplay();
}

bool Application::displayShown() const {
    return display_ && display_->menuChecked();
}

void Application::checkDisplayNotHidden() {
    if (display_)
        display_->CheckDisplayNotHidden();
}

void Application::showDisplayProgress(int marker) {
    if (display_)
        display_->setProgress(marker);
}

void Application::showDisplayClock(const QString& text) {
    if (display_)
        display_->setClockText(text);
}

void Application::setDisplayIdleTimerHeld(bool held) {
    if (display_)
        display_->setPlayedListEditing(held);
}

void Application::ShowProgramProfile() {
    profile_->ShowProgramProfile();
}

void Application::CountPlayedDance(int databaseIndex) {
    if (databaseIndex >= 0 && databaseIndex < database_->count())
        profile_->CountPlayedDance((*database_)[databaseIndex]);
}

void Application::playedMarksChanged() {
    holder_->refreshStrikes();
    queue_->refreshStrikes();
    Q_EMIT selector_->rowsChanged();
}

void Application::showDanceInfo(const QString& displayName) {
    const int index = database_->FindDance(displayName);
    if (index >= database_->count() || !nowPlayingPanel_)
        return;
    const DanceInfoCaptions captions{settings_->forOpenDatabase(settings_->typeCaptions),
                                     settings_->forOpenDatabase(settings_->styleCaptions),
                                     settings_->forOpenDatabase(settings_->repertoireCaptions)};
    const std::optional<DanceInfo> info = ShowDanceInfo((*database_)[index], captions);
    if (!info)
        return;
    if (!danceInfo_)
        danceInfo_ = new DanceInfoPopup(main_.get());
    // Beside the Now Playing line, where the press was.
    danceInfo_->showInfo(*info,
                         nowPlayingPanel_->mapToGlobal(QPoint(nowPlayingPanel_->width(), 0)));
}

void Application::hideDanceInfo() {
    if (danceInfo_)
        danceInfo_->hide();
}

void Application::focusSearchBox() {
    if (!main_->isVisible())
        return;
    // From the display for the dancers (a key, a mouse movement) the Programmer's window comes
    // back to the front with the keyboard; from the main window itself this changes nothing.
    if (!main_->isActiveWindow() && (!editor_ || !editor_->isOpen())) {
        main_->raise();
        main_->activateWindow();
    }
    selector_->requestSearchFocus();
}

bool Application::inWheelArea(QObject* watched) const {
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QWidget* areas[] = {selectorPanel_,
                              queueWidgets_ ? queueWidgets_->holderPanel() : nullptr, playedPanel_};
    for (const QWidget* area : areas) {
        if (area && (area == widget || area->isAncestorOf(widget)))
            return true;
    }
    return false;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && wheelHooked_ == false && inWheelArea(watched))
        return true;
    // Any movement of the mouse over the Programmer's window restarts the display's idle timer.
    if (event->type() == QEvent::MouseMove && display_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == main_.get())
        display_->userActivity();
    return QObject::eventFilter(watched, event);
}

void Application::watchMouseOverMainWindow() {
    for (QWidget* w : main_->findChildren<QWidget*>())
        w->setMouseTracking(true);
    main_->setMouseTracking(true);
    qApp->installEventFilter(this);
}

bool Application::restoringRun() const {
    return session_->RestoringRun;
}

bool Application::databaseSwitched() const {
    return session_->databaseSwitched();
}

void Application::terminateKeepingRecoveryFiles() {
    session_->KeepRecoveryFiles = true;
    session_->ShutDown();
}

// ---- DisplayHost ----------------------------------------------------------------------------

DisplaySource Application::displaySource() const {
    if (!sequencer_)
        return {};
    return displaySourceFrom(sequencer_->nowPlaying(), *queue_, *playedModel_,
                             session_->CurrentProgrammer);
}

std::optional<TwipRect> Application::mainWindowRect() const {
    if (!main_->isVisible())
        return std::nullopt;
    const QRect frame = main_->frameGeometry();
    return TwipRect{pixelsToTwips(frame.left()), pixelsToTwips(frame.top()),
                    pixelsToTwips(frame.width()), pixelsToTwips(frame.height())};
}

bool Application::toolWindowOpen() const {
    return (editor_ && editor_->isOpen()) || setupOpen();
}

bool Application::setupScreenOpen() const {
    return setupOpen();
}

void Application::saveSettings() {
    if (!session_->databaseOpen())
        return;
    settingsFile_->MergeSettingsAtExit(*settings_, exitValues(*settings_));
}

bool Application::closing() const {
    return session_->Closing;
}

// ---- DanceEditorHost ------------------------------------------------------------------------

bool Application::databaseSetUp() const {
    return session_->databaseOpen();
}

QStringList Application::visibleQueueEntries() const {
    return queue_->visibleTexts();
}

void Application::removeQueueEntry(int row) {
    queue_->move_up_queue(row);
}

void Application::renameQueueEntries(const QString& oldName, const QString& newName) {
    // The Holder keeps the old name: it is a parking list the Programmer tidies by hand.
    queue_->renameEntries(oldName, newName);
}

QStringList Application::visibleHolderEntries() const {
    QStringList texts;
    for (int r = 0; r < Holder::kRows; ++r)
        texts << holder_->row(r).text;
    return texts;
}

void Application::removeHolderEntry(int row) {
    holder_->RemoveHolderEntry(row);
}

bool Application::playbackSequenceRunning() const {
    return sequencer_ && sequencer_->SequencingActive();
}

bool Application::danceWaitsInPlayer() const {
    if (!sequencer_)
        return false;
    const Sequencer::State state = sequencer_->state();
    return state == Sequencer::State::Paused || state == Sequencer::State::Stopped;
}

void Application::startProgressTimer() {
    if (sequencer_)
        sequencer_->startProgressTick();
}

int Application::progressMarker() const {
    return sequencer_ ? sequencer_->controls().ProgressMarker() : 0;
}

void Application::moveProgressMarker(int marker) {
    if (sequencer_)
        sequencer_->progress().clickAt(marker);
}

void Application::backupDatabase() {
    // Ctrl+B: the open database and the settings file are copied line by line to their backup
    // files; the notice says what happened.
    const auto copyLines = [this](const QString& from, const QString& to) {
        QStringList lines;
        if (!TextLines::read(from, lines) || lines.isEmpty()) {
            notice_->smallMsgBoxOn(QStringLiteral("No records to write to backup"), true);
            return false;
        }
        if (!AtomicFile::write(to, TextLines::join(lines))) {
            notice_->smallMsgBoxOn(QStringLiteral("Cannot write ") + QFileInfo(to).fileName() +
                                       QStringLiteral(". File locked, read-only, or another "
                                                      "program is accessing this file"),
                                   true);
            return false;
        }
        return true;
    };
    if (!copyLines(database_->databasePath(), database_->backupPath()))
        return;
    const QString created = QStringLiteral("  Backup file created (") +
                            DanceDatabase::backupFileName(database_->identity()) +
                            QStringLiteral(")");
    // The confirmation shows where the user is looking: the editor's notice while it is open.
    if (editor_ && editor_->isOpen()) {
        editor_->showNotice(created);
    } else {
        notice_->smallMsgBoxOnFor(created, std::chrono::seconds(6));
    }
    const QString ini = settingsFile_->settingsPath();
    if (IsGarbageFile(ini)) {
        prompter_->inform(QStringLiteral("Contents of Ini file are garbage!  Do you remember doing "
                                         "anything unusual in the Player??  Tell DunmoPlayer "
                                         "developers Debug number 7"));
        return;
    }
    if (copyLines(ini, settingsFile_->backupPath()) && IsGarbageFile(settingsFile_->backupPath()))
        prompter_->inform(QStringLiteral("Contents of Ini file are garbage!  What exact steps did "
                                         "you just do??  Tell DunmoPlayer developers Debug number "
                                         "12"));
}

void Application::nameListsChanged() {
    selector_->RefreshSelector();
}
