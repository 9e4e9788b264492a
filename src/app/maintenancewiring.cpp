/*
 * Wires the database upkeep tools to the main window. Menu entries start a restore from backup, a
 * recheck, the lost-music search and the export, and the dance editor's file-name button opens the
 * rename window. The recheck runs in slices from a zero-interval timer, with its progress window
 * modal. Cancel, hideWindows and the destructor each stop that timer before cancelling the walk.
 * The class also serves as host to the restore and the recheck, answering what they ask of the
 * queue, the Selector, the notice frame and the Now Playing line.
 */
#include "app/maintenancewiring.h"

#include "audio/bassplayer.h"
#include "core/dancedatabase.h"
#include "core/musicpaths.h"
#include "core/noticeframe.h"
#include "core/prompter.h"
#include "core/sessioncontroller.h"
#include "maintenance/addingreport.h"
#include "maintenance/danceeditormodel.h"
#include "maintenance/lostmusicsearch.h"
#include "maintenance/musicfilerename.h"
#include "queue/dancestarter.h"
#include "queue/nowplayingmodel.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"
#include "selector/selectormodel.h"
#include "ui/editor/danceeditorwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/maintenance/exportwindow.h"
#include "ui/maintenance/finddanceswindow.h"
#include "ui/maintenance/recheckwindow.h"
#include "ui/maintenance/renamewindow.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

MaintenanceWiring::MaintenanceWiring(Parts parts)
    : p_(std::move(parts)), recheckTimer_(new QTimer(this)) {
    // The recheck and each restore are given this object as their host, so they reach the queue
    // and the Selector through the overrides below.
    recheck_ = std::make_unique<DatabaseRecheck>(p_.database, p_.player, p_.prompter, p_.notice,
                                                 p_.clock, *this);
    lostMusic_ = std::make_unique<LostMusicSearch>(p_.database, p_.prompter, p_.notice, p_.clock);
    recheckWindow_ = std::make_unique<RecheckWindow>();
    // The walk works on a copy that replaces the records at its end: nothing else may change
    // them meanwhile, so the window keeps the Programmer to itself, while it still repaints
    // and offers Cancel.
    recheckWindow_->setWindowModality(Qt::ApplicationModal);
    findDances_ = std::make_unique<FindDancesWindow>(*lostMusic_);
    // The export is handed a function, not a list. Each call reads the Selector's found dances as
    // they are at that moment, as pointers to their records.
    export_ = std::make_unique<ExportWindow>(
        [this] {
            std::vector<const DanceRecord*> dances;
            for (int i = 0; i < p_.selector.foundCount(); ++i)
                dances.push_back(&p_.selector.entryRecord(i));
            return dances;
        },
        p_.prompter);
    // With interval 0, takeRecheckSteps runs again as soon as the event loop is free, one slice at
    // a time.
    recheckTimer_->setInterval(0);
    connect(recheckTimer_, &QTimer::timeout, this, &MaintenanceWiring::takeRecheckSteps);
    // The timer stops first, so no further step runs on a walk that is being cancelled.
    connect(recheckWindow_.get(), &RecheckWindow::cancelRequested, this, [this] {
        recheckTimer_->stop();
        recheck_->cancel();
    });
    report_ = std::make_unique<AddingReport>(p_.programFolder, p_.clock, p_.prompter);
    renamer_ = std::make_unique<MusicFileRename>(p_.prompter, *report_);
    rename_ = std::make_unique<RenameWindow>();
    connect(&p_.editorWindow, &DanceEditorWindow::changeFileNameRequested, this,
            &MaintenanceWiring::changeFileName);
    connect(rename_.get(), &RenameWindow::makeChangeRequested, this,
            &MaintenanceWiring::makeChange);
    connect(rename_.get(), &RenameWindow::quitRequested, this, &MaintenanceWiring::backToEditor);
    addMenuEntries();
}

// The walk is cancelled before the owned recheck and windows are destroyed.
MaintenanceWiring::~MaintenanceWiring() {
    recheckTimer_->stop();
    recheck_->cancel();
}

void MaintenanceWiring::hideWindows() {
    recheckTimer_->stop();
    recheck_->cancel();
    recheckWindow_->hide();
    findDances_->close();
    export_->hide();
    rename_->hide();
}

void MaintenanceWiring::changeFileName() {
    DanceRecord* r = p_.editorModel.editedDance();
    // With no dance in the editor there is nothing to rename.
    if (!r)
        return;
    const QString path = MusicPaths::join(r->folder, r->fileName);
    // A file that is sounding, paused or stalled stays where the player reads it. One that is
    // only loaded may move: the player keeps reading the file it opened.
    if (MusicPaths::samePath(p_.player.get_file_name(), path) && p_.player.is_playing() != 0) {
        p_.prompter.inform(QStringLiteral("Cannot rename or move: File currently is playing"));
        return;
    }
    // The rename window takes the editor's place only when the renamer allows it.
    if (!renamer_->mayOpen(*r))
        return;
    rename_->open(r->fileName, r->folder);
    p_.editorWindow.hide();
}

void MaintenanceWiring::makeChange() {
    DanceRecord* r = p_.editorModel.editedDance();
    // With no edited dance any more, the rename window simply gives way to the editor.
    if (!r) {
        backToEditor();
        return;
    }
    // StayOpen leaves the rename window up. Renamed tells the editor model its file moved and then
    // goes back. BackToEditor goes back with nothing told.
    switch (renamer_->makeChange(*r, rename_->oldFileName(), rename_->newFolder(),
                                 rename_->newFileName())) {
    case MusicFileRename::Outcome::StayOpen:
        return;
    case MusicFileRename::Outcome::Renamed:
        p_.editorModel.musicFileMoved();
        break;
    case MusicFileRename::Outcome::BackToEditor:
        break;
    }
    backToEditor();
}

void MaintenanceWiring::backToEditor() {
    rename_->hide();
    // The editor comes back only if its model is still open.
    if (p_.editorModel.isOpen())
        p_.editorWindow.show();
}

// Each entry is guarded in its handler rather than disabled. Restore and recheck check the open
// database, a running walk and the editor; search and export check only the open database.
void MaintenanceWiring::addMenuEntries() {
    MainWindow& w = p_.mainWindow;
    auto* restoreDb = w.addMenuEntry(MainWindow::Menu::File,
                                     QStringLiteral("Read Database From Backup Location (_bu)"));
    connect(restoreDb, &QAction::triggered, this, [this] { restore(false); });
    auto* restoreBoth =
        w.addMenuEntry(MainWindow::Menu::File,
                       QStringLiteral("Read Database+Ini file From Backup Location (_bu)"));
    connect(restoreBoth, &QAction::triggered, this, [this] { restore(true); });

    auto* recheckEntry =
        w.addMenuEntry(MainWindow::Menu::Utilities, QStringLiteral("Recheck Dance Database"),
                       QKeySequence(QStringLiteral("Ctrl+R")));
    connect(recheckEntry, &QAction::triggered, this, &MaintenanceWiring::startRecheck);
    auto* lost =
        w.addMenuEntry(MainWindow::Menu::Utilities, QStringLiteral("Search for Lost Music"));
    connect(lost, &QAction::triggered, this, [this] {
        if (p_.session.databaseOpen())
            findDances_->open(QDir::currentPath());
    });
    auto* exportEntry =
        w.addMenuEntry(MainWindow::Menu::Utilities, QStringLiteral("Export Selected Dance List"),
                       QKeySequence(QStringLiteral("Ctrl+E")));
    connect(exportEntry, &QAction::triggered, this, [this] {
        if (p_.session.databaseOpen())
            export_->open(p_.programFolder);
    });
}

void MaintenanceWiring::restore(bool withSettings) {
    // Refused while no database is open, while a recheck walks, or when the editor will not close.
    // By short-circuit, closeEditorFirst runs only after the first two checks pass.
    if (!p_.session.databaseOpen() || recheck_->running() || !p_.closeEditorFirst())
        return;
    // A fresh restore is made for each request and lives only for this call.
    DatabaseRestore restore(p_.database, p_.prompter, p_.notice, p_.clock, *this);
    if (withSettings)
        restore.RestoreDatabaseAndSettings(p_.settingsFile);
    else
        restore.RestoreDatabase();
}

void MaintenanceWiring::startRecheck() {
    if (!p_.session.databaseOpen() || recheck_->running() || !p_.closeEditorFirst())
        return;
    // The timer starts only if the recheck agreed to start.
    if (recheck_->start())
        recheckTimer_->start();
}

void MaintenanceWiring::takeRecheckSteps() {
    // About 30 ms of work between events: the window repaints and Cancel is heard.
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    // Steps are taken one at a time until the walk reports no more or 30 ms have passed. For
    // example, steps of 4 ms give about eight per slice before control returns to the event loop.
    while (more && slice.elapsed() < 30)
        more = recheck_->step(1);
    // When a step reports the end, the timer stops and recheckEnded fires.
    if (!more) {
        recheckTimer_->stop();
        Q_EMIT recheckEnded();
    }
}

QStringList MaintenanceWiring::visibleQueueEntries() const {
    QStringList rows = p_.queue.visibleTexts();
    // Teasers, stops, show messages and CD tracks name no dance: a restore leaves them be.
    for (QString& row : rows) {
        // Cleared rows stay in the list as empty strings, so the row numbers the restore hands
        // back to removeQueueEntry still match the queue's rows.
        if (QueueTexts::isSpecialEntry(row) || row.startsWith(DanceStarter::cdTrackPrefix) ||
            row.trimmed().isEmpty())
            row.clear();
    }
    return rows;
}

void MaintenanceWiring::removeQueueEntry(int row) {
    // The row is an index into the list that visibleQueueEntries returned.
    p_.queue.move_up_queue(row);
}

void MaintenanceWiring::refreshSelector() {
    p_.selector.RefreshSelector();
}

void MaintenanceWiring::showQueueReport(const QString& text) {
    p_.notice.smallMsgBoxOn(text, true);
}

void MaintenanceWiring::showUpdatingDatabase(bool on) {
    NowPlayingModel& now = p_.sequencer.nowPlaying();
    // The title and info line are kept on the way in and put back on the way out, so calls come in
    // on/off pairs. A second on in a row would overwrite the kept text with the placeholder.
    if (on) {
        rememberedTitle_ = now.text();
        rememberedInfo_ = now.infoLine();
        now.setText(QStringLiteral("Updating Database"));
        now.setInfoLine(QStringLiteral("Please be patient"));
    } else {
        now.setText(rememberedTitle_);
        now.setInfoLine(rememberedInfo_);
    }
}

void MaintenanceWiring::showRecheckProgress(int done, int total) {
    recheckWindow_->showProgress(done, total);
}

void MaintenanceWiring::endProgramKeepingRecoveryFiles() {
    // The slicing timer stops before the session shuts down, so no recheck step runs during the
    // shutdown.
    recheckTimer_->stop();
    p_.session.shutDownKeepingRecoveryFiles();
}
