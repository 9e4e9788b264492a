#pragma once

#include "audio/audioengine.h"

#include <QString>
#include <functional>
#include <memory>

class EnginePlayer;

// Creating the one player object at start-up: the module files are checked, the core module's
// version is checked, the output device is opened and the plug-in modules are loaded. Each
// failure comes back with the message to show; ending the program is the caller's business.
struct PlayerCreation {
    enum class Outcome {
        Ready,
        ModulesMissing,  // show `message` in an error box and end the program
        VersionRejected, // set LibraryVersionRejected, show the "Error" box, close the main window
        DeviceFailed,    // show the "Error" box and end the program
    };

    Outcome outcome = Outcome::Ready;
    QString title;
    QString message;
    std::unique_ptr<EnginePlayer> player;

    bool LibraryVersionRejected() const { return outcome == Outcome::VersionRejected; }
};

struct PlayerCreationOptions {
    AudioEngine::Options engine;
    // Lets pending window events run, after each plug-in tried.
    std::function<void()> processEvents;
};

PlayerCreation createBassPlayer(const QString& programFolder,
                                PlayerCreationOptions options = PlayerCreationOptions{});
