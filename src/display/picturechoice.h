#pragma once

#include <QString>

// The picture beside the band: a default for the evening and one per country or choreographer,
// all in the "pictures" folder of the program folder.
namespace PictureChoice {
inline const QString folderName = QStringLiteral("pictures");
inline const QString defaultName = QStringLiteral("default.jpg");

QString picturesFolder(const QString& programFolder);
// Of "default.jpg", the by-value with ".jpg" and ".gif", and the lower-cased by-value with
// ".jpg" and ".gif", the last that exists; empty when none does. A by-value that would lead
// out of the folder names no picture.
QString choose(const QString& picturesFolder, const QString& byValue);
} // namespace PictureChoice
