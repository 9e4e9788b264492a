/*
 * Restores the open dance database from its backup file and, optionally, the settings file from
 * its backup. RestoreDatabase shows a busy notice and keeps the current database file as a
 * back-out copy. It then reads and repairs the backup into a fresh record list, which replaces the
 * database's records only once every line has parsed. On success it removes queue entries the
 * restored database no longer holds. Each prompt is preceded by noticeOff so the busy notice is
 * gone before the user is asked or told anything.
 */
#include "core/databaserestore.h"

#include "core/atomicfile.h"
#include "core/dancedatabase.h"
#include "core/dancerecordformat.h"
#include "core/databaselines.h"
#include "core/duplicatenames.h"
#include "core/noticeboard.h"
#include "core/problemreport.h"
#include "core/prompter.h"
#include "core/regularfile.h"
#include "core/settingsfile.h"
#include "core/textlines.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const QString kThinking = QStringLiteral("... Thinking ... thinking ...");
const QString kUnreadable = QStringLiteral("Error loading backup database. File missing?");
const QString kCannotWriteReport = QStringLiteral(
    "Cannot write db_probs.txt. File locked, read-only, or another program is accessing this file");
const QString kIniQuestion =
    QStringLiteral("This routine will restore from prior .ini file.  Do ONLY if current setup "
                   "file is trashed.  Continue with restore?");
const QString kIniError =
    QStringLiteral("Error reading backup .ini file.  Permission problem, or non-existent?");

// Strips only space characters from both ends, unlike QString::trimmed, which also removes tabs
// and line breaks. Example: "  Hora " gives "Hora"; an all-space text gives an empty string
// because start reaches end.
QString trimmed(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.sliced(start, end - start);
}

// "#" followed by one or more digits and nothing else: the name a nameless record is given, not
// worth a line in the report.
bool isBareTag(const QString& name) {
    // Example: "#07" is true; "#" is false, being too short; "Hora#07" is false because its first
    // character is not '#'.
    if (name.size() < 2 || name[0] != u'#')
        return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The && short-circuit means the target is written only when the source was read.
bool copyLines(const QString& from, const QString& to) {
    QStringList lines;
    return TextLines::read(from, lines) && AtomicFile::write(to, TextLines::join(lines));
}

} // namespace

DatabaseRestore::DatabaseRestore(DanceDatabase& database, Prompter& prompter, NoticeBoard& notice,
                                 const Clock& clock, DatabaseRestoreHost& host)
    : db_(database), prompter_(prompter), notice_(notice), clock_(clock), host_(host) {}

// Drops the last four characters, so the database file name must end in ".txt";
// "dance_data_int.txt" becomes "dance_data_int--backout_bu.txt".
QString DatabaseRestore::backoutFileName(DatabaseIndex identity) {
    QString name = DanceDatabase::databaseFileName(identity);
    name.chop(4); // ".txt"
    return name + QStringLiteral("--backout_bu.txt");
}

// Hides the notice only if it is showing, so the many calls made before prompts are harmless when
// repeated.
void DatabaseRestore::noticeOff() {
    if (noticeShown_)
        notice_.smallMsgBoxOff();
    noticeShown_ = false;
}

bool DatabaseRestore::RestoreDatabase() {
    notice_.smallMsgBoxOn(kThinking, false);
    noticeShown_ = true;
    // A false here means the user chose not to continue; nothing in the database has changed.
    if (!makeBackoutCopy()) {
        noticeOff();
        return false;
    }
    const bool restored = readBackup();
    noticeOff();
    // The queue is pruned only after the records are replaced, since FindDance must search the
    // restored list.
    if (restored)
        pruneQueue();
    return restored;
}

bool DatabaseRestore::makeBackoutCopy() {
    const QString path = db_.databasePath();
    // A garbage database file is not copied. The user is told, and the restore still goes on
    // without a back-out copy.
    if (IsGarbageFile(path)) {
        const QString which =
            db_.identity() == Database1 ? QStringLiteral("Int") : QStringLiteral("Isr");
        prompter_.inform(QStringLiteral("Contents of ") + which +
                         QStringLiteral(" database file are garbage!  Do you remember doing "
                                        "anything unusual in the Player?? Tell DunmoPlayer "
                                        "developers Debug number 15"));
        return true;
    }
    const QString backout = QDir(db_.programFolder()).filePath(backoutFileName(db_.identity()));
    if (copyLines(path, backout))
        return true;
    // Answering No stops the restore before the backup is read.
    noticeOff();
    return prompter_.askYesNo(QStringLiteral("Could not create backout file. Continue load?"));
}

bool DatabaseRestore::readBackup() {
    const QString backupPath = db_.backupPath();
    if (IsGarbageFile(backupPath)) {
        noticeOff();
        prompter_.inform(
            QStringLiteral("Contents of database file backup are garbage!  Do you remember doing "
                           "anything unusual in the Player?? Tell DunmoPlayer developers Debug "
                           "number 16\n\nYou may find a recent database copy in ") +
            backoutFileName(db_.identity()) +
            QStringLiteral(". (Mark that filename down) \nCheck its contents.  If OK, manually "
                           "copy it to default db"));
        return false;
    }
    QByteArray bytes;
    if (!RegularFile::readAll(backupPath, bytes)) {
        noticeOff();
        prompter_.inform(kUnreadable);
        return false;
    }
    const std::vector<QByteArrayView> lines = DatabaseLines::splitLenient(bytes);
    // An empty backup, or one with more lines than kMaxRecords, ends the restore before anything
    // is changed.
    if (lines.empty()) {
        noticeOff();
        prompter_.inform(QStringLiteral("Backup file is empty"));
        return false;
    }
    if (lines.size() > std::size_t(DanceDatabase::kMaxRecords)) {
        noticeOff();
        prompter_.inform(kUnreadable);
        return false;
    }

    // Everything is read into a new list first: the open database changes only once the whole
    // backup has been read.
    QSet<QString> playedNames;
    // Played-this-session flags are kept by name, gathered from the records still open, and
    // reapplied after the names are settled.
    for (const DanceRecord& r : db_.records()) {
        if (r.playedThisSession)
            playedNames.insert(r.displayName);
    }
    std::vector<DanceRecord> records;
    records.reserve(lines.size() + 100);
    QStringList dropped;
    int droppedCount = 0;
    QString previousName;
    bool havePrevious = false;
    RecordTextPools pools;
    for (const QByteArrayView line : lines) {
        DanceRecord r;
        // One unparsable line abandons the whole restore. The records read so far are discarded
        // and the open database stays as it was.
        if (!DanceRecordFormat::parse(line, r, &pools)) {
            noticeOff();
            prompter_.inform(kUnreadable);
            return false;
        }
        r.displayName = trimmed(r.displayName);
        // previousName follows every parsed line, including lines dropped below for lacking a
        // file, so a dropped record still sets the tag its next neighbour is renumbered from.
        if (havePrevious)
            r.displayName = DuplicateNames::renumbered(previousName, r.displayName);
        previousName = r.displayName;
        havePrevious = true;
        if (r.danceType == 0)
            r.danceType = 1;
        r.country = trimmed(r.country);
        r.choreographer = trimmed(r.choreographer);
        // A record with neither file name nor folder is left out. Only named ones are counted and
        // listed; empty names and bare tags vanish silently. Past kMaxListedLines the count keeps
        // growing but no more lines are listed, each listed line being preceded by a blank one.
        if (r.fileName.isEmpty() && r.folder.isEmpty()) {
            if (!r.displayName.isEmpty() && !isBareTag(r.displayName)) {
                if (droppedCount < ProblemReport::kMaxListedLines) {
                    dropped.append(QString());
                    dropped.append(
                        ProblemReport::quotedLine({ProblemReport::shortened(r.displayName),
                                                   QStringLiteral(" no file given")}));
                }
                ++droppedCount;
            }
            continue;
        }
        records.push_back(std::move(r));
    }
    // Settling runs after the drops, so names are unique among the kept records only. The played
    // flag is set afterwards so it matches the final names.
    DuplicateNames::settle(records);
    for (DanceRecord& r : records)
        r.playedThisSession = playedNames.contains(r.displayName);

    const ProblemReport report(db_.programFolder(), clock_);
    if (droppedCount > 0) {
        if (droppedCount > ProblemReport::kMaxListedLines)
            dropped.append(ProblemReport::notListed(droppedCount - ProblemReport::kMaxListedLines));
        dropped.prepend(QStringLiteral("There were no files given for the following rows."));
        // Each prepend goes to the front, so the stamp line ends up above the heading.
        dropped.prepend(report.stampLine());
        // A failed report write is only told to the user; the restore still proceeds.
        if (!report.append(dropped)) {
            noticeOff();
            prompter_.inform(kCannotWriteReport);
        }
    }

    // The only point where the open database changes. Its country and choreographer lists are then
    // rebuilt from the distinct values the pools gathered while parsing.
    db_.records() = std::move(records);
    db_.clearNameLists();
    for (const QString& country : pools.countries.distinct())
        db_.addCountry(trimmed(country));
    for (const QString& choreographer : pools.choreographers.distinct())
        db_.addChoreographer(trimmed(choreographer));
    host_.refreshSelector();

    if (droppedCount > 0) {
        noticeOff();
        prompter_.inform(QString::number(droppedCount) +
                         QStringLiteral(" dances with no file name were found and not loaded. "
                                        "\r  Check the file: ") +
                         QDir::toNativeSeparators(report.path()) +
                         QStringLiteral("\r\n for a list of the dances to fix in the database"));
    }
    return true;
}

void DatabaseRestore::pruneQueue() {
    // The report grows at its front. Removing "A" then "B" turns " not contained…" into "A -- not
    // contained…", then "B -- A -- not contained…", because leading spaces are cut before each
    // prefix.
    QString text = QStringLiteral(" not contained in backup copy of database.\nTo play, add again "
                                  "to database.");
    bool removed = false;
    QStringList rows = host_.visibleQueueEntries();
    // Each removal pulls the next entry into the same row; the bound keeps a host that does not
    // remove from holding the program in this loop.
    int removals = 0;
    for (int row = 0; row < rows.size() && removals < 100000;) {
        const QString entry = rows[row];
        // An entry stays when it is empty or when FindDance returns an index below count(),
        // meaning the dance was found.
        if (entry.isEmpty() || db_.FindDance(entry) < db_.count()) {
            ++row;
            continue;
        }
        qsizetype lead = 0;
        while (lead < text.size() && text[lead] == u' ')
            ++lead;
        text = entry + QStringLiteral(" -- ") + text.mid(lead);
        // The row index does not advance after a removal, since the next entry moves into this
        // row; the rows are fetched again for that reason.
        host_.removeQueueEntry(row);
        ++removals;
        removed = true;
        rows = host_.visibleQueueEntries();
    }
    if (removed)
        host_.showQueueReport(text);
}

bool DatabaseRestore::RestoreDatabaseAndSettings(const SettingsFile& settingsFile) {
    // The false argument makes No the default answer.
    if (!prompter_.askYesNo(kIniQuestion, false))
        return false;
    const QString backup = settingsFile.backupPath();
    // A missing backup, or one that is not a regular file, stops the restore before anything is
    // written.
    if (!QFileInfo(backup).isFile()) {
        prompter_.inform(QStringLiteral("Did not find a backup .ini file; cannot restore.  "
                                        "Manually copy an .ini file with good contents."));
        return false;
    }
    if (IsGarbageFile(backup)) {
        prompter_.inform(QStringLiteral("Contents of Ini backup file are garbage Tell DunmoPlayer "
                                        "developers Debug number 13\nMay need to manually copy "
                                        ".ini file with good contents"));
        return false;
    }
    QStringList lines;
    // An empty backup counts as an error. The settings file is overwritten only after a
    // successful, non-empty read.
    if (!TextLines::read(backup, lines) || lines.isEmpty() ||
        !AtomicFile::write(settingsFile.settingsPath(), TextLines::join(lines))) {
        prompter_.inform(kIniError);
        return false;
    }
    // The database restore runs after the settings have already been copied, so a failure here
    // leaves the restored settings in place.
    return RestoreDatabase();
}
