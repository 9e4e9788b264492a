/*
 * Builds a window that mirrors a PlayCdModel: the model's drivesChanged and tracksChanged refill
 * the drive combo box and the track list. The user's drive choice, track click or Enter key go
 * back to the model as chooseDrive and clickTrack with the row index. updating_ is set while the
 * drive list is refilled so that the refill is not sent back to the model as a choice.
 */
#include "ui/cd/playcdwindow.h"

#include "queue/playcdmodel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PlayCdWindow::PlayCdWindow(PlayCdModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), drives_(new QComboBox(this)),
      tracks_(new QListWidget(this)), quit_(new QPushButton(tr("&Quit"), this)) {
    setWindowTitle(PlayCdModel::caption);
    auto* note = new QLabel(PlayCdModel::note, this);
    auto* driveLabel = new QLabel(tr("&Drive:"), this);
    driveLabel->setBuddy(drives_);
    drives_->setAccessibleName(tr("Drive"));
    auto* tracksLabel = new QLabel(tr("&Tracks"), this);
    tracksLabel->setBuddy(tracks_);
    tracks_->setAccessibleName(tr("Tracks"));
    quit_->setAccessibleName(tr("Quit"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(driveLabel);
    layout->addWidget(drives_);
    layout->addWidget(tracksLabel);
    layout->addWidget(tracks_, 1);
    layout->addWidget(quit_);

    connect(&model_, &PlayCdModel::drivesChanged, this, &PlayCdWindow::showDrives);
    connect(&model_, &PlayCdModel::tracksChanged, this, &PlayCdWindow::showTracks);
    // currentTextChanged fires during clear, addItems and setCurrentText in showDrives; the
    // updating_ flag keeps those from calling chooseDrive.
    connect(drives_, &QComboBox::currentTextChanged, this, [this](const QString& device) {
        if (!updating_)
            model_.chooseDrive(device);
    });
    connect(tracks_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { model_.clickTrack(tracks_->row(item)); });
    tracks_->installEventFilter(this);
    connect(quit_, &QPushButton::clicked, this, &QWidget::close);
    // The lists are filled once here, since the model's signals report only later changes.
    showDrives();
    showTracks();
}

bool PlayCdWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter queues the current track, as a click does, for those who work the keyboard.
    if (watched == tracks_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With no current row, the key passes on to the list unchanged.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tracks_->currentRow() >= 0) {
            model_.clickTrack(tracks_->currentRow());
            // Returning true consumes the key, so the list does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PlayCdWindow::showDrives() {
    updating_ = true;
    drives_->clear();
    drives_->addItems(model_.drives());
    drives_->setCurrentText(model_.currentDrive());
    updating_ = false;
}

void PlayCdWindow::showTracks() {
    tracks_->clear();
    tracks_->addItems(model_.trackRows());
}
