#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

// The "Played Earlier" list: every dance started in this run, in order, with a "Programmer: "
// line wherever the Programmer took over. It is what the day's program log receives at exit and
// what the journal rebuilds after a crash. The user may edit it in place; the log takes the
// entries as they stand.
class PlayedList : public QObject {
    Q_OBJECT
public:
    // Editing never grows the list beyond this. Dances started are always added, however long
    // the evening: refusing them would drop them from the log.
    static constexpr int kEditCapacity = 401;

    static QString programmerLine(const QString& name);
    static bool isProgrammerLine(QStringView text);
    // The Programmer named by a Programmer line.
    static QString programmerOf(QStringView line);
    // A show message as Now Playing shows it: its text, five spaces and a period.
    static bool isShowMessage(QStringView text);
    // Empty or only blanks: never added, never logged.
    static bool isBlank(QStringView text);

    explicit PlayedList(QObject* parent = nullptr);

    const QStringList& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }

    // The entries already written to a program log (by an exit that kept the journal, so that
    // the evening goes on in a restored run) are the first loggedCount(); edits keep the mark
    // on the same entries.
    int loggedCount() const { return logged_; }
    QStringList unloggedEntries() const { return entries_.mid(logged_); }
    void markLogged() { logged_ = count(); }

    // Appends a non-blank text; false (and nothing changes) for a blank one.
    bool AddToPlayedList(const QString& text);

    // Editing while the list's "Edit" box is ticked. Out-of-range rows are ignored.
    void setEntry(int row, const QString& text);
    // Inserts an empty entry after `row` (-1: at the front); false when the list is full.
    bool insertEmptyAfter(int row);
    void removeEntry(int row);
    void clear();

Q_SIGNALS:
    // A text was added by the program (not by editing); the sequencer lifts its first-entry rule.
    void entryAdded(const QString& text);
    // Any change: added, edited, inserted, removed, cleared.
    void changed();

private:
    QStringList entries_;
    int logged_ = 0;
};
