/*
 * Turns the demo's past evenings into program-log runs, each with its database's log folder, a day
 * counted back from today and one block, sorted so that appending them in order fills each day's
 * file.
 */
#include "demo/demoprogramlogs.h"

#include "history/programtimetext.h"

#include <QDir>
#include <algorithm>

QString DemoProgramLogs::Run::path() const {
    return QDir(folder).filePath(ProgramLog::fileName(day));
}

std::vector<DemoProgramLogs::Run> DemoProgramLogs::runs(const std::vector<DemoEvening>& evenings,
                                                        const PerDatabase<QString>& logFolders,
                                                        const QDate& today) {
    std::vector<const DemoEvening*> ordered;
    for (const DemoEvening& e : evenings)
        ordered.push_back(&e);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        // A larger daysAgo is an older day and comes first, and evenings on the same day go by
        // start time.
        return a->daysAgo != b->daysAgo ? a->daysAgo > b->daysAgo : a->start < b->start;
    });
    std::vector<Run> out;
    for (const DemoEvening* e : ordered) {
        Run run;
        run.folder = logFolders[e->database];
        run.day = today.addDays(-e->daysAgo);
        run.block.startTime = ProgramTimeText::longTime(e->start);
        run.block.database = e->database;
        run.block.entries = e->played;
        run.block.finishTime = ProgramTimeText::finishTime(e->finish);
        out.push_back(std::move(run));
    }
    return out;
}
