/*
 * Turns the edited playlist into the Program queue and starts it. AutoplayPlaylist returns early
 * for an empty playlist and asks before overwriting a queue that already holds dances. It may take
 * a leading stop out of the edited playlist, then uses walk to split the entries into those queued
 * and those missing. The queue is replaced, missing names go to the Notice frame and to a CP1252
 * file in the program folder, and play comes last.
 */
#include "playlist/playlistautoplay.h"

#include "core/atomicfile.h"
#include "core/cp1252.h"
#include "core/prompter.h"
#include "playlist/editedplaylist.h"
#include "playlist/playlistdances.h"
#include "queue/programqueue.h"

#include <QDir>

const QString PlaylistAutoplay::overwriteQuestion =
    QStringLiteral("Using Autoplay will overwrite any dances you currently have in the queue.  "
                   "Do you want to continue?");
const QString PlaylistAutoplay::leadingStopRemoved =
    QStringLiteral("STOP or ANNOUNCEMENT removed from first postion before playing, as this is "
                   "not allowed in the first position");
const QString PlaylistAutoplay::missingHeading =
    QStringLiteral("The following dance(s) in the playlist are missing, had bad format, are from "
                   "the other database, or were moved or renamed: ");
const QString PlaylistAutoplay::missingFileName = QStringLiteral("missing.playlist.dances.txt");
const QString PlaylistAutoplay::missingFileNote =
    QStringLiteral("Missing dances shown in 'missing.playlist.dances.txt'");
const QString PlaylistAutoplay::cannotWriteMissing =
    QStringLiteral("Could not open file 'missing.playlist.dances.txt' for writing");

PlaylistAutoplay::PlaylistAutoplay(EditedPlaylist& playlist, PlaylistDances& dances,
                                   Prompter& prompter, AutoplayTarget& target,
                                   QString programFolder)
    : playlist_(playlist), dances_(dances), prompter_(prompter), target_(target),
      programFolder_(std::move(programFolder)) {}

// Blank entries are skipped and counted nowhere. Special entries pass without a database lookup,
// and any other name the database does not hold goes to missing. Missing names are still collected
// after the queue is full. Only text and colour are copied into each queued entry.
PlaylistAutoplay::Walk PlaylistAutoplay::walk() const {
    Walk out;
    for (const QueueEntry& e : playlist_.entries()) {
        if (e.isBlank())
            continue;
        if (!QueueTexts::isSpecialEntry(e.text) && !dances_.isDance(e.text)) {
            out.missing.append(e.text);
            continue;
        }
        // The queue holds no more than its rows and overflow; a longer file stops there.
        if (out.queued.size() == ProgramQueue::kMaxEntries)
            continue;
        QueueEntry q;
        q.text = e.text;
        q.colour = e.colour;
        out.queued.append(q);
    }
    return out;
}

// Example: names A and B give the heading followed by "\tA, \tB"; the tabs later become line
// breaks in the file.
QString PlaylistAutoplay::missingNotice(const QStringList& names) {
    QString text = missingHeading;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        text += QLatin1Char('\t') + names.at(i);
    }
    return text;
}

bool PlaylistAutoplay::AutoplayPlaylist() {
    if (playlist_.isEmpty())
        return false;
    if (!target_.queueIsEmpty() && !prompter_.askYesNo(overwriteQuestion))
        return false;
    // The stop is removed from the edited playlist itself before walk reads it, so the queue does
    // not start with it; with an evening already under way the first entry is kept.
    if (target_.playedListStarting() && playlist_.dropLeadingStop())
        prompter_.inform(leadingStopRemoved);

    const Walk w = walk();
    target_.replaceQueue(w.queued);
    if (!w.missing.isEmpty()) {
        QString notice = missingNotice(w.missing);
        QString fileText = notice;
        // In the file each tab becomes CRLF, so every name sits on its own line after the heading,
        // and a final CRLF ends the last one.
        fileText.replace(QLatin1Char('\t'), QStringLiteral("\r\n"));
        fileText += QStringLiteral("\r\n");
        // A failed write is only reported: the notice is still shown and play still runs.
        if (!AtomicFile::write(QDir(programFolder_).filePath(missingFileName),
                               Cp1252::encode(fileText)))
            prompter_.inform(cannotWriteMissing);
        notice += QLatin1Char('\n') + missingFileNote;
        target_.showNotice(notice);
    }
    target_.play();
    return true;
}
