/*
 * Carries dance renames into every .txt file in the program folder's favorites subfolder. Each
 * file is read as lines, each line equal to an old name is replaced by the new one, and the file
 * is written back through AtomicFile only when something changed. A failed write is reported; an
 * unreadable file is skipped without a message.
 */
#include "maintenance/favoritesrenamer.h"

#include "core/atomicfile.h"
#include "core/prompter.h"
#include "core/textlines.h"

#include <QDir>

namespace {
// The name the replacement was once written under before taking the file's place; a copy left
// behind by an interrupted run is no favorites file.
const QString kScratchName = QStringLiteral("tempFave.txt");
} // namespace

QString FavoritesRenamer::couldNotWriteMessage(const QString& fileName) {
    return QStringLiteral("Note: Couldn't write ") + fileName +
           QStringLiteral(" (Favorites file) while trying to update the dance name inside it");
}

void FavoritesRenamer::update_favorites(const QString& programFolder, const Renames& renames,
                                        Prompter& prompter) {
    if (renames.isEmpty())
        return;
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("favorites")));
    const QStringList files = folder.entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString& name : files) {
        // The scratch name is matched regardless of case.
        if (name.compare(kScratchName, Qt::CaseInsensitive) == 0)
            continue;
        const QString path = folder.filePath(name);
        QStringList lines;
        if (!TextLines::read(path, lines))
            continue;
        bool replaced = false;
        for (QString& line : lines) {
            // Renames apply in order to the same line, so A to B followed by B to C turns a line
            // "A" into "C" in one pass.
            for (const auto& [oldName, newName] : renames) {
                // Only whole lines match exactly; extra blanks or different letter case leave a
                // line unchanged.
                if (line == oldName) {
                    line = newName;
                    replaced = true;
                }
            }
        }
        if (replaced && !AtomicFile::write(path, TextLines::join(lines)))
            prompter.inform(couldNotWriteMessage(name));
    }
}
