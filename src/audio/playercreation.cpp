/*
 * Builds the one player at start-up in a fixed order: the module files, the core module's version,
 * the output device, then the plug-ins. The first failure returns its outcome and message with no
 * player. Only success hands the player over.
 */
#include "audio/playercreation.h"

#include "audio/audiolibrarycheck.h"
#include "audio/audiomodules.h"
#include "audio/engineplayer.h"

PlayerCreation createBassPlayer(const QString& programFolder, PlayerCreationOptions options) {
    PlayerCreation result;
    const QString missing = AudioLibraryCheck::creationMessage(programFolder);
    if (!missing.isEmpty()) {
        result.outcome = PlayerCreation::Outcome::ModulesMissing;
        result.message = missing;
        return result;
    }

    auto modules = std::make_unique<AudioModules>(programFolder);
    // A core module that does not load has no version to offer.
    modules->loadCore();
    // The upper 16 bits of the core version must equal 0x0204, which the message names as 2.4; a
    // core that did not load gives no such version.
    if ((modules->coreVersion() >> 16) != 0x0204) {
        result.outcome = PlayerCreation::Outcome::VersionRejected;
        result.title = QStringLiteral("Error");
        result.message = QStringLiteral("BASS 2.4 was not found.\n\nMust get newer BASS libaries "
                                        "from recent distribution of the Dunmo Player");
        return result;
    }

    // The pointer is taken before the unique_ptr is moved into the player, after which modules is
    // empty.
    AudioModules* loader = modules.get();
    auto player = std::make_unique<EnginePlayer>(std::move(options.engine), loader->permissions(),
                                                 std::move(modules));
    if (!player->initialiseDevice()) {
        result.outcome = PlayerCreation::Outcome::DeviceFailed;
        result.title = QStringLiteral("Error");
        result.message = QStringLiteral(
            "Wasn't able to initialize playback device.  DunmoPlayer will now shut down.\n\n"
            "If DunmoPlayer had previously crashed, Bass player routines weren't stopped "
            "normally; just restarting Player will fix it.");
        // The player is closed down before it is dropped at return.
        player->done();
        return result;
    }
    // Plug-ins load only once the device is open; their permissions are passed on again
    // afterwards, since the first were taken before them.
    loader->loadPlugins(options.processEvents);
    player->setPermissions(loader->permissions());
    result.player = std::move(player);
    return result;
}
