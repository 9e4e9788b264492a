#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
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

    static QString notFoundMessage(int count, const QString& reportPath);

    FolderAddRun(EditorContext& context, DanceFieldEditors& fields);
    ~FolderAddRun();

    // Starts a run over the folder. The database is saved first.
    void start(const QString& folder, bool includeSubfolders);
    bool active() const { return !stack_.empty(); }
    // One step: a file examined, a folder's new dances made, or a subfolder entered. False when
    // the run has ended (its closing messages shown).
    bool step();
    // Whether the run asked for the close button to take the focus when it ended.
    bool wantsCloseButtonFocus() const { return focusClose_; }

private:
    struct Frame {
        QString folder;
        int depth = 1;
        QStringList files;
        int nextFile = 0;
        QStringList work; // new files, in name order
        QHash<QString, double> durations;
        bool filesAppended = false;
        QStringList subfolders;
        int nextSubfolder = -1; // -1: not listed yet
    };

    void enter(const QString& folder, int depth);
    void examine(Frame& frame, const QString& fileName);
    void appendWork(Frame& frame);
    void nextSubfolder(Frame& frame);
    void finish();
    double measure(const QString& path);
    bool identical(const DanceRecord& r, double seconds) const;
    void index(int recordIndex);
    void insertWork(Frame& frame, const QString& fileName);

    EditorContext& c_;
    DanceFieldEditors& fields_;
    std::unique_ptr<AddingReport> report_;
    std::vector<Frame> stack_;
    bool includeSubfolders_ = false;
    bool limitReached_ = false;
    bool focusClose_ = false;
    int notFound_ = 0;
    int identical_ = 0;
    QHash<QString, QList<int>> byFileName_; // upper-cased file name -> record indexes
    QSet<QString> takenNames_;
    QSet<QString> visited_; // canonical folders, so a linked folder is not walked twice
};
