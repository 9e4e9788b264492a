#pragma once

// The program's version as it appears in the window caption and the About box.
namespace Version {
constexpr int major = 5;
constexpr int minor = 0;
constexpr int revision = 78;
} // namespace Version
