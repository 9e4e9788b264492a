#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class AddingReport;
class DanceFieldEditors;
struct DanceRecord;
struct EditorContext;

// "Add all the new dances in selected directory": every music file of a folder, and of its
// subfolders when asked, that the database does not hold yet becomes a dance with the values of
// the editors. The run goes one file at a time, so that the window can stay responsive between
// steps; the caller decides how many steps to take at once.
class FolderAddRun {
public:
    static inline const QString invalidSubfolderMessage = QStringLiteral(
        "A subdirectory with invalid characters was found and ignored.\n\nSee the end of "
        "db_probs.txt.\n\nPlease re-spell the filename or directory name with supported "
        "letters/accents");
    static inline const QString sortingNotice =
        QStringLiteral("... Sorting dances in new alpha order ... (still thinking!)");
    static inline const QString nothingNewMessage =
        QStringLiteral("No dances/new dances were found in directory/subdirectories\nEverything "
                       "in (these) directories already in your database");
    static inline const QString alreadyAddedMessage = QStringLiteral("Dances ALREADY added");
    static inline const QString addedMessage =
        QStringLiteral("Dances have now been added in correct alphabetical order");
    static inline const QString addedWithDefaultsMessage = QStringLiteral(
        "Dances have now been added in correct alphabetical order.\nHowever, durations are set "
        "to default because a dance was playing.\nRun ReCheck db (Cntl-R) sometime later");
    static inline const QString overLimitMessage = QStringLiteral(
        "Error: Adding this number of dances will put us over the database limit.  Cannot "
        "proceed.  (On the project list to fix) ");

    // The closing messages of an import of dropped files.
    static inline const QString droppedAlreadyAddedMessage =
        QStringLiteral("Dances ALREADY added with the selected categorization; press Quit");
    static inline const QString droppedNothingNewMessage = QStringLiteral(
        "No new dances were added.\n\nCause might be:\n 1) Dragged in dance(s) is already in your "
        "database  - or - \n 2) A file name  [or the directory it's in]  may have unsupported "
        "characters.\n       If so, re-spell file/directory name then try adding the dance");
    static inline const QString droppedAddedWithDefaultsMessage = QStringLiteral(
        "Dance(s) have now been added in correct alphabetical order.\nHowever, duration(s) are "
        "set to default because a dance was playing.\nRun ReCheck db (Cntl-R) sometime later");

    static QString notFoundMessage(int count, const QString& reportPath);

    FolderAddRun(EditorContext& context, DanceFieldEditors& fields);
    ~FolderAddRun();

    // Starts a run over the folder. The database is saved first.
    void start(const QString& folder, bool includeSubfolders);
    // Starts an import of dropped files (full paths, in the order of the drop). Each new dance
    // is handed to placed, by its display name, as soon as it is made.
    void startFiles(const QStringList& paths, std::function<void(const QString&)> placed);
    bool active() const { return !stack_.empty(); }
    // One step: a file examined, a folder's new dances made, or a subfolder entered. False when
    // the run has ended (its closing messages shown).
    bool step();
    // Whether the run asked for the close button to take the focus when it ended.
    bool wantsCloseButtonFocus() const { return focusClose_; }
    // Whether the last run was an import of dropped files that added dances; the editor then
    // closes by itself.
    bool droppedFilesAdded() const;

private:
    struct NewFile {
        QString fileName;
        QString folder;
        double seconds = 0;
    };
    struct Frame {
        QString folder; // empty for dropped files, which name their own folders
        int depth = 1;
        QStringList files;
        QStringList paths; // dropped files: the full path of each entry of files
        int nextFile = 0;
        QList<NewFile> work; // in name order
        bool filesAppended = false;
        QStringList subfolders;
        int nextSubfolder = -1; // -1: not listed yet
    };

    void reset();
    void enter(const QString& folder, int depth);
    void examine(Frame& frame, int file);
    void appendWork(Frame& frame);
    void nextSubfolder(Frame& frame);
    void finish();
    double measure(const QString& path);
    bool identical(const DanceRecord& r, double seconds) const;
    void index(int recordIndex);
    void insertWork(Frame& frame, NewFile file);

    EditorContext& c_;
    DanceFieldEditors& fields_;
    std::unique_ptr<AddingReport> report_;
    std::vector<Frame> stack_;
    bool includeSubfolders_ = false;
    bool limitReached_ = false;
    bool focusClose_ = false;
    bool droppedRun_ = false;
    std::function<void(const QString&)> placed_;
    int notFound_ = 0;
    int identical_ = 0;
    QHash<QString, QList<int>> byFileName_; // upper-cased file name -> record indexes
    QSet<QString> takenNames_;
    QSet<QString> visited_; // canonical folders, so a linked folder is not walked twice
};
