/*
 * Builds the CD chain: a drive over the player's reader, a model over that drive and the queue
 * with this object as its host, and a window showing the model. It then puts a "Play CD" button on
 * the main window that opens that window.
 */
#include "app/cdwiring.h"

#include "audio/modulecddrive.h"
#include "core/settings.h"
#include "queue/playcdmodel.h"
#include "ui/cd/playcdwindow.h"
#include "ui/common/popupnotice.h"
#include "ui/main/mainwindow.h"

#include <QCursor>
#include <QListWidget>
#include <QPushButton>

// Members are initialised in declaration order (drive_, model_, window_), so each constructor
// receives one that already exists.
CdWiring::CdWiring(Parts parts)
    : parts_(std::move(parts)), drive_(std::make_unique<ModuleCdDrive>(parts_.reader)),
      model_(std::make_unique<PlayCdModel>(*drive_, parts_.queue, parts_.prompter, *this)),
      window_(std::make_unique<PlayCdWindow>(*model_)) {
    // The main window is the button's Qt parent and deletes it; button_ only points at it.
    button_ = new QPushButton(tr("Play CD"), &parts_.mainWindow);
    button_->setAccessibleName(tr("Play CD"));
    parts_.mainWindow.place(MainWindow::Area::Buttons, button_);
    connect(button_, &QPushButton::clicked, this, &CdWiring::openWindow);
    connect(model_.get(), &PlayCdModel::driveChosen, this, [this](const QString& device) {
        if (parts_.useDrive)
            parts_.useDrive(device);
    });
}

CdWiring::~CdWiring() = default;

void CdWiring::openWindow() {
    // If the model cannot open the drive, the window is closed and stays hidden.
    if (!model_->open(parts_.settings.cdDrive, parts_.settings.queueBackColour)) {
        window_->close();
        return;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Focus goes to the track list, so the keyboard works on tracks straight away.
    window_->trackList()->setFocus();
}

void CdWiring::showPopupNotice(const QString& text) {
    parts_.popup.showText(text, QCursor::pos() + QPoint(16, 8));
}
