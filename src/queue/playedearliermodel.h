#pragma once

#include <QObject>
#include <QString>

class PlayedEntries;
class QueueEntryDances;

// The "Played Earlier" list: ten rows over the evening's played entries, scrolled to the newest
// as entries arrive, and its "Edit" mode in which the rows can be corrected in place. Show
// messages are in the list but not shown: the rows above one move down and the top row stays
// blank.
class PlayedEarlierModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    static const QString heading;                         // "Played Earlier"
    static const QString editCaption;                     // "Edit"
    static constexpr quint32 kNotADanceColour = 0xFFFFFF; // colour code 16

    struct Row {
        QString text;
        quint32 colour = kNotADanceColour;
        int entry = -1; // index into the entries; -1 for a blank row
        bool blank() const { return text.trimmed().isEmpty(); }
    };

    PlayedEarlierModel(PlayedEntries& entries, QueueEntryDances& dances, QObject* parent = nullptr);

    Row row(int r) const;
    bool rowBlank(int r) const { return row(r).blank(); }
    int count() const;
    int offset() const { return offset_; }
    bool scrollBarShown() const { return scrollShown_; }
    int scrollMaximum() const { return scrollMax_; }
    void setOffset(int offset);
    // One notch of the mouse wheel over the rows: +1 towards the newest entries. Five rows at a
    // time, one near either end; nothing while the scroll bar is hidden or at its end.
    void MouseWheel(int direction);

    bool editing() const { return editing_; }
    void setEditing(bool on);

    // Editing. Each returns the row that takes the keyboard focus afterwards.
    // A key was released in a row: its text becomes the entry's.
    void rowTextEdited(int row, const QString& text);
    // Enter: an empty entry after the row's (at most 401 entries), and on to the next row.
    int enterPressed(int row);
    // Backspace emptied the row: its entry goes, and the row above takes the focus.
    int rowEmptied(int row);
    int upPressed(int row);
    int downPressed(int row);
    // Left at the start of the first row and Right at the end of the last scroll by one.
    void leftAtStart(int row);
    void rightAtEnd(int row);

public Q_SLOTS:
    // The entries changed elsewhere (an edit, a restore, a new Programmer line).
    void entriesChanged();
    // A text was added by the program: the newest entry stands in the last row.
    void entryAdded();

Q_SIGNALS:
    void rowsChanged();
    void editingChanged(bool editing);
    // Ticking the box lifts the rule that a stop may not open the evening.
    void editTicked();

private:
    void setScrollRange(int maximum, bool shown);
    void followEdit();

    PlayedEntries& entries_;
    QueueEntryDances& dances_;
    int offset_ = 0;
    int scrollMax_ = 0;
    bool scrollShown_ = false;
    bool editing_ = false;
};
