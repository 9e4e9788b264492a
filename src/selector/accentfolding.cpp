#include "selector/accentfolding.h"

#include "core/cp1252.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr std::array<AccentGroup, 15> kGroups = {{
    {u"ÀÁÂÃÄÅàáâãäå", u"A"},
    {u"Çç", u"C"},
    {u"ÈÉÊËèéêë", u"E"},
    {u"ÎÌÍÎÏìíîï", u"I"}, // Î twice on purpose: two of them in one name both lose the accent
    {u"Ññ", u"N"},
    {u"Šš", u"S"},
    {u"Ðð", u"D"},
    {u"ÙÚÛÜùúûü", u"U"},
    {u"ÝŸýÿ", u"Y"},
    {u"Žž", u"Z"},
    {u"Øø", u"O"},
    {u"ß", u"ss"},
    {u"Ææ", u"AE"},
    {u"Þþ", u"TH"},
    {u"Œœ", u"OE"},
}};
// clang-format on

// Upper case of every character below U+0180, which covers all of Windows-1252 except the
// few letters of the 0x80..0x9F block above it.
struct UpperTable {
    std::array<char16_t, 0x180> map{};
    UpperTable() {
        for (char16_t c = 0; c < map.size(); ++c)
            map[c] = compute(c);
    }
    static char16_t compute(char16_t c) {
        const char16_t upper = QChar(c).toUpper().unicode();
        if (upper == c || Cp1252::fromUnicode(upper) < 0)
            return c;
        return upper;
    }
};

const UpperTable& upperTable() {
    static const UpperTable table;
    return table;
}

} // namespace

std::span<const AccentGroup> accentTable() {
    return kGroups;
}

const QStringList& accentGridRows() {
    static const QStringList rows = {
        QStringLiteral(u"ÀÁÂÃÄÅÇ"),  QStringLiteral(u"ÈÉÊËÌÍÎÏ"), QStringLiteral(u"ÑÒÓÔÕÖŠÐ"),
        QStringLiteral(u"ÙÚÛÜÝŸŽ"),  QStringLiteral(u"àáâãäåç"),  QStringLiteral(u"èéêëìíîï"),
        QStringLiteral(u"ñòóôõöšð"), QStringLiteral(u"ùúûüýÿžß"), QStringLiteral(u"ÆæŒœØøÞþ"),
    };
    return rows;
}

QString ReplaceAccentGroup(QString text, QStringView characters, QStringView replacement) {
    for (QChar accented : characters) {
        const qsizetype at = text.indexOf(accented);
        if (at < 0)
            continue;
        const qsizetype length = text.size();
        text.replace(at, 1, replacement.data(), replacement.size());
        text.truncate(length);
    }
    return text;
}

QChar upperCaseCp1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < upperTable().map.size())
        return QChar(upperTable().map[u]);
    return QChar(UpperTable::compute(u));
}

QString upperCaseCp1252(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = upperCaseCp1252(text[i]);
    return out;
}

QString FoldAccents(QStringView displayName) {
    // Every accented letter of the table lies at U+00C0 or above; a plain name needs no group.
    const bool plain = std::all_of(displayName.begin(), displayName.end(),
                                   [](QChar c) { return c.unicode() < 0xC0; });
    if (plain)
        return upperCaseCp1252(displayName);
    QString key = displayName.toString();
    for (const AccentGroup& group : kGroups) {
        // Most names carry no accent at all; skip the copy that a no-op group would cost.
        bool present = false;
        for (QChar c : group.characters) {
            if (key.contains(c)) {
                present = true;
                break;
            }
        }
        if (present)
            key = ReplaceAccentGroup(std::move(key), group.characters, group.replacement);
    }
    return upperCaseCp1252(key);
}
