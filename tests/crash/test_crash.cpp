// Whatever ends the program, the next start brings the evening back: the whole program runs in
// a child process on a temporary program folder, is killed with SIGKILL at chosen moments of an
// evening (also while it restores one, and after it ended through the device-failure question),
// is started again, and exits normally; the day's log then holds the evening once, every dance
// in the order played, and the recovery files are gone.

#include "app/application.h"
#include "core/prompter.h"
#include "core/sessioncontroller.h"
#include "crashevening.h"
#include "history/historyrecorder.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"

#include <gtest/gtest.h>

namespace {

using crash::writeEvening;

const QString kChild = QStringLiteral(DUNMO_CRASH_CHILD);
const QString kModules = QStringLiteral(DUNMO_MODULE_DIR);

// Runs the evening until the child reports `killAt`, then kills it.
void playAndKill(const TempFolder& dir, const QString& action, const QString& killAt) {
    crash::ChildPlan plan;
    plan.action = action;
    plan.killAtLine = killAt;
    const crash::ChildRun run = crash::playEvening(kChild, kModules, dir, plan);
    EXPECT_TRUE(run.reachedLine) << "never saw \"" << killAt.toStdString() << "\" in "
                                 << run.seen.join(" / ").toStdString();
}

crash::Restored restoreAndExit(const TempFolder& dir, const QByteArray& inChildKill = {}) {
    return crash::restoreAndExit(kChild, kModules, dir, inChildKill);
}

// The restored run exited normally, the log holds its played list as one block and the
// recovery files are gone.
void expectLoggedOnce(const TempFolder& dir, const crash::Restored& r, const QString& played) {
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines.value("played"), played);
    EXPECT_EQ(r.lines.value("exited"), "1");
    const QStringList entries = played.split(u'|');
    const QList<QStringList> expected =
        crash::dancesOf(entries).isEmpty() ? QList<QStringList>() : QList<QStringList>{entries};
    EXPECT_EQ(crash::logBlocks(dir), expected);
    for (const char* file : {"temp.txt", "queue.txt", "holder.txt"})
        EXPECT_FALSE(dir.exists(file)) << file;
}

struct KillPoint {
    const char* name;
    const char* action;
    const char* killAt;
    const char* programmer;
    const char* played; // the "Played Earlier" entries after the restore
    const char* queue;
    const char* holder;
    bool journal = true; // a dance had started, so the journal names the run
};

class CrashRestore : public ::testing::TestWithParam<KillPoint> {};

TEST_P(CrashRestore, TheNextStartBringsTheEveningBackAndTheLogKeepsEveryDance) {
    const KillPoint& k = GetParam();
    TempFolder dir;
    writeEvening(dir);

    playAndKill(dir, k.action, k.killAt);
    ASSERT_EQ(dir.exists("temp.txt"), k.journal);

    const crash::Restored r = restoreAndExit(dir);
    EXPECT_EQ(r.lines.value("restored"), k.journal ? "1" : "0");
    EXPECT_EQ(r.lines.value("programmer"), k.programmer);
    EXPECT_EQ(r.lines.value("queue"), k.queue);
    EXPECT_EQ(r.lines.value("holder"), k.holder);
    expectLoggedOnce(dir, r, k.played);
}

INSTANTIATE_TEST_SUITE_P(
    KillPoints, CrashRestore,
    ::testing::Values(KillPoint{"BeforeTheFirstDance", "noplay", "done noplay", "Mia",
                                "Programmer: Mia", "A|B|C|D", "X", false},
                      KillPoint{"DuringTheFirstDance", "none", "state Playing 1", "Mia",
                                "Programmer: Mia|A", "B|C|D", "X"},
                      KillPoint{"DuringThePause", "none", "state QueuingUp 1", "Mia",
                                "Programmer: Mia|A", "B|C|D", "X"},
                      KillPoint{"DuringTheSecondDance", "none", "state Playing 2", "Mia",
                                "Programmer: Mia|A|B", "C|D", "X"},
                      KillPoint{"AfterAQueueChange", "queue", "done queue", "Mia",
                                "Programmer: Mia|A|B", "D", "C|X"},
                      KillPoint{"AfterAProgrammerChange", "programmer", "done programmer", "Sam",
                                "Programmer: Mia|A|B|Programmer: Sam", "C|D", "X"}),
    [](const ::testing::TestParamInfo<KillPoint>& info) { return std::string(info.param.name); });

// A kill while the next start replays the evening, or while it rewrites the journal, leaves the
// evening to the start after it.
TEST(CrashRestore, AKillDuringTheRestoreLosesNothing) {
    for (const char* kill : {"replay:2", "fsync:1:before", "fsync:1:after"}) {
        TempFolder dir;
        writeEvening(dir);
        playAndKill(dir, "none", "state Playing 3");
        const crash::Restored killed = restoreAndExit(dir, kill);
        EXPECT_EQ(killed.exitCode, -1) << kill << ": the restore was not killed";
        ASSERT_TRUE(dir.exists("temp.txt")) << kill;
        const crash::Restored r = restoreAndExit(dir);
        EXPECT_EQ(r.lines.value("restored"), "1") << kill;
        EXPECT_EQ(r.lines.value("queue"), "D") << kill;
        expectLoggedOnce(dir, r, "Programmer: Mia|A|B|C");
    }
}

// The device-failure question answered "quit" ends the program keeping the recovery files; the
// evening is logged at that exit, and the start that restores it does not log it again.
TEST(CrashRestore, ADeviceFailureExitIsLoggedThenAndNotAgainByTheRestore) {
    TempFolder dir;
    writeEvening(dir);
    crash::ChildPlan plan;
    plan.action = QStringLiteral("devicefail");
    const crash::ChildRun ended = crash::playEvening(kChild, kModules, dir, plan);
    ASSERT_TRUE(ended.endedByItself) << ended.seen.join(" / ").toStdString();
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_TRUE(ended.seen.contains("terminated")) << ended.seen.join(" / ").toStdString();
    ASSERT_TRUE(dir.exists("temp.txt"));
    const QList<QStringList> atExit = crash::logBlocks(dir);
    EXPECT_EQ(atExit, QList<QStringList>({{"Programmer: Mia", "A", "B"}}));

    crash::writeMusic(dir, {}); // the speaker is back
    const crash::Restored r = restoreAndExit(dir);
    EXPECT_EQ(r.lines.value("restored"), "1");
    EXPECT_EQ(r.lines.value("queue"), "C|D");
    expectLoggedOnce(dir, r, "Programmer: Mia|A|B");
}

} // namespace

namespace {

// Notes, at each message, whether the shutdown had already dealt with the recovery files.
class ShutdownWatcher : public Prompter {
public:
    explicit ShutdownWatcher(const TempFolder& dir) : dir_(dir) {}
    void inform(const QString& text) override {
        shown << text;
        journalThen << dir_.exists("temp.txt");
    }
    bool askYesNo(const QString& text, bool defaultYes) override {
        shown << text;
        journalThen << dir_.exists("temp.txt");
        return defaultYes;
    }
    bool askOkCancel(const QString& text) override {
        shown << text;
        journalThen << dir_.exists("temp.txt");
        return true;
    }
    QStringList shown;
    QList<bool> journalThen;

private:
    const TempFolder& dir_;
};

} // namespace

// A log folder that is gone loses the log, but the shutdown is complete before the user is told.
TEST(ProgramLogAtExit, AMissingLogFolderIsToldAfterTheShutdownIsDone) {
    TempFolder dir;
    writeEvening(dir);
    QDir(dir.file(QStringLiteral("logs"))).removeRecursively();
    ShutdownWatcher prompter(dir);
    Application::Options options;
    options.programFolder = dir.path();
    options.executableFolder = dir.path();
    options.audioModuleFolder = QStringLiteral(DUNMO_MODULE_DIR);
    options.prompter = &prompter;
    options.nullAudio = true;
    Application app(options);
    ASSERT_TRUE(app.start());
    app.session().programmerButton(0);
    app.session().databaseButton(Database1);
    QueueEntry entry;
    entry.text = QStringLiteral("A");
    app.queue().InsertQueueEntry(0, entry);
    app.sequencer()->Play();
    ASSERT_TRUE(app.history().anyDancePlayed());
    ASSERT_TRUE(dir.exists("temp.txt"));

    app.session().ConfirmExit();
    EXPECT_TRUE(app.finished());
    ASSERT_EQ(prompter.shown.size(), 1) << prompter.shown.join(" | ").toStdString();
    EXPECT_TRUE(prompter.shown[0].startsWith(
        QStringLiteral("Tonight's program could not be written to the program log:")));
    EXPECT_FALSE(prompter.journalThen[0]) << "the recovery files were still there";
}
