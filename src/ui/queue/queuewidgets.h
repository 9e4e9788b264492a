#pragma once

#include <QObject>
#include <functional>

class Holder;
class HolderPanel;
class ProgramQueue;
class ProgramQueueCommands;
class QueueDropButton;
class QueueHeadings;
class QueueProgramPanel;
class QueueTeachingZone;
class QWidget;
class TrashCanWidget;

// The widgets of the queue and the Holder, wired to their models: the two lists, the buttons
// for special entries, the teaching drop zone and the trash can. The main window places them;
// this object also turns Delete, Escape and Shift in that window into the lists' commands.
class QueueWidgets : public QObject {
    Q_OBJECT
public:
    static const QString teachingStopTip;
    static const QString announcementsTip;
    static const QString teaserTip;

    // The widgets are created as children of parent; placing them elsewhere reparents them.
    QueueWidgets(ProgramQueue& queue, Holder& holder, ProgramQueueCommands& commands,
                 QueueHeadings& headings, QWidget* parent);

    QueueProgramPanel* programPanel() const { return program_; }
    HolderPanel* holderPanel() const { return holder_; }
    QueueDropButton* teachingStopButton() const { return teachingStop_; }
    QueueDropButton* announcementsButton() const { return announcements_; }
    QueueDropButton* teaserButton() const { return teaser_; }
    QueueTeachingZone* teachingZone() const { return zone_; }
    TrashCanWidget* trashCan() const { return trash_; }

    // Lays every piece out in one widget: the lists side by side, the rest below.
    QWidget* buildArea(QWidget* parent);

    void setBackColour(quint32 colour);
    // Keys pressed anywhere in the window reach the lists; deleteKeyBlocked tells when Delete
    // belongs to someone else (the tabular view's edit box).
    void watchKeyboard(QWidget* window, std::function<bool()> deleteKeyBlocked = {});

Q_SIGNALS:
    // The information strip should show this row's dance (ShowHoverInfo).
    void hoverInfoRequested(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireLists();
    void wireButtons();
    void showHeadings();
    bool takeShift();

    ProgramQueueCommands& commands_;
    QueueHeadings& headings_;
    QueueProgramPanel* program_;
    HolderPanel* holder_;
    QueueDropButton* teachingStop_;
    QueueDropButton* announcements_;
    QueueDropButton* teaser_;
    QueueTeachingZone* zone_;
    TrashCanWidget* trash_;
    QWidget* window_ = nullptr;
    std::function<bool()> deleteKeyBlocked_;
    bool shiftPressed_ = false;
};
