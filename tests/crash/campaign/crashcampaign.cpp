// The crash campaign: many seeded evenings, each killed with SIGKILL at a random moment (at a
// random time, or inside a save at a random file sync, or while the next start restores it), then
// restored and ended normally. After each, the day's log must hold the evening once (one block,
// the dances in the order they were queued, none twice), no dance may be lost from the played
// list, the queue and the Holder, and the recovery files must be gone.
//
//   dunmo_crash_campaign <crash child> <module folder> [kills] [first seed]
//
// Prints one line per kill and a summary; the exit code is 0 only when every kill passed. Run by
// `./dunmo crash-campaign`, not by the test suite: it takes minutes.

#include "crashevening.h"

#include <QCoreApplication>
#include <QSet>
#include <cstdio>
#include <random>

namespace {

QString childProgram;
QString moduleFolder;

void say(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

struct Kill {
    crash::EveningSetup setup;
    crash::ChildPlan plan;
    QByteArray restoreKill; // a first restore killed on its way
    QString description;
};

// One evening and one kill moment from a seed.
Kill generate(unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Kill k;
    k.setup.dances = {"A", "B", "C", "D", "E", "F", "X"};
    k.setup.seconds.clear();
    for (int i = 0; i < k.setup.dances.size(); ++i)
        k.setup.seconds << 1.0 + pick(0, 10) / 10.0;
    k.setup.pauseSeconds = QStringLiteral("1");

    QStringList pool = {"A", "B", "C", "D", "E", "F"};
    std::shuffle(pool.begin(), pool.end(), rng);
    k.plan.queue = pool.mid(0, pick(3, 5));
    const char* actions[] = {"none", "none", "queue", "programmer", "devicefail"};
    k.plan.action = QString::fromLatin1(actions[pick(0, 4)]);

    double evening = 0;
    for (const QString& d : k.plan.queue)
        evening += k.setup.seconds[k.setup.dances.indexOf(d)] + 2.0; // tune, end check, pause
    switch (pick(0, 3)) {
    case 0:
        k.plan.killAfterMs = pick(0, int(evening * 1000));
        k.description = QStringLiteral("at %1 ms").arg(k.plan.killAfterMs);
        break;
    case 1:
    case 2: {
        const QString when = pick(0, 1) ? QStringLiteral("before") : QStringLiteral("after");
        const int sync = pick(1, 4 * int(k.plan.queue.size()) + 6);
        k.plan.inChildKill = QStringLiteral("fsync:%1:%2").arg(sync).arg(when).toLatin1();
        k.description = QStringLiteral("%1 file sync %2").arg(when).arg(sync);
        break;
    }
    default:
        k.plan.killAfterMs = pick(500, int(evening * 1000));
        k.restoreKill = pick(0, 1) ? QStringLiteral("replay:%1").arg(pick(1, 3)).toLatin1()
                                   : QStringLiteral("fsync:%1:%2")
                                         .arg(pick(1, 6))
                                         .arg(pick(0, 1) ? "before" : "after")
                                         .toLatin1();
        k.description = QStringLiteral("at %1 ms, then the restore at %2")
                            .arg(k.plan.killAfterMs)
                            .arg(QString::fromLatin1(k.restoreKill));
        break;
    }
    // The evening itself ends within this; a plan that kills later kills the idle program.
    k.plan.timeoutMs = int(evening * 1000) + 8000;
    return k;
}

// What is wrong after the kill and the restore; empty when nothing.
//
// The final start either restores the evening (its played list must then be the one log block,
// or no block when no dance had started) or finds no journal: then the evening was never begun,
// or a killed restore had already ended it normally, and the one block it logged is the evening.
QStringList check(const Kill& k, const TempFolder& dir, const crash::ChildRun& run,
                  const crash::Restored& r) {
    QStringList wrong;
    if (r.exitCode != 0 || r.lines.value("exited") != QStringLiteral("1"))
        wrong << QStringLiteral("the restored run did not exit normally");
    for (const char* file : {"temp.txt", "queue.txt", "holder.txt"}) {
        if (dir.exists(QString::fromLatin1(file)))
            wrong << QStringLiteral("%1 is left").arg(QString::fromLatin1(file));
    }
    const bool restored = r.lines.value("restored") == QStringLiteral("1");
    const QStringList played = r.lines.value("played").split(u'|', Qt::SkipEmptyParts);
    const QList<QStringList> blocks = crash::logBlocks(dir);
    QStringList evening;
    if (restored) {
        evening = crash::dancesOf(played);
        if (blocks != (evening.isEmpty() ? QList<QStringList>() : QList<QStringList>{played}))
            wrong << QStringLiteral("%1 log blocks for the played list %2")
                         .arg(blocks.size())
                         .arg(played.join(u'|'));
    } else {
        if (blocks.size() > 1)
            wrong << QStringLiteral("%1 log blocks").arg(blocks.size());
        if (!blocks.isEmpty())
            evening = crash::dancesOf(blocks.first());
    }
    if (QSet<QString>(evening.begin(), evening.end()).size() != evening.size())
        wrong << QStringLiteral("a dance logged twice: %1").arg(evening.join(u'|'));
    qsizetype from = 0;
    for (const QString& d : evening) {
        from = k.plan.queue.indexOf(d, from);
        if (from < 0) {
            wrong << QStringLiteral("logged out of order: %1").arg(evening.join(u'|'));
            break;
        }
    }
    if (evening.size() < run.dancesStarted)
        wrong << QStringLiteral("%1 dances started, %2 logged")
                     .arg(run.dancesStarted)
                     .arg(evening.size());
    // Once the evening has begun, the whole queue had been saved: each dance is played or still
    // waits. (A normal exit empties the queue, so a finished evening is not counted here.)
    if (restored && run.dancesStarted > 0) {
        const QStringList queue = r.lines.value("queue").split(u'|', Qt::SkipEmptyParts);
        const QStringList holder = r.lines.value("holder").split(u'|', Qt::SkipEmptyParts);
        for (const QString& d : k.plan.queue) {
            if (!evening.contains(d) && !queue.contains(d) && !holder.contains(d))
                wrong << QStringLiteral("%1 is lost").arg(d);
        }
    }
    return wrong;
}

bool runKill(unsigned seed) {
    const Kill k = generate(seed);
    TempFolder dir;
    crash::writeEvening(dir, k.setup);
    const crash::ChildRun run = crash::playEvening(childProgram, moduleFolder, dir, k.plan);
    crash::writeMusic(dir, k.setup); // the device-failure evenings spoilt it
    QString restored;
    if (!k.restoreKill.isEmpty()) {
        const crash::Restored killed =
            crash::restoreAndExit(childProgram, moduleFolder, dir, k.restoreKill);
        restored = killed.exitCode == -1 ? QStringLiteral(", restore killed")
                                         : QStringLiteral(", restore not reached");
    }
    const crash::Restored r = crash::restoreAndExit(childProgram, moduleFolder, dir);
    const QStringList wrong = check(k, dir, run, r);
    say(QStringLiteral("seed %1: %2 %3, killed %4 (%5 started%6): %7")
            .arg(seed)
            .arg(k.plan.queue.join(u' '), k.plan.action, k.description)
            .arg(run.dancesStarted)
            .arg(restored, wrong.isEmpty()
                               ? QStringLiteral("ok")
                               : QStringLiteral("FAILED: ") + wrong.join(QStringLiteral("; "))));
    return wrong.isEmpty();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        say(QStringLiteral("usage: dunmo_crash_campaign <crash child> <module folder> [kills] "
                           "[first seed]"));
        return 2;
    }
    childProgram = args[1];
    moduleFolder = args[2];
    const int kills = args.size() > 3 ? args[3].toInt() : 60;
    const unsigned first = args.size() > 4 ? args[4].toUInt() : 1;
    int passed = 0;
    for (int i = 0; i < kills; ++i)
        passed += runKill(first + unsigned(i)) ? 1 : 0;
    say(QStringLiteral("crash campaign: %1 kills, %2 passed, %3 failed")
            .arg(kills)
            .arg(passed)
            .arg(kills - passed));
    return passed == kills ? 0 : 1;
}
