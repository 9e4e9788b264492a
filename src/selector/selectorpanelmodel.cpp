/*
 * Turns mouse actions on the Selector's rows into calls. Each handler first asks SelectorModel for
 * the row as displayed, and the row's caption is what looks the dance up in DanceDatabase or is
 * shown on hover. A right or middle press may start a snippet that the matching release ends; the
 * two share the snippet_ flag. Wheel notches become scroll positions through wheelTarget, and
 * drops remove entries from the list they came from before the search box takes the focus.
 */
#include "selector/selectorpanelmodel.h"

#include "core/dancedatabase.h"
#include "selector/hoverstrip.h"
#include "selector/mousewheel.h"
#include "selector/programprofile.h"
#include "selector/selectoractions.h"
#include "selector/selectormodel.h"

namespace {

// The wheel slows to one row this close to either end of the list.
constexpr int kSelectorNearEndRows = 6;

} // namespace

SelectorPanelModel::SelectorPanelModel(SelectorModel& selector, DanceDatabase& database,
                                       Settings& settings, SelectorActions& actions,
                                       HoverStrip& hover, ProgramProfile& profile, QObject* parent)
    : QObject(parent), selector_(selector), database_(database), settings_(settings),
      actions_(actions), hover_(hover), profile_(profile) {}

std::optional<DanceInfo> SelectorPanelModel::boxPressed(int row, Button button) {
    const SelectorRow shown = selector_.row(row);
    // A blank row gives neither a pop-up nor a snippet.
    if (shown.blank)
        return std::nullopt;
    if (button == Button::Left) {
        selector_.queueRow(row);
        return std::nullopt;
    }
    // The dance is found by caption. An index that is not below count() falls back to an empty
    // record, so the pop-up still gets one.
    const int index = database_.FindDance(shown.caption);
    const DanceRecord empty;
    const DanceRecord& dance = index < database_.count() ? database_[index] : empty;
    const DanceInfoCaptions captions{settings_.forOpenDatabase(settings_.typeCaptions),
                                     settings_.forOpenDatabase(settings_.styleCaptions),
                                     settings_.forOpenDatabase(settings_.repertoireCaptions)};
    std::optional<DanceInfo> info = ShowDanceInfo(dance, captions);
    // A snippet starts only for a found dance and only while the player is not playing. snippet_
    // records this for boxReleased.
    if (index < database_.count() && !actions_.playerIsPlaying()) {
        snippet_ = true;
        actions_.playSnippet(dance);
    }
    return info;
}

void SelectorPanelModel::boxReleased(Button button) {
    // A left release, or any release after a press that started no snippet, leaves the player
    // alone.
    if (button == Button::Left || !snippet_)
        return;
    snippet_ = false;
    actions_.endSnippet();
}

void SelectorPanelModel::nameClicked(int row) {
    const SelectorRow shown = selector_.row(row);
    if (shown.blank)
        return;
    DanceEditorRequest request;
    request.databaseIndex = database_.FindDance(shown.caption);
    // Along with the dance, the editor receives the list's position, scroll, size and names.
    request.selectorPosition = shown.entry;
    request.scrollPosition = selector_.scrollPosition();
    request.foundCount = selector_.foundCount();
    request.selectorNames = selector_.selectorNames();
    actions_.openDanceEditor(request);
}

void SelectorPanelModel::nameHovered(int row) {
    const SelectorRow shown = selector_.row(row);
    // A blank row passes its empty caption.
    hover_.ShowHoverInfo(shown.caption);
    actions_.restartDisplayIdleTimer();
    actions_.resetQueueHeadings();
}

int SelectorPanelModel::wheelRows() const {
    return wheelSettingFrom(settings_.wheelScrollAmount).rows;
}

void SelectorPanelModel::MouseWheelDetected(int direction) {
    // With every entry already visible, the wheel does nothing.
    if (!selector_.scrollBarShown())
        return;
    // No value from wheelTarget leaves the position unchanged.
    if (const auto target =
            wheelTarget(selector_.scrollPosition(), SelectorScroll::minimum(),
                        selector_.scrollMaximum(), direction, wheelRows(), kSelectorNearEndRows))
        selector_.setScrollPosition(*target);
}

void SelectorPanelModel::dropOnRows(DropSource source, int row, const QString& text) {
    // The placeholder carries nothing, so dropping it changes nothing, not even the focus.
    if (text == placeholderText())
        return;
    switch (source) {
    case DropSource::Queue:
        actions_.removeQueueEntry(row, text);
        break;
    case DropSource::Holder:
        actions_.removeHolderEntry(row, text);
        break;
    case DropSource::Playlist: {
        const QStringList entries = actions_.playlistEntries();
        // The entry is removed only if the row is in range and still holds the dragged text, so a
        // stale drag leaves the playlist unchanged.
        if (row >= 0 && row < entries.size() && entries[row] == text)
            actions_.removePlaylistEntry(row);
        break;
    }
    case DropSource::Other:
        break;
    }
    // Every drop that gets this far ends with the box focused, with nothing selected, and the
    // program profile redrawn.
    selector_.requestSearchFocus();
    profile_.ShowProgramProfile();
}
