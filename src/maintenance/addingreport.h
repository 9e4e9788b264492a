#pragma once

#include "core/problemreport.h"

#include <QString>

class Clock;
class Prompter;

// The entries that adding dances appends to the problem report db_probs.txt. A report that
// cannot be written is said once per entry, and the adding goes on.
class AddingReport {
public:
    static inline const QString missingPrefix =
        QStringLiteral("File missing or has unsupported letters/accents in ");
    static inline const QString cannotWriteSingle =
        QStringLiteral("db_probs.txt cannot be written to. Please check if it's in use or locked");

    AddingReport(const QString& programFolder, const Clock& clock, Prompter& prompter)
        : report_(programFolder, clock), prompter_(prompter) {}

    QString path() const { return report_.path(); }
    // A file chosen in the single-file mode that cannot be found.
    void missingChosenFile(const QString& path);
    // The heading of a folder or drop run's missing files, written before the first of them.
    void missingFilesHeader();
    void missingFile(const QString& path);
    void unreadableSubfolder(const QString& path);

private:
    void append(const QStringList& lines, const QString& cannotWrite);

    ProblemReport report_;
    Prompter& prompter_;
};
