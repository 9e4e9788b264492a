#include "app/application.h"

#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "core/settingsfile.h"
#include "core/singleinstance.h"
#include "core/systemclock.h"
#include "core/version.h"
#include "core/windowcaption.h"
#include "history/historyrecorder.h"
#include "ui/chooserwindow.h"
#include "ui/dialogprompter.h"
#include "ui/mainwindow.h"
#include "ui/popupnotice.h"
#include "ui/quickhelpwindow.h"
#include "ui/startupwindow.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

Application::Application(Options options) : options_(std::move(options)) {
    notice_ = std::make_unique<NoticeFrame>();
    main_ = std::make_unique<MainWindow>(*notice_);
    if (options_.prompter) {
        prompter_ = options_.prompter;
    } else {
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
    settingsFile_ = std::make_unique<SettingsFile>(options_.programFolder, *prompter_, *clock_);
    database_ =
        std::make_unique<DanceDatabase>(options_.programFolder, *prompter_, *notice_, *clock_);
    instance_ = std::make_unique<SingleInstance>(options_.programFolder);
    session_ = std::make_unique<SessionController>(*settings_, *settingsFile_, *database_,
                                                   *instance_, *prompter_, *notice_, *this);
    history_ = std::make_unique<HistoryRecorder>(
        options_.programFolder, *clock_, *prompter_, *notice_,
        HistoryRecorder::RunState{[this] { return session_->CurrentProgrammer; },
                                  [this] { return database_->identity(); }});
    chooserWindow_ = std::make_unique<ChooserWindow>(session_->chooser());
    startupWindow_ = std::make_unique<StartupWindow>();
    quickHelp_ = std::make_unique<QuickHelpWindow>(main_.get());
    popup_ = std::make_unique<PopupNotice>();

    connect(chooserWindow_.get(), &ChooserWindow::programmerChosen, this,
            [this](int i) { session_->programmerButton(i); });
    connect(chooserWindow_.get(), &ChooserWindow::databaseChosen, this,
            [this](int i) { session_->databaseButton(i == 0 ? Database1 : Database2); });
    connect(chooserWindow_.get(), &ChooserWindow::closedByUser, this,
            [this] { session_->chooserClosed(); });
    connect(main_.get(), &MainWindow::exitClicked, this, [this] { session_->ConfirmExit(); });
    connect(main_.get(), &MainWindow::closeRequested, this,
            [this](bool* accept) { *accept = session_->mainWindowCloseRequested(); });
    connect(popup_.get(), &PopupNotice::expired, this, [this] { notice_->smallMsgBoxOff(); });
    wireMenus();
}

Application::~Application() = default;

void Application::wireMenus() {
    connect(main_->changeProgrammerAction(), &QAction::triggered, this,
            [this] { session_->ChangeProgrammer(); });
    connect(main_->changeDatabaseAction(), &QAction::triggered, this,
            [this] { session_->ChangeDatabase(); });
    connect(main_->quickHelpAction(), &QAction::triggered, this,
            [this] { quickHelp_->showBeside(main_.get(), true); });
    connect(main_->helpButton(), &QPushButton::pressed, this,
            [this] { quickHelp_->showBeside(main_.get(), false); });
    connect(main_->helpButton(), &QPushButton::released, this, [this] { quickHelp_->hide(); });
    connect(main_->aboutAction(), &QAction::triggered, this, &Application::showAbout);
    connect(main_->aboutAudioAction(), &QAction::triggered, this, &Application::showAboutAudio);
}

bool Application::start() {
    using R = SessionController::StartUpResult;
    const R result = session_->StartUp();
    switch (result) {
    case R::AlreadyRunning:
    case R::AudioLibraryMissing:
    case R::LibraryRejected:
        finished_ = true;
        return false;
    case R::ChooserShown:
    case R::RunRestored:
    case R::NoSettings:
        break;
    }
    return !finished_;
}

void Application::showAbout() {
    QMessageBox box(main_.get());
    box.setWindowTitle(WindowCaption::aboutCaption());
    box.setText(
        QStringLiteral("DunmoPlayer %1.%2 (%3)\n\nA music player for running folk-dance sessions.")
            .arg(Version::major)
            .arg(Version::minor)
            .arg(Version::revision));
    box.exec();
}

void Application::showAboutAudio() {
    QMessageBox box(main_.get());
    box.setWindowTitle(QStringLiteral("About BASS"));
    box.setText(QStringLiteral(
        "Audio library interface version 2.4.\n\nDecoding by FFmpeg, tempo change by "
        "Rubber Band, output through PortAudio."));
    box.exec();
}

void Application::showStartupWindow(bool show) {
    if (show) {
        startupWindow_->adjustSize();
        startupWindow_->show();
    } else {
        startupWindow_->hide();
    }
}

void Application::showMainWindow(bool show) {
    if (show) {
        main_->show();
        main_->raise();
    } else {
        main_->hide();
    }
}

void Application::showChooser(bool show) {
    if (show) {
        chooserWindow_->sync();
        chooserWindow_->show();
        chooserWindow_->raise();
        chooserWindow_->activateWindow();
    } else {
        chooserWindow_->hideQuietly();
    }
}

void Application::chooserChanged() {
    chooserWindow_->sync();
}

void Application::setCaption(const QString& caption) {
    main_->setWindowTitle(caption);
    chooserWindow_->setWindowTitle(caption.isEmpty() ? WindowCaption::plain() : caption);
}

void Application::setChangeDatabaseEnabled(bool enabled) {
    main_->changeDatabaseAction()->setEnabled(enabled);
}

void Application::prepareMainWindow() {
    main_->dateLabel()->setText(QLocale().toString(clock_->today(), QLocale::LongFormat));
}

void Application::quit() {
    finished_ = true;
    showStartupWindow(false);
    chooserWindow_->hideQuietly();
    quickHelp_->hide();
    popup_->hide();
    main_->closeQuietly();
    Q_EMIT quitRequested();
}

std::optional<RestoredRun> Application::restoreFromJournal() {
    if (auto journal = history_->RestoreFromJournal())
        return journal->restoredRun();
    return std::nullopt;
}

void Application::replayJournal() {
    HistoryRecorder::ReplayHandlers handlers;
    handlers.programmer = [this](const QString& name) {
        session_->CurrentProgrammer = name;
        setCaption(WindowCaption::forRestoredProgrammer(name));
    };
    history_->replayJournal(handlers);
}

void Application::addPlayedLine(const QString& line) {
    history_->recordPlayed(line);
}

void Application::appendJournalLine(const QString& line) {
    history_->appendJournalLine(line);
}

bool Application::anyDancePlayed() {
    return history_->anyDancePlayed();
}

void Application::writeProgramLog() {
    history_->WriteProgramLog(settings_->playedLogFolder, QString());
}

void Application::applyDatabaseSettings() {
    history_->databaseOpened(database_->identity());
}
