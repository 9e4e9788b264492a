/*
 * Decides whether a caption is too wide by measuring its trimmed text in the font and size set for
 * its kind. That result becomes a warning at most once per kind and slot, until the caption fits
 * again; warned_ holds the kind/slot pairs that have already warned.
 */
#include "core/captionlengthcheck.h"

#include "core/textwidthmeasurer.h"

CaptionLengthCheck::Limit CaptionLengthCheck::limitFor(Kind kind) {
    const QString small = QStringLiteral("MS Sans Serif");
    const QString large = QStringLiteral("Microsoft Sans Serif");
    switch (kind) {
    case Kind::TypeCaption:
        return {small, 8, 1012,
                QStringLiteral("Type name might be too long.  May not fit on main program screen")};
    case Kind::StyleCaption:
        return {
            small, 8, 1012,
            QStringLiteral("Style name might be too long.  May  not fit on main program screen")};
    case Kind::RepertoireCaption:
        return {small, 8, 1545,
                QStringLiteral(
                    "Repertoire name might be too long.  May not fit on main program screen")};
    case Kind::ProgrammerName:
        return {
            large, 14, 1920,
            QStringLiteral("Programmer name might be too long.  May  not fit on selector buttons")};
    case Kind::Nickname:
        return {large, 24, 3750,
                QStringLiteral("Database name might be too long.  May  not fit on button")};
    }
    // Returned only for a Kind value outside the listed enumerators.
    return {};
}

bool CaptionLengthCheck::tooWide(Kind kind, const QString& text) const {
    const Limit limit = limitFor(kind);
    // Leading and trailing spaces do not count toward the width.
    return measurer_.widthTwips(text.trimmed(), limit.family, limit.pointSize) > limit.twips;
}

QString CaptionLengthCheck::check(Kind kind, int slot, const QString& text) {
    const auto key = std::make_tuple(int(kind), slot);
    if (!tooWide(kind, text)) {
        // A caption that fits forgets its earlier warning, so growing too wide again warns anew.
        warned_.erase(key);
        return {};
    }
    // insert fails for a pair that has already warned, and the result is empty: a second too-long
    // edit of slot 3 stays silent.
    if (!warned_.insert(key).second)
        return {};
    return limitFor(kind).warning;
}
