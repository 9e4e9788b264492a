/*
 * Builds the queue area's widgets and connects them. The two list panels and the special-entry
 * buttons all act through ProgramQueueCommands, heading looks come from QueueHeadings, and the
 * drop zone and trash can forward dropped rows to the commands. An application-wide event filter
 * watches key presses in one window: Shift sets a flag that the next right-click mark in either
 * list reads and clears, Delete removes marked entries and Escape unmarks everything. buildArea
 * only arranges widgets that the constructor has already created.
 */
#include "ui/queue/queuewidgets.h"

#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/programqueuecommands.h"
#include "queue/queueentry.h"
#include "queue/queueheadings.h"
#include "ui/queue/holderpanel.h"
#include "ui/queue/queuedropbutton.h"
#include "ui/queue/queueprogrampanel.h"
#include "ui/queue/queueteachingzone.h"
#include "ui/queue/trashcanwidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

const QString QueueWidgets::teachingStopTip =
    QStringLiteral(" Left click announces 'Teaching', Right click says 'Announcements' ");
const QString QueueWidgets::announcementsTip =
    QStringLiteral(" Adds 'Announcements' to Program Queue ");
const QString QueueWidgets::teaserTip =
    QStringLiteral(" Plays snippet of song, then pauses before playing whole dance ");

QueueWidgets::QueueWidgets(ProgramQueue& queue, Holder& holder, ProgramQueueCommands& commands,
                           QueueHeadings& headings, QWidget* parent)
    : QObject(parent), commands_(commands), headings_(headings),
      program_(new QueueProgramPanel(queue, commands, parent)),
      holder_(new HolderPanel(holder, commands, parent)),
      teachingStop_(new QueueDropButton(QStringLiteral("Teaching stop"), true, parent)),
      announcements_(new QueueDropButton(QStringLiteral("Announcements"), false, parent)),
      teaser_(new QueueDropButton(QStringLiteral("Teaser"), true, parent)),
      zone_(new QueueTeachingZone(parent)), trash_(new TrashCanWidget(parent)) {
    // The connections are made before showHeadings, so the headings show the current QueueHeadings
    // look from the start, and they stay up to date through its changed signal.
    wireLists();
    wireButtons();
    showHeadings();
}

void QueueWidgets::wireLists() {
    // Both panels share this one flag, so a Shift press serves the next right-click mark in either
    // list, and that mark clears it for both.
    const auto shift = [this] { return takeShift(); };
    program_->setShiftMemory(shift);
    holder_->setShiftMemory(shift);

    connect(&headings_, &QueueHeadings::changed, this, &QueueWidgets::showHeadings);
    for (QueueRowsPanel* panel :
         {static_cast<QueueRowsPanel*>(program_), static_cast<QueueRowsPanel*>(holder_)}) {
        // Hovering over any row resets the headings to their normal look and asks for that row's
        // hover information.
        connect(panel, &QueueRowsPanel::rowHovered, this, [this](const QString& text) {
            headings_.reset();
            Q_EMIT hoverInfoRequested(text);
        });
    }
    // Hovering over either heading tells QueueHeadings which heading is under the pointer, which
    // may change its look through the changed signal.
    connect(program_, &QueueRowsPanel::headingHovered, &headings_,
            &QueueHeadings::pointerOverProgramHeading);
    connect(holder_, &QueueRowsPanel::headingHovered, &headings_,
            &QueueHeadings::pointerOverHolderHeading);
    // A left click on the Program heading clears the whole queue; the Holder heading clears the
    // Holder the same way.
    connect(program_, &QueueRowsPanel::headingClicked, this, [this] {
        commands_.clearQueue();
        headings_.reset();
    });
    connect(holder_, &QueueRowsPanel::headingClicked, this, [this] {
        commands_.clearHolder();
        headings_.reset();
    });

    connect(zone_, &QueueTeachingZone::rowDropped, &commands_,
            &ProgramQueueCommands::DropOnTeachingZone);
    connect(trash_, &TrashCanWidget::rowDropped, &commands_, &ProgramQueueCommands::DropOnRemover);
}

void QueueWidgets::wireButtons() {
    teachingStop_->setToolTip(teachingStopTip);
    announcements_->setToolTip(announcementsTip);
    teaser_->setToolTip(teaserTip);

    // A left click on Teaching stop appends a stop, and a right click appends announcements.
    connect(teachingStop_, &QPushButton::clicked, this,
            [this] { commands_.appendSpecial(QueueTexts::stop); });
    connect(teachingStop_, &QueueDropButton::rightClicked, this,
            [this] { commands_.appendSpecial(QueueTexts::showAnnouncements); });
    connect(announcements_, &QPushButton::clicked, this,
            [this] { commands_.appendSpecial(QueueTexts::showAnnouncements); });
    connect(teaser_, &QPushButton::clicked, this,
            [this] { commands_.appendSpecial(QueueTexts::teaser); });
    // A drop on "Teaching stop" or "Teaser" is a drop on the queue's first row.
    for (QueueDropButton* button : {teachingStop_, teaser_}) {
        connect(button, &QueueDropButton::rowDropped, this,
                [this](const DraggedRow& dragged) { commands_.DropOnQueue(0, dragged); });
    }
}

void QueueWidgets::showHeadings() {
    const QueueHeadings::Look p = headings_.program();
    const QueueHeadings::Look h = headings_.holder();
    program_->setHeadingLook(p.caption, p.text, p.back);
    holder_->setHeadingLook(h.caption, h.text, h.back);
}

QWidget* QueueWidgets::buildArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* layout = new QGridLayout(area);
    // The two list panels sit side by side in row 0, the buttons and trash can span both columns
    // in row 1, and the teaching zone spans row 2.
    layout->addWidget(program_, 0, 0);
    layout->addWidget(holder_, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(teachingStop_);
    buttons->addWidget(announcements_);
    buttons->addWidget(teaser_);
    buttons->addWidget(trash_);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->addWidget(zone_, 2, 0, 1, 2);
    return area;
}

void QueueWidgets::setBackColour(quint32 colour) {
    program_->setBackColour(colour);
    holder_->setBackColour(colour);
}

void QueueWidgets::watchKeyboard(QWidget* window, std::function<bool()> deleteKeyBlocked) {
    window_ = window;
    deleteKeyBlocked_ = std::move(deleteKeyBlocked);
    // The filter sees every event in the application; eventFilter narrows it to key presses in
    // window_.
    qApp->installEventFilter(this);
}

bool QueueWidgets::takeShift() {
    // Reading the flag clears it, so each Shift press counts for only one mark.
    const bool pressed = shiftPressed_;
    shiftPressed_ = false;
    return pressed;
}

// The keys act wherever the focus is in the window (mostly the search box) and still reach the
// focused control. A key event climbs from the focused widget to its parents and passes the
// application's filter at every step, so it is taken only at its first receiver.
bool QueueWidgets::eventFilter(QObject* watched, QEvent* event) {
    // Until watchKeyboard has set window_, no key is handled.
    if (event->type() != QEvent::KeyPress || !window_ || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* firstReceiver = QApplication::focusWidget() ? QApplication::focusWidget() : window_;
    // Keys aimed at any other top-level window, such as a dialog, are left alone.
    if (widget != firstReceiver || widget->window() != window_)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Shift:
        shiftPressed_ = true;
        break;
    case Qt::Key_Delete:
        // With no blocking callback given, Delete always deletes the marked entries.
        if (!deleteKeyBlocked_ || !deleteKeyBlocked_())
            commands_.DeleteMarkedEntries();
        break;
    case Qt::Key_Escape:
        commands_.unmarkAll();
        break;
    default:
        break;
    }
    // The filter always returns false, so each key also reaches the focused control as usual.
    return false;
}
