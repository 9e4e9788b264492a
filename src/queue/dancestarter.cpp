/*
 * Starts one dance through the player, or a CD track for index -1, and reports whether it started,
 * was missing, or the program is to end. StartDance first checks the file exists. A negative
 * stored duration is handled through the device test and a problem-report line. The file is then
 * opened for its duration, and an unopenable file either halts the sequence (when other files
 * open) or leads to a question and a device reopen. After that come levelling, a reset progress
 * marker, volume and tone, tempo, play and the dates. halted_ is reset at every start, while
 * noticeShown_ persists and is also set from outside.
 */
#include "queue/dancestarter.h"

#include "audio/bassplayer.h"
#include "core/dancedatabase.h"
#include "core/loudnesssettings.h"
#include "core/musicpaths.h"
#include "core/noticeframe.h"
#include "core/problemreport.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "queue/dancelevelling.h"
#include "queue/nowplayingmodel.h"
#include "queue/playbackcontext.h"
#include "queue/playercontrolsmodel.h"
#include "queue/sequencerhost.h"
#include "queue/tempovolumecontrols.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

const QString DanceStarter::cdTrackPrefix = QStringLiteral("cd track ");
const QString DanceStarter::terminateQuestion = QStringLiteral(
    "If the error was caused by a speaker disconnecting and you've fixed the problem, click Yes "
    "below to TERMINATE the DunmoPlayer, which will save your program queue. Then restart the "
    "DunmoPlayer");
const QString DanceStarter::cannotWriteProblemReport = QStringLiteral(
    "Cannot write db_probs.txt. File locked, read-only, or another program is accessing this "
    "file");
const QString DanceStarter::unknownProblemPrefix =
    QStringLiteral("There is an unknown problem with ");
const QString DanceStarter::speedTooSlowNotice =
    QStringLiteral("Possible db error: speed too slow.  We reset to 100%.    If you want this "
                   "very slow, adjust slider & hit Save Tempo");

QString DanceStarter::missingFileMessage(const QString& path) {
    return path + QStringLiteral("\n\nis missing: Fix database.\n\n** After pressing OK, next "
                                 "dance will start after Pause time **\n   (Progress bar may "
                                 "not show countdown)");
}

QString DanceStarter::invalidDurationNotice(const QString& path) {
    return path + QStringLiteral("\n has an invalid duration.\n\nIf dance doesn't play, recheck "
                                 "dance database using Cntl-R and/or check the above-named "
                                 "file.\n\nAlternatively the external speaker may be "
                                 "disconnected or non-functioning.");
}

QString DanceStarter::cantPlayQuestion() {
    return QStringLiteral("Can't play.  Make sure your speaker is still connected.  \n\nClick YES "
                          "to continue *after* you've fixed the speaker.  \n\nIf you can't fix "
                          "the problem, then click NO to quit.  Your program queue will be "
                          "saved.  Then restart DunmoPlayer later");
}

DanceStarter::DanceStarter(PlaybackContext& context, NowPlayingModel& nowPlaying,
                           PlayerControlsModel& controls, TempoVolumeControls& tempoVolume)
    : context_(context), nowPlaying_(nowPlaying), controls_(controls), tempoVolume_(tempoVolume) {}

DanceStarter::Outcome DanceStarter::StartDance(int index) {
    // Cleared at every start, so haltedAfterProblem speaks only of the latest one.
    halted_ = false;
    if (index < 0)
        return startCdTrack();
    DanceRecord& dance = context_.database[index];
    bassplayer& player = context_.player;
    const QString path = MusicPaths::join(dance.folder, dance.fileName);
    // Compared before the file is reopened. A restart of the loaded file keeps the current tempo
    // slider (see applyTempo).
    const bool sameFile = path == player.get_file_name();
    // The file is first opened whole: the duration kept with the dance is the file's.
    player.setLevelling(QString(), PlayLevelling{});
    player.dance_name(path);
    controls_.setCurrentDancePath(path);

    // Missing returns before duration, volume or tempo is touched.
    if (!context_.fileIsThere(path)) {
        context_.prompter.inform(missingFileMessage(path));
        return Outcome::Missing;
    }
    // A negative stored duration marks a dance known to be bad. The notice and report come first,
    // and any exception in the try block is then swallowed rather than rethrown.
    const bool ignoreErrors = dance.durationSeconds < 0;
    if (ignoreErrors && !reportInvalidDuration(path, dance))
        return Outcome::Terminated;

    try {
        const double duration = player.dance_duration();
        // A positive measurement always replaces the stored duration, and any measurement fills an
        // empty one. Example: stored 0, measured -1 stores -1, so the next start of this dance
        // takes the ignoreErrors path.
        if (dance.durationSeconds == 0 || duration > 0)
            dance.durationSeconds = duration;
        // When handleUnopenableFile returns true the start goes on: levelling, volume, tempo and
        // play still follow, which is why Started can follow a failed open.
        if (duration < 0 && !handleUnopenableFile(path))
            return Outcome::Terminated;
        applyLevelling(index, path);
        // Opened again after setLevelling so that the player holds this file with its levelling in
        // place.
        player.dance_name(path);
        // The new dance stands at its start: a stop right after (a teaching stop) reopens it
        // there, not where the countdown before it had left the marker.
        controls_.setProgressMarker(0);
        // Its volume, tone and tempo are in place before it sounds: started first, its first
        // beat would come at the last dance's level and speed.
        applyVolume(dance);
        applyTempo(dance, sameFile);
        player.play();
        showDates(dance);
    } catch (...) {
        // Without ignoreErrors the exception reaches the caller.
        if (!ignoreErrors)
            throw;
    }
    return Outcome::Started;
}

QString DanceStarter::cdTrackNotOpenedNotice(const QString& entry) {
    return entry + QStringLiteral(" could not be played: there is no disc in the CD drive, the "
                                  "disc has no such audio track, or it cannot be read.");
}

DanceStarter::Outcome DanceStarter::startCdTrack() {
    // The track name is the Now Playing text with the prefix's length cut off, so "cd track 3"
    // gives "3".
    context_.player.dance_name(nowPlaying_.text().mid(cdTrackPrefix.size()));
    // The track is counted as started and the evening goes on to the next entry, but the
    // Programmer hears silence and must know why.
    if (context_.player.dance_duration() < 0) {
        context_.notice.smallMsgBoxOn(cdTrackNotOpenedNotice(nowPlaying_.text()), true);
        noticeShown_ = true;
    }
    context_.player.play();
    nowPlaying_.setInfoLine(NowPlayingModel::compactDiskInfo);
    // A CD track plays at its written speed: tempo slider 0, speed shown as 0.
    tempoVolume_.applyTempoSlider(0);
    controls_.setSpeedDisplay(QStringLiteral("0"));
    return Outcome::Started;
}

bool DanceStarter::reportInvalidDuration(const QString& path, const DanceRecord& dance) {
    // The device test opens other dances' files, so the dance's own file is reopened right after
    // it.
    const bool deviceWorks = deviceTest();
    context_.player.dance_name(path);
    context_.notice.smallMsgBoxOn(invalidDurationNotice(path), true);
    noticeShown_ = true;
    // The program ends only when no test file opened and the user answers Yes (default No).
    // Otherwise the problem is logged and the start continues.
    if (!deviceWorks && context_.prompter.askYesNo(terminateQuestion, false)) {
        context_.host.terminateKeepingRecoveryFiles();
        return false;
    }
    const ProblemReport report(context_.programFolder, context_.clock);
    // Five lines are appended: the stamp, the message, the file name, the dance name and an empty
    // last line.
    const bool written =
        report.append({report.stampLine(),
                       QStringLiteral("File may have bad format (invalid "
                                      "duration reported)."),
                       QStringLiteral("file name: ") + path + QStringLiteral("   "),
                       QStringLiteral("dance name:") + dance.displayName, QString()});
    // A report that cannot be written is told to the user but does not stop the start.
    if (!written)
        context_.prompter.inform(cannotWriteProblemReport);
    return true;
}

bool DanceStarter::handleUnopenableFile(const QString& path) {
    const bool deviceWorks = deviceTest();
    context_.player.dance_name(path);
    // Other files open, so the fault lies with this file. The sequence halts but the start
    // continues, and nothing is asked about the device.
    if (deviceWorks) {
        halted_ = true;
        // A notice of this start already explains the problem; an old one the user has closed
        // does not, and the evening must not stop without a word.
        if (!noticeShown_ || !context_.notice.visible())
            context_.prompter.inform(unknownProblemPrefix + path);
        return true;
    }
    // No test file opened. Yes (the default) reopens the device and continues; No ends the
    // program.
    if (!context_.prompter.askYesNo(cantPlayQuestion(), true)) {
        context_.host.terminateKeepingRecoveryFiles();
        return false;
    }
    context_.player.reopenDevice();
    return true;
}

bool DanceStarter::deviceTest() {
    // Index 0 is never tried. A database with fewer than two dances tries nothing and counts as a
    // failed device.
    const int last = std::min(10, context_.database.count() - 1);
    for (int i = 1; i <= last; ++i) {
        const DanceRecord& dance = context_.database[i];
        const QString path = MusicPaths::join(dance.folder, dance.fileName);
        if (!context_.fileIsThere(path))
            continue;
        context_.player.dance_name(path);
        // The player is left holding the last file tried, so callers reopen their own file
        // afterwards.
        if (context_.player.dance_duration() > 0)
            return true;
    }
    return false;
}

double DanceStarter::startingSpeed(double storedFactor) {
    // Examples: 0.8 gives 1.0, 0.81 stays 0.81, 1.5 gives 1.2, and NaN or infinity gives 1.0.
    if (storedFactor == 0 || !std::isfinite(storedFactor) || storedFactor <= 0.8)
        return 1.0;
    return storedFactor > 1.2 ? 1.2 : storedFactor;
}

QString DanceStarter::danceInfoLine(const DanceRecord& dance) const {
    const Settings& s = context_.settings;
    return s.forOpenDatabase(s.showCountryWhilePlaying) ? dance.country : dance.choreographer;
}

void DanceStarter::applyVolume(DanceRecord& dance) {
    const bool restoring = context_.host.restoringRun();
    // The clamped value is written back into the dance record, so an out-of-range adjustment is
    // also corrected for later starts.
    const int volume = std::clamp<int>(dance.volumeAdjust, PlayerControlsModel::kVolumeMin,
                                       PlayerControlsModel::kVolumeMax);
    dance.volumeAdjust = static_cast<std::int16_t>(volume);
    bassplayer& player = context_.player;
    // A restoring run starts at kVolumeMin and leaves the volume slider as it is.
    player.dance_volume(restoring ? PlayerControlsModel::kVolumeMin : volume);
    // Tone and reverb start flat for every dance.
    player.set_treb(0);
    player.set_mid(0);
    player.set_bass(0);
    player.set_reverb(0);
    const Settings& s = context_.settings;
    nowPlaying_.setHeading(NowPlayingModel::nowPlayingHeading);
    nowPlaying_.setInfoLabel(s.forOpenDatabase(s.showCountryWhilePlaying)
                                 ? NowPlayingModel::fromLabel
                                 : NowPlayingModel::byLabel);
    nowPlaying_.setInfoLine(danceInfoLine(dance));
    if (!restoring)
        tempoVolume_.applyVolumeSlider(volume);
}

void DanceStarter::applyLevelling(int index, const QString& path) {
    const LoudnessSettings loudness = LoudnessSettings::storedIn(context_.settings);
    const DanceRecord& dance = context_.database[index];
    // From here on every opening of this file (pause, stop, the marker) sounds the same.
    context_.player.setLevelling(path, danceLevelling(context_.settings, dance));
    // The callback runs only when some loudness option is on, the dance has no measurement, and a
    // handler is set.
    if (loudness.anyOn() && !dance.loudness && context_.unmeasuredDanceStarted)
        context_.unmeasuredDanceStarted(index);
}

void DanceStarter::applyTempo(DanceRecord& dance, bool sameFile) {
    if (sameFile) {
        // Same file: the tempo comes from the current slider, and the stored factor and speed
        // display stay as they are.
        tempoVolume_.applyTempoSlider(controls_.tempoSlider());
        return;
    }
    const double stored = dance.speedFactor;
    const double factor = startingSpeed(stored);
    // The notice covers exactly the finite, non-zero factors that startingSpeed resets as too
    // slow. 0 and non-finite values reset without a word.
    if (stored != 0 && std::isfinite(stored) && stored <= 0.8)
        context_.notice.smallMsgBoxOn(speedTooSlowNotice, true);
    dance.speedFactor = factor;
    // The slider moves 500 steps per unit of factor: 1.1 gives 50 and a display of 10, 0.9 gives
    // -50.
    tempoVolume_.applyTempoSlider(static_cast<int>(std::nearbyint(500.0 * (factor - 1.0))));
    controls_.setSpeedDisplay(TempoVolumeControls::speedText(100.0 * (factor - 1.0)));
}

void DanceStarter::showDates(const DanceRecord& dance) {
    const QLocale locale;
    controls_.setLastPlayedText(locale.toString(dance.lastPlayed, QLocale::ShortFormat));
    // A dance never taught shows an empty date, while the last played date is always shown.
    controls_.setLastTaughtText(dance.lastTaught == DanceRecord::neverDate()
                                    ? QString()
                                    : locale.toString(dance.lastTaught, QLocale::ShortFormat));
}
