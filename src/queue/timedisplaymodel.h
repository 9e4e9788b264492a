#pragma once

#include <QObject>
#include <QString>

// The time displays beside the progress bar: elapsed and total (minutes and seconds while a
// dance plays, whole seconds during a countdown), the countdown behind them, the current time
// and the estimated program finish, each with its AM/PM.
class TimeDisplayModel : public QObject {
    Q_OBJECT
public:
    explicit TimeDisplayModel(QObject* parent = nullptr) : QObject(parent) {}

    const QString& elapsedText() const { return elapsed_; }
    const QString& totalText() const { return total_; }
    // Seconds left in a pause, a delayed start or a teaser hold-off.
    double countdown() const { return countdown_; }
    const QString& currentTime() const { return currentTime_; }
    const QString& currentAmPm() const { return currentAmPm_; }
    // As shown after "Program Finish:", such as "9:45"; the program log takes it as it stands.
    const QString& programFinish() const { return finish_; }
    const QString& programFinishAmPm() const { return finishAmPm_; }

    void setElapsedText(const QString& text) { set(elapsed_, text); }
    void setTotalText(const QString& text) { set(total_, text); }
    void setCountdown(double seconds) { countdown_ = seconds; }
    void setCurrentTime(const QString& time, const QString& amPm) {
        set(currentTime_, time);
        set(currentAmPm_, amPm);
    }
    void setProgramFinish(const QString& time, const QString& amPm) {
        set(finish_, time);
        set(finishAmPm_, amPm);
    }

Q_SIGNALS:
    void changed();

private:
    void set(QString& field, const QString& value) {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    QString elapsed_;
    QString total_;
    double countdown_ = 0;
    QString currentTime_;
    QString currentAmPm_;
    QString finish_;
    QString finishAmPm_;
};
