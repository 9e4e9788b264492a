/*
 * Builds the fixed text of the Quick Help box from literal sentences.
 */
#include "core/quickhelp.h"

QString QuickHelp::text() {
    // Each pair of line breaks leaves an empty line between paragraphs.
    const QString twoBreaks = QStringLiteral("\n\n");
    // The last three literals run together as one paragraph, because each of the first two ends in
    // two spaces instead of a break.
    return QStringLiteral(
               "Drag a dance name from the SELECTOR to either the PROGRAM or the HOLDER") +
           twoBreaks +
           QStringLiteral(
               "Right click on a dance name in the SELECTOR to edit its database information.") +
           twoBreaks +
           QStringLiteral("Left click the little box next to a dance name to put the dance in the "
                          "PROGRAM queue.") +
           twoBreaks +
           QStringLiteral("Right click the little box next to a dance name to view that dance's "
                          "database information.") +
           twoBreaks +
           QStringLiteral(
               "Dances may be dragged back and forth between the PROGRAM and the HOLDER.") +
           twoBreaks +
           QStringLiteral("Dances may be unprogrammed by dragging them from the PROGRAM or the "
                          "HOLDER back to the SELECTOR/into the trashcan.  ") +
           QStringLiteral("Dances may also be removed from the program by right clicking on the "
                          "dance and hitting delete.  ") +
           QStringLiteral("A block of dances can be removed by right clicking on the first dance, "
                          "'shift right clicking' on the last dance and hitting delete.");
}
