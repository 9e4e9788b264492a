#pragma once

#include <QDate>
#include <QDateTime>
#include <chrono>
#include <functional>
#include <memory>

// A timer made by a Clock. Single-shot or repeating; the callback runs on the thread that owns
// the clock (the user-interface thread in the program).
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual std::chrono::milliseconds interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

protected:
    void fire() {
        if (callback_)
            callback_();
    }

private:
    std::function<void()> callback_;
};

// Time as the program sees it: the wall clock and its timers. Production uses the system clock
// and QTimer; tests use a virtual clock advanced by hand, so an evening runs in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
    virtual std::unique_ptr<Timer> createTimer() = 0;
};
