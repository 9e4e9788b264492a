/*
 * Builds the whole player window at construction and connects its parts to one another: the notice
 * frame and main window, a prompter and clock (taken from the options or made here), the settings,
 * the database, the history, the session wiring, then the queue, the selector and the other areas,
 * and finally the setup screen, the hall page, the outputs, the fades, the CD and the table. The
 * order matters, because most parts take references to parts made before them. The player,
 * playback, editor and tone control are created later, so lambdas capture this and look those
 * members up only when they are called, coping with null where they are missing. The accessors
 * below pass through to the session wiring or return null while a part does not exist yet.
 */
#include "app/application.h"

#include "app/appselectoractions.h"
#include "app/appsetuphost.h"
#include "app/cdwiring.h"
#include "app/displaywiring.h"
#include "app/dropwiring.h"
#include "app/editorwiring.h"
#include "app/fadeswiring.h"
#include "app/favoriteswiring.h"
#include "app/hallpagewiring.h"
#include "app/historywiring.h"
#include "app/loudnesswiring.h"
#include "app/maintenancewiring.h"
#include "app/outputdevicewiring.h"
#include "app/playbackwiring.h"
#include "app/playlistwiring.h"
#include "app/previewwiring.h"
#include "app/sessionwiring.h"
#include "app/tabstopwiring.h"
#include "app/tabularwiring.h"
#include "audio/bassplayer.h"
#include "audio/engineplayer.h"
#include "audio/playercreation.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "core/settingsfile.h"
#include "core/setupscreenmodel.h"
#include "core/systemclock.h"
#include "display/dancehalldisplay.h"
#include "history/historyrecorder.h"
#include "maintenance/danceeditormodel.h"
#include "queue/holder.h"
#include "queue/playedearliermodel.h"
#include "queue/playercontrolsmodel.h"
#include "queue/programqueue.h"
#include "queue/programqueuecommands.h"
#include "queue/queueentrydatabasedances.h"
#include "queue/queueheadings.h"
#include "queue/queuestatefiles.h"
#include "queue/sequencer.h"
#include "selector/hoverstrip.h"
#include "selector/programprofile.h"
#include "selector/selectormodel.h"
#include "selector/selectorpanelmodel.h"
#include "selector/selectorrows.h"
#include "ui/common/dialogprompter.h"
#include "ui/common/fontmetricsmeasurer.h"
#include "ui/common/popupnotice.h"
#include "ui/main/mainwindow.h"
#include "ui/main/quickhelpwindow.h"
#include "ui/player/playedearlierhistory.h"
#include "ui/player/playedearlierpanel.h"
#include "ui/player/tonecontrol.h"
#include "ui/queue/queuewidgets.h"
#include "ui/selector/accentedkeyboard.h"
#include "ui/selector/selectorcriteriapanel.h"
#include "ui/selector/selectorhistograms.h"
#include "ui/selector/selectorhoverstrip.h"
#include "ui/selector/selectorpanel.h"
#include "ui/selector/selectorsearchbox.h"
#include "ui/setup/setupscreen.h"

#include <QAction>
#include <QApplication>
#include <utility>

// Shown only when the player fell back to the null output although silent audio was not asked for.
const QString Application::noSoundDeviceNotice = QStringLiteral(
    "No sound device could be opened: the dances play silently.  Connect a speaker or "
    "headphones and restart DunmoPlayer to hear them.");

// A prompter or clock given in the options is used but not owned. Otherwise one is made here and
// owned by dialogPrompter_ or systemClock_, and prompter_ or clock_ points to whichever is in use.
Application::Application(Options options) : options_(std::move(options)) {
    notice_ = std::make_unique<NoticeFrame>();
    main_ = std::make_unique<MainWindow>(*notice_);
    if (options_.prompter) {
        prompter_ = options_.prompter;
    } else {
        // Parented to the main window, which therefore has to exist first.
        dialogPrompter_ = std::make_unique<DialogPrompter>(main_.get());
        prompter_ = dialogPrompter_.get();
    }
    if (options_.clock) {
        clock_ = options_.clock;
    } else {
        systemClock_ = std::make_unique<SystemClock>();
        clock_ = systemClock_.get();
    }
    settings_ = std::make_unique<Settings>();
    // Takes *prompter_ and *clock_, so both must be chosen before this line.
    settingsFile_ = std::make_unique<SettingsFile>(options_.programFolder, *prompter_, *clock_);
    database_ =
        std::make_unique<DanceDatabase>(options_.programFolder, *prompter_, *notice_, *clock_);
    // Each lambda reads its value when the recorder asks for it. session_ is created only on the
    // next statement, and player_ stays null until makePlayer succeeds, so underruns read 0 until
    // then.
    history_ = std::make_unique<HistoryRecorder>(
        options_.programFolder, *clock_, *prompter_, *notice_,
        HistoryRecorder::RunState{[this] { return session().currentProgrammer(); },
                                  [this] { return database_->identity(); },
                                  [this] { return settings_->playedLogFolder; },
                                  [this] { return player_ ? player_->underruns() : 0; }});
    session_ = std::make_unique<SessionWiring>(
        SessionWiring::Parts{*settings_, *settingsFile_, *database_, *history_, *main_, *prompter_,
                             *notice_, *clock_, options_.programFolder, audioFolder()});
    connect(session_.get(), &SessionWiring::quitRequested, this, &Application::quitRequested);
    quickHelp_ = std::make_unique<QuickHelpWindow>(main_.get());
    popup_ = std::make_unique<PopupNotice>();
    // When the pop-up expires, the small message box in the notice frame is turned off as well.
    connect(popup_.get(), &PopupNotice::expired, this, [this] { notice_->smallMsgBoxOff(); });
    // The queue comes before the selector, whose actions take the queue, the Holder and the
    // commands. The setup screen comes before the hall page, the outputs and the fades, which all
    // take *setupScreen_.
    buildQueue();
    buildSelector();
    buildPlayedEarlier();
    buildDisplay();
    wirePlaybackHooks();
    buildSetup();
    hallPage_ = std::make_unique<HallPageWiring>(
        HallPageWiring::Parts{display_->display(), *settings_, *clock_, *setupScreen_},
        options_.hallPagePort);
    outputs_ = std::make_unique<OutputDeviceWiring>(
        OutputDeviceWiring::Parts{*settings_, *notice_, *setupScreen_,
                                  [this] { return dynamic_cast<EnginePlayer*>(player_.get()); }});
    fades_ = std::make_unique<FadesWiring>(FadesWiring::Parts{*settings_, *setupScreen_});
    wireMenus();
    buildFavorites();
    cd_ = std::make_unique<CdWiring>(CdWiring::Parts{
        *main_, *queue_, *prompter_, *settings_, *popup_,
        [this]() -> const DunmoCdReader* {
            auto* engine = dynamic_cast<EnginePlayer*>(player_.get());
            // A CD reader is offered only by an engine player that has modules; otherwise there is
            // none.
            return engine && engine->modules() ? engine->modules()->permissions().cdReader
                                               : nullptr;
        },
        [this](const QString& device) {
            // A drive chosen before any player exists is ignored.
            if (player_)
                player_->disk_drive(device);
        }});
    tabular_ = std::make_unique<TabularWiring>(
        TabularWiring::Parts{*main_, *selector_, *database_, *settings_, *selectorActions_,
                             *notice_, *prompter_, *hover_, *queueWidgets_, selectorPanel_});
    // Last, because the pieces it attaches dereference the selector, histograms, queue, Holder,
    // state files, display and setup model, which must all exist.
    wireSession();
}

void Application::wireSession() {
    SessionWiring::Hooks hooks;
    // Player creation is left to the session, which calls this when it needs a player; the result
    // says whether one was made.
    hooks.makePlayer = [this] { return makePlayer(); };
    hooks.player = [this] { return player_.get(); };
    hooks.playback = [this] { return playback_.get(); };
    hooks.closeEditorFirst = [this] { return closeEditorFirst(); };
    hooks.playlist = [this] { return playlist_.get(); };
    hooks.applyWindowSettings = [this] {
        applyListColours();
        // The tone control exists only after makePlayer has succeeded.
        if (toneControl_)
            toneControl_->applyFirstPreset();
    };
    hooks.startupSettingsApplied = [this] {
        hallPage_->applyStoredSettings();
        outputs_->applyStoredSettings();
        // The preview and loudness wiring may not exist, so each is checked before use.
        if (preview_)
            preview_->applyStoredSettings();
        if (loudness_)
            loudness_->applyStoredSettings();
        fades_->applyStoredSettings();
        // A negative wheel amount is the developers' switch that leaves the wheel hook out: the
        // wheel then moves none of the lists. The hook is decided once, at the first start-up.
        if (!wheelHooked_) {
            // The optional is empty until this hook first runs, so later applications of settings
            // never install the filter again.
            wheelHooked_ = settings_->wheelHooked();
            if (!*wheelHooked_)
                qApp->installEventFilter(this);
        }
    };
    hooks.hideWindows = [this] {
        quickHelp_->hide();
        popup_->hide();
        accents_->hide();
        // The editor, the tab stops and the maintenance windows may not exist, so each is checked.
        if (editor_)
            editor_->hideWindow();
        if (tabs_)
            tabs_->hideWindow();
        if (maintenance_)
            maintenance_->hideWindows();
        display_->hideWindow();
    };
    // The hooks are moved into the session wiring, which calls them from then on.
    session_->attach(SessionWiring::Pieces{*selector_, *histograms_, *duplicateWarning_, *queue_,
                                           *holder_, *queueFiles_, display_->display(),
                                           *setupModel_},
                     std::move(hooks));
}

void Application::buildSetup() {
    measurer_ = std::make_unique<FontMetricsMeasurer>();
    // session() dereferences session_, so this must run after the session wiring has been built.
    setupHost_ = std::make_unique<AppSetupHost>(*settings_, session(), *selector_);
    setupModel_ = std::make_unique<SetupScreenModel>(*settingsFile_, *setupHost_, *prompter_,
                                                     *notice_, *clock_, *measurer_);
    setupScreen_ = std::make_unique<SetupScreen>(*setupModel_);
    AppSetupHost::Hooks hooks;
    hooks.pauseChanged = [this](double seconds) {
        // Before playback is built there is no sequencer, and a pause change has nothing to reach.
        if (!sequencer())
            return;
        // Through the box's own rules, so the pause timer follows and a show message's short
        // pause is left alone until it has played.
        if (!sequencer()->pauseBox().putAsideActive())
            sequencer()->pauseBox().textEdited(QString::number(seconds));
    };
    hooks.displayOptionsChanged = [this](const SetupScreenHost::DisplayOptions&, bool) {
        // Both arguments are ignored; the display rereads the settings itself.
        display_->display().settingsChanged();
    };
    hooks.afterSave = [this] {
        session_->chooserChanged();
        // The caption is updated only while a database is open.
        if (session().databaseOpen())
            session_->setCaption(session().caption());
        display_->display().settingsChanged();
        applyListColours();
    };
    hooks.duplicateWarningChanged = [this](bool) {
        // The passed value is ignored; the box is set from the selector's own state.
        duplicateWarning_->setChecked(selector_->duplicateWarning());
    };
    setupHost_->setHooks(std::move(hooks));
    connect(main_->setupScreenAction(), &QAction::triggered, this, [this] { setupModel_->open(); });
}

void Application::buildQueue() {
    queueDances_ =
        std::make_unique<QueueEntryDatabaseDances>(*database_, *settings_, &ApplyColourCode);
    queue_ = std::make_unique<ProgramQueue>(*queueDances_, *prompter_, *notice_, *clock_);
    holder_ = std::make_unique<Holder>(*queueDances_);
    queueCommands_ = std::make_unique<ProgramQueueCommands>(*queue_, *holder_, *queueDances_,
                                                            *prompter_, *notice_, *clock_);
    queueHeadings_ = std::make_unique<QueueHeadings>();
    queueFiles_ = std::make_unique<QueueStateFiles>(options_.programFolder, *queue_, *holder_,
                                                    [this] { return session().restoringRun(); });
    queueWidgets_ = std::make_unique<QueueWidgets>(*queue_, *holder_, *queueCommands_,
                                                   *queueHeadings_, main_.get());
    main_->place(MainWindow::Area::Queue, queueWidgets_->buildArea(main_.get()), 1);
    queueWidgets_->watchKeyboard(main_.get());
}

void Application::buildSelector() {
    selectorActions_ = std::make_unique<AppSelectorActions>(*queue_, *holder_, *queueCommands_,
                                                            *queueHeadings_, *notice_, *popup_);
    selector_ = std::make_unique<SelectorModel>(*database_, *settings_, *clock_, *selectorActions_,
                                                *notice_);
    hover_ = std::make_unique<HoverStrip>(*database_, *settings_);
    profile_ = std::make_unique<ProgramProfile>([this] { return queue_->visibleTexts(); },
                                                [this](const QString& name) -> const DanceRecord* {
                                                    // An index at or past the count means the name was
                                                    // not found, and the profile then gets null.
                                                    const int i = database_->FindDance(name);
                                                    return i < database_->count() ? &(*database_)[i]
                                                                                  : nullptr;
                                                });
    selectorPanelModel_ = std::make_unique<SelectorPanelModel>(
        *selector_, *database_, *settings_, *selectorActions_, *hover_, *profile_);

    // Created with new and parented to the main window, which owns them; selectorPanel_ and
    // histograms_ keep raw pointers that are not owned.
    auto* search = new SelectorSearchBox(*selector_, main_.get());
    main_->place(MainWindow::Area::Selector, search);
    auto* criteria = new SelectorCriteriaPanel(*selector_, main_.get());
    main_->place(MainWindow::Area::Criteria, criteria);
    // A double click on the "Country" frame switches the display between countries and
    // complexity.
    connect(criteria, &SelectorCriteriaPanel::countryFrameDoubleClicked, this,
            [this] { selectorActions_->toggleDisplayCountryPresentation(); });
    selectorPanel_ = new SelectorPanel(*selector_, *selectorPanelModel_, main_.get());
    main_->place(MainWindow::Area::Selector, selectorPanel_, 1);
    main_->place(MainWindow::Area::Selector, new SelectorHoverStrip(*hover_, main_.get()));
    histograms_ = new SelectorHistograms(*profile_, main_.get());
    main_->place(MainWindow::Area::Side, histograms_);

    // Resting on a row of the queue or the Holder shows its dance in the information strip.
    connect(queueWidgets_.get(), &QueueWidgets::hoverInfoRequested, hover_.get(),
            &HoverStrip::ShowHoverInfo);
    // The profile is redrawn both when the queue's rows change and when the commands ask for it.
    connect(queue_.get(), &ProgramQueue::rowsChanged, profile_.get(),
            &ProgramProfile::ShowProgramProfile);
    connect(queueCommands_.get(), &ProgramQueueCommands::profileRefreshRequested, profile_.get(),
            &ProgramProfile::ShowProgramProfile);
    connect(queueCommands_.get(), &ProgramQueueCommands::searchFocusRequested, selector_.get(),
            [this] { selector_->requestSearchFocus(); });
    // The state files follow the lists by themselves (QueueStateFiles listens to the queue).
}

Application::~Application() {
    // Input stops reaching the root before its pieces end, in the reverse of their order.
    qApp->removeEventFilter(this);
}

Sequencer* Application::sequencer() {
    // Null until playback has been built.
    return playback_ ? &playback_->sequencer() : nullptr;
}

DanceHallDisplay& Application::display() {
    return display_->display();
}

DanceEditorModel* Application::danceEditor() {
    // Null while no dance editor exists.
    return editor_ ? &editor_->model() : nullptr;
}

bool Application::start() {
    return session_->start();
}

bool Application::finished() const {
    return session_->finished();
}

ChooserWindow& Application::chooser() {
    return session_->chooser();
}

SessionController& Application::session() {
    return session_->session();
}

SessionHost& Application::sessionHost() {
    return *session_;
}

void Application::applyListColours() {
    // One colour, the queue's back colour, is given to the queue, the played-earlier panel and the
    // selector panel.
    queueWidgets_->setBackColour(settings_->queueBackColour);
    playedPanel_->setBackColour(settings_->queueBackColour);
    selectorPanel_->setBackColour(settings_->queueBackColour);
}

bool Application::closeEditorFirst() {
    // True when there is no editor or the editor agrees to close.
    return !editor_ || editor_->closeFirst();
}

bool Application::setupOpen() const {
    // False until the setup screen has been built.
    return setupScreen_ && setupScreen_->isVisible();
}

QString Application::audioFolder() const {
    // An empty module folder falls back to the folder of the executable.
    return options_.audioModuleFolder.isEmpty() ? options_.executableFolder
                                                : options_.audioModuleFolder;
}

bool Application::makePlayer() {
    PlayerCreationOptions opts;
    if (options_.nullAudio)
        opts.engine.output = AudioEngine::OutputMode::Null;
    opts.processEvents = [] {
        // Events keep being handled during player creation, but user input is held back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    PlayerCreation created = createBassPlayer(audioFolder(), std::move(opts));
    if (created.outcome != PlayerCreation::Outcome::Ready) {
        // A message with an empty title is shown without one; either way player_ is left as it was
        // and false is returned.
        if (created.title.isEmpty())
            prompter_->inform(created.message);
        else
            prompter_->informTitled(created.title, created.message);
        return false;
    }
    // Without a sound device the evening still runs, silently: the Programmer is told so.
    const bool silent = !options_.nullAudio && created.player->engine().usingNullOutput();
    player_ = std::move(created.player);
    outputs_->playerReady();
    if (silent)
        notice_->smallMsgBoxOn(noSoundDeviceNotice, true);
    // The tone control is built only once a player exists, since it takes *player_.
    toneControl_ = std::make_unique<ToneControl>(*player_, options_.programFolder, *prompter_);
    auto* tone = main_->addMenuEntry(MainWindow::Menu::Utilities, QStringLiteral("Tone Control"),
                                     QKeySequence(QStringLiteral("Ctrl+T")));
    connect(tone, &QAction::triggered, this, [this] { toneControl_->showAndRefresh(); });
    buildPlayback();
    return true;
}
