/*
 * Declares the Clock the running program uses, backed by system time and Qt timers.
 */
#pragma once

#include "core/clock.h"

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    std::unique_ptr<Timer> createTimer() override;
};
