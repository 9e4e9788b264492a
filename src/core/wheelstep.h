#pragma once

#include <optional>

// The new scroll position for one wheel notch, or no value when the move would leave the range.
// direction is +1 (wheel turned towards the user: further down the list) or -1. Near the ends
// the step shrinks to one row, so the last rows are not skipped over; nearEndMargin is the
// distance from the ends at which that starts, no value for a list without the rule.
std::optional<int> wheelTarget(int position, int minimum, int maximum, int direction, int step,
                               std::optional<int> nearEndMargin);
