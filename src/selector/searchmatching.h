#pragma once

#include <QString>
#include <QStringView>

// The four ways the search box narrows the Selector list.
enum class SearchMode : int { Name = 0, Comment = 1, NameOrComment = 2, HeadAndTail = 3 };

// 1-based position of `find` in `text` from position `start` (1-based), 0 when absent. An empty
// `find` is found at `start` as long as `start` lies within the text; this is what makes a
// head-and-tail search with nothing after the "*" ask for names that go on past the head.
qsizetype positionOf(qsizetype start, QStringView text, QStringView find);

// The texts of one dance that a search looks at: its display name folded (FoldAccents) and
// upper-cased, and its comment upper-cased.
struct SearchTexts {
    QStringView foldedName;
    QStringView upperName;
    QStringView upperComment;
};

// One dance against one search; `find` and `head` come upper-cased and are not folded, so an
// accented letter typed in the box matches nothing in the folded name.
bool searchMatches(SearchMode mode, QStringView find, QStringView head, const SearchTexts& dance);
