#pragma once

#include "core/textlines.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include "qtprinters.h"

// The settings file the Setup screen writes for a two-database user, with a different value in
// every place so that a value read into the wrong field shows.
inline QByteArray settingsFixtureBytes() {
    QFile f(QStringLiteral(DUNMO_FIXTURES "/settings/dunmo_player.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QStringList settingsFixtureLines() {
    return TextLines::split(settingsFixtureBytes());
}

// The fixture with line `number` (1-based) replaced.
inline QByteArray settingsFixtureWith(int number, const QString& line) {
    QStringList lines = settingsFixtureLines();
    lines[number - 1] = line;
    return TextLines::join(lines);
}
