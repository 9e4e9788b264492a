#pragma once

#include <cstdint>
#include <random>

// The Magic Programmer's dice. The program seeds it from the clock; tests seed it by hand so
// every evening it fills can be checked again.
class MagicRandom {
public:
    explicit MagicRandom(std::uint32_t seed) : engine_(seed) {}
    // A whole number lo..hi, both included.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

private:
    std::mt19937 engine_;
};
