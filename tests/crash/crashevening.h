#pragma once

// An evening for the crash tests: short tones for the dances, a database, the settings and a log
// folder in a temporary program folder, and the child program that plays it, is killed and is
// started again. Shared by the crash test and the crash campaign.

#include "core/settingsformat.h"
#include "core/textlines.h"
#include "tempfolder.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtMath>

namespace crash {

constexpr int kSampleRate = 22050;

// A mono 16-bit WAV file of a tone.
inline QByteArray toneWav(double seconds, double frequency) {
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

// The dances of an evening's database with the length of their tunes, and the pause.
struct EveningSetup {
    QStringList dances = {"A", "B", "C", "D", "X"};
    QList<double> seconds = {4, 4, 4, 4, 4};
    QString pauseSeconds = QStringLiteral("3");
};

inline void writeMusic(const TempFolder& dir, const EveningSetup& setup) {
    QDir(dir.path()).mkpath(QStringLiteral("music"));
    for (int i = 0; i < setup.dances.size(); ++i)
        dir.write(QStringLiteral("music/") + setup.dances[i].toLower() + QStringLiteral(".wav"),
                  toneWav(setup.seconds.value(i, 4.0), 330 + 55 * i));
}

inline void writeEvening(const TempFolder& dir, const EveningSetup& setup = {}) {
    writeMusic(dir, setup);
    QDir(dir.path()).mkpath(QStringLiteral("logs"));
    QStringList records;
    for (const QString& dance : setup.dances) {
        records << QStringLiteral("\"%1\",\"%2\",1,0,4,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                                  "#1900-01-01#,0,0,\"\",\"%3\"")
                       .arg(dance.toLower() + QStringLiteral(".wav"),
                            dir.file(QStringLiteral("music")), dance);
    }
    dir.write(QStringLiteral("dance_data_int.txt"), TextLines::join(records));

    Settings s;
    s.headerLine = QStringLiteral("Dunmo settings");
    s.databaseNicknames = {QStringLiteral("International"), QString()};
    s.programmerNames[0] = QStringLiteral("Mia");
    s.programmerNames[1] = QStringLiteral("Sam");
    s.screenSaverMode = QStringLiteral("OFF");
    s.pauseSeconds = {setup.pauseSeconds, setup.pauseSeconds};
    s.playedLogFolder = {dir.file(QStringLiteral("logs")), dir.file(QStringLiteral("logs"))};
    dir.write(QStringLiteral("dunmo_player.ini"),
              TextLines::join(SettingsFormat::format(s, false)));
}

// How the child is run and where it is stopped. A kill inside the child (DUNMO_CRASH_KILL:
// "fsync:N:before", "fsync:N:after" at the N-th file sync, "replay:N" at the N-th dance a
// restore replays) lands inside a save or a restore; the test's own kill at a line it sees or a
// time after the first dance started lands anywhere else.
struct ChildPlan {
    QString action = QStringLiteral("none");
    QStringList queue; // empty: the child's own A B C D
    QString killAtLine;
    int killAfterMs = -1; // counted from the first dance's start
    QByteArray inChildKill;
    int timeoutMs = 90000;
};

struct ChildRun {
    QStringList seen;
    bool reachedLine = false;
    bool killedByTest = false;
    bool endedByItself = false; // killed itself, or ended as the program does
    int exitCode = -1;
    int dancesStarted = 0; // "state Playing N" lines seen
};

inline QProcessEnvironment childEnvironment(const QByteArray& inChildKill) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DUNMO_CRASH_KILL"));
    if (!inChildKill.isEmpty())
        env.insert(QStringLiteral("DUNMO_CRASH_KILL"), QString::fromLatin1(inChildKill));
    return env;
}

// Plays the evening until the plan says to kill it (or it ends by itself). The lines seen come
// back.
inline ChildRun playEvening(const QString& childProgram, const QString& moduleFolder,
                            const TempFolder& dir, const ChildPlan& plan) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setProcessEnvironment(childEnvironment(plan.inChildKill));
    QStringList args{QStringLiteral("play"), dir.path(), moduleFolder, plan.action};
    if (!plan.queue.isEmpty())
        args << plan.queue.join(u',');
    child.start(childProgram, args);
    ChildRun run;
    if (!child.waitForStarted(10000))
        return run;
    QByteArray pending;
    QElapsedTimer total, sinceFirstDance;
    total.start();
    while (true) {
        if (child.state() == QProcess::NotRunning) {
            run.endedByItself = true;
            break;
        }
        child.waitForReadyRead(20);
        pending += child.readAllStandardOutput();
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(nl));
            pending.remove(0, nl + 1);
            run.seen << line;
            if (line.startsWith(QStringLiteral("state Playing "))) {
                run.dancesStarted = std::max(run.dancesStarted, line.mid(14).toInt());
                if (!sinceFirstDance.isValid())
                    sinceFirstDance.start();
            }
            if (!plan.killAtLine.isEmpty() && line == plan.killAtLine)
                run.reachedLine = true;
        }
        const bool timeUp = plan.killAfterMs >= 0 && sinceFirstDance.isValid() &&
                            sinceFirstDance.elapsed() >= plan.killAfterMs;
        if (run.reachedLine || timeUp || total.elapsed() > plan.timeoutMs) {
            run.killedByTest = true;
            break;
        }
    }
    if (run.killedByTest)
        child.kill(); // SIGKILL: nothing of the program's own shutdown runs
    child.waitForFinished(10000);
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return run;
}

struct Restored {
    QMap<QString, QString> lines;
    int exitCode = -1; // -1: it did not end normally (killed)
};

// Starts the program on the folder (restoring the run the journal names), reports what came
// back and exits normally, unless `inChildKill` kills it on the way.
inline Restored restoreAndExit(const QString& childProgram, const QString& moduleFolder,
                               const TempFolder& dir, const QByteArray& inChildKill = {}) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setProcessEnvironment(childEnvironment(inChildKill));
    child.start(childProgram, {QStringLiteral("restore"), dir.path(), moduleFolder});
    Restored r;
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished(10000);
        return r;
    }
    r.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromUtf8(line);
        const qsizetype space = text.indexOf(u' ');
        if (space > 0)
            r.lines.insert(text.left(space), text.mid(space + 1));
    }
    return r;
}

// Every block of every log in the folder, each as its lines between "Program database: " and
// the empty line that ends its entries.
inline QList<QStringList> logBlocks(const TempFolder& dir) {
    QList<QStringList> blocks;
    QDir logs(dir.file(QStringLiteral("logs")));
    for (const QString& name : logs.entryList(QDir::Files, QDir::Name)) {
        QStringList lines;
        TextLines::read(logs.filePath(name), lines);
        bool inside = false;
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral("Program database: "))) {
                blocks.append(QStringList());
                inside = true;
            } else if (line.isEmpty()) {
                inside = false;
            } else if (inside) {
                blocks.last().append(line);
            }
        }
    }
    return blocks;
}

inline QStringList dancesOf(const QStringList& entries) {
    QStringList dances;
    for (const QString& e : entries) {
        if (!e.startsWith(QStringLiteral("Programmer: ")))
            dances << e;
    }
    return dances;
}

} // namespace crash
