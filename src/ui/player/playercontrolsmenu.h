#pragma once

#include <QObject>

class MainWindow;
class QAction;
class QShortcut;
class Sequencer;

// The player's entries of the main window's "Player Control" menu with their keys, and the Left
// and Right arrows that move through the dance (they stay with a text box that has the focus).
class PlayerControlsMenu : public QObject {
    Q_OBJECT
public:
    PlayerControlsMenu(MainWindow& window, Sequencer& sequencer);

    QAction* play() const { return play_; }
    QAction* pause() const { return pause_; }
    QAction* stop() const { return stop_; }
    QAction* next() const { return next_; }

private:
    QAction* play_;
    QAction* delay_;
    QAction* pause_;
    QAction* stop_;
    QAction* prev_;
    QAction* next_;
    QShortcut* left_;
    QShortcut* right_;
};
