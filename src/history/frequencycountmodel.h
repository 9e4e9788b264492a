#pragma once

#include "history/frequencycount.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Clock;
class DanceDatabase;
class NoticeBoard;
class Prompter;
struct Settings;

// The Frequency Count window as a model: the period in twelve one-digit boxes, the weekday
// filter and the file list it makes, Go, the result, Save and showing a single log.
class FrequencyCountModel : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        Prompter& prompter;
        NoticeBoard& notice;
        Clock& clock;
        QString programFolder;
        // A new list was saved: the Magic Programmer reads it again if it is only open.
        std::function<void()> listSaved;
    };

    static const QString windowCaption; // " Frequency Count-er"
    static const QString countHeading;  // "Frequency Count"
    static const QString noFolderMessage;
    static const QString cannotWriteMessage;
    static const QString thinking;
    static const QString thinkingHard;
    static QString badFileMessage(const QString& fileName);
    static constexpr int kBoxes = 12; // six "From:" boxes, then six "To:" boxes

    explicit FrequencyCountModel(Parts parts, QObject* parent = nullptr);

    // Points the lists at the open database's log folder and puts today into the "To:"
    // boxes; false (after the message) when there is no such folder.
    bool open();
    const QString& folder() const { return folder_; }

    // A key typed into a date box: a digit stays and the focus moves on (the return value is
    // the next box, or -1 to stay); anything else empties the box.
    int typeInBox(int box, const QString& text);
    const QString& box(int i) const { return boxes_[std::size_t(i)]; }
    int fromValue() const;
    int toValue() const;

    // Weekdays 1 (Monday) .. 7 (Sunday).
    void setWeekday(int day, bool checked);
    bool weekday(int day) const { return weekdays_[std::size_t(day - 1)]; }
    // The file list as the weekday filter leaves it.
    const QStringList& files() const { return files_; }

    void go(const FrequencyCount::Progress& progress = {});
    bool running() const { return running_; }
    // A file of the list clicked: its lines in the result box.
    void showFile(const QString& fileName);
    void save();

    const QString& heading() const { return heading_; }
    const QStringList& resultLines() const { return result_; }
    int filesEvaluated() const { return filesEvaluated_; }
    int totalDances() const { return totalDances_; }
    // Lines left out of the logs as damaged in the last run.
    int damagedLines() const { return damagedLines_; }

Q_SIGNALS:
    void changed();

private:
    void refreshFiles();

    Parts p_;
    QString folder_;
    std::array<QString, kBoxes> boxes_;
    std::array<bool, 7> weekdays_{};
    QStringList files_;
    bool running_ = false;
    QString heading_;
    QStringList result_;
    int filesEvaluated_ = 0;
    int totalDances_ = 0;
    int damagedLines_ = 0;
};
