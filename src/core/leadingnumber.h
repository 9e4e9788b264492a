#pragma once

#include <QStringView>

// The number a text starts with, as every number box reads it: blanks, an optional sign, digits
// and one decimal point; anything after is ignored. 0 when the text does not start with a number
// ("12ab" is 12, ".5" is 0.5, "abc" and "" are 0) or when the number is too large to hold.
double leadingNumber(QStringView text);
