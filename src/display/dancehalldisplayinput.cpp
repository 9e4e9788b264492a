// What the display window reports: its size and place, the band dragged, the boxes typed in,
// keys and mouse movements that belong to the main window.
#include "display/dancehalldisplay.h"

#include "core/settings.h"
#include "display/displayhost.h"

#include <cstdlib>

namespace {

// Value stored in displayWindowState for a maximized window; saveGeometry stores 0 for a normal
// one.
constexpr int kMaximizedState = 1;
// A press on the Customize box that dragged the band further than this was a drag, not a click.
constexpr int kClickSlack = 100;

// Qt numbers F1 through F35 consecutively, so one range check covers them.
bool isFunctionKey(int key) {
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

} // namespace

void DanceHallDisplay::windowResized() {
    if (!window_)
        return;
    const TwipRect r = window_->currentRect();
    // The placement gets the new inner size before the refresh, so the refresh lays out for it.
    placement_.resize(r.width, r.height);
    saveGeometry();
    RefreshDanceHallDisplay();
}

void DanceHallDisplay::saveGeometry() {
    // Dereferences window_ without a check, so callers must have one. A maximized window keeps the
    // last normal bounds and changes only the state; a hidden or minimized window changes nothing.
    if (!window_->isShown() || window_->isMinimized())
        return;
    if (window_->isMaximized()) {
        settings_.displayWindowState = kMaximizedState;
        return;
    }
    const TwipRect r = window_->currentRect();
    settings_.displayLeft = r.left;
    settings_.displayTop = r.top;
    settings_.displayWidth = r.width;
    settings_.displayHeight = r.height;
    settings_.displayWindowState = 0;
}

void DanceHallDisplay::windowMoved() {
    if (!window_ || !window_->isShown())
        return;
    // The title bar belongs to the window system; a move is the sign that it was pressed.
    keep_monitor_on();
    saveGeometry();
}

void DanceHallDisplay::focusGained() {
    keep_monitor_on();
    // With no anchor, the next move only sets one, so regaining focus never counts as moving away.
    mouseAnchor_.reset();
}

void DanceHallDisplay::titleBarPressed() {
    keep_monitor_on();
}

void DanceHallDisplay::bandPressed(int y) {
    keep_monitor_on();
    placement_.press(y);
}

void DanceHallDisplay::bandDragged(int y) {
    // When drag returns false, no fraction is stored and no refresh happens.
    if (!placement_.drag(y))
        return;
    settings_.displayBandPosition = placement_.fraction();
    RefreshDanceHallDisplay();
}

void DanceHallDisplay::bandReleased(bool onCustomize) {
    const int travelled = placement_.release();
    // Example: a release on the Customize box after 80 twips clicks it; after 150 it was a drag
    // and does not.
    if (onCustomize && travelled <= kClickSlack)
        customize_.click();
}

void DanceHallDisplay::customizeTyped(const QString& text) {
    const std::optional<int> count = customize_.type(text);
    // With no count, nothing is stored or laid out.
    if (!count)
        return;
    settings_.displayDanceCount = *count;
    layOutAsOnResize();
}

void DanceHallDisplay::picturePressed(bool shift) {
    keep_monitor_on();
    // Only a shift-press opens the correction box.
    if (!shift)
        return;
    correction_.open();
    relayout();
}

void DanceHallDisplay::correctionClicked() {
    if (correction_.click())
        layOutAsOnResize();
    else
        relayout();
}

void DanceHallDisplay::correctionTyped(const QString& text) {
    correction_.type(text);
    // Only the boxes are sent again; nothing is refreshed or laid out.
    if (window_)
        window_->showBoxes(boxes());
}

void DanceHallDisplay::keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    keep_monitor_on();
    if (isFunctionKey(key)) {
        Q_EMIT functionKeyPressed(key, modifiers);
        return;
    }
    // Keys with empty text do nothing more; others send the keyboard to the search box and end the
    // grace state.
    if (text.isEmpty())
        return;
    host_.focusSearchBox();
    grace_ = false;
}

void DanceHallDisplay::mouseMoved(QPoint position) {
    if (!mouseAnchor_) {
        mouseAnchor_ = position;
        return;
    }
    // While in grace or dragging the band, moves are ignored and the anchor stays.
    if (grace_ || placement_.dragging())
        return;
    const QPoint moved = position - *mouseAnchor_;
    // Example: anchor (100,100); a move to (140,130) is within 50 both ways and keeps the focus; a
    // move to (160,100) is 60 across, so focus goes to the search box and the anchor becomes
    // (160,100).
    if (std::abs(moved.x()) <= kMouseSlack && std::abs(moved.y()) <= kMouseSlack)
        return;
    host_.focusSearchBox();
    mouseAnchor_ = position;
}

void DanceHallDisplay::noticeOkClicked() {
    hideNotice();
    host_.focusSearchBox();
}

void DanceHallDisplay::setProgress(int marker) {
    // Emitted before the window check, so followers get the marker while the window is off.
    Q_EMIT progressShown(marker);
    if (!window_)
        return;
    // Example: marker 1950 and width 8000 give 1950 × 8000 / 3900 = 4000; the clamp keeps the bar
    // within 0..width.
    const int width = std::clamp(marker, 0, kProgressScale) * placement_.width() / kProgressScale;
    // With the Customize box left edge at 5000, a bar of 4800 leaves it visible and 4801 hides it.
    const bool customizeVisible = width <= layout_.band.customize.rect.left - 200;
    window_->setProgress(width, customizeVisible);
}

void DanceHallDisplay::setClockText(const QString& text) {
    // Only a change in length can change the clock's width and force a relayout; the text is
    // stored and emitted even with the window off.
    const bool widthMayChange = text.size() != clockText_.size();
    clockText_ = text;
    Q_EMIT clockShown(text);
    if (!window_)
        return;
    window_->setClockText(text);
    if (widthMayChange)
        relayout();
}
