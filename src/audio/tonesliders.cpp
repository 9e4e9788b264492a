/*
 * Holds the four tone slider values, pulling each write into the allowed range and signalling only
 * when a stored value really changes; setAll sends every band through setValue, so it emits once
 * per band that changed.
 */
#include "audio/tonesliders.h"

#include <algorithm>

ToneSliders::ToneSliders(QObject* parent) : QObject(parent) {}

int ToneSliders::value(int band) const {
    if (band < 0 || band >= bandCount)
        return 0;
    return values_[static_cast<std::size_t>(band)];
}

void ToneSliders::setValue(int band, int value) {
    if (band < 0 || band >= bandCount)
        return;
    const int clamped = std::clamp(value, minimum, maximum);
    int& slot = values_[static_cast<std::size_t>(band)];
    // An unchanged value returns before the signal, so a reset of sliders already at their
    // defaults emits nothing.
    if (slot == clamped)
        return;
    slot = clamped;
    Q_EMIT valueChanged(band, clamped);
}

void ToneSliders::setAll(const std::array<int, bandCount>& values) {
    for (int band = 0; band < bandCount; ++band)
        setValue(band, values[static_cast<std::size_t>(band)]);
}
