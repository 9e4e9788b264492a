#pragma once

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

// Denormal numbers in a decaying reverb tail cost many times the work of normal ones; the audio
// threads treat them as zero.
inline void enableFlushToZero() {
#if defined(__SSE__) || defined(__x86_64__)
    _mm_setcsr(_mm_getcsr() | 0x8040); // flush-to-zero and denormals-are-zero
#endif
}
