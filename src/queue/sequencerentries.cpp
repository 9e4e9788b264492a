// The sequencer's automatic part: the end check, the pause, StartNextEntry and what a start
// records.
#include "queue/sequencer.h"

#include "audio/bassplayer.h"
#include "core/atomicfile.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/databasecollation.h"
#include "core/noticeframe.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/textlines.h"
#include "queue/playbackrecorder.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencerhost.h"

#include <QDir>

const QString Sequencer::problemMessage = QStringLiteral(
    "Problem:  MP3 file may not exist.\nSpeed or volume setting in database may be bad.\nIt is "
    "also possible that one of the bass_aac.dll or bass_cd.dll file is missing from the "
    "DunmoPlayer directory.\nSkip to next dance");
const QString Sequencer::skippedLogFileName = QStringLiteral("skipped_dance_log.txt");
const QString Sequencer::skippedLogMarker =
    QStringLiteral("this printed in error handler part of stuff_for_timer4 function");

namespace {
const QString nextAfterPause =
    QStringLiteral("**Next dance will start after Pause time (no countdown on progress bar)**");
const QString movedMarker = QStringLiteral("bad format or file moved");
} // namespace

void Sequencer::endCheck() {
    ProgramQueue& queue = context_.queue;
    if (sequencingActive_) {
        controls_.setMarkerGreen(true);
        controls_.setClockFaceGreen(true);
        const int playerState = context_.player.is_playing();
        // A dance faded for Next or Stop has not ended: the command that waits for it goes on.
        if (playerState != bassplayer::Playing && playerState != bassplayer::Paused &&
            !queue.isEmpty() && !fades_.commandWaiting()) {
            if (!starter_.haltedAfterProblem())
                pauseTimer_.setEnabled(true);
            const QString textBefore = nowPlaying_.text();
            const bool queuingBefore = nowPlaying_.queuingUp();
            const QString& first = queue.row(0).text;
            setNowPlaying(first);
            nowPlayingUnrecorded_ = true;
            const int index = findDance(first);
            nowPlaying_.setInfoLine(index >= 0 ? starter_.danceInfoLine(context_.database[index])
                                               : QString());
            nowPlaying_.setHeading(NowPlayingModel::queuingUpHeading);
            // Once per entry queued up: the display and the state files need nothing new while
            // the countdown merely runs.
            if (textBefore != nowPlaying_.text() || !queuingBefore) {
                context_.host.RefreshDanceHallDisplay();
                if (!context_.host.restoringRun())
                    queue.requestStateSave();
            }
        }
    } else if (!delayTimer_.enabled()) {
        controls_.setMarkerGreen(false);
        controls_.setClockFaceGreen(false);
    }
    finish_.UpdateFinishTime();
}

void Sequencer::pauseTimerFired() {
    pauseTimer_.setIntervalSeconds(controls_.pauseSeconds());
    StartNextEntry();
}

void Sequencer::pausedTick() {
    finish_.UpdateFinishTime();
}

DanceStarter::Outcome Sequencer::startDance(int index) {
    const DanceStarter::Outcome outcome = starter_.StartDance(index);
    if (outcome == DanceStarter::Outcome::Terminated) {
        terminated_ = true;
        for (SequencerTimer* t : {&progressTick_, &endCheck_, &pauseTimer_, &pausedTick_,
                                  &delayTimer_, &teaserPlay_, &teaserHoldOff_})
            t->setEnabled(false);
    } else if (outcome == DanceStarter::Outcome::Started) {
        // A file that would not open although others do has not started.
        if (!starter_.haltedAfterProblem())
            ++starts_;
        fades_.danceStarted();
        sequencingActive_ = true;
        if (!context_.host.restoringRun())
            context_.queue.requestStateSave();
    }
    return outcome;
}

void Sequencer::StartNextEntry() {
    guarded("StartNextEntry", [&] {
        ProgramQueue& queue = context_.queue;
        SequencerHost& host = context_.host;
        stopFlag_ = false;
        const int startsBefore = starts_;
        QString text;
        try {
            if (startsAsStop(queue.row(0).text)) {
                controls_.setStoppedShown(true);
                stopFlag_ = true;
                if (!startsAsStop(queue.row(1).text))
                    queue.move_up_queue(0);
            }
            if (queue.row(0).text == QueueTexts::teaser && !queue.row(1).isBlank()) {
                teaserPlay_.setIntervalSeconds(context_.settings.teaserPlaySeconds);
                teaserPlay_.setEnabled(true);
                controls_.setTeaserShown(true);
                queue.move_up_queue(0);
                while (!queue.isEmpty() && QueueTexts::isSpecialEntry(queue.row(0).text))
                    queue.move_up_queue(0);
                if (queue.isEmpty()) {
                    // Nothing left to tease: a snippet timer left running would restart the
                    // dance before.
                    teaserPlay_.setEnabled(false);
                    controls_.setTeaserShown(false);
                    return;
                }
            }
            setNowPlaying(queue.row(0).text);
            nowPlayingUnrecorded_ = true;
            text = nowPlaying_.text();
            int index = -1;
            bool start = false;
            if (text.startsWith(DanceStarter::cdTrackPrefix)) {
                controls_.setLastPlayedText(PlayerControlsModel::cdPlayingText);
                controls_.setLastTaughtText(PlayerControlsModel::cdPlayingText);
                nowPlaying_.setInfoLine(NowPlayingModel::compactDiskInfo);
                start = true;
            } else if (!text.trimmed().isEmpty()) {
                index = findDance(text);
                if (index < 0) {
                    notInDatabaseNotice();
                } else {
                    host.CountPlayedDance(index);
                    start = true;
                }
            }
            const bool haltedBefore =
                index >= 0 && index == lastStartedIndex_ && starter_.haltedAfterProblem();
            if (start && !haltedBefore) {
                if (startDance(index) == DanceStarter::Outcome::Terminated)
                    return;
                if (index >= 0)
                    host.followTabStops(index);
                lastStartedIndex_ = index;
            }
        } catch (...) {
            skipAfterError(text.isEmpty() ? queue.row(0).text : text, caughtFailure());
            return;
        }
        noteStarted(text);
        // A dance whose start failed (a missing file, an entry of the other database, a special
        // entry) is not recorded; a restored run records its dances whatever their files do now,
        // since its journal says that they played.
        if (starts_ > startsBefore || (host.restoringRun() && findDance(text) >= 0))
            recordStart(text, false);
        queue.move_up_queue(0);
        host.ShowProgramProfile();
        pauseTimer_.setEnabled(false);
        if (stopFlag_) {
            sequencingActive_ = false;
            context_.player.stopdance(false);
        }
    });
}

void Sequencer::noteStarted(const QString& text) {
    if (!text.trimmed().isEmpty() && !QueueTexts::isPlayingShowMessage(text))
        started_.append(text);
}

void Sequencer::recordStart(const QString& text, bool countForHistograms) {
    nowPlayingUnrecorded_ = false;
    // What a start records never stops the start itself.
    try {
        const int index = findDance(text);
        // A CD track is played music too: the journal keeps it, so that a restored run and its
        // log still list it.
        const bool cdTrack = text.startsWith(DanceStarter::cdTrackPrefix, Qt::CaseInsensitive);
        if (index < 0 && !cdTrack)
            return;
        addToPlayedList(text);
        if (index < 0) {
            context_.recorder.appendJournalLine(text);
            return;
        }
        if (countForHistograms)
            context_.host.CountPlayedDance(index);
        // The journal holds exactly the dances of the played list, so that a restored run
        // rebuilds the list as it was (a dance restarted with Play is not listed twice).
        context_.recorder.appendJournalLine(text);
        applyDatesAndMarks(index);
    } catch (...) {
        showFailure(QStringLiteral("recording ") + text, caughtFailure());
    }
}

void Sequencer::addToPlayedList(const QString& text) {
    if (text.trimmed().isEmpty())
        return;
    context_.recorder.recordPlayed(text);
    firstEntryRuleLifted_ = true;
}

void Sequencer::applyDatesAndMarks(int index) {
    DanceRecord& dance = context_.database[index];
    const QDate today = context_.clock.today();
    if (context_.settings.autoTeachingDate != 0 && dance.lastPlayed == today)
        dance.lastTaught = today;
    dance.lastPlayed = today;
    dance.playedThisSession = true;
    context_.queue.refreshStrikes();
    context_.host.playedMarksChanged();
}

void Sequencer::notInDatabaseNotice() {
    NoticeFrame& notice = context_.notice;
    const QString text = nowPlaying_.text();
    const QString& first = context_.queue.row(0).text;
    const bool firstBlank = first.trimmed().isEmpty();
    const bool quiet = text == QueueTexts::stop ||
                       (QueueTexts::isPlayingShowMessage(text) &&
                        (firstBlank || first.startsWith(QueueTexts::showPrefix))) ||
                       (text == QueueTexts::teaser && (firstBlank || first == QueueTexts::teaser));
    if (quiet) {
        notice.smallMsgBoxOff();
        return;
    }
    QString message;
    if (context_.host.databaseSwitched()) {
        message = text +
                  QStringLiteral(" cannot be played. If you switched databases, dance is "
                                 "not listed in this database, otherwise file is bad "
                                 "format or moved or renamed.\n\n") +
                  nextAfterPause;
    } else if (notice.visible() && notice.text().contains(movedMarker)) {
        message = text + QStringLiteral(", ") + notice.text();
    } else {
        message =
            text + QStringLiteral(" is bad format or file moved or renamed.\n\n") + nextAfterPause;
    }
    notice.smallMsgBoxOn(message, true);
    starter_.setNoticeShown(true);
}

void Sequencer::appendSkippedLog(const QString& text) {
    const QString path = QDir(context_.programFolder).filePath(skippedLogFileName);
    const QString date =
        DatabaseCollation::defaultLocale().toString(context_.clock.today(), QLocale::ShortFormat);
    AtomicFile::append(path, TextLines::join({date, text, skippedLogMarker}));
}

void Sequencer::skipAfterError(const QString& text, const QString& reason) {
    showFailure(QStringLiteral("starting ") + text, reason);
    try {
        appendSkippedLog(text);
        pauseTimer_.setEnabled(false);
        ProgramQueue& queue = context_.queue;
        if (stopFlag_) {
            sequencingActive_ = false;
            context_.player.stopdance(false);
        } else if (!(nowPlaying_.text() == QueueTexts::teaser && queue.row(1).isBlank())) {
            context_.prompter.inform(problemMessage);
            queue.move_up_queue(0);
            // The entry that failed never reached the started list; an earlier dance stays.
            if (!started_.isEmpty() && started_.last() == text)
                started_.removeLast();
        } else {
            setNowPlaying(QString());
            queue.move_up_queue(0);
        }
    } catch (...) {
        showFailure(QStringLiteral("skipping ") + text, caughtFailure());
    }
}

void Sequencer::reportStartFailure(const QString& text, const QString& reason) {
    showFailure(QStringLiteral("starting ") + text, reason);
    try {
        appendSkippedLog(text);
        context_.prompter.inform(problemMessage);
    } catch (...) {
        showFailure(QStringLiteral("logging the skip of ") + text, caughtFailure());
    }
}
