/*
 * Builds the dance editor's model and window and hooks the two "Add dances" menu entries to open
 * the editor in single or folder mode. It also serves as the editor's host, passing its requests
 * on to the queue, the Holder, the sequencer, the session and the database backup. While the
 * editor is open, its notice state is mirrored into the notice frame; when it closes, the queue's
 * strikes, the Holder and the dance hall display are redrawn. Placing imported dances goes through
 * a callback that the file-drop wiring sets.
 */
#include "app/editorwiring.h"

#include "core/databasebackup.h"
#include "core/noticeframe.h"
#include "core/sessioncontroller.h"
#include "display/dancehalldisplay.h"
#include "maintenance/danceeditormodel.h"
#include "queue/holder.h"
#include "queue/playercontrolsmodel.h"
#include "queue/programqueue.h"
#include "queue/sequencer.h"
#include "selector/selectormodel.h"
#include "ui/editor/danceeditorwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/selector/accentedkeyboard.h"

#include <QAction>

EditorWiring::EditorWiring(Parts parts) : p_(std::move(parts)) {
    // The model gets this object as its host, so any of the host calls below may come back from
    // inside the model; it is made before the window, which takes it by reference.
    editor_ = std::make_unique<DanceEditorModel>(p_.database, p_.settings, p_.selector, p_.player,
                                                 p_.prompter, p_.clock, *this, p_.programFolder);
    window_ = std::make_unique<DanceEditorWindow>(*editor_);
    // The accent keyboard is shown next to the editor window, not next to the main window.
    connect(window_.get(), &DanceEditorWindow::accentMarksRequested, this,
            [this] { p_.accents.showBeside(window_.get()); });
    auto* single = p_.mainWindow.addMenuEntry(MainWindow::Menu::AddDances,
                                              QStringLiteral("Add individual dances"));
    connect(single, &QAction::triggered, this,
            [this] { editor_->openAdding(EditorMode::AddSingle); });
    auto* folder = p_.mainWindow.addMenuEntry(MainWindow::Menu::AddDances,
                                              QStringLiteral("Add a group of dances"));
    connect(folder, &QAction::triggered, this,
            [this] { editor_->openAdding(EditorMode::AddFolder); });
    // Each change of the editor's state re-reads whether its notice is visible and passes that to
    // the notice frame.
    connect(editor_.get(), &DanceEditorModel::changed, this,
            [this] { p_.notice.setEditorNoticeShowing(editor_->state().notice.visible); });
    connect(editor_.get(), &DanceEditorModel::closed, this, [this] {
        // Whatever the editor's last state was, the frame stops showing its notice once the editor
        // has closed.
        p_.notice.setEditorNoticeShowing(false);
        // Names, colours and marks may have changed under the lists.
        p_.queue.refreshStrikes();
        p_.holder.ShowHolder();
        p_.display.RefreshDanceHallDisplay();
    });
}

EditorWiring::~EditorWiring() = default;

bool EditorWiring::isOpen() const {
    return editor_->isOpen();
}

bool EditorWiring::closeFirst() {
    // A folder being added keeps the editor open.
    return !editor_->isOpen() || editor_->closeRequested();
}

void EditorWiring::hideWindow() {
    window_->hide();
}

bool EditorWiring::databaseSetUp() const {
    return p_.session.databaseOpen();
}

QStringList EditorWiring::visibleQueueEntries() const {
    return p_.queue.visibleTexts();
}

void EditorWiring::removeQueueEntry(int row) {
    p_.queue.move_up_queue(row);
}

void EditorWiring::renameQueueEntries(const QString& oldName, const QString& newName) {
    // The Holder keeps the old name: it is a parking list the Programmer tidies by hand.
    p_.queue.renameEntries(oldName, newName);
}

// Until setImportPlacement has been called the placement is empty, and an imported dance is placed
// in no list.
void EditorWiring::placeImportedDance(DroppedFiles::Target target, int row, const QString& name) {
    if (placement_)
        placement_(target, row, name);
}

QStringList EditorWiring::visibleHolderEntries() const {
    // Reads all Holder::kRows rows whatever their text, so an entry's index in the list is its
    // Holder row.
    QStringList texts;
    for (int r = 0; r < Holder::kRows; ++r)
        texts << p_.holder.row(r).text;
    return texts;
}

void EditorWiring::removeHolderEntry(int row) {
    p_.holder.RemoveHolderEntry(row);
}

bool EditorWiring::playbackSequenceRunning() const {
    return p_.sequencer.SequencingActive();
}

// Only a paused or a stopped sequencer counts as holding a dance in the player; any other state
// gives false.
bool EditorWiring::danceWaitsInPlayer() const {
    const Sequencer::State state = p_.sequencer.state();
    return state == Sequencer::State::Paused || state == Sequencer::State::Stopped;
}

void EditorWiring::startProgressTimer() {
    p_.sequencer.startProgressTick();
}

int EditorWiring::progressMarker() const {
    return p_.sequencer.controls().ProgressMarker();
}

// The marker is moved through the progress bar's clickAt, the same path as a click at that
// position.
void EditorWiring::moveProgressMarker(int marker) {
    p_.sequencer.progress().clickAt(marker);
}

void EditorWiring::backupDatabase() {
    // The confirmation shows where the user is looking: the editor's notice while it is open.
    BackupDatabase(p_.database, p_.settingsFile, p_.prompter, p_.notice,
                   [this](const QString& text) {
                       // The check runs each time a text is passed, so it follows whether the
                       // editor is open at that moment.
                       if (editor_->isOpen())
                           editor_->showNotice(text);
                       else
                           p_.notice.smallMsgBoxOnFor(text, std::chrono::seconds(6));
                   });
}

// Name lists changed in the editor show in the Selector once it refreshes.
void EditorWiring::nameListsChanged() {
    p_.selector.RefreshSelector();
}
