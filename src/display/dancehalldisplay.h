#pragma once

#include "display/bandplacement.h"
#include "display/correctionbox.h"
#include "display/customizebox.h"
#include "display/displaycontent.h"
#include "display/displaylayout.h"
#include "display/displaywindowport.h"
#include "display/positionfile.h"

#include <QObject>
#include <QPoint>
#include <memory>
#include <optional>

class Clock;
class DisplayHost;
class NoticeBoard;
class Timer;
struct Settings;

// The Dance Hall Display: the window for the dancers, switched on and off from the main window,
// refilled whenever what plays or what is queued changes, laid out from the space around its
// band, kept from disappearing behind the main window, and handing every key and mouse
// movement back to the Programmer's window.
//
// The widget is thin: it reports what happens to it through the methods under "From the
// display window" and shows what it is given through DisplayWindowPort.
class DanceHallDisplay : public QObject {
    Q_OBJECT
public:
    static const QString resetNotice;
    // Moves of the mouse smaller than this (in either direction) leave the focus on the display.
    static constexpr int kMouseSlack = 50;
    static constexpr int kProgressScale = 3900;

    DanceHallDisplay(Settings& settings, Clock& clock, NoticeBoard& mainNotice, DisplayHost& host,
                     const DisplayDances& dances, QString programFolder, QObject* parent = nullptr);
    ~DanceHallDisplay() override;

    // The window, made by the widget layer, handed in once before anything is shown.
    void attachWindow(DisplayWindowPort* window);

    // The menu entry "Dance Program on 2nd Monitor".
    bool menuChecked() const { return menuChecked_; }
    // Something besides the window follows what the display shows (the dancers' page), so
    // the refreshes and the progress strip are wanted while the window is off too.
    void setFollowedElsewhere(bool followed) { followedElsewhere_ = followed; }
    bool refreshWanted() const { return menuChecked_ || followedElsewhere_; }
    // After the settings were read: the menu's check and the screen-saver timer.
    void applySettings();

    void RefreshDanceHallDisplay();
    void ToggleDisplay();
    void ResetDisplay();
    void CheckDisplayNotHidden();
    void keep_monitor_on();

    // Start-up and shutdown.
    // When a database is opened: shown when switched on, brought forward unless it stands on
    // another screen, coloured.
    void showIfSwitchedOn();
    // After a crash: the position from "mon2.txt"; shown, checked and refreshed when on.
    void restoreAfterCrash();
    void closeForShutdown();
    // "mon2.txt", while the display is shown; also after the queue's state files were saved.
    void writePositionFile();

    // From the main window.
    // The progress marker, 0..3900, while the Pause button reads "Pause".
    void setProgress(int marker);
    void setClockText(const QString& text);
    // A key in the search box or the mouse over the main window: the idle timer starts again.
    void userActivity();
    void setPlayedListEditing(bool editing);
    // The display's settings changed (Setup screen, the "Country" frame's double-click).
    void settingsChanged();
    // Hides the display's notice and the main window's (the pop-up notice timer, or "OK").
    void hideNotice();

    // From the display window. Positions are in twips of the window's inner area.
    void windowResized();
    void windowMoved();
    void windowClosed();
    void focusGained();
    void titleBarPressed();
    void bandPressed(int y);
    void bandDragged(int y);
    // `onCustomize`: the press was on the Customize box, which counts as a click on it unless
    // the band was dragged far.
    void bandReleased(bool onCustomize);
    void customizeTyped(const QString& text);
    void picturePressed(bool shift);
    void correctionClicked();
    void correctionTyped(const QString& text);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void mouseMoved(QPoint position);
    void noticeOkClicked();

    // What the window was last given.
    const DisplayContent& content() const { return content_; }
    const DisplayLayout& layout() const { return layout_; }
    DisplayBoxes boxes() const;
    bool graceFlag() const { return grace_; }
    int correction() const { return correction_.correction(); }

Q_SIGNALS:
    void menuCheckedChanged(bool checked);
    // A function key pressed on the display: the main window runs its action for that key.
    void functionKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    // What a refresh, the progress strip and the clock show, whether the window is on or not.
    void contentRefreshed(const DisplayContent& content);
    void progressShown(int marker);
    void clockShown(const QString& text);

private:
    void setMenuChecked(bool checked);
    void placeAtSaved();
    void saveGeometry();
    void relayout();
    void layOutAsOnResize();
    void choosePicture();
    void startIdleTimerIfWanted();
    void idleTimeout();
    void graceTick();
    void resetWithNotice();
    bool standsWhereResetPutIt() const;

    Settings& settings_;
    NoticeBoard& mainNotice_;
    DisplayHost& host_;
    const DisplayDances& dances_;
    QString picturesFolder_;
    PositionFile positionFile_;
    DisplayWindowPort* window_ = nullptr;

    std::unique_ptr<Timer> graceTimer_;
    std::unique_ptr<Timer> idleTimer_;
    std::unique_ptr<Timer> noticeTimer_;

    DisplayContentBuilder builder_;
    DisplayContent content_;
    DisplayLayout layout_;
    BandPlacement placement_;
    CustomizeBox customize_;
    CorrectionBox correction_;

    bool menuChecked_ = false;
    bool followedElsewhere_ = false;
    bool grace_ = false;
    bool playedListEditing_ = false;
    std::optional<QPoint> mouseAnchor_;
    QString clockText_;
    QString shownPicture_;
    QString failedPicture_;
    QSize pictureSize_;
    std::optional<QPoint> writtenPosition_;
    std::optional<TwipRect> lastReset_;
};
