// The pieces that show or play the evening, built by the composition root: the played list,
// the display for the dancers, and (once start-up has made the player) the sequencer and the
// dance editor. Each answers its host through a wiring class of its own.

#include "app/application.h"

#include "app/appselectoractions.h"
#include "app/displaywiring.h"
#include "app/dropwiring.h"
#include "app/editorwiring.h"
#include "app/historywiring.h"
#include "app/loudnesswiring.h"
#include "app/maintenancewiring.h"
#include "app/playbackwiring.h"
#include "app/playlistwiring.h"
#include "app/previewwiring.h"
#include "app/sessionwiring.h"
#include "audio/bassplayer.h"
#include "audio/engineplayer.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "display/dancehalldisplay.h"
#include "history/historyrecorder.h"
#include "maintenance/danceeditormodel.h"
#include "queue/playedearliermodel.h"
#include "queue/queueentrydatabasedances.h"
#include "queue/selectorsnippet.h"
#include "queue/sequencer.h"
#include "selector/selectormodel.h"
#include "ui/main/mainwindow.h"
#include "ui/player/playedearlierhistory.h"
#include "ui/player/playedearlierpanel.h"
#include "ui/playlist/playlisteditorframe.h"
#include "ui/queue/holderpanel.h"
#include "ui/queue/queueprogrampanel.h"
#include "ui/queue/queuewidgets.h"
#include "ui/selector/accentedkeyboard.h"
#include "ui/selector/danceinfopopup.h"
#include "ui/selector/selectorpanel.h"
#include "ui/setup/setupscreen.h"

#include <QApplication>

// The played list reads the history recorder. connectModel runs only after the model exists,
// because it hands the model to the history. The panel is a child of the main window and ends with
// it.
void Application::buildPlayedEarlier() {
    playedHistory_ = std::make_unique<PlayedEarlierHistory>(*history_);
    playedModel_ = std::make_unique<PlayedEarlierModel>(*playedHistory_, *queueDances_);
    playedHistory_->connectModel(*playedModel_);
    playedPanel_ = new PlayedEarlierPanel(*playedModel_, main_.get());
    main_->place(MainWindow::Area::Played, playedPanel_, 1);
}

void Application::buildDisplay() {
    // The queries are lambdas run later, so they can reach pieces that do not exist yet, such as
    // the sequencer, the editor and the history wiring. Each checks for null, because before the
    // player is built sequencer() returns null and those members are empty.
    DisplayWiring::Queries queries;
    queries.sequencer = [this] { return sequencer(); };
    queries.setupScreenOpen = [this] { return setupOpen(); };
    // The display stays behind the Programmer's tool windows: the editor, the Magic Programmer.
    queries.editorOpen = [this] {
        return (editor_ && editor_->isOpen()) ||
               (historyWiring_ && historyWiring_->magicProgrammerOpen());
    };
    queries.focusSearchBox = [this] { returnToSearchBox(); };
    queries.exitValues = [this](const Settings& s) { return session_->exitValues(s); };
    display_ = std::make_unique<DisplayWiring>(
        DisplayWiring::Parts{*database_, *settings_, *settingsFile_, session(), *queue_,
                             *queueFiles_, *history_, *playedModel_, *main_, *notice_, *clock_,
                             options_.programFolder},
        std::move(queries));
}

void Application::buildPlayback() {
    // The order of building matters. Every later piece takes the playback wiring's sequencer. The
    // maintenance wiring takes the editor's model and window. The drop wiring takes the playlist.
    // Loudness reads both the editor and the maintenance wiring. The sequencer starts only after
    // all of its listeners are attached.
    playback_ = std::make_unique<PlaybackWiring>(PlaybackWiring::Parts{
        *player_, *queue_, *queueDances_, *queueWidgets_, *holder_, *database_, *settings_,
        session(), *selector_, *profile_, *playedHistory_, *playedModel_, display_->display(),
        *main_, *prompter_, *notice_, *clock_, options_.programFolder,
        [this] { returnToSearchBox(); }});
    editor_ = std::make_unique<EditorWiring>(
        EditorWiring::Parts{*database_, *settings_, *settingsFile_, session(), *selector_, *queue_,
                            *holder_, *player_, playback_->sequencer(), display_->display(), *main_,
                            *accents_, *prompter_, *notice_, *clock_, options_.programFolder});
    buildTabStops();
    maintenance_ = std::make_unique<MaintenanceWiring>(MaintenanceWiring::Parts{
        *database_, *settingsFile_, session(), *selector_, *queue_, *player_,
        playback_->sequencer(), *main_, *prompter_, *notice_, *clock_, options_.programFolder,
        editor_->model(), editor_->window(), [this] { return closeEditorFirst(); }});
    historyWiring_ = std::make_unique<HistoryWiring>(HistoryWiring::Parts{
        *database_, *settings_, *queue_, *queueDances_, playback_->sequencer(), *main_, *popup_,
        *prompter_, *notice_, *clock_, options_.programFolder, [this] { returnToSearchBox(); }});
    playlist_ = std::make_unique<PlaylistWiring>(PlaylistWiring::Parts{
        *database_, *settings_, *queue_, *queueDances_, *queueCommands_, *selectorActions_,
        *playedModel_, playback_->sequencer(), *hover_, *main_, queueWidgets_->holderPanel(),
        *prompter_, *notice_, *clock_, options_.programFolder});
    // The pause listener calls playlist_ directly, so it is set only after playlist_ exists.
    playback_->setPauseListener([this] { playlist_->pauseTimeChanged(); });
    drops_ = std::make_unique<DropWiring>(
        DropWiring::Parts{*editor_, *queue_, *queueCommands_, *holder_, *queueDances_,
                          playlist_->playlist(), selectorPanel_, queueWidgets_->programPanel(),
                          queueWidgets_->holderPanel(), playlist_->frame().rows(), *prompter_});
    // Each lambda casts the player to EnginePlayer; a player of another kind gives a null engine
    // player.
    preview_ = std::make_unique<PreviewWiring>(PreviewWiring::Parts{
        *settings_, *database_, *queue_, playback_->snippet(), *setupScreen_, *main_, *notice_,
        *clock_,
        PreviewWiring::enginePlayers([this] { return dynamic_cast<EnginePlayer*>(player_.get()); },
                                     options_.nullAudio),
        // Tests on the null output probe no sound system.
        options_.nullAudio ? std::function<QStringList()>() : [this] {
            // Under nullAudio an empty function is passed instead, so no device names are asked
            // for.
            return PreviewWiring::presentDeviceNames(dynamic_cast<EnginePlayer*>(player_.get()));
        },
        [this] {
            const auto* hall = dynamic_cast<EnginePlayer*>(player_.get());
            // The hall device's name is empty when the player is not an EnginePlayer.
            return hall ? hall->engine().deviceName() : QString();
        }});
    buildLoudness();
    watchMouseOverMainWindow();
    playback_->sequencer().start();
}

void Application::buildLoudness() {
    loudness_ = std::make_unique<LoudnessWiring>(LoudnessWiring::Parts{
        LoudnessUpkeep::Parts{
            *database_, *settings_, *clock_,
            [this] {
                // A player that is not an EnginePlayer reports default-built format permissions.
                const auto* engine = dynamic_cast<const EnginePlayer*>(player_.get());
                return engine ? engine->permissions() : FormatPermissions{};
            },
            [this] { return editor_->isOpen() || maintenance_->recheck().running(); }},
        *settings_, playback_->sequencer(), *setupScreen_});
    // Each time a recheck ends, loudness is measured again across all dances.
    connect(maintenance_.get(), &MaintenanceWiring::recheckEnded, loudness_.get(),
            &LoudnessWiring::measureAllAgain);
}

void Application::wirePlaybackHooks() {
    AppSelectorActions::Hooks hooks;
    // Each hook checks for its piece first, so the Selector's actions can fire before the display
    // or the player's pieces are built, and they then do nothing.
    hooks.refreshDisplay = [this] {
        if (display_)
            display_->display().RefreshDanceHallDisplay();
    };
    hooks.restartDisplayIdle = [this] {
        if (display_)
            display_->display().userActivity();
    };
    hooks.toggleDisplayCountries = [this] {
        if (!display_)
            return;
        // XOR flips only the lowest bit and leaves the others alone: flags 0 become 1, and 3
        // become 2. The display then redraws from the changed settings.
        settings_->displayFlags ^= 1;
        display_->display().settingsChanged();
    };
    // This is false until the playback wiring exists.
    hooks.playerIsPlaying = [this] { return playback_ && playback_->snippet().playerBusy(); };
    hooks.playSnippet = [this](const DanceRecord& dance) {
        if (playback_)
            playback_->snippet().play(dance);
    };
    hooks.endSnippet = [this] {
        if (playback_)
            playback_->snippet().end();
    };
    hooks.openDanceEditor = [this](const DanceEditorRequest& request) {
        if (editor_)
            editor_->model().openUpdate(request);
    };
    selectorActions_->setHooks(std::move(hooks));
}

void Application::returnToSearchBox() {
    // While the main window is hidden, nothing is raised and focus is not moved.
    if (!main_->isVisible())
        return;
    // From the display for the dancers (a key, a mouse movement) the Programmer's window comes
    // back to the front with the keyboard; from the main window itself this changes nothing.
    if (!main_->isActiveWindow() && (!editor_ || !editor_->isOpen())) {
        // The window comes to the front only when the editor is closed, so an open editor keeps
        // its place in front of it.
        main_->raise();
        main_->activateWindow();
    }
    selector_->requestSearchFocus();
}

bool Application::inWheelArea(QObject* watched) const {
    // Only widgets can lie in an area. Any descendant of a panel counts, e.g. a row inside the
    // Selector's panel.
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The Holder's panel is asked for only once queueWidgets_ exists. Areas that are not built yet
    // are null and are skipped.
    const QWidget* areas[] = {selectorPanel_,
                              queueWidgets_ ? queueWidgets_->holderPanel() : nullptr, playedPanel_};
    for (const QWidget* area : areas) {
        if (area && (area == widget || area->isAncestorOf(widget)))
            return true;
    }
    return false;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    // The wheel is swallowed only when wheelHooked_ holds false. An unset optional compares
    // unequal to false, so before start-up decides, wheel events pass through.
    if (event->type() == QEvent::Wheel && wheelHooked_ == false && inWheelArea(watched))
        return true;
    // Any movement of the mouse over the Programmer's window restarts the display's idle timer.
    if (event->type() == QEvent::MouseMove && display_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == main_.get())
        display_->display().userActivity();
    // Every other event goes on to its target as usual.
    return QObject::eventFilter(watched, event);
}

void Application::watchMouseOverMainWindow() {
    // Mouse tracking makes MouseMove arrive without a button held. It is set only on the widgets
    // that exist when this runs.
    for (QWidget* w : main_->findChildren<QWidget*>())
        w->setMouseTracking(true);
    main_->setMouseTracking(true);
    // A filter on the application sees every object's events, which is why eventFilter checks that
    // the widget's window is the main window.
    qApp->installEventFilter(this);
}
