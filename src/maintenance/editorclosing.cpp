/*
 * Closes the dance editor in two stages: closeButton settles a blank name in the update mode and
 * asks the adding questions, then hands over to closingProcedure, which every way of closing
 * reaches. closingProcedure tags or refuses a duplicate name, sorts and saves the database,
 * rebuilds the name lists and restores the Selector's search, snapshot and scroll position, then
 * passes the collected renames to the favorites files. The shared state carries flags between
 * calls: blankNameFlag makes a second close on a blank name go through instead of warning again.
 * release clears the loaded flag and the notice only once the window may really close.
 */
#include "maintenance/editorclosing.h"

#include "audio/bassplayer.h"
#include "core/prompter.h"
#include "maintenance/danceeditorhost.h"
#include "maintenance/dancefieldeditors.h"
#include "maintenance/editorcontext.h"
#include "maintenance/editorlistening.h"
#include "maintenance/editornavigation.h"
#include "maintenance/editorrules.h"
#include "maintenance/favoritesrenamer.h"
#include "maintenance/selectorsnapshot.h"
#include "selector/selectormodel.h"

namespace {
// The Selector shows this many rows; a list that fits needs no scrolling.
constexpr int kSelectorRows = 23;

bool blank(const QString& text) {
    return EditorRules::isBlank(text);
}
} // namespace

bool EditorClosing::closeButton() {
    DanceEditorState& s = c_.state;
    c_.smallMsgBoxOff();
    // With a blank name on a real dance, the first press warns, sets blankNameFlag, undoes the
    // edits and keeps the window open; a second press undoes again and closes. With noDanceFlag
    // set, the Selector is only refreshed and closing goes on.
    if (s.mode == EditorMode::Update && blank(s.nameText)) {
        if (!s.noDanceFlag) {
            if (s.blankNameFlag) {
                fields_.UndoEdits();
                return closingProcedure();
            }
            c_.prompter.inform(blankNameMessage);
            s.blankNameFlag = true;
            fields_.UndoEdits();
            return false;
        }
        c_.selector.RefreshSelector();
    }
    if (addingQuestionsKeepOpen())
        return false;
    if (s.listening)
        listening_.stop();
    return closingProcedure();
}

bool EditorClosing::addingQuestionsKeepOpen() {
    const DanceEditorState& s = c_.state;
    const QString caption = editorCaption(s.mode).toLower();
    // The mode's caption picks the question: a caption containing "indivi" asks when nothing was
    // added or when the program set a name not yet added; one containing "all the new" asks only
    // when nothing was added. A true answer keeps the window open.
    if (caption.contains(QLatin1String("indivi"))) {
        if (!s.aDanceAdded)
            return c_.prompter.askYesNo(noDancesAddedQuestion);
        if (s.nameSetByProgram)
            return c_.prompter.askYesNo(notYetAddedQuestion);
    } else if (caption.contains(QLatin1String("all the new")) && !s.aDanceAdded) {
        return c_.prompter.askYesNo(noDancesAddedQuestion);
    }
    return false;
}

bool EditorClosing::closingProcedure() {
    DanceEditorState& s = c_.state;
    s.lastAddedPath.clear();
    bool cancelled = false;
    bool save = true;
    if (s.mode == EditorMode::Update) {
        // The blank-name check is repeated here because closingProcedure can be reached without
        // closeButton; on the second blank close, saving is skipped.
        if (blank(s.nameText)) {
            if (!s.noDanceFlag) {
                if (s.blankNameFlag) {
                    fields_.UndoEdits();
                    save = false;
                } else {
                    c_.prompter.inform(blankNameMessage);
                    s.blankNameFlag = true;
                    fields_.UndoEdits();
                    // The window stays open only while EditedIndex still names a dance, now
                    // showing its undone fields.
                    cancelled = c_.editingADance();
                    c_.selector.setScrollPosition(s.recordedScrollPosition);
                    if (!cancelled)
                        release();
                    return !cancelled;
                }
            }
        } else if (!navigation_.TagDuplicateName()) {
            c_.selector.setScrollPosition(s.recordedScrollPosition);
            c_.notify();
            return false;
        } else {
            navigation_.noteRename();
        }
    }

    if (save) {
        s.editorsEnabled = true;
        c_.database.SortDatabase();
        // Only a save the user cancelled keeps the window open; other results close it.
        cancelled = c_.database.SaveDatabase(true) == SaveResult::FailedCancel;
        c_.selector.RefreshSelector();
        navigation_.RebuildNameLists();
        // While the host runs a playback sequence the player and the listening are left alone.
        if (!c_.host.playbackSequenceRunning()) {
            c_.player.stopdance(false);
            if (s.listening)
                listening_.stop();
        }
        restoreSelectorScroll();
    }

    s.blankNameFlag = false;
    // Setting a different text first makes the second call a change, unless the last jump text is
    // itself "a".
    c_.selector.setSearchText(QStringLiteral("a"));
    c_.selector.setSearchText(c_.selector.LastJumpText());
    SelectorSnapshot::restore(c_.selector, s.savedSelector);
    const SelectorRow top = c_.selector.row(0);
    // A first row that is blank or a single space means the list shows nothing real, so the
    // Selector is cleared entirely.
    if (top.blank || top.caption == QLatin1String(" "))
        c_.selector.superClear();
    c_.selector.requestSearchFocus(true);

    if (!cancelled) {
        // Renames reach the favorites files only when the close went through, and are cleared so a
        // later close does not apply them twice.
        FavoritesRenamer::update_favorites(c_.programFolder, navigation_.renames(), c_.prompter);
        navigation_.clearRenames();
        release();
    }
    c_.selector.setScrollPosition(s.recordedScrollPosition);
    c_.notify();
    return !cancelled;
}

void EditorClosing::restoreSelectorScroll() {
    const int count = c_.database.count();
    // Example: 100 dances and an opening position of 90 clamp to 0..76, giving 76; it is applied
    // only when more than 23 rows were found, and never past the scroll maximum.
    const int t =
        std::clamp(c_.state.openingScrollPosition, 0, std::max(0, count - (kSelectorRows + 1)));
    if (c_.selector.foundCount() > kSelectorRows)
        c_.selector.setScrollPosition(std::min(t, c_.selector.scrollMaximum()));
}

void EditorClosing::release() {
    c_.state.loaded = false;
    c_.state.notice = EditorNotice{};
}
