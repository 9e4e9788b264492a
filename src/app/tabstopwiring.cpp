/*
 * Ties the tab stops of the playing dance to the rest of the program. The constructor builds the
 * tab-stop logic, the editor model and window, and the progress-bar markers, then binds four menu
 * entries with keys to them. The TabStops object gets this wiring back as its host, so the four
 * overrides at the end are how it reads the player's position and duration, starts playback and
 * seeks. The markers belong to the progress bar, not to this object, and are watched through a
 * QPointer.
 */
#include "app/tabstopwiring.h"

#include "audio/bassplayer.h"
#include "core/dancedatabase.h"
#include "queue/sequencer.h"
#include "selector/selectormodel.h"
#include "selector/tabeditormodel.h"
#include "selector/tabstops.h"
#include "ui/main/mainwindow.h"
#include "ui/tabs/tabeditorwindow.h"
#include "ui/tabs/tabstopmarkers.h"

#include <QAction>
#include <QMenu>

// Order matters: tabs_ must exist before the markers take a reference to it, and editorModel_
// before the window that shows it.
TabStopWiring::TabStopWiring(Parts parts) : p_(std::move(parts)) {
    tabs_ = std::make_unique<TabStops>(p_.programFolder, *this, p_.prompter, p_.notice);
    editorModel_ = std::make_unique<TabEditorModel>(p_.programFolder, p_.prompter);
    editorWindow_ = std::make_unique<TabEditorWindow>(*editorModel_, &p_.mainWindow);
    // The progress bar is the Qt parent of the markers, so the bar may delete them first; the
    // QPointer then reads null.
    markers_ = new TabStopMarkers(*tabs_, &p_.progressBar);

    using M = MainWindow::Menu;
    MainWindow& w = p_.mainWindow;
    QAction* insert = w.addMenuEntry(M::Options, QStringLiteral("Insert Tab "),
                                     QKeySequence(QStringLiteral("F9")));
    // F9 hands TabStops the Selector's current search text at the moment the key is pressed.
    connect(insert, &QAction::triggered, this,
            [this] { tabs_->InsertTab(p_.selector.searchText()); });
    QAction* next = w.addMenuEntry(M::PlayerControl, QStringLiteral("Next Tab"),
                                   QKeySequence(QStringLiteral("F12")));
    connect(next, &QAction::triggered, this, [this] { tabs_->NextTab(); });
    QAction* first = w.addMenuEntry(M::PlayerControl, QStringLiteral("First Tab"),
                                    QKeySequence(QStringLiteral("Shift+F12")));
    connect(first, &QAction::triggered, this, [this] { tabs_->FirstTab(); });
    QAction* editor = w.addMenuEntry(M::Utilities, QStringLiteral("Tab Editor"),
                                     QKeySequence(QStringLiteral("Shift+F9")));
    connect(editor, &QAction::triggered, this, [this] { editorWindow_->showAndRefresh(); });
}

// When the bar already deleted the markers, data() is null and delete does nothing.
TabStopWiring::~TabStopWiring() {
    // The markers are children of the progress bar; they go before the tabs they show, unless
    // the bar took them along already.
    delete markers_.data();
}

// An index outside the database, such as -1, is ignored and the tab stops already loaded stay;
// inside it, the tabs are looked up by the dance's display name.
void TabStopWiring::followTabStops(int databaseIndex) {
    if (databaseIndex >= 0 && databaseIndex < p_.database.count())
        tabs_->LoadTabStops(p_.database[databaseIndex].displayName);
}

void TabStopWiring::hideWindow() {
    editorWindow_->hide();
}

double TabStopWiring::playingPosition() const {
    return p_.player.dance_position();
}

double TabStopWiring::playingDuration() const {
    return p_.player.dance_duration();
}

void TabStopWiring::pressPlay() {
    // The sequencer is told whether the main window is active at the moment of the press.
    p_.sequencer.Play(p_.mainWindow.isActiveWindow());
}

// The fraction goes to the player unchanged, with no clamping here.
void TabStopWiring::seekFraction(double fraction) {
    p_.player.dance_positionfine(fraction);
}
