/*
 * Supplies the real Clock: the local date and time, and Timer objects that run on Qt's event loop
 * by wrapping a QTimer.
 */
#include "core/systemclock.h"

#include <QTimer>

namespace {

class QtTimer : public Timer {
public:
    QtTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        // Each timeout is handed to the Timer base through fire(); the connection ends with
        // timer_, which this object owns.
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }
    void start(std::chrono::milliseconds interval) override { timer_.start(interval); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    std::chrono::milliseconds interval() const override { return timer_.intervalAsDuration(); }
    void setSingleShot(bool singleShot) override { timer_.setSingleShot(singleShot); }

private:
    QTimer timer_;
};

} // namespace

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

std::unique_ptr<Timer> SystemClock::createTimer() {
    return std::make_unique<QtTimer>();
}
