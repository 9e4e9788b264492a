#include "queue/sequencertimer.h"

#include "core/clock.h"

#include <cmath>

SequencerTimer::SequencerTimer(Clock& clock, std::function<void()> onFire)
    : timer_(clock.createTimer()) {
    timer_->setSingleShot(false);
    timer_->setCallback(std::move(onFire));
}

SequencerTimer::~SequencerTimer() = default;

void SequencerTimer::setInterval(std::chrono::milliseconds interval) {
    if (interval.count() < 0)
        interval = std::chrono::milliseconds(0);
    if (interval == interval_)
        return;
    interval_ = interval;
    if (enabled_)
        arm();
}

void SequencerTimer::setIntervalSeconds(double seconds) {
    const double ms = std::isfinite(seconds) ? std::llround(seconds * 1000.0) : 0.0;
    setInterval(std::chrono::milliseconds(static_cast<long long>(std::max(0.0, ms))));
}

void SequencerTimer::setEnabled(bool on) {
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        arm();
    else
        timer_->stop();
}

void SequencerTimer::arm() {
    if (interval_.count() > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}
