#pragma once

#include "core/dancerecord.h"
#include "core/databasecollation.h"
#include "core/namelist.h"
#include "core/settings.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class Clock;
class NoticeBoard;
class Prompter;

// What the caller of LoadDatabase must do next. The database never ends the program itself.
enum class LoadResult {
    Loaded,   // records hold what could be read (possibly nothing)
    MustExit, // more record lines than the program can hold; the user has been told
};

// The outcome of SaveDatabase. A failed save is never reported as success.
enum class SaveResult {
    Saved,
    NothingToSave,   // no records: the file was left as it is
    Failed,          // the file could not be replaced; the user has been told
    FailedDiscardOk, // cancellable save failed and the user chose OK (discard the changes)
    FailedCancel,    // cancellable save failed and the user chose Cancel (stay on the screen)
};

// A display name split into its base and its duplicate tag (#01..#99); tag 0 means untagged.
struct DuplicateTag {
    QString base;
    int tag = 0;
    bool operator==(const DuplicateTag&) const = default;
};

// The open dance database: the only copy of the dances, sorted by display name in the database
// collation, with the reading, repairing and writing of its file.
class DanceDatabase {
public:
    static constexpr int kMaxRecords = 32667;

    DanceDatabase(QString programFolder, Prompter& prompter, NoticeBoard& notice, Clock& clock);
    ~DanceDatabase();
    DanceDatabase(const DanceDatabase&) = delete;
    DanceDatabase& operator=(const DanceDatabase&) = delete;

    // The records; indexes 0 .. count() - 1. Callers may edit and append in place (editing,
    // adding, recheck) and must keep the order with SortDatabase where they change names.
    std::vector<DanceRecord>& records() { return records_; }
    const std::vector<DanceRecord>& records() const { return records_; }
    DanceRecord& operator[](int index) { return records_[std::size_t(index)]; }
    const DanceRecord& operator[](int index) const { return records_[std::size_t(index)]; }
    int count() const { return int(records_.size()); }

    // Database 1 ("international") or Database 2 ("israeli"); selects the file.
    DatabaseIndex identity() const { return identity_; }
    QString identityText() const { return identityOf(identity_); }
    void setIdentity(DatabaseIndex identity) { identity_ = identity; }

    // Reads the file of the current identity, repairing and reporting as it goes. In adding
    // mode no question about the order is asked, and a file without record lines is a valid
    // empty database.
    LoadResult LoadDatabase(bool addingMode);
    // Replaces the file of the current identity atomically with records 0 .. count() - 1.
    SaveResult SaveDatabase(bool cancellable);
    // Puts the records into the order of the database collation.
    void SortDatabase();
    // Index of the first record whose display name equals name exactly, or in prefix mode whose
    // upper-cased first characters equal name (the caller upper-cases it); count() when none.
    int FindDance(const QString& name, bool prefixMode = false) const;

    static DuplicateTag SplitDuplicateTag(const QString& name);
    // The same split without copying: the tag, with the base as a view into name.
    static int SplitDuplicateTag(QStringView name, QStringView& base);
    // base + "#" + two digits.
    static QString MakeTaggedName(const QString& base, int number);

    // Room is kept for this many extra records on the next load (the dances being added).
    void setDancesBeingAdded(int n) { dancesBeingAdded_ = n; }

    // The distinct countries and choreographers of the loaded dances, sorted in the database
    // collation, compared without regard to case. A load adds to them; a change of database
    // clears them first. Empty names are not entries.
    const QStringList& countries() const { return countries_.items(); }
    const QStringList& choreographers() const { return choreographers_.items(); }
    bool addCountry(const QString& name) { return countries_.add(name); }
    bool addChoreographer(const QString& name) { return choreographers_.add(name); }
    void clearNameLists();

    const DatabaseCollation& collation() const { return collation_; }

    QString programFolder() const { return folder_; }
    QString databasePath() const;
    QString backupPath() const;
    static QString databaseFileName(DatabaseIndex identity); // dance_data_int.txt / _isr.txt
    static QString backupFileName(DatabaseIndex identity);   // dance_data_int_bu.txt / _isr_bu.txt
    // The database file as it was before lines with a wrong number of quotes were removed.
    static constexpr const char* kRepairCopyFileName = "dance_data.txt";

private:
    friend class DatabaseLoader;

    QString folder_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    Clock& clock_;
    DatabaseIndex identity_ = Database1;
    std::vector<DanceRecord> records_;
    DatabaseCollation collation_;
    NameList countries_;
    NameList choreographers_;
    int dancesBeingAdded_ = 0;
    bool emptyDatabaseToldOnce_ = false;
};
