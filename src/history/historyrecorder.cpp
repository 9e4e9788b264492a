#include "history/historyrecorder.h"

#include "core/clock.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "history/programlog.h"
#include "history/programtimetext.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

HistoryRecorder::HistoryRecorder(QString programFolder, const Clock& clock, Prompter& prompter,
                                 NoticeBoard& notice, RunState run)
    : clock_(clock), prompter_(prompter), notice_(notice), run_(std::move(run)),
      journal_(std::move(programFolder)) {}

QString HistoryRecorder::logFailureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Tonight's program could not be written to the program log:") +
           QStringLiteral("\n") + path + QStringLiteral("\n") + reason + QStringLiteral("\n\n") +
           QStringLiteral("The dances played were not logged. In the Setup screen, choose a "
                          "program-log folder that exists and can be written to.");
}

QString HistoryRecorder::journalFailureMessage(const QString& reason) {
    return QStringLiteral("Cannot write temp.txt in the program folder: ") + reason +
           QStringLiteral("\n") +
           QStringLiteral("Playing goes on, but if the program stops unexpectedly this "
                          "evening cannot be restored.");
}

void HistoryRecorder::journalFailed(const QString& reason) {
    // Once per run: the music matters more than the journal, and every later line would fail
    // the same way.
    if (journalFailureShown_)
        return;
    journalFailureShown_ = true;
    notice_.smallMsgBoxOn(journalFailureMessage(reason), true);
}

void HistoryRecorder::AppendJournalHeader() {
    if (replaying_ || headerWritten_)
        return;
    if (programStart_.isEmpty())
        programStart_ = ProgramTimeText::longTime(clock_.now().time());
    const DatabaseIndex database = run_.database ? run_.database() : Database1;
    QString error;
    if (!journal_.writeHeader(run_.programmer ? run_.programmer() : QString(), database,
                              programStart_, &error)) {
        journalFailed(error);
        return;
    }
    headerWritten_ = true;
    journalDatabase_ = database;
}

void HistoryRecorder::appendJournalLine(const QString& line) {
    if (replaying_ || PlayedList::isBlank(line))
        return;
    if (!headerWritten_) {
        if (PlayedList::isProgrammerLine(line))
            return;
        AppendJournalHeader();
        // Without a header the line would be read as the Programmer of the run.
        if (!headerWritten_)
            return;
    }
    QString error;
    if (!journal_.appendLine(line, &error))
        journalFailed(error);
}

void HistoryRecorder::recordPlayed(const QString& text) {
    if (!played_.AddToPlayedList(text))
        return;
    if (!PlayedList::isProgrammerLine(text) && !PlayedList::isShowMessage(text))
        dancePlayed_ = true;
}

std::optional<JournalContents> HistoryRecorder::RestoreFromJournal() {
    pending_ = journal_.read();
    if (pending_)
        programStart_ = pending_->startTime;
    return pending_;
}

void HistoryRecorder::replayJournal(const ReplayHandlers& handlers) {
    if (!pending_)
        return;
    const JournalContents run = *std::exchange(pending_, std::nullopt);
    // The journal is rewritten with every entry at once, before anything is replayed, so that
    // a crash during the replay finds the whole evening again at the next start. The entries
    // that the replay would append are therefore on file already.
    QString error;
    if (!journal_.rewrite(run, &error))
        journalFailed(error);
    // Even when the rewrite failed the old file still holds the run's header.
    headerWritten_ = true;
    journalDatabase_ = run.database;
    programStart_ = run.startTime;

    replaying_ = true;
    for (const QString& entry : run.entries) {
        if (const auto mark = SessionJournal::parseLogMark(entry)) {
            replayLogMark(*mark);
            continue;
        }
        if (PlayedList::isProgrammerLine(entry)) {
            played_.AddToPlayedList(entry);
            if (handlers.programmer)
                handlers.programmer(PlayedList::programmerOf(entry));
            continue;
        }
        dancePlayed_ = true;
        if (handlers.dance)
            handlers.dance(entry);
        else
            played_.AddToPlayedList(entry);
    }
    replaying_ = false;
}

void HistoryRecorder::replayLogMark(const SessionJournal::LogMark& mark) {
    if (!run_.logFolders)
        return;
    const QFileInfo log(QDir(run_.logFolders()[mark.database]).filePath(mark.fileName));
    if (!log.isFile() || log.size() < mark.sizeAfter)
        return;
    // In a log already; the played list still shows it.
    played_.markLogged();
    dancePlayed_ = false;
}

void HistoryRecorder::databaseOpened(DatabaseIndex database) {
    if (!headerWritten_ || replaying_ || database == journalDatabase_)
        return;
    QString error;
    if (journal_.setDatabase(database, &error))
        journalDatabase_ = database;
    else
        journalFailed(error);
}

bool HistoryRecorder::WriteProgramLog(const PerDatabase<QString>& logFolders,
                                      const QString& finishTime, QString* failure) {
    if (!dancePlayed_)
        return false;
    ProgramLog::Block block;
    block.startTime = programStart_;
    block.database = run_.database ? run_.database() : Database1;
    block.entries = played_.unloggedEntries();
    // The rest of an evening that was logged in part names its Programmer, as every block does.
    if (played_.loggedCount() > 0 && !PlayedList::isProgrammerLine(block.entries.value(0))) {
        const QString programmer = run_.programmer ? run_.programmer() : QString();
        if (!programmer.isEmpty())
            block.entries.prepend(PlayedList::programmerLine(programmer));
    }
    // Before the finish estimate has ever been shown, the evening finished now.
    block.finishTime =
        finishTime.isEmpty() ? ProgramTimeText::finishTime(clock_.now().time()) : finishTime;
    const std::uint64_t gaps = run_.audioGaps ? run_.audioGaps() : 0;
    block.audioGaps = gaps - std::min(gaps, audioGapsLogged_);
    // The date of the shutdown, also for an evening that passed midnight.
    const QString folder = logFolders[block.database];
    const QDate today = clock_.today();
    // The journal's mark goes first; the block's size in it tells a restore whether the block
    // made it into the log (see replayLogMark).
    if (headerWritten_ && journal_.exists()) {
        const QFileInfo log(QDir(folder).filePath(ProgramLog::fileName(today)));
        const qint64 before = log.isFile() ? log.size() : 0;
        journal_.appendLine(SessionJournal::logMarkLine(
            {block.database, log.fileName(), before + ProgramLog::bytes(block).size()}));
    }
    QString path, error;
    if (ProgramLog::append(folder, today, block, &path, &error)) {
        played_.markLogged();
        dancePlayed_ = false;
        audioGapsLogged_ = gaps;
        return true;
    }
    if (failure)
        *failure = logFailureMessage(path, error);
    else
        prompter_.inform(logFailureMessage(path, error));
    return false;
}
