/*
 * Builds the dancers' display from three pieces: a dance list over the database, a
 * DanceHallDisplay that uses this object as its host, and a HallDisplayWindow that shows it. It
 * adds two Options menu entries, a checkable toggle on F11 and a reset. Queue refresh requests and
 * played-list changes trigger a redraw, and each save of the queue state makes the display write
 * its position file. As host, it answers the display's questions from Parts and from the Queries
 * callbacks, because the sequencer, Setup screen and editor are built later or elsewhere.
 */
#include "app/displaywiring.h"

#include "core/noticeframe.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "core/settingsfile.h"
#include "core/settingsformat.h"
#include "display/dancehalldisplay.h"
#include "display/databasedisplaydances.h"
#include "display/displaysources.h"
#include "history/historyrecorder.h"
#include "queue/playedearliermodel.h"
#include "queue/programqueue.h"
#include "queue/queuestatefiles.h"
#include "queue/sequencer.h"
#include "ui/display/halldisplaywindow.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QKeySequence>

DisplayWiring::DisplayWiring(Parts parts, Queries queries)
    : p_(std::move(parts)), q_(std::move(queries)) {
    // Made before the display, which is given a reference to it.
    dances_ = std::make_unique<DatabaseDisplayDances>(p_.database);
    display_ = std::make_unique<DanceHallDisplay>(p_.settings, p_.clock, p_.notice, *this, *dances_,
                                                  p_.programFolder);
    window_ = std::make_unique<HallDisplayWindow>(*display_);

    menuAction_ = p_.mainWindow.addMenuEntry(MainWindow::Menu::Options,
                                             QStringLiteral("Dance Program on 2nd Monitor"),
                                             QKeySequence(QStringLiteral("F11")));
    menuAction_->setCheckable(true);
    connect(menuAction_, &QAction::triggered, this, [this] {
        display_->ToggleDisplay();
        // The check follows the display, not the click.
        menuAction_->setChecked(display_->menuChecked());
    });
    // The display can change its own state, for example on reset, and then updates the menu check
    // itself.
    connect(display_.get(), &DanceHallDisplay::menuCheckedChanged, menuAction_,
            &QAction::setChecked);
    auto* reset = p_.mainWindow.addMenuEntry(MainWindow::Menu::Options,
                                             QStringLiteral("Reset 2nd Monitor Position+Params"));
    connect(reset, &QAction::triggered, this, [this] { display_->ResetDisplay(); });
    connect(display_.get(), &DanceHallDisplay::functionKeyPressed, this,
            &DisplayWiring::runMainWindowKey);

    connect(&p_.queue, &ProgramQueue::displayRefreshRequested, display_.get(),
            &DanceHallDisplay::RefreshDanceHallDisplay);
    connect(&p_.queueFiles, &QueueStateFiles::saved, display_.get(),
            &DanceHallDisplay::writePositionFile);
    connect(&p_.history.playedList(), &PlayedList::changed, display_.get(),
            &DanceHallDisplay::RefreshDanceHallDisplay);
}

DisplayWiring::~DisplayWiring() = default;

void DisplayWiring::hideWindow() {
    window_->hide();
}

void DisplayWiring::runMainWindowKey(int key, Qt::KeyboardModifiers modifiers) {
    // Rebuilds the key the display received as a shortcut. F11 pressed on the display therefore
    // finds the F11 toggle entry here and triggers it.
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key)));
    // findChildren searches every QAction below the main window. Only the first enabled match
    // runs; disabled entries are passed over.
    for (QAction* action : p_.mainWindow.findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            return;
        }
    }
}

DisplaySource DisplayWiring::displaySource() const {
    Sequencer* sequencer = q_.sequencer();
    // Until the player exists the display gets an empty source.
    if (!sequencer)
        return {};
    return displaySourceFrom(sequencer->nowPlaying(), p_.queue, p_.playedModel,
                             p_.session.currentProgrammer());
}

std::optional<TwipRect> DisplayWiring::mainWindowRect() const {
    // A hidden main window has no rectangle to report.
    if (!p_.mainWindow.isVisible())
        return std::nullopt;
    const QRect frame = p_.mainWindow.frameGeometry();
    // Each pixel value is converted to twips for the display.
    return TwipRect{pixelsToTwips(frame.left()), pixelsToTwips(frame.top()),
                    pixelsToTwips(frame.width()), pixelsToTwips(frame.height())};
}

bool DisplayWiring::setupScreenOpen() const {
    return q_.setupScreenOpen();
}

bool DisplayWiring::toolWindowOpen() const {
    // Either an editor or the Setup screen counts as a tool window.
    return q_.editorOpen() || q_.setupScreenOpen();
}

void DisplayWiring::focusSearchBox() {
    q_.focusSearchBox();
}

void DisplayWiring::saveSettings() {
    // Without an open database nothing is merged into the settings file.
    if (!p_.session.databaseOpen())
        return;
    p_.settingsFile.MergeSettingsAtExit(p_.settings, q_.exitValues(p_.settings));
}

bool DisplayWiring::closing() const {
    return p_.session.closing();
}

bool DisplayWiring::restoringRun() const {
    return p_.session.restoringRun();
}
