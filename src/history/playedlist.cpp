/*
 * Keeps the played entries and a count of those already logged. Insertions and removals above that
 * count move it, so the same entries stay marked. Each change emits changed(), and additions also
 * emit entryAdded().
 */
#include "history/playedlist.h"

namespace {

const QString kProgrammerPrefix = QStringLiteral("Programmer: ");
const QString kShowMessageEnd = QStringLiteral("     .");

} // namespace

QString PlayedList::programmerLine(const QString& name) {
    return kProgrammerPrefix + name;
}

bool PlayedList::isProgrammerLine(QStringView text) {
    return text.startsWith(kProgrammerPrefix);
}

QString PlayedList::programmerOf(QStringView line) {
    return isProgrammerLine(line) ? line.mid(kProgrammerPrefix.size()).toString() : QString();
}

bool PlayedList::isShowMessage(QStringView text) {
    return text.endsWith(kShowMessageEnd);
}

bool PlayedList::isBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

PlayedList::PlayedList(QObject* parent) : QObject(parent) {}

bool PlayedList::AddToPlayedList(const QString& text) {
    if (isBlank(text))
        return false;
    entries_.append(text);
    Q_EMIT entryAdded(text);
    Q_EMIT changed();
    return true;
}

void PlayedList::setEntry(int row, const QString& text) {
    // Writing the same text again emits nothing.
    if (row < 0 || row >= count() || entries_[row] == text)
        return;
    entries_[row] = text;
    Q_EMIT changed();
}

bool PlayedList::insertEmptyAfter(int row) {
    if (count() >= kEditCapacity || row < -1 || row >= count())
        return false;
    entries_.insert(row + 1, QString());
    // An entry inserted inside the logged part pushes the boundary down. With three logged,
    // inserting after row 0 puts the new entry at 1 and makes the count four. Inserting right
    // after the last logged entry leaves the count at three, so the new entry is unlogged.
    if (row + 1 < logged_)
        ++logged_;
    Q_EMIT changed();
    return true;
}

void PlayedList::removeEntry(int row) {
    if (row < 0 || row >= count())
        return;
    entries_.removeAt(row);
    // Removing a logged entry lowers the logged count by one, so the remaining logged entries keep
    // their mark.
    if (row < logged_)
        --logged_;
    Q_EMIT changed();
}

void PlayedList::clear() {
    if (entries_.isEmpty())
        return;
    entries_.clear();
    logged_ = 0;
    Q_EMIT changed();
}
