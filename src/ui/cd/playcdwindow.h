#pragma once

#include <QWidget>

class PlayCdModel;
class QComboBox;
class QListWidget;
class QPushButton;

// The "Queue CD" window: the note, the drive list, the tracks of the chosen drive and "&Quit".
// It shows the model; a click (or Enter) on a track queues it.
class PlayCdWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlayCdWindow(PlayCdModel& model, QWidget* parent = nullptr);

    QComboBox* driveList() const { return drives_; }
    QListWidget* trackList() const { return tracks_; }
    QPushButton* quitButton() const { return quit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDrives();
    void showTracks();

    PlayCdModel& model_;
    QComboBox* drives_;
    QListWidget* tracks_;
    QPushButton* quit_;
    bool updating_ = false;
};
