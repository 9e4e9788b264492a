/*
 * Sets and checks SCHED_FIFO scheduling for the calling thread; Scope saves the thread's policy
 * and priority, raises it, and restores both on destruction.
 */
#include "audio/realtimepriority.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>

namespace RealtimePriority {

bool request(int priority) {
    sched_param parameters{};
    // A priority outside the range the system allows for SCHED_FIFO is clamped into it.
    parameters.sched_priority = std::clamp(priority, sched_get_priority_min(SCHED_FIFO),
                                           sched_get_priority_max(SCHED_FIFO));
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters) == 0;
}

bool granted() {
    int policy = SCHED_OTHER;
    sched_param parameters{};
    if (pthread_getschedparam(pthread_self(), &policy, &parameters) != 0)
        return false;
    return policy == SCHED_FIFO || policy == SCHED_RR;
}

Scope::Scope(int priority) {
    sched_param parameters{};
    saved_ = pthread_getschedparam(pthread_self(), &policy_, &parameters) == 0;
    priority_ = parameters.sched_priority;
    // If the current settings could not be read, nothing is raised, since they could not be put
    // back.
    if (saved_)
        request(priority);
}

Scope::~Scope() {
    if (!saved_)
        return;
    sched_param parameters{};
    parameters.sched_priority = priority_;
    pthread_setschedparam(pthread_self(), policy_, &parameters);
}

} // namespace RealtimePriority
