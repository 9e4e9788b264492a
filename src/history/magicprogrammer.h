#pragma once

#include "history/danceprefixindex.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class DanceDatabase;
class MagicRandom;
class ProgramQueue;
class Prompter;
class QueueEntryDances;
class Timer;
struct Settings;

// The Magic Programmer fills the Program queue for a whole evening from the saved frequency
// list: a dance at a time, a type by weighted chance, an energy other than the last one and a
// complexity that climbs from Easy towards Difficult as the evening goes on. It keeps about ten
// dances queued ahead and stops adding once the queued time reaches the chosen end.
//
// This is the window's state as a model: the window shows these values and hands every change
// of a list or slider back.
class MagicProgrammer : public QObject {
    Q_OBJECT
public:
    enum class Phase { Closed, Ready, Running, Stopped };

    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        ProgramQueue& queue;
        QueueEntryDances& dances;
        Prompter& prompter;
        Clock& clock;
        MagicRandom& random;
        QString programFolder;
        // The main window's F1: starts the evening once the first dance is queued.
        std::function<void()> startPlayback;
    };

    static constexpr int kTypes = 8;
    static constexpr std::chrono::milliseconds kFastTick{100};
    static constexpr std::chrono::milliseconds kSlowTick{2000};

    static const QString startCaption;    // "&Start"
    static const QString runCaption;      // "&Run"
    static const QString runningCaption;  // "Running"
    static const QString continueCaption; // "&Continue"
    static const QString noListMessage;
    static const QString wrongMessage;
    static const QString lowQuantityTitle;
    static const QString notEnoughMessage;
    static const QString mayNotFindMessage;
    static QString fewerMessage(const QString& typeCaption);
    static const QStringList hourItems;   // "1" .. "12"
    static const QStringList minuteItems; // "00", "05" .. "55"

    explicit MagicProgrammer(Parts parts, QObject* parent = nullptr);
    ~MagicProgrammer() override;

    // --- the window's life ---
    void open();
    // Stops the programmer; the window is gone.
    void close();
    // A new frequency list was saved: a window that is open and neither running nor stopped
    // reads it again, as if opened anew.
    void reloadIfReady();

    // --- the controls ---
    void setEndHour(const QString& text);
    void setEndMinute(const QString& text);
    void setAmPm(const QString& text);
    void setObscurity(int value);
    void setTypeSlider(int type, int value); // type 1..8, value 0..100
    void start();                            // "&Start", "&Run" or "&Continue"
    void stop();

    // --- what the window shows ---
    Phase phase() const { return phase_; }
    const QString& endHour() const { return endHour_; }
    const QString& endMinute() const { return endMinute_; }
    const QString& amPm() const { return amPm_; }
    int obscurityCommonEnd() const { return commonEnd_; } // the slider's left end and label
    int obscurity() const { return obscurity_; }
    int typeSlider(int type) const { return typeSliders_[std::size_t(type - 1)]; }
    QStringList typeCaptions() const;
    const QString& startButtonCaption() const { return startButton_; }
    bool startEnabled() const { return phase_ != Phase::Running; }
    bool stopEnabled() const { return phase_ == Phase::Running; }
    // The end-time lists and the obscurity slider.
    bool settingsEnabled() const { return phase_ != Phase::Running; }
    // The "Thinking" square: the green of the last pick while it works, nothing for the
    // window's own colour.
    std::optional<quint32> indicator() const { return indicator_; }

    // --- for tests and the window's timer ---
    struct Candidate {
        QString name;
        int code = 0; // danceType + 8 * energy + 64 * complexity; 0 once queued
    };
    const std::vector<Candidate>& candidates() const { return candidates_; }
    std::chrono::milliseconds tickInterval() const;
    void tick();
    // Minutes from `now` to the end time on the lists, as the session length counts them.
    static int sessionMinutes(int endHour, int endMinute, const QTime& now);

Q_SIGNALS:
    void changed();
    // Each combination the timer drew, whether or not a candidate matched it.
    void picked(int type, int energy, int complexity);

private:
    struct Pick {
        int complexity = 0;
        int type = 0;
        int energy = 0;
        int code() const { return type + 8 * energy + 64 * complexity; }
    };
    bool prepareCandidates();
    void assignCodes();
    void run();
    int queuedSeconds();
    Pick pickCombination(double progress);
    int walk(int draws);
    int findDance(const QString& name);
    void setIndicator(std::optional<quint32> colour);
    void setInterval(std::chrono::milliseconds interval);
    int listedMinutes() const;

    Parts p_;
    DancePrefixIndex index_;
    std::unique_ptr<Timer> timer_;
    Phase phase_ = Phase::Closed;
    QString endHour_;
    QString endMinute_;
    QString amPm_ = QStringLiteral("PM");
    int commonEnd_ = 0;
    int obscurity_ = 0;
    std::array<int, kTypes> typeSliders_{};
    QString startButton_;
    std::optional<quint32> indicator_;
    std::vector<Candidate> candidates_;
    std::vector<int> found_; // the database index of each candidate, while Start runs
    QDateTime openedAt_;
    QDateTime sessionEnd_;
    int lastEnergy_ = 0;
};
