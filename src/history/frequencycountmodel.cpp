/*
 * Holds the Frequency Count window's state: twelve date boxes, seven weekday flags, the filtered
 * file list, a heading and the result lines. open takes the open database's log folder from the
 * settings, fills the "To:" boxes with today and empties the "From:" boxes. refreshFiles rebuilds
 * the file list after a weekday changes and before each Go. go tallies on the calling thread and
 * sorts under a notice. save writes the result for the Magic Programmer. Every visible change
 * emits changed.
 */
#include "history/frequencycountmodel.h"

#include "core/atomicfile.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/textlines.h"
#include "history/frequencylist.h"
#include "history/programlogreader.h"

#include <QDir>
#include <QFileInfo>

const QString FrequencyCountModel::windowCaption = QStringLiteral(" Frequency Count-er");
const QString FrequencyCountModel::countHeading = QStringLiteral("Frequency Count");
const QString FrequencyCountModel::noFolderMessage =
    QStringLiteral("No directory for frequency count files was found");
const QString FrequencyCountModel::cannotWriteMessage =
    QStringLiteral("Cannot write frequency_count.txt. File locked, read-only, or another program "
                   "is accessing this file");
const QString FrequencyCountModel::thinking = QStringLiteral("... Thinking ... thinking ...");
const QString FrequencyCountModel::thinkingHard =
    QStringLiteral("... Thinking ... thinking ... thinking really hard about this ...");

QString FrequencyCountModel::badFileMessage(const QString& fileName) {
    return QStringLiteral("There was an error in the name of one of the files in the directory (") +
           fileName + QStringLiteral(").  Make sure that only program files are saved there");
}

FrequencyCountModel::FrequencyCountModel(Parts parts, QObject* parent)
    : QObject(parent), p_(std::move(parts)), heading_(countHeading) {}

bool FrequencyCountModel::open() {
    folder_ = p_.settings.playedLogFolder[p_.database.identity()];
    const QDate today = p_.clock.today();
    // Example: 15 March 2024 gives "240315", one digit per "To:" box. The empty "From:" boxes give
    // 20000000, so every dated log up to today counts.
    const QString digits = today.toString(QStringLiteral("yyMMdd"));
    for (int i = 0; i < 6; ++i) {
        boxes_[std::size_t(i)].clear();
        boxes_[std::size_t(6 + i)] = digits.mid(i, 1);
    }
    heading_ = countHeading;
    // A folder that is not found is cleared, so the file list comes out empty.
    const bool found = !folder_.trimmed().isEmpty() && QFileInfo(folder_).isDir();
    if (!found) {
        folder_.clear();
        p_.prompter.inform(noFolderMessage);
    }
    refreshFiles();
    Q_EMIT changed();
    return found;
}

int FrequencyCountModel::typeInBox(int box, const QString& text) {
    if (box < 0 || box >= kBoxes)
        return -1;
    // Only one digit stays; a longer text such as a paste empties the box. A non-digit, or a digit
    // in the last box, keeps the focus where it is.
    const bool digit = text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
    boxes_[std::size_t(box)] = digit ? text : QString();
    Q_EMIT changed();
    if (!digit || box == kBoxes - 1)
        return -1;
    return box + 1;
}

int FrequencyCountModel::fromValue() const {
    QString digits;
    for (int i = 0; i < 6; ++i)
        digits += boxes_[std::size_t(i)].isEmpty() ? QStringLiteral(" ") : boxes_[std::size_t(i)];
    return FrequencyCount::dateBoxesValue(digits);
}

int FrequencyCountModel::toValue() const {
    QString digits;
    for (int i = 6; i < kBoxes; ++i)
        digits += boxes_[std::size_t(i)].isEmpty() ? QStringLiteral(" ") : boxes_[std::size_t(i)];
    return FrequencyCount::dateBoxesValue(digits);
}

void FrequencyCountModel::setWeekday(int day, bool checked) {
    if (day < 1 || day > 7)
        return;
    weekdays_[std::size_t(day - 1)] = checked;
    refreshFiles();
    Q_EMIT changed();
}

void FrequencyCountModel::refreshFiles() {
    std::vector<int> days;
    for (int d = 1; d <= 7; ++d) {
        if (weekdays_[std::size_t(d - 1)])
            days.push_back(d);
    }
    files_ = FrequencyCount::filesOf(folder_, days);
}

void FrequencyCountModel::go(const FrequencyCount::Progress& progress) {
    // running_ is set before the tally, so a Go reached while one runs, through the progress
    // callback for example, returns at once.
    if (running_)
        return;
    running_ = true;
    result_.clear();
    heading_ = countHeading;
    // Refreshed so that logs added since the last filter change are counted too.
    refreshFiles();
    Q_EMIT changed();
    FrequencyCount::Result run =
        FrequencyCount::tally(folder_, files_, fromValue(), toValue(), progress);
    running_ = false;
    // On failure the result stays empty and the file count, dance count and damaged-line count
    // keep the previous run's values.
    if (!run.ok()) {
        Q_EMIT changed();
        p_.prompter.inform(badFileMessage(run.failedFile));
        return;
    }
    filesEvaluated_ = run.filesEvaluated;
    totalDances_ = int(run.tally.size());
    damagedLines_ = run.damagedLines;
    // More than 1499 distinct names brings the longer notice. It stays up only for the sort and
    // the formatting, which is why tally runs without sorting.
    p_.notice.smallMsgBoxOn(totalDances_ > 1499 ? thinkingHard : thinking, false);
    FrequencyCount::sort(run.tally);
    result_ = FrequencyCount::resultLines(run.tally);
    p_.notice.smallMsgBoxOff();
    Q_EMIT changed();
}

void FrequencyCountModel::showFile(const QString& fileName) {
    if (running_ || fileName.isEmpty())
        return;
    ProgramLogReader::Contents contents;
    ProgramLogReader::read(QDir(folder_).filePath(fileName), contents);
    result_ = contents.lines;
    // The heading is the file name without its last four characters.
    heading_ = QStringLiteral("Past Programs             ") + fileName.left(fileName.size() - 4);
    Q_EMIT changed();
}

void FrequencyCountModel::save() {
    // FrequencyList::kFileName is the name the Magic Programmer reads the list from.
    const QString path = QDir(p_.programFolder).filePath(QLatin1String(FrequencyList::kFileName));
    // The result box's lines, then the one line break Save adds.
    if (!AtomicFile::write(path, TextLines::join(result_) + QByteArrayLiteral("\r\n"))) {
        // A failed write leaves the file untouched and does not tell listSaved.
        p_.prompter.inform(cannotWriteMessage);
        return;
    }
    // The callback is optional and is only called after the write succeeded.
    if (p_.listSaved)
        p_.listSaved();
}
