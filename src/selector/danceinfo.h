#pragma once

#include "core/dancerecord.h"
#include "core/dancetexts.h"
#include "core/settings.h"

#include <QLocale>
#include <QString>

// The information strip for the dance under the mouse: five short labels and a comment line.
struct HoverInfo {
    bool labelsVisible = false;
    QString comment;
    bool commentVisible = false;
    QString energy;
    QString complexity;
    QString choreographer;
    QString countryOrChoreographer; // the country, or the choreographer under "By:"
    QString duration;               // minutes:seconds, e.g. 4:05

    bool operator==(const HoverInfo&) const = default;
};

// `dance` is the record found for `displayName` (an empty record when there is none).
HoverInfo ShowHoverInfo(const QString& displayName, const DanceRecord& dance,
                        bool showCountryWhilePlaying);

// The multi-line text of the dance information pop-up and the size of its type.
struct DanceInfo {
    QString text;
    int pointSize = 12;
};

// Captions come from the open database's settings; dates are written in the locale's short form.
struct DanceInfoCaptions {
    EightTexts typeCaptions;
    EightTexts styleCaptions;
    EightTexts repertoireCaptions;
};

// No value for a dance without display name: the pop-up is not shown.
std::optional<DanceInfo> ShowDanceInfo(const DanceRecord& dance, const DanceInfoCaptions& captions,
                                       const QLocale& locale = QLocale());
