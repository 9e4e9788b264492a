#pragma once

#include "ui/common/growingtext.h"

#include <QFont>
#include <QWidget>

class QLabel;
class Sequencer;

// The "Now Playing:" line: the heading, the entry playing or queued up, its country or
// choreographer, and the dance's last played and last taught dates. A list row dropped on the
// text plays at once; holding the mouse on it shows the dance's information.
class NowPlayingPanel : public QWidget, public GrowingText {
    Q_OBJECT
public:
    explicit NowPlayingPanel(Sequencer& sequencer, QWidget* parent = nullptr);

    QLabel* headingLabel() const { return heading_; }
    QLabel* textLabel() const { return text_; }
    QLabel* infoLabel() const { return infoLabel_; }

    void setTextScale(double scale) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();
    void setDropHighlight(bool on);

    Sequencer& sequencer_;
    QLabel* heading_;
    QLabel* text_;
    QLabel* infoLabel_;
    QLabel* info_;
    QLabel* lastPlayed_;
    QLabel* lastTaught_;
    QFont baseFont_;
};
