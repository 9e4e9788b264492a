/*
 * Formats the entries that adding dances appends to the problem report and writes each one through
 * ProblemReport in a single append, with paths shown in their 8-bit versions. Every entry begins
 * with an empty line. All of them except a plain missing-file line also carry the report's stamp
 * line. When an append fails, the prompter shows that entry's cannot-write text, and the call
 * returns normally so the adding can go on.
 */
#include "maintenance/addingreport.h"

#include "core/musicpaths.h"
#include "core/prompter.h"

void AddingReport::append(const QStringList& lines, const QString& cannotWrite) {
    if (!report_.append(lines))
        prompter_.inform(cannotWrite);
}

void AddingReport::missingChosenFile(const QString& path) {
    // The single-file mode has its own cannot-write text. The other entries use ProblemReport's
    // shared one.
    append({QString(), report_.stampLine(), QString(),
            missingPrefix + MusicPaths::eightBitVersion(path)},
           cannotWriteSingle);
}

void AddingReport::missingFilesHeader() {
    append({QString(), report_.stampLine(),
            QStringLiteral("The following name(s) are missing or have unsupported accents or "
                           "letters."),
            QStringLiteral("They are shown in their 8-bit versions: foreign language letters "
                           "are replaced"),
            QStringLiteral("with ?-marks, and unsupported accents replaced with ordinary "
                           "letters."),
            QStringLiteral("Re-spell the filename or directory name with supported "
                           "letter/accents in File Explorer, then redo the Add Dances "
                           "function.")},
           QString::fromLatin1(ProblemReport::kCannotWrite));
}

void AddingReport::missingFile(const QString& path) {
    // There is no stamp line here: missingFilesHeader wrote one above the run's first missing
    // file, so each further file only adds a blank line and its path.
    append({QString(), missingPrefix + MusicPaths::eightBitVersion(path)},
           QString::fromLatin1(ProblemReport::kCannotWrite));
}

void AddingReport::unreadableSubfolder(const QString& path) {
    append({QString(), report_.stampLine(),
            QStringLiteral("Invalid characters in the directory name: ") +
                MusicPaths::eightBitVersion(path),
            QStringLiteral("Please re-spell the filename or directory name with supported "
                           "letters/accents.")},
           QString::fromLatin1(ProblemReport::kCannotWrite));
}
