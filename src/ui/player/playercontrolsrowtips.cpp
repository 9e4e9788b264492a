/*
 * Serves the tooltips of the Queue rows. The object installs itself as an event filter on each row
 * label and answers their tooltip events with the estimator's text for that row, worked out at the
 * moment of the event.
 */
#include "ui/player/playercontrolsrowtips.h"

#include "queue/finishtimeestimator.h"
#include "ui/queue/queuerowspanel.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

PlayerControlsRowTips::PlayerControlsRowTips(QueueRowsPanel& panel,
                                             const FinishTimeEstimator& estimator, QObject* parent)
    : QObject(parent), panel_(panel), estimator_(estimator) {
    for (int r = 0; r < QueueRowsPanel::kRows; ++r)
        panel_.rowLabel(r)->installEventFilter(this);
}

bool PlayerControlsRowTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    // Finds which row label sent the event. Events from any other watched object fall through to
    // the default handling.
    for (int r = 0; r < QueueRowsPanel::kRows; ++r) {
        QLabel* label = panel_.rowLabel(r);
        if (label != watched)
            continue;
        const QString tip = estimator_.rowEndTooltip(r);
        // Empty text hides any tooltip already showing. In both cases the event is consumed, so Qt
        // shows no tooltip of its own.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, label);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
