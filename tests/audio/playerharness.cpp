/*
 * Drives an EnginePlayer on the null output and records what it emits. The constructor installs a
 * tap that appends each rendered stereo buffer to captured_ under mutex_, but only while
 * capturing_ is set. startCapture and stopCapture bracket one recording. playToEnd starts
 * playback, waits until is_playing reads zero, then waits two more engine renders before handing
 * back the samples.
 */
#include "playerharness.h"

#include <thread>

PlayerHarness::PlayerHarness(FormatPermissions permissions, TempoStretcher::Kind stretcher,
                             int outputRate) {
    AudioEngine::Options options;
    options.output = AudioEngine::OutputMode::Null;
    options.nullOutputSpeed = 0.0;
    options.nullOutputRate = outputRate;
    options.stretcher = stretcher;
    // The tap runs on the engine's render thread; checking the atomic flag first means it does not
    // take the lock at all when nothing is being recorded.
    options.nullOutputTap = [this](const float* samples, int frames) {
        if (!capturing_.load())
            return;
        std::lock_guard lock(mutex_);
        // Two floats per frame because the output is interleaved stereo: 256 frames append 512
        // samples.
        captured_.insert(captured_.end(), samples, samples + 2 * frames);
    };
    player_ = std::make_unique<EnginePlayer>(std::move(options), std::move(permissions));
    player_->initialiseDevice();
}

void PlayerHarness::startCapture() {
    std::lock_guard lock(mutex_);
    captured_.clear();
    capturing_.store(true);
}

std::vector<float> PlayerHarness::stopCapture() {
    // Clearing the flag before locking stops new appends; captured_ is left moved-from, and
    // startCapture clears it before the next recording.
    capturing_.store(false);
    std::lock_guard lock(mutex_);
    return std::move(captured_);
}

bool PlayerHarness::waitFor(const std::function<bool()>& condition,
                            std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested at least once, even with a zero timeout, and then every millisecond
    // or so.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<float> PlayerHarness::playToEnd() {
    startCapture();
    player_->play();
    // The result of waitFor is not checked, so after the 30 s default timeout the capture still
    // goes ahead.
    waitFor([this] { return player_->is_playing() == 0; });
    // The buffer in which the dance ended reaches the tap only after the engine has said so:
    // two more buffers and it is surely captured.
    const std::uint64_t rendered = player_->engine().renders();
    waitFor([this, rendered] { return player_->engine().renders() >= rendered + 2; });
    return stopCapture();
}
