/*
 * Offers a drive box of mounted volumes above a folder-only tree of the chosen volume, and reports
 * the folder the user selects through folderChosen. setFolder switches to the folder's drive and
 * then tries to select and scroll to the folder. Because QFileSystemModel loads in the background,
 * loads and show events retry that reveal until the user clicks, scrolls or types in the list. The
 * filling_ flag keeps these programmatic changes apart from the user's choices.
 */
#include "ui/setup/setupfolderpicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
constexpr int kTwipsPerPixel = 15;

// Volumes worth browsing for music: the root and every mounted block device that is ready (a
// drive without a medium is left out).
QStringList driveRoots() {
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        // Volumes whose device is not under /dev/ are left out, and a root path already listed is
        // not added twice.
        if (!volume.device().startsWith("/dev/") || roots.contains(volume.rootPath()))
            continue;
        roots.append(volume.rootPath());
    }
    return roots;
}

// The longest drive root that holds the folder.
QString driveOf(const QString& folder, const QStringList& roots) {
    QString best = QDir::rootPath();
    for (const QString& root : roots) {
        // The trailing slash keeps "/media/ab/x" from counting as inside "/media/a"; with roots
        // "/" and "/media/usb", folder "/media/usb/songs" gives "/media/usb".
        const QString prefix = root.endsWith('/') ? root : root + '/';
        if ((folder == root || folder.startsWith(prefix)) && root.size() > best.size())
            best = root;
    }
    return best;
}
} // namespace

SetupFolderPicker::SetupFolderPicker(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(new QLabel(caption, this)), drives_(new QComboBox(this)),
      tree_(new QTreeView(this)), path_(new QLabel(this)),
      showWide_(new QCheckBox(tr("Show wide"), this)), model_(new QFileSystemModel(this)) {
    // Only directories are listed, without "." and ".."; the extra columns and the header are
    // hidden so the view reads as a plain folder tree.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    tree_->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->hide();
    tree_->setUniformRowHeights(true);
    tree_->setMinimumHeight(120);

    caption_->setBuddy(tree_);
    // Item views do not take their name from a buddy label.
    tree_->setAccessibleName(caption);
    drives_->setAccessibleName(caption + QStringLiteral(" drive"));
    showWide_->setAccessibleName(caption + QStringLiteral(" Show wide"));
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path_->setMinimumWidth(1);
    QFont small = path_->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    path_->setFont(small);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(caption_);
    layout->addWidget(drives_);
    layout->addWidget(tree_, 1);
    layout->addWidget(path_);
    layout->addWidget(showWide_);

    // This runs before the drive box is connected, so the tree gets no root until setFolder runs
    // or the user picks a drive.
    fillDrives();
    connect(drives_, &QComboBox::currentTextChanged, this, [this](const QString& root) {
        if (!filling_)
            showDrive(root);
    });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { chooseFromList(); });
    // A folder's index may only appear once its parents have loaded, so each load or insertion
    // gives a pending reveal another try.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this] { scheduleReveal(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { scheduleReveal(); });
    // The viewport and scroll bar receive the clicks and wheel turns, so they are watched as well
    // as the view.
    for (QObject* part : {static_cast<QObject*>(tree_), static_cast<QObject*>(tree_->viewport()),
                          static_cast<QObject*>(tree_->verticalScrollBar())})
        part->installEventFilter(this);
}

void SetupFolderPicker::fillDrives() {
    filling_ = true;
    drives_->clear();
    drives_->addItems(driveRoots());
    filling_ = false;
}

void SetupFolderPicker::showDrive(const QString& root) {
    // A drive that went away since the list was made is ignored.
    if (!QFileInfo(root).isDir())
        return;
    model_->setRootPath(root);
    tree_->setRootIndex(model_->index(root));
}

void SetupFolderPicker::setFolder(const QString& folder) {
    folder_ = folder;
    const QString root = driveOf(folder, driveRoots());
    // With filling_ set, setCurrentText cannot call showDrive itself; showDrive is called directly
    // so the tree is rooted even when the box text was already that root.
    filling_ = true;
    if (drives_->findText(root) < 0)
        drives_->addItem(root);
    drives_->setCurrentText(root);
    showDrive(root);
    filling_ = false;
    // An empty or missing folder clears the selection instead, and folder_ keeps the text it was
    // given.
    revealPending_ = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (revealPending_)
        revealFolder();
    else
        tree_->setCurrentIndex({});
    updatePathLabel();
}

void SetupFolderPicker::revealFolder() {
    const QModelIndex index = model_->index(QDir::cleanPath(folder_));
    if (!index.isValid())
        return;
    filling_ = true;
    // filling_ makes chooseFromList ignore this change, so folder_ is not rewritten, nothing is
    // emitted and the reveal stays pending.
    tree_->setCurrentIndex(index);
    filling_ = false;
    // A hidden view cannot scroll, so showEvent calls this again once the view is shown.
    if (tree_->isVisible())
        tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void SetupFolderPicker::scheduleReveal() {
    // A burst of loads collapses into one reveal 50 ms later; revealPending_ is checked again then
    // in case the user took over meanwhile.
    if (!revealPending_ || revealScheduled_)
        return;
    revealScheduled_ = true;
    QTimer::singleShot(50, this, [this] {
        revealScheduled_ = false;
        if (revealPending_)
            revealFolder();
    });
}

bool SetupFolderPicker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // A click, wheel turn or key in the list hands it to the user, so later loads no longer
        // pull the selection back.
        revealPending_ = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SetupFolderPicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (revealPending_)
        revealFolder();
}

void SetupFolderPicker::chooseFromList() {
    if (filling_)
        return;
    revealPending_ = false;
    const QModelIndex index = tree_->currentIndex();
    if (!index.isValid())
        return;
    folder_ = model_->filePath(index);
    updatePathLabel();
    Q_EMIT folderChosen(folder_);
}

void SetupFolderPicker::updatePathLabel() {
    const QString shown = folder_.isEmpty() ? tr("(no folder chosen)") : folder_;
    // The text is elided to the widget's width, but never below 120 pixels; the full path stays in
    // the tooltips.
    path_->setText(path_->fontMetrics().elidedText(shown, Qt::ElideMiddle, qMax(width(), 120)));
    path_->setToolTip(folder_);
    tree_->setToolTip(folder_);
}

void SetupFolderPicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updatePathLabel();
}

void SetupFolderPicker::setListWidthTwips(int twips) {
    // Integer division by 15, e.g. 2400 twips gives a minimum width of 160 pixels.
    tree_->setMinimumWidth(twips / kTwipsPerPixel);
}
