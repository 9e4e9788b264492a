#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Clock;
class DanceDatabase;
class PastProgramsHost;
class ProgramQueue;
class Prompter;
class QueueEntryDances;
struct Settings;

// The Past Programs window as a model: the log folder of the open database in two orders,
// the Programmer of the log under the mouse, the lines of the log shown (dances already played
// tonight marked "*** "), single dances into the queue and Auto-Play of a whole program.
class PastProgramsModel : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        ProgramQueue& queue;
        QueueEntryDances& dances;
        Prompter& prompter;
        Clock& clock;
        PastProgramsHost& host;
    };

    static const QString windowCaption;
    static const QString byDateCaption;
    static const QString byAlphaCaption;
    static const QString playedMark; // "*** "
    static const QString noFileMessage;
    static const QString autoPlayQuestion;
    static const QString queueFullNotice;
    static QString otherDatabaseWarning(const QString& openIdentity);

    explicit PastProgramsModel(Parts parts, QObject* parent = nullptr);

    // Sets up the window as it opens: placeholders, both lists, today's weekday's newest log.
    void open();
    // The program-log folder of the open database.
    QString folder() const;

    bool showingByDate() const { return byDate_; }
    QString orderCaption() const { return byDate_ ? byDateCaption : byAlphaCaption; }
    void toggleOrder();

    // File names: by name ("*.txt", the placeholder last) and by date (newest first, without it).
    const QStringList& nameFiles() const { return nameFiles_; }
    const QStringList& dateFiles() const { return dateFiles_; }
    int nameSelected() const { return nameSelected_; }
    int dateSelected() const { return dateSelected_; }

    // The mouse over a row of a list: the row is selected and its Programmer shown.
    void hoverName(int row);
    void hoverDate(int row);
    const QString& programmer() const { return programmer_; }

    void viewSelected(); // "&View Selected"
    void doubleClickDate(int row);
    void clickName(int row);
    const QStringList& programLines() const { return lines_; }
    const QString& caption() const { return caption_; }

    // A line of the shown program into the first free row of the queue.
    void clickLine(int row);
    void autoPlay();
    void quit();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    void show(const QString& fileName);
    void makePlaceholders();

    Parts p_;
    bool byDate_ = true;
    QStringList nameFiles_;
    QStringList dateFiles_;
    int nameSelected_ = -1;
    int dateSelected_ = -1;
    QString programmer_;
    QStringList lines_;
    QString caption_;
};
