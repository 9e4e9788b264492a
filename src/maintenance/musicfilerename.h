#pragma once

#include <QString>

class AddingReport;
class Prompter;
struct DanceRecord;

// Renaming or moving one dance's music file on disk together with its record ("Rename or move
// a dance on your computer"). The file system's own rename does the work, and it never
// replaces a file: a new path that is taken, or a new name that is not a plain file name, is
// refused before anything moves, and a rename that fails leaves file and record as they were.
// The record changes in memory; the editor's save writes it.
class MusicFileRename {
public:
    static inline const QString cannotRename =
        QStringLiteral("Cannot rename this dance. File permission problem, being played by "
                       "another program, or illegal character?");

    enum class Outcome {
        StayOpen,     // the old file cannot be found: the rename window stays for another try
        BackToEditor, // nothing changed; the rename window gives way to the editor
        Renamed,      // file and record have their new name and folder
    };

    MusicFileRename(Prompter& prompter, AddingReport& report)
        : prompter_(prompter), report_(report) {}

    // Whether the rename window may open for the record: its file must be where it says.
    // Otherwise the Programmer is told why and the problem report gets the path.
    bool mayOpen(const DanceRecord& record);

    // "&Make this change": oldName in the record's folder becomes newName in newFolder.
    Outcome makeChange(DanceRecord& record, const QString& oldName, const QString& newFolder,
                       const QString& newName);

private:
    Prompter& prompter_;
    AddingReport& report_;
};
