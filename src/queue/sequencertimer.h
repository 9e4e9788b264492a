#pragma once

#include <chrono>
#include <functional>
#include <memory>

class Clock;
class Timer;

// A repeating timer with the habits the sequencer's rules are written for: it has an interval
// whether it runs or not; switching on a running timer leaves it alone; a new interval given to
// a running timer starts its wait afresh; and an interval of 0 never fires.
class SequencerTimer {
public:
    SequencerTimer(Clock& clock, std::function<void()> onFire);
    ~SequencerTimer();

    void setInterval(std::chrono::milliseconds interval);
    void setIntervalSeconds(double seconds);
    std::chrono::milliseconds interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

private:
    void arm();

    std::unique_ptr<Timer> timer_;
    std::chrono::milliseconds interval_{0};
    bool enabled_ = false;
};
