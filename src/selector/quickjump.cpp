#include "selector/quickjump.h"

#include "core/cp1252.h"
#include "selector/accentfolding.h"

#include <algorithm>

namespace {

bool isApostropheOrDash(QChar c) {
    return c == u'\'' || c == u'-';
}

// Character codes are those of the files' code page, so that curly quotes and the other
// letters of its 0x80..0x9F block sort where the stored names put them.
int codeOf(QChar c) {
    const int code = Cp1252::fromUnicode(c.unicode());
    return code >= 0 ? code : c.unicode();
}

bool notLessByCode(QStringView key, QStringView wanted) {
    const qsizetype n = std::min(key.size(), wanted.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int a = codeOf(key[i]);
        const int b = codeOf(wanted[i]);
        if (a != b)
            return a > b;
    }
    return key.size() >= wanted.size();
}

// The binary search covers lists of up to 32767 entries, the largest database there is.
constexpr int kFirstStep = 16384;

} // namespace

QString jumpKey(QStringView displayName, qsizetype length) {
    QString taken;
    taken.reserve(length);
    for (QChar c : displayName) {
        if (taken.size() >= length)
            break;
        if (!isApostropheOrDash(c))
            taken.append(c);
    }
    return FoldAccents(taken).left(length);
}

JumpPlan planJump(QStringView typed, int count, bool scrollBarShown, const EntryName& nameAt) {
    QString text = typed.toString();
    auto landOn = [&](int entry) {
        JumpPlan plan;
        if (scrollBarShown)
            plan.topEntry = std::min(entry, count - 1);
        plan.lastJumpText = text;
        return plan;
    };

    if (std::any_of(text.begin(), text.end(), isApostropheOrDash)) {
        for (int entry = 0; entry < count; ++entry) {
            if (nameAt(entry).startsWith(text, Qt::CaseInsensitive))
                return landOn(entry);
        }
        text.removeIf(isApostropheOrDash);
    }

    if (scrollBarShown && (text.isEmpty() || text.compare(u"a", Qt::CaseInsensitive) == 0))
        return JumpPlan{0, std::nullopt};

    if (count <= 24)
        return JumpPlan{std::nullopt, text};

    // First entry whose key is not less than the typed text, by character code. Probes past the
    // end of the list count as "not less".
    const QString wanted = upperCaseCp1252(text);
    const qsizetype length = wanted.size();
    int found = 2 * kFirstStep;
    for (int step = kFirstStep; step >= 1; step /= 2) {
        const int probe = found - step;
        if (probe >= count || notLessByCode(jumpKey(nameAt(probe), length), wanted))
            found = probe;
    }
    // The halving steps reach entry 1 at the lowest; the first entry gets its own probe, so a
    // text that its name matches lands on it.
    if (found == 1 && notLessByCode(jumpKey(nameAt(0), length), wanted))
        found = 0;
    return landOn(found);
}
