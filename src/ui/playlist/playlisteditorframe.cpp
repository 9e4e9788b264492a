/*
 * Builds the playlist editor frame and binds it to a PlaylistEditorModel and to that model's
 * EditedPlaylist. build makes the widgets, wire connects user actions to the model and the
 * playlist, and showPlaylist and showLists copy their state into the widgets. The constructor runs
 * them in that order, so the widgets exist before they are connected and are filled before they
 * are shown. Writes from the model into widgets set writing_, so the signals those writes raise
 * are not taken for user edits. Hovering a row shows its accumulated time and emits
 * hoverInfoRequested with that row's text.
 */
#include "ui/playlist/playlisteditorframe.h"

#include "playlist/editedplaylist.h"
#include "playlist/playlisteditormodel.h"
#include "queue/queueentry.h"
#include "ui/playlist/playlistrowspanel.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The model gives the list width in twips, and this divisor turns it into pixels. Example: 3000
// twips gives 200 pixels.
constexpr int kTwipsPerPixel = 15;

// The accessible name is the caption with its "&" shortcut marker removed and trimmed. Example:
// "&Autoplay this playlist " becomes "Autoplay this playlist". A tooltip is set only when one is
// given.
QPushButton* button(const QString& caption, QWidget* parent, const QString& tip = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')).trimmed());
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

// This text serves as the save indicator's accessible name and tooltip. A value outside the three
// states gives an empty string.
QString stateName(EditedPlaylist::SavedState s) {
    switch (s) {
    case EditedPlaylist::SavedState::New:
        return QStringLiteral("New");
    case EditedPlaylist::SavedState::Saved:
        return QStringLiteral("Saved");
    case EditedPlaylist::SavedState::Changed:
        return QStringLiteral("Unsaved edits");
    }
    return {};
}

} // namespace

PlaylistEditorFrame::PlaylistEditorFrame(PlaylistEditorModel& model, QWidget* parent)
    : QFrame(parent), model_(model), playlist_(model.playlist()),
      askFolder_([](QWidget* p, const QString& start) {
          return QFileDialog::getExistingDirectory(p, QStringLiteral("Folder of playlists"), start);
      }) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setAccessibleName(PlaylistEditorModel::title);
    build();
    wire();
    showPlaylist();
    showLists();
}

// A value outside the three states falls back to yellow, the same colour as New.
QColor PlaylistEditorFrame::indicatorColour(int savedState) {
    switch (EditedPlaylist::SavedState(savedState)) {
    case EditedPlaylist::SavedState::New:
        return Qt::yellow;
    case EditedPlaylist::SavedState::Saved:
        return Qt::green;
    case EditedPlaylist::SavedState::Changed:
        return Qt::red;
    }
    return Qt::yellow;
}

void PlaylistEditorFrame::build() {
    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(PlaylistEditorModel::title, this);
    title->setAlignment(Qt::AlignCenter);
    QFont tf = title->font();
    tf.setBold(true);
    title->setFont(tf);
    outer->addWidget(title);

    auto* body = new QHBoxLayout;
    outer->addLayout(body);

    // The rows with their scroll bar, and the hover box under them.
    auto* left = new QVBoxLayout;
    auto* rowsLine = new QHBoxLayout;
    // The page step equals the number of visible rows, so a click in the scroll track moves one
    // screenful.
    rows_ = new PlaylistRowsPanel(playlist_, this);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setAccessibleName(QStringLiteral("Playlist scroll bar"));
    scroll_->setPageStep(EditedPlaylist::kRows);
    rowsLine->addWidget(rows_, 1);
    rowsLine->addWidget(scroll_);
    left->addLayout(rowsLine);
    hover_ = new QLabel(this);
    hover_->setAccessibleDescription(
        QStringLiteral("Accumulated time up to the row under the pointer"));
    // The hover box starts hidden; showHover shows it only while it has text.
    hover_->hide();
    left->addWidget(hover_);
    body->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right);
    auto* nameLabel = new QLabel(QStringLiteral("Name of playlist to save/delete:"), this);
    name_ = new QLineEdit(this);
    nameLabel->setBuddy(name_);
    name_->setAccessibleName(nameLabel->text());
    // A right-click on the name box emits customContextMenuRequested, which is wired to
    // deleteRequested in place of the standard edit menu.
    name_->setContextMenuPolicy(Qt::CustomContextMenu);
    indicator_ = new QLabel(this);
    // autoFillBackground makes the label paint its palette's Window colour, which showPlaylist
    // sets from the saved state.
    indicator_->setFixedSize(14, 14);
    indicator_->setAutoFillBackground(true);
    indicator_->setAccessibleDescription(QStringLiteral("Whether the playlist is saved"));
    right->addWidget(nameLabel);
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(name_, 1);
    nameLine->addWidget(indicator_);
    right->addLayout(nameLine);

    auto* counts = new QGridLayout;
    auto* queuedCaption = new QLabel(QStringLiteral("Dances queued"), this);
    dancesQueued_ = new QLabel(this);
    dancesQueued_->setAccessibleDescription(queuedCaption->text());
    auto* timeCaption = new QLabel(QStringLiteral("Total queued time"), this);
    totalTime_ = new QLabel(this);
    totalTime_->setAccessibleDescription(timeCaption->text());
    counts->addWidget(queuedCaption, 0, 0);
    counts->addWidget(dancesQueued_, 0, 1);
    counts->addWidget(timeCaption, 1, 0);
    counts->addWidget(totalTime_, 1, 1);
    right->addLayout(counts);

    folderButton_ = button(QStringLiteral("&Folder..."), this);
    folder_ = new QLabel(this);
    folder_->setAccessibleDescription(QStringLiteral("Folder of playlists"));
    folder_->setWordWrap(true);
    right->addWidget(folderButton_);
    right->addWidget(folder_);
    auto* filesCaption = new QLabel(QStringLiteral("Click a file name to open a playlist"), this);
    right->addWidget(filesCaption);
    // Both lists always exist; showLists shows just one of them, according to showRecent.
    files_ = new QListWidget(this);
    files_->setAccessibleName(filesCaption->text());
    recent_ = new QListWidget(this);
    recent_->setAccessibleName(QStringLiteral("Recent playlists"));
    right->addWidget(files_);
    right->addWidget(recent_);
    showRecent_ = new QCheckBox(QStringLiteral("Show &Recent"), this);
    showRecent_->setAccessibleName(QStringLiteral("Show Recent"));
    showWide_ = new QCheckBox(QStringLiteral("Show &Wide"), this);
    showWide_->setAccessibleName(QStringLiteral("Show Wide"));
    right->addWidget(showRecent_);
    right->addWidget(showWide_);

    save_ = button(QStringLiteral("Save &Playlist"), this);
    autoplay_ = button(QStringLiteral("&Autoplay this playlist "), this);
    clear_ = button(QStringLiteral("Clear Playlist"), this);
    refresh_ = button(QStringLiteral("Refresh Directory"), this);
    quit_ = button(QStringLiteral("&Quit"), this);
    teaser_ =
        button(QStringLiteral("Teaser"), this,
               QStringLiteral(" Plays snippet of song, then pauses before playing whole dance "));
    teachingStop_ =
        button(QStringLiteral("Teaching Stop"), this,
               QStringLiteral(" Insert Stop also announces 'Teaching' on 2nd monitor "));
    // A right-click on Teaching Stop is wired to insert an announcement entry instead.
    teachingStop_->setContextMenuPolicy(Qt::CustomContextMenu);
    announcement_ = button(QStringLiteral("Insert Ann."), this,
                           QStringLiteral(" Insert an Announcement Stop "));
    auto* buttons = new QGridLayout;
    buttons->addWidget(save_, 0, 0);
    buttons->addWidget(autoplay_, 0, 1);
    buttons->addWidget(clear_, 1, 0);
    buttons->addWidget(refresh_, 1, 1);
    buttons->addWidget(teaser_, 2, 0);
    buttons->addWidget(teachingStop_, 2, 1);
    buttons->addWidget(announcement_, 3, 0);
    buttons->addWidget(quit_, 3, 1);
    right->addLayout(buttons);
    right->addStretch();
}

void PlaylistEditorFrame::wire() {
    connect(&playlist_, &EditedPlaylist::changed, this, &PlaylistEditorFrame::showPlaylist);
    connect(&model_, &PlaylistEditorModel::listsChanged, this, &PlaylistEditorFrame::showLists);
    // writing_ skips the valueChanged that showPlaylist itself causes when it sets the range and
    // value.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!writing_)
            playlist_.setOffset(v);
    });
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!writing_)
            playlist_.setName(text, true);
    });
    connect(name_, &QLineEdit::customContextMenuRequested, this,
            &PlaylistEditorFrame::deleteRequested);
    connect(rows_, &PlaylistRowsPanel::rowHovered, this, &PlaylistEditorFrame::showHover);
    // Clicking an item in either list opens the playlist whose name is the item's text.
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { model_.OpenPlaylist(item->text()); });
    connect(recent_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { model_.OpenPlaylist(item->text()); });
    connect(showRecent_, &QCheckBox::toggled, this, [this](bool on) {
        if (!writing_)
            model_.setShowRecent(on);
    });
    connect(showWide_, &QCheckBox::toggled, this, [this](bool on) {
        if (!writing_)
            model_.setShowWide(on);
    });
    // A cancelled dialog returns an empty string and leaves the folder unchanged.
    connect(folderButton_, &QPushButton::clicked, this, [this] {
        const QString chosen = askFolder_(this, model_.folder());
        if (!chosen.isEmpty())
            model_.setFolder(chosen);
    });
    connect(save_, &QPushButton::clicked, this, [this] { model_.SavePlaylist(); });
    // Autoplay is not handled here; it is passed on as a signal to the frame's owner.
    connect(autoplay_, &QPushButton::clicked, this, &PlaylistEditorFrame::autoplayRequested);
    connect(clear_, &QPushButton::clicked, this, [this] { model_.clearPlaylist(); });
    connect(refresh_, &QPushButton::clicked, this, [this] { model_.refresh(); });
    connect(quit_, &QPushButton::clicked, this, [this] { model_.quit(); });
    connect(teaser_, &QPushButton::clicked, this,
            [this] { playlist_.appendSpecialEntry(QueueTexts::teaser); });
    connect(teachingStop_, &QPushButton::clicked, this,
            [this] { playlist_.appendSpecialEntry(QueueTexts::stop); });
    connect(teachingStop_, &QPushButton::customContextMenuRequested, this,
            [this] { playlist_.appendSpecialEntry(QueueTexts::showAnnouncements); });
    connect(announcement_, &QPushButton::clicked, this,
            [this] { playlist_.appendSpecialEntry(QueueTexts::showAnnouncements); });
}

void PlaylistEditorFrame::showPlaylist() {
    // The range is set before the value, so the new offset is not clamped by the old range.
    // Example: old maximum 10 and new offset 25 would otherwise end at 10.
    writing_ = true;
    scroll_->setRange(0, playlist_.scrollMaximum());
    scroll_->setValue(playlist_.offset());
    // The name is written only when it differs, which keeps the cursor where it is while the user
    // types.
    if (name_->text() != playlist_.name())
        name_->setText(playlist_.name());
    name_->setToolTip(playlist_.name());
    // The flag is cleared before the indicator and counts are updated, since those widgets send
    // nothing back.
    writing_ = false;
    QPalette p = indicator_->palette();
    p.setColor(QPalette::Window, indicatorColour(int(playlist_.savedState())));
    indicator_->setPalette(p);
    indicator_->setAccessibleName(stateName(playlist_.savedState()));
    indicator_->setToolTip(stateName(playlist_.savedState()));
    dancesQueued_->setText(QString::number(playlist_.dancesQueued()));
    dancesQueued_->setAccessibleName(dancesQueued_->text());
    totalTime_->setText(playlist_.totalTimeText());
    totalTime_->setAccessibleName(totalTime_->text());
}

void PlaylistEditorFrame::showLists() {
    // The guard stops setChecked's toggled signals from being written back to the model.
    writing_ = true;
    showRecent_->setChecked(model_.showRecent());
    showWide_->setChecked(model_.showWide());
    writing_ = false;
    folder_->setText(QDir::toNativeSeparators(model_.folder()));
    folder_->setAccessibleName(folder_->text());
    // Both lists are refilled on every change, including the hidden one, so switching lists needs
    // no reload.
    files_->clear();
    files_->addItems(model_.fileNames());
    recent_->clear();
    recent_->addItems(model_.recentNames());
    files_->setVisible(!model_.showRecent());
    recent_->setVisible(model_.showRecent());
    const int width = model_.listWidthTwips() / kTwipsPerPixel;
    files_->setFixedWidth(width);
    recent_->setFixedWidth(width);
}

void PlaylistEditorFrame::showHover(int row) {
    // A negative row means the pointer has left the rows: the text is empty, the box hides and no
    // signal is emitted.
    const QString text = row < 0 ? QString() : playlist_.accumulatedText(row);
    hover_->setText(text);
    hover_->setAccessibleName(text);
    hover_->setVisible(!text.isEmpty());
    if (row >= 0)
        Q_EMIT hoverInfoRequested(playlist_.row(row).text);
}

// Runs on the name box's context-menu request and hands deletion of the named playlist straight to
// the model.
void PlaylistEditorFrame::deleteRequested() {
    model_.deleteNamedPlaylist();
}
