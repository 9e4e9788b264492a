#pragma once

#include <QWidget>

class QLabel;
struct DanceInfo;

// The dance information pop-up: a borderless window with the dance's database information on a
// blue ground, beside the row it belongs to. Shown while a row's box is held down with the
// right (or middle) button; hidden again on release.
class DanceInfoPopup : public QWidget {
    Q_OBJECT
public:
    explicit DanceInfoPopup(QWidget* parent = nullptr);
    void showInfo(const DanceInfo& info, const QPoint& globalPos);
    QString text() const;

private:
    QLabel* text_;
};
