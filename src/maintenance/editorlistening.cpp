/*
 * Plays the dance on show, or the file chosen for adding, through the shared player and watches
 * for its end. listen refuses while the player is busy, loads the file, starts the host's progress
 * timer and a one-second end watch, sets volume (and tempo in the update mode) and plays. The
 * listening flag is set only when a file was chosen and the player reports a duration of zero or
 * more. Each watch tick stops listening once the player reports Stopped.
 */
#include "maintenance/editorlistening.h"

#include "audio/bassplayer.h"
#include "core/clock.h"
#include "core/musicpaths.h"
#include "core/prompter.h"
#include "maintenance/danceeditorhost.h"
#include "maintenance/editorcontext.h"
#include "maintenance/editorrules.h"

#include <chrono>

namespace {
// Listening in the adding modes is kept quiet, whatever the file's level.
constexpr int kAddingListenVolume = -120;
} // namespace

EditorListening::EditorListening(EditorContext& context)
    : c_(context), endWatch_(context.clock.createTimer()) {
    endWatch_->setCallback([this] { endWatchTick(); });
}

EditorListening::~EditorListening() = default;

QString EditorListening::chosenFileName() const {
    return c_.state.showRecent ? c_.state.recentChoice : c_.state.fileChoice;
}

void EditorListening::listen() {
    DanceEditorState& s = c_.state;
    // The name is recorded even when listening is then refused.
    s.listenedName = s.nameText;
    if (c_.playerBusy()) {
        c_.prompter.inform(busyMessage);
        return;
    }
    const DanceRecord& record = c_.edited();
    const auto startWatching = [this] {
        c_.host.startProgressTimer();
        endWatch_->start(std::chrono::milliseconds(kEndWatchMilliseconds));
    };
    if (s.mode != EditorMode::Update) {
        c_.player.dance_name(MusicPaths::join(s.folderPath, chosenFileName()));
        startWatching();
        // Volume and tempo are in place before the first sample, or the file starts at the
        // level of whatever played last.
        c_.player.dance_volume(kAddingListenVolume);
        c_.player.play();
    } else {
        // A record with neither folder nor file name plays the path last added instead.
        const bool hasPath = !record.folder.isEmpty() || !record.fileName.isEmpty();
        c_.player.dance_name(hasPath ? MusicPaths::join(record.folder, record.fileName)
                                     : s.lastAddedPath);
        startWatching();
        // The speed box holds a percentage: "10" gives tempo 1.1, "-19.8" gives 0.802.
        c_.player.dance_tempo(1.0 + EditorRules::numericValue(s.speedText) / 100.0);
        c_.player.dance_volume(EditorRules::volume(s.volumeText));
        c_.player.play();
    }
    const bool somethingChosen = !chosenFileName().isEmpty() || !record.fileName.isEmpty();
    if (!somethingChosen) {
        c_.prompter.inform(selectMessage);
    } else if (c_.player.dance_duration() < 0) {
        c_.prompter.inform(cannotPlayMessage);
        c_.player.stopdance(false);
    } else {
        s.listening = true;
    }
    c_.notify();
}

void EditorListening::stop() {
    c_.player.stopdance(false);
    c_.state.listening = false;
    endWatch_->stop();
    c_.notify();
}

void EditorListening::endWatchTick() {
    // Ticks while nothing is being listened to do nothing.
    if (c_.state.listening && c_.player.is_playing() == bassplayer::Stopped)
        stop();
}
