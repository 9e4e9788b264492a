#include "virtualclock.h"

#include <algorithm>

// Each timer adds itself to its clock's list when made and removes itself when destroyed.
class VirtualClock::VirtualTimer : public Timer {
public:
    explicit VirtualTimer(VirtualClock* clock) : clock_(clock) { clock_->timers_.push_back(this); }
    ~VirtualTimer() override {
        if (clock_) {
            auto& t = clock_->timers_;
            t.erase(std::remove(t.begin(), t.end(), this), t.end());
        }
    }
    void start(std::chrono::milliseconds interval) override {
        interval_ = interval;
        due_ = clock_->now_.addMSecs(interval.count());
        active_ = true;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    std::chrono::milliseconds interval() const override { return interval_; }
    void setSingleShot(bool singleShot) override { singleShot_ = singleShot; }

    void trigger() {
        if (singleShot_)
            active_ = false;
        else
            due_ = due_.addMSecs(std::max<qint64>(1, interval_.count()));
        // fire() runs after the timer's state is updated, so a callback may stop or restart the
        // timer.
        fire();
    }

    VirtualClock* clock_;
    std::chrono::milliseconds interval_{0};
    QDateTime due_;
    bool active_ = false;
    bool singleShot_ = false;
};

VirtualClock::VirtualClock(QDateTime start) : now_(std::move(start)) {}

// Timers that outlive the clock lose their pointer to it, so their destructors do not touch the
// freed list.
VirtualClock::~VirtualClock() {
    for (VirtualTimer* t : timers_)
        t->clock_ = nullptr;
}

std::unique_ptr<Timer> VirtualClock::createTimer() {
    return std::make_unique<VirtualTimer>(this);
}

void VirtualClock::advance(std::chrono::milliseconds by) {
    const QDateTime end = now_.addMSecs(by.count());
    // The timers are searched again on every pass, because firing a timer may start or stop
    // timers.
    for (;;) {
        VirtualTimer* next = nullptr;
        for (VirtualTimer* t : timers_) {
            if (t->active_ && t->due_ <= end && (!next || t->due_ < next->due_))
                next = t;
        }
        if (!next)
            break;
        // The time never moves back, even for a timer that was already due.
        now_ = std::max(now_, next->due_);
        next->trigger();
    }
    // The time ends exactly at the end of the step, even when no timer fired.
    now_ = end;
}

int VirtualClock::activeTimers() const {
    return int(std::count_if(timers_.begin(), timers_.end(), [](auto* t) { return t->active_; }));
}
