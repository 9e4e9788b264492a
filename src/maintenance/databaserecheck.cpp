/*
 * Rechecks the dance database in small steps. start() asks, copies the records into work_ and
 * resets the counters; the window then calls step() repeatedly, and each record goes through
 * examine() and, on trouble, reportProblem(). Missing files get movedTag, found files are measured
 * with the player, and problems are appended to the report in the program folder. Only finish()
 * moves work_ back into the database and sorts it; endEarly() and endProgram() drop the copy
 * instead. running_ holds the order of calls together: step() does nothing once it is false.
 */
#include "maintenance/databaserecheck.h"

#include "audio/bassplayer.h"
#include "core/dancedatabase.h"
#include "core/musicpaths.h"
#include "core/noticeboard.h"
#include "core/problemreport.h"
#include "core/prompter.h"

#include <QDir>

namespace {

const QString kThinking = QStringLiteral("... Thinking ... thinking ...");
// Yes stops the walk. In reportProblem() a No goes on without writing; in endProgram() a No ends
// the walk but keeps the program running.
const QString kCannotWrite =
    QStringLiteral("Cannot write db_probs.txt. File locked, read-only, or another program is "
                   "accessing this file\nStop checking?");
const QString kMovedSentence =
    QStringLiteral("The original music files might have been moved to another directory, "
                   "renamed, deleted or contained unsupported accents. Fix the discrepancy so you "
                   "can play the music again");

// Written once, before the first problem line, and only counted as written when that append
// succeeds.
QStringList reportHeading(const ProblemReport& report) {
    return {report.stampLine(),
            QStringLiteral("The following files listed in the database were not found."),
            QStringLiteral("They may have been moved, renamed, or deleted (Check spelling "
                           "carefully)."),
            QStringLiteral("If moved/renamed: re-Add Dance and delete your old entry using the "
                           "Update Dance screen."),
            QString(),
            QStringLiteral("If entry shows question marks (T?rk?s), the filename either has"),
            QStringLiteral("accents that were previously unsupported, or are currently "
                           "unsupported."),
            QStringLiteral("Try Adding dance again if it contains currently unsupported letters,"),
            QStringLiteral("press the Add Accents button, respell the filename in the File "
                           "Explorer,"),
            QStringLiteral("then add dance again."),
            QString(),
            QStringLiteral("Alternatively the external speaker may be disconnected or "
                           "non-functioning.")};
}

} // namespace

QString DatabaseRecheck::question() {
    return QStringLiteral(
        "About to check database to insure files are in the indicated location, correctly "
        "spelled, show supported accents, and in right format.  Durations will also be "
        "recalculated.  If a music file was moved outside of the Player, or a directory renamed, "
        "the Player will not be able to find it.  Files with issues will be listed in "
        "db_probs.txt.  \n\nThose files will now display in Selector panel with a "
        "'_FileMoved?"
        "?' tag.  \nAll dances will also be sorted into correct alphabetic "
        "order\n\n(If your database is large, this check might take a few minutes; be "
        "patient)\n\nGo ahead?\n\n");
}

DatabaseRecheck::DatabaseRecheck(DanceDatabase& database, bassplayer& player, Prompter& prompter,
                                 NoticeBoard& notice, const Clock& clock, RecheckHost& host)
    : db_(database), player_(player), prompter_(prompter), notice_(notice), clock_(clock),
      host_(host) {}

bool DatabaseRecheck::start() {
    // A second start during a walk reports success without asking again or resetting the counters.
    if (running_)
        return true;
    // Any is_playing() value above 0 refuses the recheck.
    if (player_.is_playing() > 0) {
        prompter_.inform(playingMessage);
        return false;
    }
    if (!prompter_.askYesNo(question()))
        return false;
    // The walk works on this copy, and total() is its size from here on.
    work_ = db_.records();
    next_ = problems_ = moved_ = unreadable_ = 0;
    reportUnwritable_ = headingWritten_ = false;
    running_ = true;
    notice_.smallMsgBoxOn(kThinking, false);
    host_.showUpdatingDatabase(true);
    host_.showRecheckProgress(0, total());
    return true;
}

bool DatabaseRecheck::step(int records) {
    // The loop stops as soon as an outcome or finish() clears running_.
    for (int n = 0; running_ && n < records; ++n) {
        if (next_ >= total()) {
            finish();
            break;
        }
        const int index = next_++;
        switch (examine(index)) {
        case Outcome::Continue:
            break;
        case Outcome::Stop:
            endEarly();
            break;
        case Outcome::EndProgram:
            endProgram();
            break;
        }
    }
    // With 8 records and step(4), the second call examines records 4 to 7 and leaves the loop with
    // next_ at 8. It then shows 8 of 8 and finishes here rather than on a third call.
    if (running_) {
        host_.showRecheckProgress(next_, total());
        if (next_ >= total())
            finish();
    }
    return running_;
}

DatabaseRecheck::Outcome DatabaseRecheck::examine(int index) {
    DanceRecord& r = work_[std::size_t(index)];
    // A found file is loaded and measured; a missing one keeps the measurement at -1.
    const bool found = MusicPaths::FileIsThere(MusicPaths::join(r.folder, r.fileName));
    double measured = -1;
    if (found) {
        player_.dance_name(MusicPaths::join(r.folder, r.fileName));
        measured = player_.dance_duration();
        // A positive measurement replaces the stored length, and a record with no length takes
        // whatever was measured. A nonzero stored length therefore survives a measurement of 0 or
        // less.
        if (r.durationSeconds == 0 || measured > 0)
            r.durationSeconds = measured;
    } else {
        ++moved_;
        // The tag is added only once, so repeated rechecks do not stack it.
        if (!r.displayName.contains(movedTag))
            r.displayName += movedTag;
    }
    // A found file measured at -1 counts as unreadable; any other result for a found file passes.
    if (found && measured != -1)
        return Outcome::Continue;
    ++problems_;
    if (found)
        ++unreadable_;
    return reportProblem(r, measured);
}

DatabaseRecheck::Outcome DatabaseRecheck::reportProblem(const DanceRecord& r, double measured) {
    // Counts records examined so far that were neither unreadable nor missing. The current record
    // is already counted in next_ and in one of those two counters.
    const int goodSoFar = next_ - unreadable_ - moved_;
    // While no record has passed, reaching 10 or 11 unreadable files asks about the speaker. For
    // example, after ten unreadable files and nothing else, next_ is 10, goodSoFar is 0 and the
    // question appears.
    if ((unreadable_ == 10 || unreadable_ == 11) && measured == -1 && goodSoFar == 0 &&
        askDeviceQuestion())
        return Outcome::EndProgram;
    // Once the report is marked unwritable, problems are still counted but no longer written or
    // asked about.
    if (reportUnwritable_)
        return Outcome::Continue;
    const ProblemReport report(db_.programFolder(), clock_);
    QStringList lines;
    if (!headingWritten_)
        lines = reportHeading(report);
    // Each problem is its quoted folder and file, followed by a blank line.
    lines << ProblemReport::quotedLine({r.folder, r.fileName}) << QString();
    if (report.append(lines)) {
        headingWritten_ = true;
        return Outcome::Continue;
    }
    notice_.smallMsgBoxOff();
    if (prompter_.askYesNo(kCannotWrite))
        return Outcome::Stop;
    reportUnwritable_ = true;
    return Outcome::Continue;
}

bool DatabaseRecheck::askDeviceQuestion() {
    return prompter_.askYesNo(
        QStringLiteral("We might be having problems with the db check due to a disconnected "
                       "speaker.\n\nIf this is the case click Yes to terminate the check and the "
                       "program.\nIf not then click No.\nIf you answer NO, there's a risk all "
                       "durations in your db will be marked as bad"),
        false);
}

void DatabaseRecheck::endProgram() {
    const ProblemReport report(db_.programFolder(), clock_);
    const bool written =
        report.append({QStringLiteral("Dances listed immediately above might not be "
                                      "problematic--there might"),
                       QStringLiteral("have been an error condition unrelated to the files."),
                       QStringLiteral("The run was prematurely terminated, so the rest of the "
                                      "file was not checked.")});
    // Asked only if this note failed and the report was not already marked unwritable.
    if (!written && !reportUnwritable_ && !prompter_.askYesNo(kCannotWrite)) {
        endEarly();
        return;
    }
    // The walk worked on a copy: the database still holds every record as it was.
    endEarly();
    // Called after endEarly(), so the window is restored and the copy dropped before the host ends
    // the program.
    host_.endProgramKeepingRecoveryFiles();
}

void DatabaseRecheck::cancel() {
    if (running_)
        endEarly();
}

void DatabaseRecheck::restoreWindow() {
    // Every ending passes through here: running_ is cleared, (0, 0) goes to the progress display
    // and the notice box comes down.
    running_ = false;
    host_.showRecheckProgress(0, 0);
    host_.showUpdatingDatabase(false);
    notice_.smallMsgBoxOff();
}

void DatabaseRecheck::endEarly() {
    restoreWindow();
    // Clearing the copy makes total() 0.
    work_.clear();
}

QString DatabaseRecheck::summaryMessage() const {
    // Three wordings follow: one problem, several problems with no moved file, and several with
    // moved files. The report's path is left out when the report could not be written.
    if (problems_ == 0)
        return allCorrectMessage;
    const QString head = problems_ == 1
                             ? QStringLiteral("There was 1 dance with database problems. \n")
                             : QStringLiteral("There were ") + QString::number(problems_) +
                                   QStringLiteral(" dances with database problems. \n");
    if (reportUnwritable_)
        return head + kMovedSentence;
    const QString where =
        QStringLiteral(". Check the end of the file: ") +
        QDir::toNativeSeparators(ProblemReport(db_.programFolder(), clock_).path());
    if (problems_ == 1)
        return head + kMovedSentence + where + QStringLiteral(" for the file name");
    if (moved_ == 0)
        return head + kMovedSentence + where + QStringLiteral(" for the file names");
    return head + kMovedSentence + where +
           QStringLiteral(" for the file names.\n\nSome dances were probably MOVED without the "
                          "Player being told.\nNOTE: These dances have '_FileMoved?"
                          "?' added to "
                          "their name.\nYou need to reinstall those dances");
}

// restoreWindow() comes first, so running_ is false before the summary is shown and any later
// step() returns at once.
void DatabaseRecheck::finish() {
    restoreWindow();
    prompter_.inform(summaryMessage());
    // The closing lines go to the report only while it is writable, and whether that append
    // succeeds is not checked.
    if (!reportUnwritable_) {
        const ProblemReport report(db_.programFolder(), clock_);
        report.append({QStringLiteral("There were ") + QString::number(problems_) +
                           QStringLiteral(" dance(s) with database problems. "),
                       QStringLiteral("The original music files might have been moved to another "
                                      "directory, renamed, deleted or contained unsupported "
                                      "accents. "),
                       QStringLiteral("Fix the discrepancy so you can play the music again. "),
                       QString(), QStringLiteral("Alternatively the external speaker was offline,"),
                       QStringLiteral("and the dance check was hindered by this fact."),
                       QStringLiteral("If you aborted the check, the remaining files were"),
                       QStringLiteral("not checked.")});
    }
    notice_.smallMsgBoxOn(kThinking, false);
    // Only here does the database take the walked records, with their new lengths and moved tags,
    // before sorting. work_ is cleared afterwards so it is left empty.
    db_.records() = std::move(work_);
    work_.clear();
    db_.SortDatabase();
    host_.refreshSelector();
    notice_.smallMsgBoxOff();
}
