#pragma once

#include "core/settings.h"

// The settings the program tests start from: Mia is the first Programmer, both databases have
// their nicknames and the screen saver is left alone.
inline Settings miasSettings() {
    Settings s;
    s.headerLine = QStringLiteral("Dunmo settings");
    s.databaseNicknames = {QStringLiteral("International"), QStringLiteral("Israeli")};
    s.programmerNames[0] = QStringLiteral("Mia");
    s.screenSaverMode = QStringLiteral("OFF");
    return s;
}
