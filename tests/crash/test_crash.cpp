// Whatever ends the program, the next start brings the evening back: the whole program runs in
// a child process on a temporary program folder, is killed with SIGKILL at chosen moments of an
// evening, is started again, and exits normally; the day's log then holds every dance played and
// the recovery files are gone.

#include "app/application.h"
#include "core/prompter.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "history/historyrecorder.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"
#include "tempfolder.h"

#include <QDataStream>
#include <QDir>
#include <QProcess>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

constexpr int kSampleRate = 22050;

// A mono 16-bit WAV file of a tone.
QByteArray toneWav(double seconds, double frequency) {
    const int frames = int(seconds * kSampleRate);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kSampleRate)
        << quint32(kSampleRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (int i = 0; i < frames; ++i)
        out << qint16(8000 * std::sin(2 * M_PI * frequency * i / kSampleRate));
    return data;
}

const QStringList kDances = {"A", "B", "C", "D", "X"};

void writeEvening(const TempFolder& dir) {
    QDir(dir.path()).mkpath(QStringLiteral("music"));
    QDir(dir.path()).mkpath(QStringLiteral("logs"));
    QStringList records;
    for (int i = 0; i < kDances.size(); ++i) {
        const QString file = kDances[i].toLower() + QStringLiteral(".wav");
        // Long enough that a kill aimed at a dance or a pause lands in it on a busy machine.
        dir.write(QStringLiteral("music/") + file, toneWav(4.0, 330 + 55 * i));
        records << QStringLiteral("\"%1\",\"%2\",1,0,4,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                                  "#1900-01-01#,0,0,\"\",\"%3\"")
                       .arg(file, dir.file(QStringLiteral("music")), kDances[i]);
    }
    dir.write(QStringLiteral("dance_data_int.txt"), TextLines::join(records));

    Settings s;
    s.headerLine = QStringLiteral("Dunmo settings");
    s.databaseNicknames = {QStringLiteral("International"), QString()};
    s.programmerNames[0] = QStringLiteral("Mia");
    s.programmerNames[1] = QStringLiteral("Sam");
    s.screenSaverMode = QStringLiteral("OFF");
    s.pauseSeconds = {QStringLiteral("3"), QStringLiteral("3")};
    s.playedLogFolder = {dir.file(QStringLiteral("logs")), dir.file(QStringLiteral("logs"))};
    dir.write(QStringLiteral("dunmo_player.ini"),
              TextLines::join(SettingsFormat::format(s, false)));
}

QStringList childArguments(const QString& mode, const TempFolder& dir) {
    return {mode, dir.path(), QStringLiteral(DUNMO_MODULE_DIR)};
}

// Runs the evening until the child reports `killAt`, then kills it. The lines seen come back.
QStringList playAndKill(const TempFolder& dir, const QString& action, const QString& killAt) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(DUNMO_CRASH_CHILD), childArguments("play", dir) << action);
    EXPECT_TRUE(child.waitForStarted(10000));
    QStringList seen;
    QByteArray pending;
    bool reached = false;
    while (!reached && child.state() != QProcess::NotRunning && child.waitForReadyRead(60000)) {
        pending += child.readAllStandardOutput();
        qsizetype nl;
        while (!reached && (nl = pending.indexOf('\n')) >= 0) {
            seen << QString::fromUtf8(pending.left(nl));
            pending.remove(0, nl + 1);
            reached = seen.last() == killAt;
        }
    }
    child.kill(); // SIGKILL: nothing of the program's own shutdown runs
    child.waitForFinished(10000);
    EXPECT_TRUE(reached) << "never saw \"" << killAt.toStdString() << "\" in "
                         << seen.join(" / ").toStdString();
    return seen;
}

struct Restored {
    QMap<QString, QString> lines;
    int exitCode = -1;
};

Restored restoreAndExit(const TempFolder& dir) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(DUNMO_CRASH_CHILD), childArguments("restore", dir));
    EXPECT_TRUE(child.waitForFinished(120000));
    Restored r;
    r.exitCode = child.exitCode();
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromUtf8(line);
        const qsizetype space = text.indexOf(u' ');
        if (space > 0)
            r.lines.insert(text.left(space), text.mid(space + 1));
    }
    return r;
}

QString allLogs(const TempFolder& dir) {
    QString text;
    QDir logs(dir.file(QStringLiteral("logs")));
    for (const QString& name : logs.entryList(QDir::Files)) {
        QStringList lines;
        TextLines::read(logs.filePath(name), lines);
        text += lines.join(u'\n');
    }
    return text;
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

    const Restored r = restoreAndExit(dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines.value("restored"), k.journal ? "1" : "0");
    EXPECT_EQ(r.lines.value("programmer"), k.programmer);
    EXPECT_EQ(r.lines.value("played"), k.played);
    EXPECT_EQ(r.lines.value("queue"), k.queue);
    EXPECT_EQ(r.lines.value("holder"), k.holder);
    EXPECT_EQ(r.lines.value("exited"), "1");

    const QString log = allLogs(dir);
    if (k.journal) {
        EXPECT_FALSE(log.isEmpty());
    }
    for (const QString& dance : QString(k.played).split(u'|')) {
        if (!dance.startsWith("Programmer: ")) {
            EXPECT_TRUE(log.contains(dance)) << dance.toStdString() << " missing from the log:\n"
                                             << log.toStdString();
        }
    }
    for (const char* file : {"temp.txt", "queue.txt", "holder.txt"})
        EXPECT_FALSE(dir.exists(file)) << file;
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
