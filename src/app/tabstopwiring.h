#pragma once

#include "selector/tabstopshost.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class DanceDatabase;
class MainWindow;
class NoticeBoard;
class Prompter;
class QAction;
class QWidget;
class SelectorModel;
class Sequencer;
class TabEditorModel;
class TabEditorWindow;
class TabStopMarkers;
class TabStops;
class bassplayer;

// The tab stops of the dance playing: the markers on the progress bar, their menu entries and
// keys, and the Tab Editor window. Built with the player.
class TabStopWiring : public QObject, public TabStopsHost {
    Q_OBJECT
public:
    struct Parts {
        bassplayer& player;
        Sequencer& sequencer;
        DanceDatabase& database;
        SelectorModel& selector;
        MainWindow& mainWindow;
        QWidget& progressBar;
        Prompter& prompter;
        NoticeBoard& notice;
        QString programFolder;
    };

    explicit TabStopWiring(Parts parts);
    ~TabStopWiring() override;

    TabStops& tabs() { return *tabs_; }
    TabEditorWindow& editorWindow() { return *editorWindow_; }
    // The sequencer started a dance of the database: its tabs come up.
    void followTabStops(int databaseIndex);
    void hideWindow();

    double playingPosition() const override;
    double playingDuration() const override;
    void pressPlay() override;
    void seekFraction(double fraction) override;

private:
    Parts p_;
    std::unique_ptr<TabStops> tabs_;
    std::unique_ptr<TabEditorModel> editorModel_;
    std::unique_ptr<TabEditorWindow> editorWindow_;
    QPointer<TabStopMarkers> markers_; // lives on the progress bar
};
