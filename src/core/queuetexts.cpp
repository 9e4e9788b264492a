/*
 * Tells queue entries apart by their exact text; only isStopEntry allows trailing spaces, so "STOP
 * " is a stop entry but not a special entry.
 */
#include "core/queuetexts.h"

namespace QueueTexts {

bool isShowEntry(QStringView text) {
    return text.startsWith(showPrefix);
}

bool isStopEntry(QStringView text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text == stop;
}

bool isSpecialEntry(QStringView text) {
    return text == teaser || text == stop || text == announcements || isShowEntry(text);
}

bool isPlayingShowMessage(QStringView text) {
    return text.endsWith(u"     .");
}

bool isMoreMarker(QStringView text) {
    return text == moreMarker;
}

} // namespace QueueTexts
