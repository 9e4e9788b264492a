/*
 * Computes one wheel notch's target: with step 5, margin 10 and maximum 100, position 95 moves to
 * 96 because 100 passes 90, and from position 100 the target 101 gives no value.
 */
#include "core/wheelstep.h"

std::optional<int> wheelTarget(int position, int minimum, int maximum, int direction, int step,
                               std::optional<int> nearEndMargin) {
    if (nearEndMargin) {
        const bool nearEnd = direction > 0 ? position + step > maximum - *nearEndMargin
                                           : position - step < *nearEndMargin + 1;
        if (nearEnd)
            step = 1;
    }
    const int target = position + direction * step;
    if (target < minimum || target > maximum)
        return std::nullopt;
    return target;
}
