#pragma once

#include <QString>
#include <QStringList>

// The checks of the audio module files in the program folder, on the real files, with the
// messages users of earlier versions know (which still name the old library files).
namespace AudioLibraryCheck {

// The start-up check: the core, AAC and WMA modules must exist, the CD module must exist and
// carry the version text "2.4" in UTF-16. The problem lines, each ending in a line break.
QStringList startupProblems(const QString& programFolder);
// The whole error text for the start-up check, or empty when the start may go on.
QString startupMessage(const QString& programFolder);

// The check the player makes when it is created: core, AAC, CD and WMA modules must exist.
QStringList creationProblems(const QString& programFolder);
QString creationMessage(const QString& programFolder);

// True when bytes hold "2.4" as UTF-16 (little-endian).
bool holdsVersionText(const QByteArray& bytes);

} // namespace AudioLibraryCheck
