/*
 * Drives the Past Programs window from the program-log folder of the open database. open() builds
 * a by-name and a by-date list of the folder's .txt files and picks a log to show. The hover and
 * click handlers move the two selections, and show() loads one log into display lines, marking
 * dances already played this session. clickLine() and autoPlay() carry those lines into the queue,
 * and each change ends with changed() so the view redraws.
 */
#include "history/pastprogramsmodel.h"

#include "core/atomicfile.h"
#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "history/logfilename.h"
#include "history/pastprogramshost.h"
#include "history/programlogreader.h"
#include "queue/programqueue.h"
#include "queue/queueentrydances.h"

#include <QDir>
#include <QFileInfo>

const QString PastProgramsModel::windowCaption = QStringLiteral("Past Programs");
const QString PastProgramsModel::byDateCaption =
    QStringLiteral("Now showing by date       (click to change to alpha)");
const QString PastProgramsModel::byAlphaCaption =
    QStringLiteral("Now showing by alpha     (click to change to date)");
const QString PastProgramsModel::playedMark = QStringLiteral("*** ");
const QString PastProgramsModel::noFileMessage = QStringLiteral("That file no longer exists");
const QString PastProgramsModel::autoPlayQuestion =
    QStringLiteral("Using Autoplay will over write any dances you currently have in the queue.  "
                   "Do you want to continue?");
const QString PastProgramsModel::queueFullNotice = QStringLiteral(
    "\n\n The visible part of the \nProgram queue is full. \nPlease wait until there \n"
    "is free space  or use the  \ndrag and drop method to \nqueue more dances.");

QString PastProgramsModel::otherDatabaseWarning(const QString& openIdentity) {
    return QStringLiteral("Warning, you are using database ") + openIdentity +
           QStringLiteral(".  However you played this program from your other database.   Only "
                          "dances that overlap both databases will be selectable");
}

PastProgramsModel::PastProgramsModel(Parts parts, QObject* parent)
    : QObject(parent), p_(std::move(parts)) {}

QString PastProgramsModel::folder() const {
    return p_.settings.playedLogFolder[p_.database.identity()];
}

// Each log folder keeps one file that sorts last, so that its list is never empty.
void PastProgramsModel::makePlaceholders() {
    // Walks every database's configured folder, not just the open one. Blank settings and paths
    // that are not existing directories are skipped, so no folder is ever created here.
    for (const QString& dir : p_.settings.playedLogFolder) {
        if (dir.trimmed().isEmpty() || !QFileInfo(dir).isDir())
            continue;
        const QString path = QDir(dir).filePath(LogFileName::placeholder);
        if (!QFileInfo::exists(path))
            AtomicFile::write(path, QByteArrayLiteral("\r\n"));
    }
}

// All state is reset before the folder is read, so a folder that is blank or gone leaves both
// lists empty, both selections at -1 and no lines shown.
void PastProgramsModel::open() {
    byDate_ = true;
    makePlaceholders();
    nameFiles_.clear();
    dateFiles_.clear();
    lines_.clear();
    programmer_.clear();
    caption_ = windowCaption;
    nameSelected_ = dateSelected_ = -1;
    const QString dir = folder();
    if (!dir.trimmed().isEmpty() && QFileInfo(dir).isDir()) {
        const QDir d(dir);
        const QStringList txt{QStringLiteral("*.txt")};
        nameFiles_ = d.entryList(txt, QDir::Files, QDir::Name | QDir::IgnoreCase);
        // QDir::Time puts the most recently modified file first. The placeholder is removed from
        // this list only, so it stays in the by-name list.
        dateFiles_ = d.entryList(txt, QDir::Files, QDir::Time);
        dateFiles_.removeAll(LogFileName::placeholder);
    }
    if (!dateFiles_.isEmpty())
        dateSelected_ = 0;
    // The newest log of today's weekday: a club's Thursday evening starts from last Thursday.
    const QString today = LogFileName::weekdayName(p_.clock.today().dayOfWeek()).left(3);
    // Names start with the weekday, then year, month and day, so within one weekday the by-name
    // order is also date order. Of two "Thursday_" files, the later date sits at the higher index,
    // and the backward scan stops there first.
    for (int i = int(nameFiles_.size()) - 1; i >= 0 && nameSelected_ < 0; --i) {
        if (nameFiles_[i].startsWith(today))
            nameSelected_ = i;
    }
    // With no file for today's weekday, the last file by name is shown instead.
    if (nameSelected_ < 0 && !nameFiles_.isEmpty())
        nameSelected_ = int(nameFiles_.size()) - 1;
    if (nameSelected_ >= 0)
        show(nameFiles_[nameSelected_]);
    Q_EMIT changed();
}

void PastProgramsModel::toggleOrder() {
    byDate_ = !byDate_;
    Q_EMIT changed();
}

// A row outside the list clears the Programmer but leaves the last selection standing.
void PastProgramsModel::hoverName(int row) {
    if (row < 0 || row >= nameFiles_.size()) {
        programmer_.clear();
    } else {
        nameSelected_ = row;
        programmer_ = ProgramLogReader::programmerOf(QDir(folder()).filePath(nameFiles_[row]));
    }
    Q_EMIT changed();
}

void PastProgramsModel::hoverDate(int row) {
    if (row < 0 || row >= dateFiles_.size()) {
        programmer_.clear();
    } else {
        dateSelected_ = row;
        programmer_ = ProgramLogReader::programmerOf(QDir(folder()).filePath(dateFiles_[row]));
    }
    Q_EMIT changed();
}

void PastProgramsModel::viewSelected() {
    // With no valid by-date selection, an empty name is passed, which makes show() post the "no
    // longer exists" notice.
    show(dateSelected_ >= 0 && dateSelected_ < dateFiles_.size() ? dateFiles_[dateSelected_]
                                                                 : QString());
    Q_EMIT changed();
}

void PastProgramsModel::doubleClickDate(int row) {
    if (row >= 0 && row < dateFiles_.size())
        dateSelected_ = row;
    viewSelected();
}

void PastProgramsModel::clickName(int row) {
    if (row < 0 || row >= nameFiles_.size())
        return;
    nameSelected_ = row;
    show(nameFiles_[row]);
    Q_EMIT changed();
}

// The lines are cleared first, so a file that fails to read leaves the window showing nothing
// rather than the previous log. The caption is only updated on success.
void PastProgramsModel::show(const QString& fileName) {
    lines_.clear();
    if (fileName.isEmpty()) {
        p_.prompter.inform(noFileMessage);
        return;
    }
    ProgramLogReader::Contents contents;
    if (!ProgramLogReader::read(QDir(folder()).filePath(fileName), contents))
        return;
    const QString identity = p_.database.identityText();
    for (const QString& raw : contents.lines) {
        const QString db = ProgramLogReader::databaseOf(raw);
        // Only "Program database: " lines give a non-null identity, and each one that differs from
        // the open database raises the notice again.
        if (!db.isNull() && db != identity)
            p_.prompter.inform(otherDatabaseWarning(identity));
        qsizetype end = raw.size();
        while (end > 0 && raw[end - 1] == u' ')
            --end;
        const QString line = raw.first(end);
        const int i = p_.database.FindDance(line);
        const bool played = i < p_.database.count() && p_.database[i].playedThisSession;
        lines_.append(played ? playedMark + line : line);
    }
    // The last four characters, ".txt", are dropped from the file name for the caption.
    caption_ = QStringLiteral("Past Programs                ") + fileName.left(fileName.size() - 4);
}

void PastProgramsModel::clickLine(int row) {
    if (row < 0 || row >= lines_.size())
        return;
    // The queue counts as full when its last row holds anything; the dance is then not queued and
    // a notice is shown instead.
    if (!p_.queue.row(ProgramQueue::kRows - 1).isBlank()) {
        p_.host.showQueueFullNotice(queueFullNotice);
        return;
    }
    QString text = lines_[row];
    if (text.startsWith(playedMark))
        text.remove(0, playedMark.size());
    if (text.isEmpty() || ProgramLogReader::isProgramLine(text) || !p_.dances.isDance(text))
        return;
    p_.queue.InsertQueueEntry(p_.queue.filledRows(), {text, p_.dances.danceColour(text, 0)});
}

// Does nothing without shown lines or when the user answers no. Otherwise the queue is cleared and
// refilled from the qualifying lines in log order, its state saved, playback started and the
// window closed, so playback begins on the new program.
void PastProgramsModel::autoPlay() {
    if (lines_.isEmpty() || !p_.prompter.askYesNo(autoPlayQuestion))
        return;
    // Lines marked as played tonight are no display names, so those dances stay out.
    QStringList program;
    for (const QString& line : lines_) {
        if (!line.isEmpty() && !ProgramLogReader::isProgramLine(line) && p_.dances.isDance(line))
            program.append(line);
    }
    p_.queue.clear();
    p_.queue.restore(program);
    p_.queue.requestStateSave();
    p_.host.startPlayback();
    Q_EMIT closeRequested();
}

void PastProgramsModel::quit() {
    Q_EMIT closeRequested();
    p_.host.focusSearchBox();
}
