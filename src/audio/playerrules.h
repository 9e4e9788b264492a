#pragma once

// The arithmetic the player object applies to what its callers hand it. Kept apart from the
// engine so that the real player and the test double agree to the last rounding.
namespace PlayerRules {

// Tempo change in percent for a speed factor f: f = 1.2 plays 30 % faster, f = 0.8 30 % slower.
double tempoPercent(double factor);
// Playback speed (1.0 = unchanged) for a tempo change in percent, limited to what the
// time-stretcher handles without falling out of real time.
double playbackSpeed(double tempoPercent);
// Volume level 0 to 100 for a slider value v in -4000..0: (v + 4000) / 40, halves to even.
int volumeLevel(int sliderValue);
// Linear gain for a volume level.
float volumeGain(int level);
// Equaliser gain in decibels for a Tone Control slider value (0 to 20): 10 - s.
float equaliserGainDb(int sliderValue);
// Reverb wet mix for the reverb slider value: 3 - s / 7, switched off below 0.2.
float reverbWetMix(int sliderValue);

// Number of positions of the progress marker; a marker value m stands for m / 3900 of a dance.
constexpr int progressMarkerSteps = 3900;

} // namespace PlayerRules
