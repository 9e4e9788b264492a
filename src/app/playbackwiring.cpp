/*
 * Builds the sequencer from a context of the player, queue, database and settings, with this
 * object as its host. On that same sequencer it then builds the Selector's snippet preview, the
 * Now Playing panel, the controls, the menu and the row tips. The host overrides pass the
 * sequencer's requests on to the dance-hall display, the program profile, the Holder, the queue,
 * the Selector and the session. Two listeners are set from outside after construction, the
 * tab-stop follower and the pause listener, and each is called only if set.
 */
#include "app/playbackwiring.h"

#include "audio/bassplayer.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "display/dancehalldisplay.h"
#include "queue/dancelevelling.h"
#include "queue/holder.h"
#include "queue/playbackcontext.h"
#include "queue/playedearliermodel.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/queueentrydatabasedances.h"
#include "queue/selectorsnippet.h"
#include "queue/sequencer.h"
#include "selector/danceinfo.h"
#include "selector/programprofile.h"
#include "selector/selectormodel.h"
#include "ui/main/mainwindow.h"
#include "ui/player/nowplayingpanel.h"
#include "ui/player/playedearlierhistory.h"
#include "ui/player/playercontrolsmenu.h"
#include "ui/player/playercontrolspanel.h"
#include "ui/player/playercontrolsrowtips.h"
#include "ui/queue/queueprogrampanel.h"
#include "ui/queue/queuewidgets.h"
#include "ui/selector/danceinfopopup.h"

PlaybackWiring::PlaybackWiring(Parts parts) : p_(std::move(parts)) {
    PlaybackContext context{p_.player,   p_.queue,         p_.queueDances,  p_.database,
                            p_.settings, p_.clock,         p_.prompter,     p_.notice,
                            *this,       p_.playedHistory, p_.programFolder};
    sequencer_ = std::make_unique<Sequencer>(std::move(context), p_.playedModel);
    snippet_ = std::make_unique<SelectorSnippet>(p_.player, *sequencer_);
    // The snippet plays a dance with the same levelling the settings give it during the evening.
    snippet_->setLevelling(
        [this](const DanceRecord& dance) { return danceLevelling(p_.settings, dance); });

    MainWindow& main = p_.mainWindow;
    nowPlayingPanel_ = std::make_unique<NowPlayingPanel>(*sequencer_, &main);
    main.place(MainWindow::Area::Player, nowPlayingPanel_.get());
    controlsPanel_ = std::make_unique<PlayerControlsPanel>(*sequencer_, &main);
    main.place(MainWindow::Area::Player, controlsPanel_.get(), 1);
    playerMenu_ = std::make_unique<PlayerControlsMenu>(main, *sequencer_);
    rowTips_ = std::make_unique<PlayerControlsRowTips>(*p_.queueWidgets.programPanel(),
                                                       sequencer_->finishTime(), &main);

    // While the played list is being edited, the display's idle timer is held; it is released when
    // editing stops.
    connect(&p_.playedModel, &PlayedEarlierModel::editingChanged, this,
            [this](bool editing) { setDisplayIdleTimerHeld(editing); });
}

PlaybackWiring::~PlaybackWiring() = default;

bool PlaybackWiring::replayDance(const QString& name) {
    // FindDance answers count() or more for a name that is not in the database, such as a CD
    // track. Such a name is not queued.
    if (p_.database.FindDance(name) >= p_.database.count())
        return false;
    QueueEntry entry;
    entry.text = name;
    entry.colour = p_.queueDances.danceColour(name, 0);
    // At index 0, so Next takes it before anything already queued.
    p_.queue.InsertQueueEntry(0, entry);
    sequencer_->Next();
    return true;
}

void PlaybackWiring::RefreshDanceHallDisplay() {
    p_.display.RefreshDanceHallDisplay();
}

bool PlaybackWiring::displayShown() const {
    return p_.display.refreshWanted();
}

void PlaybackWiring::checkDisplayNotHidden() {
    p_.display.CheckDisplayNotHidden();
}

void PlaybackWiring::showDisplayProgress(int marker) {
    p_.display.setProgress(marker);
}

void PlaybackWiring::showDisplayClock(const QString& text) {
    p_.display.setClockText(text);
}

void PlaybackWiring::setDisplayIdleTimerHeld(bool held) {
    p_.display.setPlayedListEditing(held);
}

void PlaybackWiring::ShowProgramProfile() {
    p_.profile.ShowProgramProfile();
}

void PlaybackWiring::CountPlayedDance(int databaseIndex) {
    // An index outside the records, negative or too large, is not counted.
    if (databaseIndex >= 0 && databaseIndex < p_.database.count())
        p_.profile.CountPlayedDance(p_.database[databaseIndex]);
}

void PlaybackWiring::playedMarksChanged() {
    // Every list that shows played marks is told. The Holder and the queue refresh their strikes,
    // and the Selector signals its rows as changed.
    p_.holder.refreshStrikes();
    p_.queue.refreshStrikes();
    Q_EMIT p_.selector.rowsChanged();
}

void PlaybackWiring::followTabStops(int databaseIndex) {
    if (tabStopFollower_)
        tabStopFollower_(databaseIndex);
}

void PlaybackWiring::showDanceInfo(const QString& displayName) {
    const int index = p_.database.FindDance(displayName);
    // A name not in the database shows nothing.
    if (index >= p_.database.count())
        return;
    const Settings& s = p_.settings;
    // The captions used are those set for the database that is open.
    const DanceInfoCaptions captions{s.forOpenDatabase(s.typeCaptions),
                                     s.forOpenDatabase(s.styleCaptions),
                                     s.forOpenDatabase(s.repertoireCaptions)};
    const std::optional<DanceInfo> info = ShowDanceInfo(p_.database[index], captions);
    if (!info)
        return;
    // The popup is made on first use and reused after that.
    if (!danceInfo_)
        danceInfo_ = std::make_unique<DanceInfoPopup>(&p_.mainWindow);
    // Beside the Now Playing line, where the press was.
    danceInfo_->showInfo(*info,
                         nowPlayingPanel_->mapToGlobal(QPoint(nowPlayingPanel_->width(), 0)));
}

void PlaybackWiring::hideDanceInfo() {
    // Hiding before any popup was made does nothing.
    if (danceInfo_)
        danceInfo_->hide();
}

void PlaybackWiring::focusSearchBox() {
    p_.focusSearchBox();
}

bool PlaybackWiring::restoringRun() const {
    return p_.session.restoringRun();
}

bool PlaybackWiring::databaseSwitched() const {
    return p_.session.databaseSwitched();
}

void PlaybackWiring::terminateKeepingRecoveryFiles() {
    p_.session.shutDownKeepingRecoveryFiles();
}

void PlaybackWiring::pauseTimeChanged(double) {
    // The pause timer follows in the sequencer and the box stores the pause itself; the playlist
    // editor's total time follows here.
    if (pauseListener_)
        pauseListener_();
}
