/*
 * Turns a folder of program logs into play counts per dance. filesOf lists the files and narrows
 * them by weekday. tally reads each dated log within the period and counts each tallyName once per
 * file, and sort orders the counts. run chains tally and sort. A weekday-named file without a
 * date, or a log that cannot be read, stops the tally with failedFile set and the counts so far.
 */
#include "history/frequencycount.h"

#include "history/logfilename.h"
#include "history/programlogreader.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>

QString FrequencyCount::tallyName(QStringView line) {
    if (!ProgramLogReader::isDanceLine(line))
        return QString();
    QString name = line.toString().toUpper();
    static const QString cuts = QStringLiteral(",-(_");
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Example: "Hora - Fast.mp3" becomes "HORA - FAST.MP3", is cut at "-" to "HORA " and loses
        // its space to give "HORA". Only a name with no cut character, such as "HORA.MP3", reaches
        // the ".MP3" step.
        if (cuts.contains(name[i])) {
            name.truncate(i);
            break;
        }
    }
    if (name.endsWith(u".MP3"))
        name.chop(4);
    // Only one trailing space is removed.
    if (name.endsWith(u' '))
        name.chop(1);
    return name;
}

int FrequencyCount::dateBoxesValue(const QString& digits) {
    static const int weights[6] = {100000, 10000, 1000, 100, 10, 1};
    // Example: "240315" gives 20000000 + 200000 + 40000 + 0 + 300 + 10 + 5 = 20240315. A blank
    // first box in " 40315" gives 20040315. Characters past six are ignored.
    int value = 20000000;
    for (int i = 0; i < 6 && i < digits.size(); ++i) {
        const QChar c = digits[i];
        if (c >= u'0' && c <= u'9')
            value += weights[i] * (c.unicode() - u'0');
    }
    return value;
}

QStringList FrequencyCount::filesOf(const QString& folder, const std::vector<int>& weekdays) {
    // Without this guard an empty path would make QDir list the working directory.
    if (folder.trimmed().isEmpty())
        return {};
    const QStringList all = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (weekdays.empty())
        return all;
    QStringList out;
    for (const QString& name : all) {
        const int day = LogFileName::weekdayOf(name);
        if (std::find(weekdays.begin(), weekdays.end(), day) != weekdays.end())
            out.append(name);
    }
    return out;
}

FrequencyCount::Result FrequencyCount::run(const QString& folder, const QStringList& files,
                                           int from, int to, const Progress& progress) {
    Result result = tally(folder, files, from, to, progress);
    sort(result.tally);
    return result;
}

void FrequencyCount::sort(std::vector<Tally>& tally) {
    std::sort(tally.begin(), tally.end(), [](const Tally& a, const Tally& b) {
        // Descending count, ties in ascending QString order.
        return a.count != b.count ? a.count > b.count : a.name < b.name;
    });
}

FrequencyCount::Result FrequencyCount::tally(const QString& folder, const QStringList& files,
                                             int from, int to, const Progress& progress) {
    Result result;
    QHash<QString, int> indexOf;
    const QDir dir(folder);
    const int total = int(files.size());
    for (int f = 0; f < total; ++f) {
        // Reported every 64 files and once more at the end; a run stopped by a failed file never
        // reports the total.
        if (progress && f % 64 == 0)
            progress(f, total);
        const QString& file = files[f];
        // Other files are skipped silently, unlike a weekday file whose date cannot be read.
        if (!LogFileName::beginsWithWeekday(file))
            continue;
        const auto date = LogFileName::dateValue(file);
        if (!date) {
            result.failedFile = file;
            return result;
        }
        // Both ends of the period are inclusive.
        if (*date < from || *date > to)
            continue;
        ProgramLogReader::Contents contents;
        if (!ProgramLogReader::read(dir.filePath(file), contents)) {
            result.failedFile = file;
            return result;
        }
        result.damagedLines += contents.damagedLines;
        // Reset for each file, so a dance played in two runs of one evening counts once.
        QSet<QString> counted;
        for (const QString& line : contents.lines) {
            const QString name = tallyName(line);
            if (name.isEmpty() || counted.contains(name))
                continue;
            counted.insert(name);
            // indexOf maps a name to its slot in the tally, which keeps the order in which names
            // were first met until sort.
            const auto it = indexOf.constFind(name);
            if (it != indexOf.constEnd()) {
                ++result.tally[std::size_t(*it)].count;
            } else {
                indexOf.insert(name, int(result.tally.size()));
                result.tally.push_back({name, 1});
            }
        }
        // Counts only files that were in the period and were read.
        ++result.filesEvaluated;
    }
    if (progress)
        progress(total, total);
    return result;
}

QStringList FrequencyCount::resultLines(const std::vector<Tally>& tally) {
    QStringList lines;
    lines.reserve(qsizetype(tally.size()));
    for (const Tally& t : tally)
        lines.append(QStringLiteral("%1    %2").arg(t.count).arg(t.name));
    return lines;
}
