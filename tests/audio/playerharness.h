#pragma once

#include "audio/audioformat.h"
#include "audio/engineplayer.h"
#include "audio/formatpermissions.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The real player on the null output, run as fast as the machine allows, with everything that
// reaches the output captured for measurement (at the engine's rate unless told otherwise).
class PlayerHarness {
public:
    explicit PlayerHarness(FormatPermissions permissions = FormatPermissions::everything(),
                           TempoStretcher::Kind stretcher = TempoStretcher::Kind::RubberBandFiner,
                           int outputRate = AudioFormat::sampleRate);

    EnginePlayer& player() { return *player_; }

    void startCapture();
    std::vector<float> stopCapture();
    // Polls until the condition holds; false after the timeout.
    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Plays from where the dance stands to its end and returns what reached the output.
    std::vector<float> playToEnd();

private:
    std::mutex mutex_;
    std::vector<float> captured_;
    std::atomic<bool> capturing_{false};
    std::unique_ptr<EnginePlayer> player_;
};
