#pragma once

#include "core/dancerecord.h"

#include <QString>

// A dance with just a name; tests set the fields they care about.
inline DanceRecord dance(const QString& name) {
    DanceRecord d;
    d.displayName = name;
    d.fileName = name + QStringLiteral(".mp3");
    d.folder = QStringLiteral("/music");
    return d;
}
