/*
 * Answers the Selector's requests by passing each one to the part of the program that handles it.
 * Queue row changes and drops go to ProgramQueueCommands, visible entries come from ProgramQueue,
 * headings reset through QueueHeadings, and notices go to PopupNotice or NoticeFrame. All other
 * parts are reached through std::function hooks or a TabularView pointer, which are set after
 * construction. While a hook or the pointer is unset, queries answer false or an empty list and
 * actions do nothing, so the Selector can call any method at any time.
 */
#include "app/appselectoractions.h"

#include "core/noticeframe.h"
#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/programqueuecommands.h"
#include "queue/queueheadings.h"
#include "selector/tabularview.h"
#include "ui/common/popupnotice.h"

#include <QCursor>

// Only references are kept, so each object passed in must outlive this one.
AppSelectorActions::AppSelectorActions(ProgramQueue& queue, Holder& holder,
                                       ProgramQueueCommands& commands, QueueHeadings& headings,
                                       NoticeFrame& notice, PopupNotice& popup)
    : queue_(queue), holder_(holder), commands_(commands), headings_(headings), notice_(notice),
      popup_(popup) {}

bool AppSelectorActions::dropOnLastVisibleQueueSlot(const QString& displayName) {
    return commands_.queueFromSelector(displayName);
}

bool AppSelectorActions::appendShowMessageToQueue(const QString& entry) {
    return commands_.appendShowMessage(entry);
}

QStringList AppSelectorActions::visibleQueueEntries() const {
    return queue_.visibleTexts();
}

void AppSelectorActions::removeQueueEntry(int position, const QString& shownText) {
    commands_.removeQueueRow(position, shownText);
}

void AppSelectorActions::removeHolderEntry(int position, const QString& shownText) {
    commands_.removeHolderRow(position, shownText);
}

void AppSelectorActions::resetQueueHeadings() {
    headings_.reset();
}

// An unset std::function throws when called, so each hook is tested before it is called; an unset
// hook makes the view count as not shown.
bool AppSelectorActions::favouritesViewShown() {
    return favouritesShown_ && favouritesShown_();
}

void AppSelectorActions::leaveFavouritesView() {
    if (favouritesLeave_)
        favouritesLeave_();
}

// A null view means there is none, so it is never reported as showing and the tabular calls below
// are dropped.
bool AppSelectorActions::tabularViewShowing() const {
    return tabular_ && tabular_->showing();
}

void AppSelectorActions::tabularMatch(const QString& text) {
    if (tabular_)
        tabular_->match(text);
}

void AppSelectorActions::tabularRefreshAndScroll(const QString& text) {
    if (tabular_)
        tabular_->refreshAndScroll(text);
}

void AppSelectorActions::tabularEnter(const QString& upperTail, bool topRowIfNone) {
    if (tabular_)
        tabular_->enter(upperTail, topRowIfNone);
}

void AppSelectorActions::closeHierarchyEditor() {
    if (closeHierarchy_)
        closeHierarchy_();
}

bool AppSelectorActions::playlistEditorOpen() const {
    // With no open hook the editor counts as closed, so the Selector treats the playlist as
    // unavailable.
    return playlist_.open && playlist_.open();
}

QStringList AppSelectorActions::playlistEntries() const {
    // With no entries hook the playlist reads as empty rather than failing.
    return playlist_.entries ? playlist_.entries() : QStringList();
}

void AppSelectorActions::appendToPlaylist(const QString& displayName, int colourCode) {
    if (playlist_.append)
        playlist_.append(displayName, colourCode);
}

void AppSelectorActions::removePlaylistEntry(int position) {
    if (playlist_.remove)
        playlist_.remove(position);
}

void AppSelectorActions::refreshDanceHallDisplay() {
    if (hooks_.refreshDisplay)
        hooks_.refreshDisplay();
}

void AppSelectorActions::restartDisplayIdleTimer() {
    if (hooks_.restartDisplayIdle)
        hooks_.restartDisplayIdle();
}

void AppSelectorActions::toggleDisplayCountryPresentation() {
    if (hooks_.toggleDisplayCountries)
        hooks_.toggleDisplayCountries();
}

void AppSelectorActions::showPopupNotice(const QString& text) {
    // QCursor::pos() is in global screen coordinates, so the notice appears just below and right
    // of the mouse: a cursor at (100, 200) places it at (116, 208).
    popup_.showText(text, QCursor::pos() + QPoint(16, 8));
}

void AppSelectorActions::showNoticeFrame(const QString& text) {
    // The frame is given a fixed six-second duration.
    notice_.smallMsgBoxOnFor(text, std::chrono::seconds(6));
}

bool AppSelectorActions::playerIsPlaying() const {
    // Reports not playing until the composition root sets the hook.
    return hooks_.playerIsPlaying && hooks_.playerIsPlaying();
}

void AppSelectorActions::playSnippet(const DanceRecord& dance) {
    if (hooks_.playSnippet)
        hooks_.playSnippet(dance);
}

void AppSelectorActions::endSnippet() {
    if (hooks_.endSnippet)
        hooks_.endSnippet();
}

void AppSelectorActions::openDanceEditor(const DanceEditorRequest& request) {
    if (hooks_.openDanceEditor)
        hooks_.openDanceEditor(request);
}
