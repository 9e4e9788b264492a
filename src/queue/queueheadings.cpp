/*
 * Keeps two armed flags, one per heading, and turns each into the caption and colours to draw. The
 * pointer-over calls arm one heading and keep the other as it is, and reset disarms both. Every
 * change goes through set, which emits changed.
 */
#include "queue/queueheadings.h"

const QString QueueHeadings::programCaption = QStringLiteral("Program");
const QString QueueHeadings::holderCaption = QStringLiteral("Holder");
const QString QueueHeadings::clearProgramCaption = QStringLiteral("Clr Prog");
const QString QueueHeadings::clearHolderCaption = QStringLiteral(" Clr Holder");

QueueHeadings::Look QueueHeadings::program() const {
    if (programArmed_)
        return {clearProgramCaption, armedText, armedBack};
    return {programCaption, normalText, normalBack};
}

QueueHeadings::Look QueueHeadings::holder() const {
    if (holderArmed_)
        return {clearHolderCaption, armedText, armedBack};
    return {holderCaption, normalText, normalBack};
}

void QueueHeadings::set(bool program, bool holder) {
    // A call that changes neither flag emits nothing, so repeated pointer movement over an armed
    // heading does not redraw it.
    if (program == programArmed_ && holder == holderArmed_)
        return;
    programArmed_ = program;
    holderArmed_ = holder;
    Q_EMIT changed();
}

void QueueHeadings::pointerOverProgramHeading() {
    set(true, holderArmed_);
}

void QueueHeadings::pointerOverHolderHeading() {
    set(programArmed_, true);
}

void QueueHeadings::reset() {
    set(false, false);
}
