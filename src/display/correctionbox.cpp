/*
 * Carries the correction box through its states: open shows the prompt, the first click empties it
 * for typing, the second closes it, and correction reads the typed figure or falls back to
 * kDefaultCorrection.
 */
#include "display/correctionbox.h"

#include "display/displaylayout.h"

#include <cmath>

const QString CorrectionBox::prompt =
    QStringLiteral("Test ScreenHeight correction\nCLICK AGAIN when done");

void CorrectionBox::open() {
    // This is read before text_ is reset, so it shows the figure left in the box from its last
    // use.
    explanation_ = QStringLiteral(" Fudge for screenheight currently: ") +
                   QString::number(correction()) + QStringLiteral("\nClick when done with input");
    text_ = prompt;
    typing_ = false;
    shown_ = true;
}

bool CorrectionBox::click() {
    if (!shown_)
        return false;
    if (!typing_) {
        text_.clear();
        typing_ = true;
        return false;
    }
    typing_ = false;
    shown_ = false;
    return true;
}

void CorrectionBox::type(const QString& text) {
    if (typing_)
        text_ = text;
}

bool CorrectionBox::holdsNumber() const {
    bool ok = false;
    const double v = text_.trimmed().toDouble(&ok);
    // Only finite figures below ten million in size count, so the rounding in correction stays
    // within int range.
    return ok && std::isfinite(v) && std::abs(v) < 1e7;
}

int CorrectionBox::correction() const {
    return holdsNumber() ? int(std::lround(text_.trimmed().toDouble())) : kDefaultCorrection;
}
