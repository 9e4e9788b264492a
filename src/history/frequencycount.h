#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

// How often each dance was played over a period: the tally behind the Frequency Count window
// and, once saved as "frequency_count.txt", the Magic Programmer's raw material.
class FrequencyCount {
public:
    struct Tally {
        QString name; // upper case, as counted
        int count = 0;
        bool operator==(const Tally&) const = default;
    };

    struct Result {
        int filesEvaluated = 0;
        std::vector<Tally> tally; // highest count first, equal counts by name
        int damagedLines = 0;
        // The file that stopped the run (a weekday name without a date, a log that cannot be
        // read); empty when the run went through.
        QString failedFile;
        bool ok() const { return failedFile.isEmpty(); }
    };

    // Told every so often while the files are read, so a window can show how far it is.
    using Progress = std::function<void(int filesDone, int filesTotal)>;

    // The name a log line counts under: upper-cased, cut before its first ",", "-", "(" or "_"
    // (a dance and its variants count together), a final ".MP3" and then one final space
    // removed. Empty for lines that are no dance.
    static QString tallyName(QStringView line);

    // The date value of six date-box digits (year within 2000..2099, month, day); an empty or
    // non-digit box counts as 0.
    static int dateBoxesValue(const QString& digits);

    // The log folder's files in the order the count takes them (by name), narrowed to the
    // checked weekdays (1 = Monday .. 7 = Sunday); every file when none is checked.
    static QStringList filesOf(const QString& folder, const std::vector<int>& weekdays);

    // Counts the logs among `files` (names in `folder`) whose date lies within from..to. Each
    // dance counts once per file, however many runs that day had. The tally comes out sorted.
    static Result run(const QString& folder, const QStringList& files, int from, int to,
                      const Progress& progress = {});
    // The same without the sort, for a window that shows a notice while it sorts.
    static Result tally(const QString& folder, const QStringList& files, int from, int to,
                        const Progress& progress = {});
    // Highest count first, equal counts by name.
    static void sort(std::vector<Tally>& tally);

    // One line per name: count, four spaces, name.
    static QStringList resultLines(const std::vector<Tally>& tally);
};
