/*
 * Builds the playlist editor: the playlist's dances over the database, the edited playlist, its
 * editor model, the autoplay and a frame over the main window. The frame shows and hides with the
 * model's open state. A row change clears the small notice and tells the sequencer. The Selector's
 * actions and the queue commands reach the editor through hooks set here and cleared in the
 * destructor. The pause and teaser times are copied from the settings into the playlist on
 * construction, each time the frame opens, and whenever the pause changes.
 */
#include "app/playlistwiring.h"

#include "app/appselectoractions.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/settings.h"
#include "playlist/databaseplaylistdances.h"
#include "playlist/editedplaylist.h"
#include "playlist/playlisteditormodel.h"
#include "queue/playedearliermodel.h"
#include "queue/programqueue.h"
#include "queue/queueentrydances.h"
#include "queue/sequencer.h"
#include "selector/hoverstrip.h"
#include "ui/main/mainwindow.h"
#include "ui/playlist/playlisteditorframe.h"

PlaylistWiring::PlaylistWiring(Parts parts) : p_(std::move(parts)) {
    dances_ = std::make_unique<DatabasePlaylistDances>(p_.database, p_.queueDances);
    playlist_ = std::make_unique<EditedPlaylist>(*dances_, p_.prompter, p_.notice, p_.clock);
    editor_ =
        std::make_unique<PlaylistEditorModel>(*playlist_, p_.prompter, p_.notice, p_.programFolder,
                                              [this] { return p_.database.identityText(); });
    autoplay_ = std::make_unique<PlaylistAutoplay>(*playlist_, *dances_, p_.prompter, *this,
                                                   p_.programFolder);
    frame_ = std::make_unique<PlaylistEditorFrame>(*editor_, &p_.mainWindow);
    frame_->hide();

    connect(editor_.get(), &PlaylistEditorModel::openChanged, this,
            [this](bool open) { placeFrame(open); });
    connect(frame_.get(), &PlaylistEditorFrame::autoplayRequested, this, [this] { autoplay(); });
    connect(frame_.get(), &PlaylistEditorFrame::hoverInfoRequested, &p_.hover,
            &HoverStrip::ShowHoverInfo);
    connect(playlist_.get(), &EditedPlaylist::rowTextChanged, this, [this] {
        p_.notice.smallMsgBoxOff();
        p_.sequencer.playlistEditorRowChanged();
    });
    p_.queueCommands.setPlaylistEditor(this);

    AppSelectorActions::PlaylistHooks hooks;
    hooks.open = [this] { return isOpen(); };
    hooks.entries = [this] { return playlist_->texts(); };
    hooks.append = [this](const QString& name, int colourCode) {
        // Code 2 is the colour of special entries; a dance keeps its own colour.
        const quint32 colour = QueueTexts::isSpecialEntry(name) || colourCode == 2
                                   ? p_.queueDances.specialEntryColour()
                                   : p_.queueDances.danceColour(name, 0);
        playlist_->AppendToPlaylist(name, colour);
    };
    hooks.remove = [this](int entry) { removeRow(entry); };
    p_.selectorActions.setPlaylistHooks(std::move(hooks));
    // The times are set once here, before the editor is first opened.
    updateTimes();
}

PlaylistWiring::~PlaylistWiring() {
    // The hooks are cleared so the queue commands and the Selector's actions no longer call into
    // this object once it is gone.
    p_.queueCommands.setPlaylistEditor(nullptr);
    p_.selectorActions.setPlaylistHooks({});
}

void PlaylistWiring::toggleEditor() {
    editor_->toggle();
}

bool PlaylistWiring::hasUnsavedEdits() const {
    return playlist_->hasUnsavedEdits();
}

void PlaylistWiring::showEditor() {
    // Opening is skipped when the editor is already open; either way the frame comes to the front.
    if (!editor_->isOpen())
        editor_->open();
    frame_->raise();
    frame_->activateWindow();
}

void PlaylistWiring::pauseTimeChanged() {
    updateTimes();
}

void PlaylistWiring::updateTimes() {
    EditedPlaylist::Times t;
    // The pause is the one stored for the open database's identity, while the teaser times are
    // read from the settings as they stand.
    t.pauseSeconds = p_.settings.pauseSecondsValue(p_.database.identity());
    t.teaserPlaySeconds = p_.settings.teaserPlaySeconds;
    t.teaserHoldOffSeconds = p_.settings.teaserHoldoffSeconds;
    playlist_->setTimes(t);
}

void PlaylistWiring::placeFrame(bool open) {
    if (!open) {
        frame_->hide();
        return;
    }
    updateTimes();
    // Over the Holder, as large as the frame wants and the window allows.
    QPoint at(0, 0);
    // Without a Holder area, the frame starts at the window's top-left corner.
    if (p_.holderArea)
        at = p_.holderArea->mapTo(&p_.mainWindow, QPoint(0, 0));
    const QSize want = frame_->sizeHint();
    const QSize room(p_.mainWindow.width() - at.x(), p_.mainWindow.height() - at.y());
    // A frame too wide or too tall for the room left is moved back toward the top-left, but never
    // past 0. For example, a window 1000 wide with the Holder at x 700 and a frame wanting 500
    // leaves room of 300, so x becomes 500.
    if (room.width() < want.width())
        at.setX(std::max(0, p_.mainWindow.width() - want.width()));
    if (room.height() < want.height())
        at.setY(std::max(0, p_.mainWindow.height() - want.height()));
    // Intersecting with the window's rect trims a frame larger than the whole window down to the
    // window.
    frame_->setGeometry(QRect(at, want).intersected(p_.mainWindow.rect()));
    frame_->show();
    frame_->raise();
}

void PlaylistWiring::autoplay() {
    // The editor closes only when autoplay reports success.
    if (autoplay_->AutoplayPlaylist())
        editor_->close();
}

bool PlaylistWiring::isOpen() const {
    return editor_->isOpen();
}

void PlaylistWiring::deleteMarked() {
    playlist_->deleteMarked();
}

void PlaylistWiring::unmarkAll() {
    playlist_->unmarkAll();
}

void PlaylistWiring::removeRow(int entry) {
    playlist_->removeEntryAt(entry);
}

bool PlaylistWiring::queueIsEmpty() const {
    return p_.queue.isEmpty();
}

bool PlaylistWiring::playedListStarting() const {
    // The played list counts as just starting when either of its first two rows is blank.
    return p_.played.rowBlank(0) || p_.played.rowBlank(1);
}

void PlaylistWiring::replaceQueue(const QList<QueueEntry>& entries) {
    // The queue's contents are handed the given entries through fill.
    p_.queue.fill(entries);
}

void PlaylistWiring::showNotice(const QString& text) {
    p_.notice.smallMsgBoxOn(text, true);
}

void PlaylistWiring::play() {
    // The sequencer starts playing from the queue as it now stands.
    p_.sequencer.Play();
}
