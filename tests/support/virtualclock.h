#pragma once

#include "core/clock.h"

#include <vector>

// A clock that only moves when told. advance() fires due timers in time order, each at its
// own due time, so callbacks see now() as it would be in a real run.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(19, 30)));
    ~VirtualClock() override;

    QDateTime now() const override { return now_; }
    std::unique_ptr<Timer> createTimer() override;

    void advance(std::chrono::milliseconds by);
    void setNow(const QDateTime& when) { now_ = when; }
    int activeTimers() const;

private:
    class VirtualTimer;
    friend class VirtualTimer;
    QDateTime now_;
    std::vector<VirtualTimer*> timers_;
};
