/*
 * Maps the search box text and the view state onto one SearchBoxStep. The prefixes are tested in a
 * fixed order: "=" beats everything, the tabular view beats the Selector syntax, and "*?" or "?*"
 * beats a single "*" or "?".
 */
#include "selector/searchboxrules.h"

namespace {

SearchBoxStep search(SearchMode mode, QStringView find, QStringView head = {}) {
    SearchBoxStep step;
    step.kind = SearchBoxStep::Kind::Search;
    step.mode = mode;
    step.find = find.toString();
    step.head = head.toString();
    return step;
}

SearchBoxStep only(SearchBoxStep::Kind kind) {
    SearchBoxStep step;
    step.kind = kind;
    return step;
}

} // namespace

SearchBoxStep classifySearchText(QStringView t, bool tabularView, bool substrings,
                                 bool headAndTailInEffect) {
    using Kind = SearchBoxStep::Kind;
    if (t.startsWith(u'='))
        return only(Kind::Nothing);
    if (tabularView) {
        // A "*" or "?" text becomes a tabular match only from four characters on, so "*ab" still
        // just scrolls.
        const bool pattern = t.size() > 3 && (t.startsWith(u'*') || t.startsWith(u'?'));
        return only(pattern ? Kind::TabularMatch : Kind::TabularScroll);
    }
    if (t.startsWith(u"*?") || t.startsWith(u"?*")) {
        if (t.size() > 2)
            return search(SearchMode::NameOrComment, t.mid(2));
        return only(Kind::Nothing);
    }
    if (t.isEmpty())
        return only(Kind::Refresh);
    // A star at index 1 or later splits the head from the tail: "MA*KA" gives head "MA" and find
    // "KA". A leading star, or no star at all, falls through.
    const qsizetype star = t.indexOf(u'*');
    if (star >= 1) {
        SearchBoxStep step = search(SearchMode::HeadAndTail, t.mid(star + 1), t.left(star));
        step.setHeadAndTail = true;
        return step;
    }

    SearchBoxStep step;
    if (t.startsWith(u'*') || t.startsWith(u'?')) {
        // With substring search on, or with a lone "*" or "?", the step keeps its default kind,
        // Nothing.
        if (!substrings && t.size() > 1)
            step = search(t.startsWith(u'*') ? SearchMode::Name : SearchMode::Comment, t.mid(1));
    } else if (substrings) {
        step = search(SearchMode::Name, t);
    } else {
        step = only(Kind::Jump);
        step.find = t.toString();
    }
    // This is set on every path that reaches here, Nothing included, so a head-and-tail search in
    // effect ends even when no new search follows.
    step.leaveHeadAndTail = headAndTailInEffect;
    return step;
}

QString enterTail(QStringView text) {
    if (text.startsWith(u'*') || text.startsWith(u'?'))
        return text.mid(1).toString();
    return text.toString();
}
