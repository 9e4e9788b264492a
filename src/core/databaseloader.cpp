/*
 * Fills the database's record list from its file, mending and reporting damage on the way. run
 * reads the bytes, repairs a first line that holds LF line ends and moves lines without twelve
 * double quotes out. It then passes the rest to readRecords, which parses, normalises, drops
 * records without a file and checks the order. Failures go through unusable, which may offer the
 * backup. normalise, dropWithoutFile and nameNamelessRecords share per-read state, which
 * readRecords resets before each read.
 */
#include "core/databaseloader.h"

#include "core/atomicfile.h"
#include "core/busypointer.h"
#include "core/cp1252.h"
#include "core/dancerecordformat.h"
#include "core/databaselines.h"
#include "core/duplicatenames.h"
#include "core/noticeboard.h"
#include "core/problemreport.h"
#include "core/prompter.h"
#include "core/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kThinking = QStringLiteral("... Thinking ... thinking ...");
const QString kVeryBig = QStringLiteral(" ... Very big database, this will take a while ...");
const QString kTooMany =
    QStringLiteral("Wow, you have a lot of dances.  Currently cannot process more than 32667 "
                   "entries - need to reduce size of db.  (On project list to fix)\n\n"
                   "Program will end now");
const QString kOrderQuestion = QStringLiteral(
    "Database is not in alphabetic order.  Would you like to fix that now?  If you have a large "
    "db, may take a while to start [you could fix it later via the Cntl-R/Recheck Database]");
const QString kCorrupt = QStringLiteral("It looks like your database is corrupt.  Would you like "
                                        "to try loading the database from the backup file?");
const QString kNoDancesAtAll =
    QStringLiteral("It appears you have no dances in the database. Use the Add Dances menu options "
                   "or add via drag and drop");
const QString kBackupUnreadable = QStringLiteral("Error loading backup database. File missing?");

QString noDancesQuestion(const QString& databasePath) {
    return QStringLiteral("It looks like your database has no dances in it.\n\n"
                          "(If you think that's not the case, the db file may have a permissions "
                          "problem.  Exit the Player, then check and FIX permissions on ") +
           databasePath +
           QStringLiteral("  Go to Properties, Security tab, then set permissions.\n\n"
                          "Otherwise, would you like to try loading the database from the backup "
                          "file?  (Answer yes or no) \n\n"
                          "If that backup turns out to ALSO be bad, you might find a recent "
                          "database copy in dance_data_int--backout_bu.txt. (Mark that filename "
                          "down)");
}

// copyKept decides the tail. With the copy kept, removeBadLines has replaced the database with its
// good lines; without it, the file was left unchanged.
QString invalidQuotesMessage(bool copyKept) {
    const QString head = QStringLiteral("Some dance records had invalid quotes--see db_probs.txt."
                                        "\"The line has been removed from the database.\"");
    if (copyKept)
        return head + QStringLiteral("The corrupt file has been saved as dance_data.txt");
    return head + QStringLiteral("The corrupt file could not be saved as dance_data.txt, so the "
                                 "database file has been left as it was");
}

// Blanks in the sense of the file: spaces.
QString trimmedBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return start == 0 && end == text.size() ? text : text.sliced(start, end - start);
}

void chopTrailingBlanks(QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    if (end < text.size())
        text.truncate(end);
}

bool endsWithTwoDigitTag(QStringView name) {
    const qsizetype n = name.size();
    return n >= 3 && name[n - 3] == u'#' && name[n - 2] >= u'0' && name[n - 2] <= u'9' &&
           name[n - 1] >= u'0' && name[n - 1] <= u'9';
}

// The file name without trailing blanks and without its extension.
QString nameFromFile(const QString& fileName) {
    // For "Cha Cha.mp3  " the blanks go first and then ".mp3", giving "Cha Cha". A name with no
    // dot is kept whole, and ".mp3" gives an empty name.
    QString name = fileName;
    chopTrailingBlanks(name);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

} // namespace

void DatabaseLoader::noticeOn(const QString& text) {
    db_.notice_.smallMsgBoxOn(text, false);
    noticeShown_ = true;
}

void DatabaseLoader::noticeOff() {
    if (noticeShown_)
        db_.notice_.smallMsgBoxOff();
    noticeShown_ = false;
}

LoadResult DatabaseLoader::run() {
    BusyPointer busy(db_.notice_);
    // Names played this session are taken by display name before the list is cleared, and
    // readRecords restores them onto the reloaded records.
    for (const DanceRecord& r : db_.records_) {
        if (r.playedThisSession)
            playedNames_.insert(r.displayName);
    }
    db_.records_.clear();

    const QString path = db_.databasePath();
    QByteArray bytes;
    {
        // Anything but a regular file of a sane size counts as a file that cannot be opened.
        RegularFile file(path);
        if (!file.isOpen())
            return unusable(false);
        // Files over 1000000 bytes get the long-wait notice and files over 250000 the short one;
        // smaller files load with no notice.
        if (file.size() > 1000000)
            noticeOn(kVeryBig);
        else if (file.size() > 250000)
            noticeOn(kThinking);
        if (!file.read(bytes))
            return unusable(false);
    }
    // An empty file counts like one that cannot be opened. This also guarantees split returns at
    // least one line, so lines.front() below has a line to read.
    if (bytes.isEmpty())
        return unusable(false);

    std::vector<QByteArrayView> lines = DatabaseLines::split(bytes);
    // Only the first line is checked: a file with bare LF line ends has no CR, so split returns it
    // whole as one line.
    if (lines.front().contains('\n')) {
        bytes = DatabaseLines::repairLineEnds(lines);
        // Should the rewrite fail, the repaired text still loads; the file is mended next time.
        AtomicFile::write(path, bytes);
        lines = DatabaseLines::split(bytes);
    }

    std::vector<QByteArrayView> good;
    std::vector<QByteArrayView> bad;
    good.reserve(lines.size());
    for (const QByteArrayView line : lines)
        (DatabaseLines::isRecordLine(line) ? good : bad).push_back(line);
    if (!bad.empty())
        removeBadLines(bytes, good, bad);

    if (good.size() > std::size_t(DanceDatabase::kMaxRecords))
        return tooManyDances();
    // No good lines are accepted as an empty database only while dances are being added; otherwise
    // the user is asked about the backup.
    if (good.empty() && !adding_)
        return unusable(false);
    // A last line without a comma cannot hold 18 fields. It sends the load to the no-dances
    // question, not to the corrupt-file question a parse failure asks.
    if (!good.empty() && !good.back().contains(','))
        return unusable(false);
    return readRecords(good, false);
}

void DatabaseLoader::removeBadLines(const QByteArray& bytes,
                                    const std::vector<QByteArrayView>& good,
                                    const std::vector<QByteArrayView>& bad) {
    const ProblemReport report(db_.folder_, db_.clock_);
    QStringList entry{report.stampLine(),
                      QStringLiteral("The following lines have been removed from the database"),
                      QStringLiteral("   as the number of double quotes is not 12.")};
    // A junk file can hold millions of such lines, or one line of megabytes: the report lists
    // a readable number of them, each cut to a readable length.
    const std::size_t listed = std::min(bad.size(), std::size_t(ProblemReport::kMaxListedLines));
    for (std::size_t i = 0; i < listed; ++i) {
        entry.append(QString());
        entry.append(ProblemReport::padToPrintZone(ProblemReport::shortened(bad[i])) +
                     QStringLiteral(" should have 12 double quotes."));
    }
    if (bad.size() > listed)
        entry.append(ProblemReport::notListed(bad.size() - listed));
    if (!report.append(entry))
        db_.prompter_.inform(QString::fromLatin1(ProblemReport::kCannotWrite));

    // The whole file is kept as dance_data.txt before the database file is replaced by its good
    // lines, each step atomic, so there is always a whole copy of every line on disk.
    const QString copyPath =
        QDir(db_.folder_).filePath(QString::fromLatin1(DanceDatabase::kRepairCopyFileName));
    const bool copyKept = AtomicFile::write(copyPath, bytes);
    db_.prompter_.inform(invalidQuotesMessage(copyKept));
    // Without the whole copy the file keeps its bad lines, so the next load removes and reports
    // them again; only the good lines go on in memory.
    if (copyKept)
        AtomicFile::write(db_.databasePath(), DatabaseLines::join(good));
}

LoadResult DatabaseLoader::tooManyDances() {
    noticeOff();
    db_.records_.clear();
    db_.prompter_.inform(kTooMany);
    return LoadResult::MustExit;
}

// failedParse picks the corrupt-file question, and an existing file gets the no-dances question
// with its path. A missing file is told once per database object and loads empty without the
// backup being offered.
LoadResult DatabaseLoader::unusable(bool failedParse) {
    noticeOff();
    db_.records_.clear();
    const QString path = db_.databasePath();
    bool tryBackup;
    if (failedParse) {
        tryBackup = db_.prompter_.askYesNo(kCorrupt);
    } else if (QFileInfo::exists(path)) {
        tryBackup = db_.prompter_.askYesNo(noDancesQuestion(QDir::toNativeSeparators(path)));
    } else {
        if (!db_.emptyDatabaseToldOnce_)
            db_.prompter_.inform(kNoDancesAtAll);
        db_.emptyDatabaseToldOnce_ = true;
        return LoadResult::Loaded;
    }
    if (!tryBackup || !QFileInfo::exists(db_.backupPath()))
        return LoadResult::Loaded;
    return loadBackup();
}

LoadResult DatabaseLoader::loadBackup() {
    QByteArray bytes;
    if (!RegularFile::readAll(db_.backupPath(), bytes)) {
        db_.prompter_.inform(kBackupUnreadable);
        return LoadResult::Loaded;
    }
    // Any CR or LF ends a backup line and empty lines vanish. No line is set aside by its quote
    // count, so one bad line fails the whole backup in readRecords.
    const std::vector<QByteArrayView> lines = DatabaseLines::splitLenient(bytes);
    if (lines.size() > std::size_t(DanceDatabase::kMaxRecords))
        return tooManyDances();
    return readRecords(lines, true);
}

void DatabaseLoader::normalise(DanceRecord& r) {
    chopTrailingBlanks(r.displayName);

    int oldTags = 0;
    // Each trailing "_%" counts as an old duplicate mark: "Rumba_%_%" loses two and is rebuilt by
    // MakeTaggedName with tag 3.
    while (r.displayName.endsWith(QLatin1String("_%"))) {
        r.displayName.chop(2);
        ++oldTags;
    }
    if (oldTags > 0)
        r.displayName = DanceDatabase::MakeTaggedName(r.displayName, oldTags + 1);

    // A run of equal names is numbered after its first member, whatever tags it carried.
    if (havePrevious_)
        r.displayName = DuplicateNames::renumbered(previousName_, r.displayName);
    previousName_ = r.displayName;
    havePrevious_ = true;

    if (r.danceType == 0)
        r.danceType = 1;
    r.country = trimmedBlanks(r.country);
    r.choreographer = trimmedBlanks(r.choreographer);
}

bool DatabaseLoader::dropWithoutFile(const DanceRecord& r) {
    // Only a record with both file name and folder empty is dropped. It is reported only if its
    // name keeps something after every trailing "#nn" is stripped, so "#01#02" is dropped silently
    // while "Polka#01" is listed under that name.
    if (!r.fileName.isEmpty() || !r.folder.isEmpty())
        return false;
    QStringView stripped(r.displayName);
    while (endsWithTwoDigitTag(stripped))
        stripped.chop(3);
    if (!stripped.isEmpty()) {
        if (dropped_ < ProblemReport::kMaxListedLines) {
            droppedReport_.append(QString());
            droppedReport_.append(ProblemReport::quotedLine(
                {ProblemReport::shortened(r.displayName), QStringLiteral(" no file given")}));
        }
        ++dropped_;
    }
    return true;
}

LoadResult DatabaseLoader::readRecords(const std::vector<QByteArrayView>& lines, bool fromBackup) {
    // Every read starts afresh: the backup read after a failed one owes it nothing (not the
    // previous name, the order, nor the records it dropped).
    previousName_.clear();
    havePrevious_ = false;
    previousKeptName_.clear();
    haveKept_ = false;
    disorder_ = false;
    dropped_ = 0;
    droppedReport_.clear();

    auto& records = db_.records_;
    records.clear();
    // Room is also reserved for the dances about to be added, plus 100 more; std::max keeps a
    // negative count from lowering it.
    records.reserve(lines.size() + std::size_t(std::max(0, db_.dancesBeingAdded_)) + 100);
    const DatabaseCollation& collation = db_.collation_;
    RecordTextPools pools;
    for (const QByteArrayView line : lines) {
        DanceRecord r;
        // One line that fails to parse discards every record read so far. From the database file
        // it leads to the corrupt-file question; from the backup it leads only to a message.
        if (!DanceRecordFormat::parse(line, r, &pools)) {
            records.clear();
            if (!fromBackup)
                return unusable(true);
            noticeOff();
            db_.prompter_.inform(kBackupUnreadable);
            return LoadResult::Loaded;
        }
        normalise(r);
        // Order is checked against the last kept record, after normalising and before dropping.
        // Names that differ only by case never count as disorder, and once disorder_ is set the
        // check stops.
        if (!disorder_ && haveKept_ && collation.compare(r.displayName, previousKeptName_) < 0 &&
            r.displayName.toLower() != previousKeptName_.toLower())
            disorder_ = true;
        if (dropWithoutFile(r))
            continue;
        records.push_back(std::move(r));
        previousKeptName_ = records.back().displayName;
        haveKept_ = true;
    }
    // Names reach the lists only once the whole file has been read, each distinct one once.
    for (const QString& country : pools.countries.distinct())
        db_.addCountry(trimmedBlanks(country));
    for (const QString& choreographer : pools.choreographers.distinct())
        db_.addChoreographer(trimmedBlanks(choreographer));

    if (!droppedReport_.isEmpty()) {
        if (dropped_ > ProblemReport::kMaxListedLines)
            droppedReport_.append(
                ProblemReport::notListed(dropped_ - ProblemReport::kMaxListedLines));
        const ProblemReport report(db_.folder_, db_.clock_);
        if (!report.append(droppedReport_)) {
            noticeOff();
            db_.prompter_.inform(QString::fromLatin1(ProblemReport::kCannotWrite));
        }
    }
    noticeOff();
    // The order question comes only after the notice is closed, and only for a file out of order
    // while no dances are being added.
    const bool sortNow = disorder_ && !adding_ && db_.prompter_.askYesNo(kOrderQuestion);
    if (dropped_ > 0) {
        const ProblemReport report(db_.folder_, db_.clock_);
        db_.prompter_.inform(QString::number(dropped_) +
                             QStringLiteral(" dances with no file name were found and not loaded. "
                                            "\r  Check the file: ") +
                             QDir::toNativeSeparators(report.path()) +
                             QStringLiteral("\r for a list of the dances to fix in the database"));
    }
    // Nameless records are named before any sort, so the sort covers their new names; they are
    // placed by binary search only when disorder_ is false.
    nameNamelessRecords();
    if (sortNow) {
        db_.notice_.smallMsgBoxOn(kThinking, false);
        db_.SortDatabase();
        db_.notice_.smallMsgBoxOff();
    }
    // Settling may reorder names only when the list is known to be in order, either because it was
    // read in order or because it has just been sorted.
    settleNames(!disorder_ || sortNow);
    // The played flags follow display names, so a dance whose name changed during this load comes
    // back unflagged.
    for (DanceRecord& r : records)
        r.playedThisSession = playedNames_.contains(r.displayName);
    // Restored records replace the database file at once, with the names they carry now.
    if (fromBackup)
        db_.SaveDatabase(false);
    return LoadResult::Loaded;
}

void DatabaseLoader::settleNames(bool inOrder) {
    auto& records = db_.records_;
    const DatabaseCollation& collation = db_.collation_;
    const auto ordered = [&] {
        for (std::size_t i = 1; i < records.size(); ++i) {
            const QString& a = records[i - 1].displayName;
            const QString& b = records[i].displayName;
            // The same rule as the load's order check: a pair out of collation order counts only
            // if the names differ beyond case.
            if (collation.compare(b, a) < 0 && b.toLower() != a.toLower())
                return false;
        }
        return true;
    };
    // A name that moved to a free tag can land out of order; sorted again, neighbours change and
    // may be numbered anew. Each round moves names only towards a state where nothing changes.
    for (int round = 0; round < 8; ++round) {
        // The loop stops when DuplicateNames::settle returns false, when order need not be kept,
        // or when the list is still ordered. Otherwise it sorts and settles again, for at most
        // eight rounds.
        if (!DuplicateNames::settle(records) || !inOrder || ordered())
            return;
        db_.SortDatabase();
    }
}

void DatabaseLoader::nameNamelessRecords() {
    auto& records = db_.records_;
    const DatabaseCollation& collation = db_.collation_;
    const int count = db_.count();
    // i advances only past a record left in place or moved back. A record moved forward is
    // replaced at i by the next one, so none is skipped; a record already named is passed over
    // when i reaches it again.
    for (int i = 0; i < count;) {
        DanceRecord& r = records[std::size_t(i)];
        if (!DuplicateNames::isNameless(r.displayName)) {
            ++i;
            continue;
        }
        QString name = nameFromFile(r.fileName);
        bool excessive = false;
        // A file named ".mp3" gives no name at all, which is no name to keep: it takes a tag.
        while (name.isEmpty() || db_.FindDance(name) < count) {
            DuplicateTag split = DanceDatabase::SplitDuplicateTag(name);
            // A bare tag ("#01") has an empty base and counts as untagged; numbering on from 0
            // would make "#01" again and never end.
            if (split.base.isEmpty() && endsWithTwoDigitTag(name) && name.size() == 3)
                split.tag = name.mid(1).toInt();
            // A name whose tag is already 99 cannot be renumbered, so the record keeps its
            // nameless name and is skipped.
            if (split.tag + 1 > 99) {
                db_.notice_.smallMsgBoxOn(QStringLiteral("You have ") + QString::number(split.tag) +
                                              QStringLiteral(" duplicate tags for ") + split.base +
                                              QStringLiteral(".  This is a tiny bit excessive.  "
                                                             "Dance will be skipped."),
                                          true);
                excessive = true;
                break;
            }
            name = DanceDatabase::MakeTaggedName(split.base, split.tag + 1);
        }
        if (excessive) {
            ++i;
            continue;
        }
        r.displayName = name;

        // Its place among the other records: before the first one that sorts after it. In a
        // database in order that is a binary search; otherwise the first such record counts.
        const auto sortsAfter = [&](int j) {
            return collation.lessThan(name, records[std::size_t(j)].displayName);
        };
        int place = count; // index in the list without record i
        if (!disorder_) {
            int lo = 0;
            int hi = count - 1;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                // A binary search over the list without record i: mid at or past i maps to mid +
                // 1. With count 5 and i 2, mid 0 to 3 reads records 0, 1, 3 and 4, and lo can end
                // at 4, after all of them.
                const int j = mid < i ? mid : mid + 1;
                if (sortsAfter(j))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            place = lo;
        } else {
            place = count - 1;
            for (int j = 0; j < count; ++j) {
                if (j != i && sortsAfter(j)) {
                    place = j < i ? j : j - 1;
                    break;
                }
            }
        }
        const auto at = records.begin();
        // Rotating [i, place] moves record i to place and shifts the ones between down by one. For
        // A,N,C,D,E with i 1 and place 3 this gives A,C,D,N,E, and i then checks C without
        // advancing.
        if (place > i) {
            std::rotate(at + i, at + i + 1, at + place + 1);
        } else {
            // Record i moves back to place and the records from place to i - 1 shift up by one, so
            // the next unchecked record is at i + 1.
            if (place < i)
                std::rotate(at + place, at + i, at + i + 1);
            ++i;
        }
    }
}
