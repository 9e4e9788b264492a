#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class Clock;
class DanceDatabase;
class NoticeBoard;
class Prompter;

// "Search for Lost Music": every dance whose file is not in its folder is looked for, by name,
// in a folder tree the Programmer chooses; a find points the record at the folder where it
// was found (with a trailing separator), and what stays lost is listed in db_probs.txt. The
// records change in memory only; the next save writes them.
//
// The run takes a few dances per step so that the window can repaint and be closed between
// steps. Listings of the tree are kept for the run, so a tree is read from disk once however
// many dances are lost.
class LostMusicSearch {
public:
    static QString question();
    static inline const QString progressText = QStringLiteral("Progress");
    static inline const QString doneText =
        QStringLiteral("Done.  See db_probs.txt for a list of files not found.");
    static inline const QString doneWithoutReportText = QStringLiteral("Done.");

    LostMusicSearch(DanceDatabase& database, Prompter& prompter, NoticeBoard& notice,
                    const Clock& clock);

    // Asks, clears the report and prepares the run over the tree under startFolder.
    bool start(const QString& startFolder);
    bool running() const { return running_; }
    // Examines up to `records` dances; false once the run has ended.
    bool step(int records);
    // Ends a run under way; what was found so far stays found.
    void cancel();

    int done() const { return next_; }
    int total() const;
    int found() const { return found_; }
    int lost() const { return lost_; }
    // "Progress" during a run, then its closing text.
    const QString& status() const { return status_; }

    // The tree walk: looks for a file named searchStr (without regard to case) in path and its
    // subfolders. A folder holding the file is not searched below. Every find adds 1 to
    // fileCount and sets dirCount to its folder, ending in a separator, so the last find in
    // walking order wins. Returns the sum of the sizes of the files found. Folders that cannot
    // be listed are passed over, and a linked folder is not followed (it could lead back up).
    static qint64 FindFiles(QString& path, const QString& searchStr, int& fileCount,
                            QString& dirCount);

private:
    struct Listing {
        QStringList files;
        QStringList folders;
    };
    static Listing list(const QString& folder);
    Listing cachedList(const QString& folder);
    static qint64 walk(const QString& path, const QString& upperName, int& fileCount,
                       QString& dirCount, const std::function<Listing(const QString&)>& lister);
    void examine(int index);
    void finish();

    DanceDatabase& db_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    const Clock& clock_;
    QString start_;
    QHash<QString, Listing> listings_;
    bool running_ = false;
    bool reportFailed_ = false;
    int next_ = 0;
    int found_ = 0;
    int lost_ = 0;
    QString status_;
};
