#pragma once

#include <QString>
#include <QStringView>

// The texts of the Program queue, the Holder and the playlists that name no dance, and how
// entries are told apart by their text; the queue and the Selector both ask here.
namespace QueueTexts {
inline const QString teaser = QStringLiteral("TEASER");
inline const QString stop = QStringLiteral("STOP");
inline const QString announcements = QStringLiteral("ANNOUNCEMENTS");
inline const QString showPrefix = QStringLiteral("SHOW:");
inline const QString showAnnouncements = QStringLiteral("SHOW:ANNOUNCEMENTS");
// What the queue and the playlist say when they moved a show message up past a stop.
inline const QString showAfterStopNotice =
    QStringLiteral("SHOW msg can't follow STOP; \nmoved your SHOW msg up");
// Shown in the Holder's first or last row when entries lie beyond it; never an entry.
inline const QString moreMarker = QStringLiteral("    * * * * * * *");

bool isShowEntry(QStringView text);
// "STOP" with any trailing spaces.
bool isStopEntry(QStringView text);
// "TEASER", "STOP", "ANNOUNCEMENTS" and every "SHOW:" entry.
bool isSpecialEntry(QStringView text);
// How a show message reads once it is playing; such a text never stays in the queue.
bool isPlayingShowMessage(QStringView text);
bool isMoreMarker(QStringView text);
} // namespace QueueTexts
