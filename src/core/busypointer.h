#pragma once

#include "core/noticeboard.h"

// The busy pointer for as long as an operation runs, also when it leaves early or throws.
class BusyPointer {
public:
    explicit BusyPointer(NoticeBoard& notice) : notice_(notice) { notice_.setBusy(true); }
    ~BusyPointer() { notice_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    NoticeBoard& notice_;
};
