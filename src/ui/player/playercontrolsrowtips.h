#pragma once

#include <QObject>

class FinishTimeEstimator;
class QueueRowsPanel;

// Gives each row of the Program queue its " Dance ends at: " tooltip, worked out when the pointer
// rests on the row, so it is always current.
class PlayerControlsRowTips : public QObject {
    Q_OBJECT
public:
    PlayerControlsRowTips(QueueRowsPanel& panel, const FinishTimeEstimator& estimator,
                          QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QueueRowsPanel& panel_;
    const FinishTimeEstimator& estimator_;
};
