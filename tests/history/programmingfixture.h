/*
 * Test scaffolding for the history windows. ProgrammingFixture builds a temporary program folder
 * with a DanceDatabase, a ProgramQueue, and the scripted prompter, notice board, clock and
 * settings they use. DatabaseQueueDances lets the queue look dances up in that database. MagicTest
 * adds a MagicProgrammer that is rebuilt on each magic() call over the same pieces. Members are
 * declared in dependency order: the database takes the folder, prompter, notice and clock; dances
 * takes the database; the queue takes dances.
 */
#pragma once

#include "core/dancedatabase.h"
#include "core/settings.h"
#include "history/magicprogrammer.h"
#include "history/magicrandom.h"
#include "queue/programqueue.h"
#include "queue/queueentrydances.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QDir>
#include <gtest/gtest.h>

// The queue's view of the test database: a dance's colour is 100 + its type.
class DatabaseQueueDances : public QueueEntryDances {
public:
    explicit DatabaseQueueDances(const DanceDatabase& db) : db_(db) {}
    // FindDance returns count() when no dance matches, so any index below count() is a hit.
    bool isDance(const QString& name) const override { return db_.FindDance(name) < db_.count(); }
    quint32 danceColour(const QString& name, quint32) const override {
        const int i = db_.FindDance(name);
        // Example: a dance of type 3 gets colour 103. A name missing from the database gets 1, and
        // special entries get 2 from specialEntryColour.
        return i < db_.count() ? 100U + db_[i].danceType : 1U;
    }
    quint32 specialEntryColour() const override { return 2; }
    bool isStruck(const QString&) const override { return false; }
    void setLastTaught(const QString&, const QDate&) override {}

private:
    const DanceDatabase& db_;
};

// A program folder with a database, the Program queue and the pieces the history's windows
// work with; the clock stands at 19:30.
class ProgrammingFixture : public ::testing::Test {
protected:
    // The database is re-sorted after every push, so records stay in sorted order between calls.
    // The file name is the display name plus .mp3.
    void addDance(const QString& name, int type, int energy, int complexity, double seconds) {
        DanceRecord d;
        d.displayName = name;
        d.fileName = name + QStringLiteral(".mp3");
        // Type, energy and complexity are cut to uint8_t, so callers keep them below 256.
        d.danceType = std::uint8_t(type);
        d.energy = std::uint8_t(energy);
        d.complexity = std::uint8_t(complexity);
        d.durationSeconds = seconds;
        database.records().push_back(d);
        database.SortDatabase();
    }
    // Writes the list the MagicProgrammer reads from the program folder as Latin-1, with every
    // line CR LF ended, including the last.
    void writeFrequencyList(const QStringList& lines) {
        folder.write(QStringLiteral("frequency_count.txt"),
                     (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    Settings settings;
    // C++ builds members in declaration order, so this line must stay below folder, prompter,
    // notice and clock, which it takes at construction.
    DanceDatabase database{folder.path(), prompter, notice, clock};
    DatabaseQueueDances dances{database};
    ProgramQueue queue{dances, prompter, notice, clock};
};

class MagicTest : public ProgrammingFixture {
protected:
    // Each call replaces the random source and the programmer, so a test can start over with a new
    // seed; the previous programmer is destroyed. The playback callback only counts starts.
    MagicProgrammer& magic(std::uint32_t seed = 1) {
        random = std::make_unique<MagicRandom>(seed);
        programmer = std::make_unique<MagicProgrammer>(
            MagicProgrammer::Parts{database, settings, queue, dances, prompter, clock, *random,
                                   folder.path(), [this] { ++playbackStarts; }});
        return *programmer;
    }

    std::unique_ptr<MagicRandom> random;
    std::unique_ptr<MagicProgrammer> programmer;
    int playbackStarts = 0;
};
