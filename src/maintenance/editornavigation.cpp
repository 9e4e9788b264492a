#include "maintenance/editornavigation.h"

#include "core/prompter.h"
#include "maintenance/danceeditorhost.h"
#include "maintenance/dancefieldeditors.h"
#include "maintenance/editorcontext.h"
#include "maintenance/editorrules.h"
#include "selector/selectormodel.h"

namespace {
constexpr int kHighestTag = 99;
} // namespace

bool EditorNavigation::isBlank(const QString& text) {
    return EditorRules::isBlank(text);
}

QString EditorNavigation::tooManyTagsMessage(int tag, const QString& base, const QString& ending) {
    return QStringLiteral("You have %1 duplicate tags for %2.  This is a tiny bit excessive.  ")
               .arg(tag)
               .arg(base) +
           ending;
}

bool EditorNavigation::TagDuplicateName() {
    DanceRecord& edited = c_.edited();
    const int self = c_.state.EditedIndex;
    const int n = c_.database.count();
    // The database is sorted only when the window closes, so a renamed dance may stand anywhere:
    // the name is tagged anew for as long as any other dance holds it.
    for (;;) {
        bool taken = false;
        for (int i = 0; i < n && !taken; ++i)
            taken = i != self && c_.database[i].displayName == edited.displayName;
        if (!taken)
            return true;
        const DuplicateTag split = DanceDatabase::SplitDuplicateTag(edited.displayName);
        if (split.tag + 1 > kHighestTag) {
            c_.state.notice.visible = false;
            c_.prompter.inform(tooManyTagsMessage(
                split.tag, split.base,
                QStringLiteral("Modify the display name to avoid the duplication.")));
            return false;
        }
        edited.displayName = DanceDatabase::MakeTaggedName(split.base, split.tag + 1);
    }
}

void EditorNavigation::noteRename() {
    const QString before = c_.state.UndoSnapshot.displayName;
    const QString after = c_.edited().displayName;
    if (c_.editingADance() && !before.isEmpty() && before != after)
        renames_.append({before, after});
}

void EditorNavigation::stepDatabase(bool next) {
    DanceEditorState& s = c_.state;
    if (s.mode != EditorMode::Update)
        return;
    if (isBlank(s.nameText)) {
        c_.prompter.inform(blankNameMessage);
        fields_.UndoEdits();
        return;
    }
    if (!TagDuplicateName())
        return;
    noteRename();
    c_.edited().repertoireFlags = s.repertoireByte;
    const int count = c_.database.count();
    if (!next && s.EditedIndex <= 0)
        s.EditedIndex = count;
    if (next && s.EditedIndex >= count - 1)
        s.EditedIndex = -1;
    RebuildNameLists();
    s.EditedIndex += next ? 1 : -1;
    fields_.ShowDance();
}

EditorNavigation::Then EditorNavigation::stepSelection(bool next) {
    DanceEditorState& s = c_.state;
    if (s.mode != EditorMode::Update)
        return Then::Stay;
    if (!TagDuplicateName())
        return Then::Stay;
    if (isBlank(s.nameText)) {
        if (c_.editingADance()) {
            c_.prompter.inform(blankNameMessage);
            fields_.UndoEdits();
            return Then::Stay;
        }
        fields_.ShowDance();
        s.noDanceFlag = true;
        return Then::Close;
    }
    noteRename();
    c_.edited().repertoireFlags = s.repertoireByte;
    RebuildNameLists();
    if (c_.edited().displayName != s.shownName) {
        s.NavigationList = c_.selector.selectorNames();
        s.shownName = c_.edited().displayName;
    }
    // The list may have been filled anew since the window opened; stepping wraps at its end.
    const int size = int(s.NavigationList.size());
    if (size == 0)
        return Then::Stay;
    s.SelectionPosition += next ? 1 : -1;
    if (s.SelectionPosition < 0)
        s.SelectionPosition = size - 1;
    if (s.SelectionPosition > size - 1)
        s.SelectionPosition = 0;
    s.EditedIndex = c_.database.FindDance(s.NavigationList[s.SelectionPosition]);
    fields_.ShowDance();
    if (isBlank(s.nameText)) {
        fields_.nameChanged(s.lastTypedName);
        s.shownName = s.nameText;
        s.lastTypedName.clear();
    }
    c_.notify();
    return Then::Stay;
}

EditorNavigation::Then EditorNavigation::removeDance() {
    DanceEditorState& s = c_.state;
    if (isBlank(s.nameText)) {
        c_.prompter.inform(blankRemovalMessage);
        fields_.UndoEdits();
        s.nameBoxFocused = false;
        return Then::Stay;
    }
    const int index = c_.database.FindDance(s.nameText);
    if (index >= c_.database.count() || c_.database[index].displayName.trimmed().isEmpty()) {
        c_.prompter.inform(goneMessage);
        return Then::Stay;
    }
    if (!c_.prompter.askYesNo(removeQuestion)) {
        c_.prompter.inform(removeCanceled);
        return Then::Stay;
    }
    c_.smallMsgBoxOn(thinking, false);
    const QString name = c_.database[index].displayName;
    // A removed dance can no longer be played, so it leaves the queue whether or not it is in
    // the list the editor steps through.
    removeFromVisibleRows(name, true);
    const int position = int(s.NavigationList.indexOf(name));
    if (position >= 0)
        s.NavigationList.removeAt(position);
    removeFromVisibleRows(name, false);

    auto& records = c_.database.records();
    records.erase(records.begin() + index);
    // The Selector's list holds database indexes, which have just moved.
    c_.selector.RefreshSelector();

    c_.smallMsgBoxOff();
    if (c_.settings.doTradPopups)
        c_.prompter.inform(removedMessage);
    if (s.NavigationList.isEmpty() || c_.selector.row(0).blank) {
        // The index now names the dance after the removed one, which nobody edited: closing
        // must neither tag it nor take it for a rename of the removed dance.
        s.EditedIndex = -1;
        s.preparedSlot = DanceRecord();
        s.preparedSlot.displayName = name;
        return Then::Close;
    }

    if (position >= 0) {
        s.SelectionPosition = position < s.NavigationList.size() ? position : 0;
        fields_.nameChanged(s.NavigationList[s.SelectionPosition]);
    } else {
        // The dance was reached outside the list: show the one that took its place.
        const int count = c_.database.count();
        fields_.nameChanged(c_.database[std::min(index, count - 1)].displayName);
    }
    s.shownName = s.nameText;
    fields_.ShowDanceByName();
    return Then::Stay;
}

void EditorNavigation::removeFromVisibleRows(const QString& name, bool queue) {
    QStringList rows = queue ? c_.host.visibleQueueEntries() : c_.host.visibleHolderEntries();
    // Each removal moves the later entries up, so the same row is looked at again.
    for (int row = 0; row < rows.size();) {
        if (rows[row] != name) {
            ++row;
            continue;
        }
        if (queue)
            c_.host.removeQueueEntry(row);
        else
            c_.host.removeHolderEntry(row);
        const QStringList after =
            queue ? c_.host.visibleQueueEntries() : c_.host.visibleHolderEntries();
        if (after == rows) // nothing moved: never loop on a row that stays
            ++row;
        rows = after;
    }
}

void EditorNavigation::RebuildNameLists() {
    DanceEditorState& s = c_.state;
    for (const QString& country : s.countryItems)
        c_.database.addCountry(country.trimmed());
    for (const QString& choreographer : s.choreographerItems)
        c_.database.addChoreographer(choreographer.trimmed());
    c_.selector.RefreshSelector();
    c_.host.nameListsChanged();
}
