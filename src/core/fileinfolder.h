#pragma once

#include <QString>
#include <optional>

// Files whose names come from user text (a playlist name, a Programmer's name, a display name):
// the name must stay a plain file name inside the folder it is meant for. A name that is empty,
// "." or "..", or holds a path separator or a NUL, could reach another folder and is refused.
namespace FileInFolder {

bool isPlainFileName(const QString& name);

// folder + "/" + name when name is a plain file name, otherwise nothing.
std::optional<QString> path(const QString& folder, const QString& name);

} // namespace FileInFolder
