#pragma once

#include <QDate>
#include <cstdint>

class DanceDatabase;
class Holder;
class Prompter;
class QueueEntryDances;

// "Recently &Taught": the dances taught in the last weeks go into the Holder, so that they can
// be repeated; those of the most recent fifth of that time are marked.
class RecentlyTaught {
public:
    struct Rules {
        int weeks = 0;                   // the recently-taught weeks setting
        std::uint8_t repertoireMask = 0; // the Selector's repertoire boxes; 0 takes every dance
        QDate today;
    };

    static bool taken(const QDate& lastTaught, std::uint8_t flags, const Rules& rules);
    static bool marked(const QDate& lastTaught, const Rules& rules);

    // Appends every dance taken, in database order; stops with "Sorry the Holder is full" when
    // the Holder is full. The Holder is shown from its top afterwards.
    static void FillHolderRecentlyTaught(const DanceDatabase& database, Holder& holder,
                                         const QueueEntryDances& dances, const Rules& rules,
                                         Prompter& prompter);
};
