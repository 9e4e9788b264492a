/*
 * Looks for the files of dances that are missing from their recorded folder, by name and without
 * regard to case, in a chosen tree. start asks for confirmation, clears the problem report and
 * resets the counters. step then examines a batch of records in database order, with next_ as the
 * shared cursor, and calls finish once every record is done. examine reads the dance's own folder
 * directly and walks the tree through cached listings. A find rewrites the record's folder; a miss
 * is appended to the problem report. FindFiles uses the same walk without the cache.
 */
#include "maintenance/lostmusicsearch.h"

#include "core/dancedatabase.h"
#include "core/musicpaths.h"
#include "core/noticeboard.h"
#include "core/problemreport.h"
#include "core/prompter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Both kinds of separator are accepted. "C:/Music" becomes "C:/Music/", so walk can append
// subfolder names directly.
QString withSeparator(const QString& path) {
    if (path.endsWith(u'/') || path.endsWith(u'\\'))
        return path;
    return path + u'/';
}

} // namespace

QString LostMusicSearch::question() {
    return QStringLiteral(
        "Are you sure you would like to run this utility?\nIt may adversly affect "
        "your database if you're missing multiple files with the same name in "
        "different directories.  This utility can not distinguish between "
        "them.\nThis utility may take a long time to run if you have lots of "
        "lost files");
}

LostMusicSearch::LostMusicSearch(DanceDatabase& database, Prompter& prompter, NoticeBoard& notice,
                                 const Clock& clock)
    : db_(database), prompter_(prompter), notice_(notice), clock_(clock) {}

int LostMusicSearch::total() const {
    return db_.count();
}

// Listings cached by an earlier run are dropped, and the old report is removed before the first
// append.
bool LostMusicSearch::start(const QString& startFolder) {
    if (running_ || !prompter_.askYesNo(question()))
        return false;
    start_ = startFolder;
    listings_.clear();
    status_ = progressText;
    reportFailed_ = false;
    next_ = found_ = lost_ = 0;
    ProblemReport(db_.programFolder(), clock_).remove();
    notice_.smallMsgBoxOn(QStringLiteral("... Thinking ... thinking ..."), false);
    running_ = true;
    return true;
}

// With an empty database, the first step finishes at once and returns false.
bool LostMusicSearch::step(int records) {
    for (int n = 0; running_ && n < records && next_ < db_.count(); ++n)
        examine(next_++);
    if (running_ && next_ >= db_.count())
        finish();
    return running_;
}

void LostMusicSearch::cancel() {
    if (!running_)
        return;
    running_ = false;
    notice_.smallMsgBoxOff();
}

// A dance with an empty file name matches nothing and starts no walk, so it is counted as lost and
// reported.
void LostMusicSearch::examine(int index) {
    DanceRecord& r = db_[index];
    const QString upperName = r.fileName.toUpper();
    // The folder is read afresh: it is the dance's own place, which the run has not changed.
    const Listing here = list(r.folder);
    for (const QString& name : here.files) {
        if (!upperName.isEmpty() && name.toUpper() == upperName)
            return;
    }
    int fileCount = 0;
    QString dirCount;
    if (!upperName.isEmpty()) {
        walk(withSeparator(start_), upperName, fileCount, dirCount,
             [this](const QString& folder) { return cachedList(folder); });
    }
    // dirCount always ends in a separator, because the walk starts from withSeparator and appends
    // '/' to each subfolder.
    if (!dirCount.isEmpty()) {
        r.folder = dirCount;
        ++found_;
        return;
    }
    ++lost_;
    // After one failed write, nothing more is written and no further message is shown, but lost_
    // keeps counting; finish then picks the shorter closing text.
    if (reportFailed_)
        return;
    const ProblemReport report(db_.programFolder(), clock_);
    if (!report.append(
            {ProblemReport::quotedLine({r.fileName}),
             ProblemReport::quotedLine({QStringLiteral("wasn't found here: ") + r.folder +
                                        QStringLiteral(" or anywhere else under: ") + start_}),
             QString()})) {
        reportFailed_ = true;
        prompter_.inform(QString::fromLatin1(ProblemReport::kCannotWrite));
    }
}

void LostMusicSearch::finish() {
    running_ = false;
    status_ = reportFailed_ ? doneWithoutReportText : doneText;
    notice_.smallMsgBoxOff();
}

// A folder that cannot be listed gives an empty listing. Linked folders are left out of the
// folders, so the walk cannot loop.
LostMusicSearch::Listing LostMusicSearch::list(const QString& folder) {
    Listing listing;
    if (folder.isEmpty())
        return listing;
    // Unsorted: the walk goes in the order the file system gives.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (info.isDir()) {
            if (!info.isSymLink())
                listing.folders << info.fileName();
        } else if (info.isFile()) {
            listing.files << info.fileName();
        }
    }
    return listing;
}

// The cache is keyed by the exact path string, and a copy of the listing is returned.
LostMusicSearch::Listing LostMusicSearch::cachedList(const QString& folder) {
    auto it = listings_.constFind(folder);
    if (it == listings_.constEnd())
        it = listings_.insert(folder, list(folder));
    return *it;
}

// The walk is depth-first. A folder's files are checked before its subfolders, and a match ends
// the search of that folder with the file's size. If a file sits in "/M/a/" and "/M/b/" and the
// listing gives a before b, fileCount becomes 2 and dirCount "/M/b/".
qint64 LostMusicSearch::walk(const QString& path, const QString& upperName, int& fileCount,
                             QString& dirCount,
                             const std::function<Listing(const QString&)>& lister) {
    const Listing here = lister(path);
    for (const QString& name : here.files) {
        if (name.toUpper() == upperName) {
            ++fileCount;
            dirCount = path;
            return QFileInfo(QDir(path).filePath(name)).size();
        }
    }
    qint64 size = 0;
    for (const QString& sub : here.folders)
        size += walk(path + sub + u'/', upperName, fileCount, dirCount, lister);
    return size;
}

qint64 LostMusicSearch::FindFiles(QString& path, const QString& searchStr, int& fileCount,
                                  QString& dirCount) {
    // The caller's path is changed in place to end with a separator.
    path = withSeparator(path);
    return walk(path, searchStr.toUpper(), fileCount, dirCount, &LostMusicSearch::list);
}
