/*
 * Coordinates the dance-hall display window: it builds the content from the host's source, picks a
 * picture, and lays the window out from the band placement, the two boxes and the settings. It
 * switches the window on and off, keeps its rectangle in settings and its position in a file for
 * restoring after a crash. A window found hidden behind the main window is reset with a notice,
 * with exceptions such as a ten-second grace period after it is shown. In screen-saver mode an
 * idle timer hands it the focus.
 */
#include "display/dancehalldisplay.h"

#include "core/clock.h"
#include "core/noticeboard.h"
#include "core/settings.h"
#include "display/displayhost.h"
#include "display/displayplacement.h"
#include "display/picturechoice.h"

#include <QFileInfo>
#include <cstdlib>

using namespace std::chrono_literals;

const QString DanceHallDisplay::resetNotice = QStringLiteral(
    "We reset size of Dance Hall Display so it's not completely blocked by Programming screen");

namespace {

constexpr auto kGracePeriod = 10s;
constexpr auto kIdleTime = 50s;
constexpr auto kNoticeTime = 6s;
// How far each edge and size may stray from the reset rectangle, in TwipRect units, for the window
// still to count as where reset put it.
constexpr int kResetSlack = 1500;
constexpr int kMaximizedState = 1;
// Older settings files may hold the toolkit's own value for a maximized window.
constexpr int kMaximizedStateElsewhere = 2;
// The bit of displayFlags that records the switch; setMenuChecked sets or clears it without
// touching the other bits.
constexpr int kDisplayOnFlag = 2;
constexpr int kSpareNumberAfterReset = 800;

bool near(int a, int b) {
    return std::abs(a - b) <= kResetSlack;
}

} // namespace

DanceHallDisplay::DanceHallDisplay(Settings& settings, Clock& clock, NoticeBoard& mainNotice,
                                   DisplayHost& host, const DisplayDances& dances,
                                   QString programFolder, QObject* parent)
    : QObject(parent), settings_(settings), mainNotice_(mainNotice), host_(host), dances_(dances),
      picturesFolder_(PictureChoice::picturesFolder(programFolder)), positionFile_(programFolder),
      graceTimer_(clock.createTimer()), idleTimer_(clock.createTimer()),
      noticeTimer_(clock.createTimer()), customize_(clock) {
    graceTimer_->setCallback([this] { graceTick(); });
    idleTimer_->setCallback([this] { idleTimeout(); });
    noticeTimer_->setSingleShot(true);
    // Once the reset notice has run its time, it is cleared from both the display and the main
    // window.
    noticeTimer_->setCallback([this] {
        if (window_)
            window_->showNotice({});
        mainNotice_.smallMsgBoxOff();
    });
    // Every change of the box, whether a click, a key or its timeout, lays the window out again.
    connect(&customize_, &CustomizeBox::changed, this, [this] { relayout(); });
}

DanceHallDisplay::~DanceHallDisplay() = default;

// A null window detaches the display, and the window work in the other methods is skipped while
// none is attached.
void DanceHallDisplay::attachWindow(DisplayWindowPort* window) {
    window_ = window;
    if (!window_)
        return;
    const TwipRect r = window_->currentRect();
    placement_.create(r.width, r.height, settings_.displayBandPosition);
    if (const std::optional<QSize> size = window_->builtInPicture())
        pictureSize_ = *size;
    window_->setBackColour(settings_.queueBackColour);
    relayout();
}

void DanceHallDisplay::applySettings() {
    setMenuChecked(settings_.displayOn());
    startIdleTimerIfWanted();
}

void DanceHallDisplay::setMenuChecked(bool checked) {
    // The flag in settings is written on every call, but the signal fires only on a change.
    if (checked)
        settings_.displayFlags |= kDisplayOnFlag;
    else
        settings_.displayFlags &= ~kDisplayOnFlag;
    if (menuChecked_ == checked)
        return;
    menuChecked_ = checked;
    Q_EMIT menuCheckedChanged(checked);
}

// ---------------------------------------------------------------------------------------------
// Refresh

void DanceHallDisplay::RefreshDanceHallDisplay() {
    // The position is written first and the content is built and signalled before the window
    // check, so listeners get it even without a window.
    writePositionFile();
    content_ = builder_.build(host_.displaySource(), DisplayOptions::from(settings_), dances_);
    Q_EMIT contentRefreshed(content_);
    if (!window_)
        return;
    window_->showContent(content_);
    choosePicture();
    relayout();
    if (!host_.setupScreenOpen())
        CheckDisplayNotHidden();
}

void DanceHallDisplay::choosePicture() {
    const QString path = PictureChoice::choose(picturesFolder_, content_.byValue);
    // A file that would not load is not tried again until another one is chosen.
    if (path.isEmpty() || path == shownPicture_ || path == failedPicture_)
        return;
    if (const std::optional<QSize> size = window_->loadPicture(path)) {
        shownPicture_ = path;
        failedPicture_.clear();
        pictureSize_ = *size;
    } else {
        failedPicture_ = path;
    }
}

void DanceHallDisplay::relayout() {
    if (!window_)
        return;
    LayoutInput in;
    in.width = placement_.width();
    in.height = placement_.height();
    in.bandTop = placement_.bandTop();
    in.bandHeight = placement_.bandHeight();
    // Counts outside 0 to 5 in settings are clamped here, so a stray value cannot reach the layout
    // rules.
    in.danceCount = std::clamp(settings_.displayDanceCount, 0, 5);
    in.correction = correction_.correction();
    in.correctionTyped = correction_.holdsNumber();
    in.picture = pictureSize_;
    in.legendHidden = content_.legendHidden;
    for (const LegendBox& box : content_.legend)
        in.legendCaptions << box.caption;
    in.durationShown = settings_.showDurationOnDisplay;
    in.clockText = clockText_;
    in.customizeNotice = customize_.notice();
    in.correctionExplanation = correction_.explanation();
    in.correctionBoxText = correction_.text();
    layout_ = DisplayLayoutRules::layOut(in, window_->measure());
    // The layout may have clamped the band; adopting its top keeps the space above and below in
    // step with what is drawn.
    placement_.adopt(layout_.bandTop);
    window_->applyLayout(layout_);
    window_->showBoxes(boxes());
}

void DanceHallDisplay::layOutAsOnResize() {
    // Resizing to the same size re-derives the band's top from its proportions, as a real resize
    // would, before the full refresh.
    placement_.resize(placement_.width(), placement_.height());
    RefreshDanceHallDisplay();
}

DisplayBoxes DanceHallDisplay::boxes() const {
    DisplayBoxes b;
    b.customizeText = customize_.text();
    b.customizeTyping = customize_.typing();
    b.customizeNotice = customize_.notice();
    b.customizeNoticeColour = customize_.noticeColour();
    b.correctionShown = correction_.shown();
    b.correctionTyping = correction_.typing();
    b.correctionText = correction_.text();
    b.correctionExplanation = correction_.explanation();
    return b;
}

void DanceHallDisplay::writePositionFile() {
    // While a crashed run is rebuilt the file still holds the position it is to be read from.
    if (!window_ || !window_->isShown() || host_.restoringRun())
        return;
    const TwipRect r = window_->currentRect();
    const QPoint position(r.left, r.top);
    // The file only changes when the window moves; it is written again should it be gone.
    if (writtenPosition_ == position && QFileInfo::exists(positionFile_.path()))
        return;
    // Only a successful write is remembered, so a failed one is tried again on the next refresh.
    if (positionFile_.write(position))
        writtenPosition_ = position;
}

// ---------------------------------------------------------------------------------------------
// Switching on and off, keeping visible

void DanceHallDisplay::placeAtSaved() {
    const TwipRect saved{settings_.displayLeft, settings_.displayTop, settings_.displayWidth,
                         settings_.displayHeight};
    const TwipRect main = host_.mainWindowRect().value_or(TwipRect{});
    const bool maximized = settings_.displayWindowState == kMaximizedState ||
                           settings_.displayWindowState == kMaximizedStateElsewhere;
    window_->place(DisplayPlacement::ontoScreens(saved, window_->screens(), main), maximized);
}

void DanceHallDisplay::ToggleDisplay() {
    if (!window_)
        return;
    if (!menuChecked_) {
        placeAtSaved();
        setMenuChecked(true);
        window_->setBackColour(settings_.queueBackColour);
        window_->showWindow();
        keep_monitor_on();
        // Refreshed whatever the main window shows: a program queued before anything plays
        // belongs under "Up Next:" at once.
        RefreshDanceHallDisplay();
        host_.saveSettings();
        return;
    }
    // Switching off always saves the position but saves the size only for a normal window, so a
    // maximized or minimized size never becomes the saved one.
    setMenuChecked(false);
    const TwipRect r = window_->currentRect();
    settings_.displayLeft = r.left;
    settings_.displayTop = r.top;
    if (!window_->isMaximized() && !window_->isMinimized()) {
        settings_.displayWidth = r.width;
        settings_.displayHeight = r.height;
    }
    window_->hideWindow();
    graceTimer_->stop();
    grace_ = false;
    host_.saveSettings();
}

void DanceHallDisplay::ResetDisplay() {
    if (!window_)
        return;
    if (!menuChecked_)
        ToggleDisplay();
    keep_monitor_on();
    const QList<TwipRect> screens = window_->screens();
    // With no screens reported, a screen is assumed at the window's size times ten ninths, so 9000
    // by 6300 gives 10000 by 7000.
    const TwipRect screen = screens.isEmpty() ? TwipRect{0, 0, placement_.width() * 10 / 9,
                                                         placement_.height() * 10 / 9}
                                              : screens.first();
    const TwipRect rect = DisplayPlacement::resetRect(screen);
    window_->place(rect, false);
    // Remembered so that the hidden check leaves this placement alone until the window is moved.
    lastReset_ = rect;
    settings_.displayLeft = rect.left;
    settings_.displayTop = rect.top;
    settings_.displayWidth = rect.width;
    settings_.displayHeight = rect.height;
    // A reset also returns the window state to normal and the dance count to 0, the value the
    // Customize box uses for the default.
    settings_.displayWindowState = 0;
    settings_.displayDanceCount = 0;
    settings_.displaySpareNumber = kSpareNumberAfterReset;
    // The band is centred in the new size and its fraction saved, so the next attached window
    // places it there too.
    placement_.resize(rect.width, rect.height);
    placement_.centre();
    settings_.displayBandPosition = placement_.fraction();
    relayout();
    window_->takeFocus();
    host_.saveSettings();
}

void DanceHallDisplay::resetWithNotice() {
    ResetDisplay();
    if (!window_)
        return;
    window_->showNotice(resetNotice);
    mainNotice_.smallMsgBoxOn(resetNotice, true);
    noticeTimer_->start(kNoticeTime);
}

bool DanceHallDisplay::standsWhereResetPutIt() const {
    if (!lastReset_)
        return false;
    const TwipRect r = window_->currentRect();
    // All four values must lie within kResetSlack: a window moved 2000 to the left counts as
    // moved, one nudged by 1000 still counts as placed by reset.
    return near(r.left, lastReset_->left) && near(r.top, lastReset_->top) &&
           near(r.width, lastReset_->width) && near(r.height, lastReset_->height);
}

void DanceHallDisplay::CheckDisplayNotHidden() {
    // The exemptions are checked in turn, and only when none applies is the display reset.
    if (!window_ || !window_->isShown())
        return;
    // As a screen saver the display shares the main window's screen by design; the idle timer
    // brings it forward.
    if (settings_.screenSaverOn())
        return;
    const std::optional<TwipRect> main = host_.mainWindowRect();
    if (!main || DisplayPlacement::notHidden(window_->currentRect(), *main))
        return;
    if (grace_)
        return;
    // A display the reset put in front of a main window that covers the whole screen would
    // count as hidden again; it stays until the user moves it.
    if (standsWhereResetPutIt())
        return;
    resetWithNotice();
}

void DanceHallDisplay::keep_monitor_on() {
    // Until graceTick clears this flag, or the display is switched off or closed,
    // CheckDisplayNotHidden never resets the window.
    grace_ = true;
    graceTimer_->start(kGracePeriod);
}

void DanceHallDisplay::graceTick() {
    grace_ = false;
    CheckDisplayNotHidden();
}

void DanceHallDisplay::hideNotice() {
    noticeTimer_->stop();
    if (window_)
        window_->showNotice({});
    mainNotice_.smallMsgBoxOff();
}

// ---------------------------------------------------------------------------------------------
// Start-up and shutdown

void DanceHallDisplay::showIfSwitchedOn() {
    if (!window_)
        return;
    if (menuChecked_) {
        if (!window_->isShown()) {
            placeAtSaved();
            window_->showWindow();
            relayout();
        }
        const std::optional<TwipRect> main = host_.mainWindowRect();
        // The window is brought forward and given a grace period only when liesOnOtherScreen,
        // given the screen-saver switch, answers false.
        if (main && !DisplayPlacement::liesOnOtherScreen(window_->currentRect(), *main,
                                                         settings_.screenSaverOn())) {
            window_->bringToFront();
            keep_monitor_on();
        }
    }
    window_->setBackColour(settings_.queueBackColour);
}

void DanceHallDisplay::restoreAfterCrash() {
    // The crash file's position replaces the one in settings even when the display is switched
    // off.
    if (const std::optional<QPoint> p = positionFile_.read()) {
        settings_.displayLeft = p->x();
        settings_.displayTop = p->y();
    }
    if (!settings_.displayOn() || !window_)
        return;
    setMenuChecked(true);
    placeAtSaved();
    window_->showWindow();
    CheckDisplayNotHidden();
    if (window_->isShown())
        RefreshDanceHallDisplay();
}

void DanceHallDisplay::closeForShutdown() {
    if (!window_)
        return;
    if (window_->isMinimized())
        window_->showNormal();
    window_->closeWindow();
}

void DanceHallDisplay::windowClosed() {
    if (!window_)
        return;
    // While the program is closing the flag stays set, so displayFlags keeps the display switched
    // on for the next start.
    if (!host_.closing())
        setMenuChecked(false);
    // For a maximized window the position of its normal rectangle is saved, not the maximized one;
    // sizes are not saved here.
    if (window_->isMaximized()) {
        settings_.displayWindowState = kMaximizedState;
        const TwipRect normal = window_->normalRect();
        settings_.displayLeft = normal.left;
        settings_.displayTop = normal.top;
    } else {
        settings_.displayWindowState = 0;
        const TwipRect r = window_->currentRect();
        settings_.displayLeft = r.left;
        settings_.displayTop = r.top;
    }
    graceTimer_->stop();
    grace_ = false;
}

// ---------------------------------------------------------------------------------------------
// Screen-saver mode

void DanceHallDisplay::startIdleTimerIfWanted() {
    // The idle timer runs only in screen-saver mode while the played list is not being edited;
    // each activity calls start again through here.
    if (settings_.screenSaverOn() && !playedListEditing_)
        idleTimer_->start(kIdleTime);
    else
        idleTimer_->stop();
}

void DanceHallDisplay::userActivity() {
    startIdleTimerIfWanted();
}

void DanceHallDisplay::setPlayedListEditing(bool editing) {
    playedListEditing_ = editing;
    startIdleTimerIfWanted();
}

void DanceHallDisplay::idleTimeout() {
    // Focus is not taken while a tool window is open, so the screen saver does not pull the user
    // out of it.
    if (window_ && window_->isShown() && !host_.toolWindowOpen())
        window_->takeFocus();
}

void DanceHallDisplay::settingsChanged() {
    startIdleTimerIfWanted();
    if (window_)
        window_->setBackColour(settings_.queueBackColour);
    // Refreshed even without a window, so contentRefreshed listeners still get the new content.
    RefreshDanceHallDisplay();
}
