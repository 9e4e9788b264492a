#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// What the quick jump of the search box decides for the typed text: which entry of the list to
// bring into the top row, and what to remember as the last jump text.
struct JumpPlan {
    std::optional<int> topEntry;         // no value: the list does not scroll
    std::optional<QString> lastJumpText; // no value: the remembered text stays as it was
};

using EntryName = std::function<QStringView(int entry)>;

// The key of a name for a jump of `length` typed characters: the first `length` characters of
// the name, apostrophes and dashes skipped, folded as FoldAccents folds them.
QString jumpKey(QStringView displayName, qsizetype length);

// count is the number of entries of the Selector list, nameAt gives the display name of one.
// Only a handful of names are folded (a binary search), so the jump stays cheap on every key.
JumpPlan planJump(QStringView typed, int count, bool scrollBarShown, const EntryName& nameAt);
