#pragma once

#include "core/dancedatabase.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

// One load of the dance database: reads the file, repairs what it can (line ends, lines with a
// wrong number of quotes, old-style and repeated duplicate tags, records without file or name),
// reports what it removed, and offers the backup when the file cannot be used.
class DatabaseLoader {
public:
    DatabaseLoader(DanceDatabase& db, bool addingMode) : db_(db), adding_(addingMode) {}
    LoadResult run();

private:
    LoadResult unusable(bool failedParse);
    LoadResult loadBackup();
    LoadResult tooManyDances();
    // Steps shared by the database file and its backup: read the record lines, then ask about
    // the order, report dropped records, name nameless records and sort.
    LoadResult readRecords(const std::vector<QByteArrayView>& lines, bool fromBackup);
    void normalise(DanceRecord& record);
    bool dropWithoutFile(const DanceRecord& record);
    void nameNamelessRecords();
    // Makes every name unique and stable under a save and a reload; a database in order is
    // kept in order.
    void settleNames(bool inOrder);
    void removeBadLines(const QByteArray& bytes, const std::vector<QByteArrayView>& good,
                        const std::vector<QByteArrayView>& bad);
    void noticeOn(const QString& text);
    void noticeOff();

    DanceDatabase& db_;
    const bool adding_;
    bool noticeShown_ = false;
    QSet<QString> playedNames_;

    // Per read.
    QString previousName_;
    bool havePrevious_ = false;
    QString previousKeptName_;
    bool haveKept_ = false;
    bool disorder_ = false;
    int dropped_ = 0;
    QStringList droppedReport_;
};
