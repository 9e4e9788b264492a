#pragma once

#include "core/settings.h"
#include "demo/democatalogue.h"
#include "history/programlog.h"

#include <QDate>
#include <QString>
#include <vector>

// The program logs of the demo's past evenings: one file per day in the log folder of the
// evening's database, one block per run of the program that day.
class DemoProgramLogs {
public:
    struct Run {
        QString folder;
        QDate day;
        ProgramLog::Block block;
        QString path() const;
    };

    // The runs in the order they are appended: oldest day first, and within a day by start time.
    static std::vector<Run> runs(const std::vector<DemoEvening>& evenings,
                                 const PerDatabase<QString>& logFolders, const QDate& today);
};
