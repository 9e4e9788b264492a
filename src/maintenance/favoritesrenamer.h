#pragma once

#include <QList>
#include <QPair>
#include <QString>

class Prompter;

// Keeps the favorites files ("favorites/<Programmer>.txt" in the program folder) in step with
// dances renamed in the editor: every line that names a renamed dance takes its new name.
class FavoritesRenamer {
public:
    using Renames = QList<QPair<QString, QString>>; // old name, new name; oldest first

    static QString couldNotWriteMessage(const QString& fileName);

    // Files that cannot be read are left alone; a file that cannot be replaced is reported and
    // the others are still updated. A file without such a line is not touched.
    static void update_favorites(const QString& programFolder, const Renames& renames,
                                 Prompter& prompter);
};
