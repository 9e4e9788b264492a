#pragma once

#include "queue/queueentrydrag.h"

#include <QObject>
#include <optional>

class Clock;
class Holder;
class NoticeBoard;
class ProgramQueue;
class Prompter;
class QueueEntryDances;

// The playlist being edited, as far as the queue's commands reach it.
class PlaylistEditorLink {
public:
    virtual ~PlaylistEditorLink() = default;
    virtual bool isOpen() const = 0;
    virtual void deleteMarked() = 0;
    virtual void unmarkAll() = 0;
    // Removes the entry shown in a row of the editor (a row dragged to the trash).
    virtual void removeRow(int row) = 0;
};

// What the user does to the queue and the Holder with the mouse and the keyboard: the drops
// between the lists, the teaching drop zone, the trash, marking, Delete, Escape and clearing.
class ProgramQueueCommands : public QObject {
    Q_OBJECT
public:
    static const QString notInDatabaseNotice;
    static const QString thinkingNotice;
    static const QString clearQueueQuestion;
    static const QString clearHolderQuestion;

    ProgramQueueCommands(ProgramQueue& queue, Holder& holder, QueueEntryDances& dances,
                         Prompter& prompter, NoticeBoard& notice, Clock& clock,
                         QObject* parent = nullptr);

    void setPlaylistEditor(PlaylistEditorLink* editor) { playlist_ = editor; }

    // Drops on the "Program" heading and the "Teaching stop" and "Teaser" buttons are drops
    // on row 0.
    void DropOnQueue(int row, const DraggedRow& dragged);
    void DropOnHolder(int row, const DraggedRow& dragged);
    void DropOnTeachingZone(const DraggedRow& dragged);
    // A drop on the trash can or on a Selector row: the entry leaves its list.
    void DropOnRemover(const DraggedRow& dragged);

    // A Selector box's left click and Enter in the search box: the dance is dropped on row 28.
    // The colour is the Selector row's; without one the dance's own colour is used. True when
    // row 28 then holds an entry, so that the Selector can say where the dance went.
    bool queueFromSelector(const QString& name, std::optional<quint32> colour = std::nullopt);

    // "Teaching stop", "Announcements" and "Teaser", and show messages typed in the search box.
    void appendSpecial(const QString& text);
    // A show message from the search box; true when the queue held entries before.
    bool appendShowMessage(const QString& entry);
    // A queue or Holder row dragged back onto the Selector: removed as on the trash can, only
    // while the row still shows the dragged text.
    void removeQueueRow(int row, const QString& shownText);
    void removeHolderRow(int row, const QString& shownText);

    void markQueueRow(int row, bool shiftSinceLastMark);
    void markHolderRow(int row, bool shiftSinceLastMark);
    // The Delete key.
    void DeleteMarkedEntries();
    // The Escape key.
    void unmarkAll();
    // A click on a list's heading; true when the list was cleared.
    bool clearQueue();
    bool clearHolder();

Q_SIGNALS:
    void searchFocusRequested();
    // The histograms of the queue should be counted again (ShowProgramProfile).
    void profileRefreshRequested();

private:
    bool refuseUnknownDance(const DraggedRow& dragged);
    bool queueRowMatches(const DraggedRow& dragged) const;
    bool holderRowMatches(const DraggedRow& dragged) const;
    void finishQueueDrop();

    ProgramQueue& queue_;
    Holder& holder_;
    QueueEntryDances& dances_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    Clock& clock_;
    PlaylistEditorLink* playlist_ = nullptr;
};
