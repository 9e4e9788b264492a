/*
 * Shows a folder tree and a file list, each over its own QFileSystemModel, plus a recent list that
 * takes the file list's place and the Show Recent, Show Wide and Refresh controls, all reporting
 * to DanceEditorModel. sync() points the tree and the file list at the model's folder. The folder
 * model reads folders lazily, so a folder it cannot index yet is kept in pendingFolder_, and each
 * directoryLoaded runs sync() again until that folder resolves. syncing_ keeps the tree's
 * current-index change and the check boxes from reporting back what sync() itself set.
 */
#include "ui/editor/danceeditorfilepanel.h"

#include "core/musicpaths.h"
#include "maintenance/danceeditormodel.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
constexpr int kTwipsPerPixel = 15;
// The widths are in twips: 2535 / 15 gives 169 pixels and 5650 / 15 gives 376 pixels, by integer
// division.
constexpr int kNarrowListTwips = 2535;
constexpr int kWideListTwips = 5650;

QLabel* heading(const QString& text, QWidget* list, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(list);
    // The list takes the heading as its accessible name without the mnemonic and colon, so
    // "Folders:" becomes "Folders".
    list->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    return label;
}
} // namespace

DanceEditorFilePanel::DanceEditorFilePanel(DanceEditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path lets the tree start at the top of the file system; with the Drives
    // filter, drives are listed too.
    folders_->setRootPath(QString());
    files_ = new QFileSystemModel(this);
    files_->setFilter(QDir::Files);
    files_->setNameFilters(MusicPaths::musicFilePatterns());
    // Files that do not match the music patterns are hidden, not shown greyed out.
    files_->setNameFilterDisables(false);

    folderTree_ = new QTreeView(this);
    folderTree_->setModel(folders_);
    // Only the name column stays; size, type and date are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column)
        folderTree_->hideColumn(column);
    folderTree_->header()->hide();
    fileList_ = new QListView(this);
    fileList_->setModel(files_);
    recentList_ = new QListWidget(this);
    recentList_->hide();

    showRecent_ = new QCheckBox(QStringLiteral("Show &Recent"), this);
    showRecent_->setToolTip(QStringLiteral(" Organize dance file list by dates "));
    showWide_ = new QCheckBox(QStringLiteral("Show &Wide"), this);
    showWide_->setToolTip(QStringLiteral(" Show wider window for long file names "));
    refresh_ = new QPushButton(QStringLiteral("Refresh"), this);
    refresh_->setToolTip(
        QStringLiteral(" If add'l dances added to directory, hit refresh to redisplay the list "));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Location of music files:"), this));
    auto* grid = new QGridLayout;
    grid->addWidget(heading(QStringLiteral("Folders:"), folderTree_, this), 0, 0);
    grid->addWidget(heading(QStringLiteral("Music files:"), fileList_, this), 0, 1);
    recentList_->setAccessibleName(QStringLiteral("Recent music files"));
    grid->addWidget(folderTree_, 1, 0);
    grid->addWidget(fileList_, 1, 1);
    // The recent list shares the file list's grid cell, and sync() shows only one of the two.
    grid->addWidget(recentList_, 1, 1);
    layout->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showRecent_);
    buttons->addWidget(showWide_);
    buttons->addStretch(1);
    buttons->addWidget(refresh_);
    layout->addLayout(buttons);

    // The tree reads folders as it needs them; a folder to show may only be known once its
    // parent has been read.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] {
        // While a folder is pending, every finished load tries sync() again. Otherwise the tree
        // just keeps its current folder in view as rows arrive.
        if (!pendingFolder_.isEmpty())
            sync();
        else if (folderTree_->currentIndex().isValid())
            folderTree_->scrollTo(folderTree_->currentIndex());
    });
    connect(folderTree_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        folderActivated(index);
        // folderClicked is sent only for real clicks, after the folder itself has been reported.
        model_.folderClicked();
    });
    connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (!syncing_)
                    folderActivated(index);
            });
    // One choice per click (a double click is not a second choice) and Enter from the keyboard.
    connect(fileList_, &QListView::clicked, this, &DanceEditorFilePanel::fileActivated);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // WidgetShortcut makes Enter act only while the file list has focus.
        auto* enter = new QShortcut(key, fileList_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this,
                [this] { fileActivated(fileList_->currentIndex()); });
    }
    connect(recentList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { model_.recentChosen(item->text()); });
    connect(showRecent_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!syncing_)
            model_.showRecentToggled(ticked);
    });
    connect(showWide_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!syncing_)
            model_.showWideToggled(ticked);
    });
    connect(refresh_, &QPushButton::clicked, &model_, &DanceEditorModel::refreshPressed);
}

void DanceEditorFilePanel::folderActivated(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const QString path = folders_->filePath(index);
    showFolder(path);
    model_.folderChanged(path);
}

void DanceEditorFilePanel::fileActivated(const QModelIndex& index) {
    if (index.isValid())
        model_.fileChosen(files_->fileName(index));
}

void DanceEditorFilePanel::showFolder(const QString& path) {
    // Pointing at the folder already shown does nothing, which keeps the file model from being
    // rooted again for every sync or repeated activation.
    if (path == shownFolder_)
        return;
    shownFolder_ = path;
    fileList_->setRootIndex(files_->setRootPath(path));
}

void DanceEditorFilePanel::refresh() {
    // The file system models watch their folders; pointing them again re-reads what changed
    // where no watch is possible.
    const QString path = shownFolder_;
    // Clearing the stored path gets past the same-path check, so the same folder is set as the
    // file model's root again.
    shownFolder_.clear();
    if (!path.isEmpty())
        showFolder(path);
}

void DanceEditorFilePanel::sync() {
    const DanceEditorState& s = model_.state();
    syncing_ = true;
    // A folder written by another system names nothing here; the tree stays where it was.
    if (!s.folderPath.isEmpty() && QDir(s.folderPath).exists()) {
        const QModelIndex index = folders_->index(s.folderPath);
        // The folder stays pending while the model has not indexed it; once it has, the tree moves
        // to it.
        pendingFolder_ = index.isValid() ? QString() : s.folderPath;
        if (index.isValid() && folderTree_->currentIndex() != index) {
            folderTree_->setCurrentIndex(index);
            folderTree_->scrollTo(index);
        }
        showFolder(s.folderPath);
    }
    // An empty choice clears the selection; a chosen file is never selected from here.
    if (s.fileChoice.isEmpty())
        fileList_->clearSelection();

    showRecent_->setVisible(model_.showRecentShown());
    showRecent_->setChecked(s.showRecent);
    showWide_->setChecked(s.showWide);
    recentList_->setVisible(s.showRecent);
    fileList_->setVisible(!s.showRecent);
    QStringList current;
    for (int i = 0; i < recentList_->count(); ++i)
        current << recentList_->item(i)->text();
    // The recent list is rebuilt only when its entries differ, so an unchanged list keeps its
    // scroll position and selection.
    if (current != s.recentEntries) {
        recentList_->clear();
        recentList_->addItems(s.recentEntries);
    }
    const int width = (s.showWide ? kWideListTwips : kNarrowListTwips) / kTwipsPerPixel;
    for (QWidget* list : std::initializer_list<QWidget*>{folderTree_, fileList_, recentList_})
        list->setMinimumWidth(width);
    // Only the tree and the file list follow editorsEnabled; the recent list and the controls stay
    // enabled.
    folderTree_->setEnabled(s.editorsEnabled);
    fileList_->setEnabled(s.editorsEnabled);
    syncing_ = false;
}
