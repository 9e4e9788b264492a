/*
 * Holds the dance records of one of two database files, chosen by identity_, and handles their
 * file names, saving, sorting, lookup and the "#NN" duplicate tags on display names. Loading is
 * handed to DatabaseLoader, which as a friend fills records_ and the name lists. SaveDatabase
 * writes each record through DanceRecordFormat as one CRLF-terminated line. collation_ is declared
 * before the two name lists, so it is built first and handed to them by reference; the sort and
 * the lists then use the same order.
 */
#include "core/dancedatabase.h"

#include "core/atomicfile.h"
#include "core/dancerecordformat.h"
#include "core/databaseloader.h"
#include "core/prompter.h"

#include <QDir>
#include <algorithm>
#include <numeric>

namespace {

const QString kCannotSave = QStringLiteral(
    "Cannot save. Dance db file locked, read-only, or another program is accessing this file");
const QString kCannotSaveAsk =
    QStringLiteral("Cannot save. Dance db file locked, read-only, or another program is accessing "
                   "this file. \n\n Pressing OK will discard all changes. Cancel remains on this "
                   "screen");

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

DanceDatabase::DanceDatabase(QString programFolder, Prompter& prompter, NoticeBoard& notice,
                             Clock& clock)
    : folder_(std::move(programFolder)), prompter_(prompter), notice_(notice), clock_(clock),
      countries_(collation_), choreographers_(collation_) {}

DanceDatabase::~DanceDatabase() = default;

QString DanceDatabase::databaseFileName(DatabaseIndex identity) {
    // Any identity other than Database2 uses the Database 1 file name.
    return identity == Database2 ? QStringLiteral("dance_data_isr.txt")
                                 : QStringLiteral("dance_data_int.txt");
}

QString DanceDatabase::backupFileName(DatabaseIndex identity) {
    return identity == Database2 ? QStringLiteral("dance_data_isr_bu.txt")
                                 : QStringLiteral("dance_data_int_bu.txt");
}

QString DanceDatabase::databasePath() const {
    return QDir(folder_).filePath(databaseFileName(identity_));
}

QString DanceDatabase::backupPath() const {
    return QDir(folder_).filePath(backupFileName(identity_));
}

void DanceDatabase::clearNameLists() {
    countries_.clear();
    choreographers_.clear();
}

LoadResult DanceDatabase::LoadDatabase(bool addingMode) {
    return DatabaseLoader(*this, addingMode).run();
}

SaveResult DanceDatabase::SaveDatabase(bool cancellable) {
    // An empty record list leaves the file untouched instead of writing an empty database.
    if (records_.empty())
        return SaveResult::NothingToSave;
    QByteArray content;
    // 200 bytes per record is only a reservation; longer lines just grow the buffer.
    content.reserve(qsizetype(records_.size()) * 200);
    for (const DanceRecord& r : records_) {
        DanceRecordFormat::append(r, content);
        content.append("\r\n", 2);
    }
    // The file is replaced as a whole or not at all, so a failed save leaves the last good one.
    if (AtomicFile::write(databasePath(), content))
        return SaveResult::Saved;
    // Only a cancellable save of Database 1 offers OK/Cancel; every other failure just informs the
    // user and returns Failed.
    if (identity_ == Database1 && cancellable)
        return prompter_.askOkCancel(kCannotSaveAsk) ? SaveResult::FailedDiscardOk
                                                     : SaveResult::FailedCancel;
    prompter_.inform(kCannotSave);
    return SaveResult::Failed;
}

void DanceDatabase::SortDatabase() {
    const std::size_t n = records_.size();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(n);
    // Sort keys are computed once per record, not in every comparison.
    for (const DanceRecord& r : records_)
        keys.push_back(collation_.sortKey(r.displayName));
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = keys[a].compare(keys[b]);
        if (c != 0)
            return c < 0;
        // Names equal under the collation are ordered by plain UTF-16 comparison, and stable_sort
        // keeps identical names in their old order.
        return QStringView(records_[a].displayName).compare(records_[b].displayName) < 0;
    });
    std::vector<DanceRecord> sorted;
    // The sorted vector keeps the old capacity of records_.
    sorted.reserve(records_.capacity());
    for (const std::size_t i : order)
        sorted.push_back(std::move(records_[i]));
    // Until this assignment records_ holds only moved-from entries, so nothing may read it in
    // between.
    records_ = std::move(sorted);
}

int DanceDatabase::FindDance(const QString& name, bool prefixMode) const {
    const int n = count();
    if (!prefixMode) {
        for (int i = 0; i < n; ++i) {
            if (records_[std::size_t(i)].displayName == name)
                return i;
        }
        // Not found is count(), one past the last index.
        return n;
    }
    const qsizetype length = name.size();
    for (int i = 0; i < n; ++i) {
        const QString& candidate = records_[std::size_t(i)].displayName;
        if (candidate.size() < length)
            continue;
        qsizetype k = 0;
        // Only the candidate is upper-cased; name is compared as given, so a lower-case letter in
        // name never matches a letter that upper-casing changes.
        while (k < length && candidate[k].toUpper() == name[k])
            ++k;
        if (k == length)
            return i;
    }
    return n;
}

int DanceDatabase::SplitDuplicateTag(QStringView name, QStringView& base) {
    const qsizetype hash = name.lastIndexOf(u'#');
    // A tag is exactly "#" and two ASCII digits at the very end: "Hora#07" gives base "Hora" and
    // tag 7, while "Hora#7" and "Hora#07x" are untagged.
    if (hash >= 0 && name.size() - hash == 3 && isAsciiDigit(name[hash + 1]) &&
        isAsciiDigit(name[hash + 2])) {
        const int tag = (name[hash + 1].unicode() - '0') * 10 + (name[hash + 2].unicode() - '0');
        // "#00" is not a tag, so the whole name stays the base.
        if (tag > 0) {
            base = name.first(hash);
            // A name that is only a tag, such as "#05", gets an empty base and tag 0.
            return hash == 0 ? 0 : tag;
        }
    }
    base = name;
    return 0;
}

DuplicateTag DanceDatabase::SplitDuplicateTag(const QString& name) {
    QStringView base;
    const int tag = SplitDuplicateTag(QStringView(name), base);
    return {base.toString(), tag};
}

QString DanceDatabase::MakeTaggedName(const QString& base, int number) {
    // Numbers below 10 get a leading zero: base "Hora" with 3 gives "Hora#03".
    return base + QLatin1Char('#') + QString::number(number).rightJustified(2, u'0');
}
