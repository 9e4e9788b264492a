#pragma once

#include <QString>

// How a dance's coded fields read wherever they are shown: the Selector's strip and pop-up, the
// dance editor and the display for the dancers.

// 1 Slow, 2 Medium, 3 Fast, 4 "Medium - Slow", 5 "Medium - Fast"; empty for any other code.
QString energyText(int energy);
// 1 Easy, 2 Medium, 3 Difficult; empty for any other code.
QString complexityText(int complexity);
// Minutes, ":" and two-digit seconds, rounded to the second first (179.6 s reads 3:00, not
// 2:60); a duration that is not a positive number of seconds reads 0:00.
QString durationText(double seconds);
