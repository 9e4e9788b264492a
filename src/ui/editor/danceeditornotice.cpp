/*
 * Shows the editor model's notice as a framed panel over the editor window. It starts hidden, and
 * each call to sync copies the notice's text, OK button, width and visibility into it. sync also
 * pushes or pops the application's wait cursor only when the notice's busy flag changes, and
 * busyShown_ records whether a cursor is pushed so that pushes and pops stay paired.
 */
#include "ui/editor/danceeditornotice.h"

#include "maintenance/danceeditorstate.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The notice's frame width arrives in twips; 15 of them make one pixel here.
constexpr int kTwipsPerPixel = 15;
}

DanceEditorNotice::DanceEditorNotice(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("danceEditorNotice"));
    setAccessibleName(QStringLiteral("Notice"));
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("#danceEditorNotice { background: #fff8dc; border: 1px solid "
                                 "#c8b560; border-radius: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Notice"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    layout->addWidget(title);
    layout->addWidget(text_, 1);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, &DanceEditorNotice::okClicked);
    // Hidden until a sync brings a visible notice.
    hide();
}

// A wait cursor pushed by sync and not yet popped is popped here, so closing the window never
// leaves the application busy-looking.
DanceEditorNotice::~DanceEditorNotice() {
    if (busyShown_)
        QApplication::restoreOverrideCursor();
}

void DanceEditorNotice::sync(const EditorNotice& notice) {
    text_->setText(notice.text);
    text_->setAccessibleName(notice.text);
    ok_->setVisible(notice.okVisible);
    // Example: a frame width of 3000 twips gives a minimum width of 3000 / 15 = 200 pixels.
    setMinimumWidth(notice.frameWidth / kTwipsPerPixel);
    setVisible(notice.visible);
    // Raised so the notice draws above the sibling controls it overlaps.
    if (notice.visible)
        raise();
    // Override cursors stack in Qt, so a push happens only on a change from off to on and a pop
    // only on a change from on to off.
    if (notice.busyPointer != busyShown_) {
        busyShown_ = notice.busyPointer;
        if (busyShown_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
}
