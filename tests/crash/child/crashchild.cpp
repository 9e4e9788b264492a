// The program as the crash test drives it: started on a program folder with the null output,
// it plays or restores an evening and reports on stdout, one line at a time, what happens, so
// that the test can kill it at a chosen moment.
//
//   dunmo_crash_child play <folder> <module folder> <action> [queue]
//       chooses the first Programmer and Database 1, queues A B C D (or the comma-separated
//       queue given), puts X in the Holder and plays. <action> happens when the second dance
//       starts: "none", "queue" (the next dance goes from the queue to the Holder), "programmer"
//       (the second Programmer takes over) or "devicefail" (every music file turns unreadable and
//       the question about the speaker is answered with quit, which ends the program keeping
//       the recovery files); "noplay" leaves the evening before its first dance.
//   dunmo_crash_child restore <folder> <module folder>
//       starts (restoring the run the journal names, or through the chooser to the first
//       Programmer and Database 1 when there is none), reports what came back and exits normally.
//
// DUNMO_CRASH_KILL makes the program kill itself at a moment the test cannot aim at from outside:
// "fsync:N:before" or "fsync:N:after" the N-th file sync (inside a save, a journal line or the
// log), "replay:N" when a restore replays its N-th dance.

#include "app/application.h"
#include "core/sessioncontroller.h"
#include "history/historyrecorder.h"
#include "history/playedlist.h"
#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"
#include "scriptedprompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>

namespace {

int fsyncKillAt = 0;
bool fsyncKillAfter = false;
int fsyncCount = 0;

} // namespace

// Every file the program writes is synced through here (AtomicFile), so the N-th sync is a
// moment inside a save.
extern "C" int fsync(int fd) {
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    const int n = ++fsyncCount;
    if (n == fsyncKillAt && !fsyncKillAfter)
        std::raise(SIGKILL);
    const int result = real ? real(fd) : 0;
    if (n == fsyncKillAt && fsyncKillAfter)
        std::raise(SIGKILL);
    return result;
}

namespace {

// Reads DUNMO_CRASH_KILL; the replay kill is returned, the sync kill armed.
int armKill() {
    const QStringList kill = qEnvironmentVariable("DUNMO_CRASH_KILL").split(u':');
    if (kill.value(0) == QStringLiteral("fsync")) {
        fsyncKillAt = kill.value(1).toInt();
        fsyncKillAfter = kill.value(2) == QStringLiteral("after");
    }
    return kill.value(0) == QStringLiteral("replay") ? kill.value(1).toInt() : 0;
}

void report(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString stateName(Sequencer::State s) {
    switch (s) {
    case Sequencer::State::Idle:
        return QStringLiteral("Idle");
    case Sequencer::State::Playing:
        return QStringLiteral("Playing");
    case Sequencer::State::QueuingUp:
        return QStringLiteral("QueuingUp");
    case Sequencer::State::Paused:
        return QStringLiteral("Paused");
    case Sequencer::State::Stopped:
        return QStringLiteral("Stopped");
    case Sequencer::State::TeaserSnippet:
        return QStringLiteral("TeaserSnippet");
    case Sequencer::State::TeaserHoldOff:
        return QStringLiteral("TeaserHoldOff");
    case Sequencer::State::DelayedStart:
        return QStringLiteral("DelayedStart");
    }
    return QString();
}

QueueEntry entry(const QString& text) {
    QueueEntry e;
    e.text = text;
    return e;
}

void reportLists(Application& app) {
    report(QStringLiteral("programmer ") + app.session().currentProgrammer());
    report(QStringLiteral("played ") + app.history().playedList().entries().join(u'|'));
    report(QStringLiteral("queue ") + app.queue().texts().join(u'|'));
    report(QStringLiteral("holder ") + app.holder().texts().join(u'|'));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() < 4)
        return 64;
    const QString mode = args[1];
    const QString action = args.value(4, QStringLiteral("none"));
    const int replayKill = armKill();

    ScriptedPrompter prompter;
    Application::Options options;
    options.programFolder = args[2];
    options.executableFolder = args[2];
    options.audioModuleFolder = args[3];
    options.prompter = &prompter;
    options.nullAudio = true;
    Application app(options);
    QObject::connect(&app, &Application::quitRequested, &qapp, &QApplication::quit);
    int replayed = 0;
    QObject::connect(&app.history().playedList(), &PlayedList::entryAdded, &app,
                     [&](const QString& text) {
                         if (replayKill > 0 && app.history().replaying() &&
                             !PlayedList::isProgrammerLine(text) && ++replayed == replayKill)
                             std::raise(SIGKILL);
                     });
    if (!app.start()) {
        report(QStringLiteral("start failed ") + prompter.shown.join(u'|'));
        return 2;
    }

    if (mode == QStringLiteral("restore")) {
        report(QStringLiteral("restored ") + QString::number(app.session().databaseOpen() ? 1 : 0));
        if (!app.session().databaseOpen()) {
            app.session().programmerButton(0);
            app.session().databaseButton(Database1);
        }
        reportLists(app);
        app.session().ConfirmExit();
        report(QStringLiteral("exited ") + QString::number(app.finished() ? 1 : 0));
        return 0;
    }

    app.session().programmerButton(0);
    app.session().databaseButton(Database1);
    const QStringList dances = args.size() > 5
                                   ? args[5].split(u',')
                                   : QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                                 QStringLiteral("C"), QStringLiteral("D")};
    for (int i = 0; i < dances.size(); ++i)
        app.queue().InsertQueueEntry(i, entry(dances[i]));
    app.holder().insertAtRow(0, entry(QStringLiteral("X")));

    if (action == QStringLiteral("noplay")) {
        QTimer::singleShot(100, &app, [] { report(QStringLiteral("done noplay")); });
        return qapp.exec();
    }

    Sequencer& sequencer = *app.sequencer();
    int starts = 0;
    Sequencer::State last = Sequencer::State::Idle;
    QObject::connect(&sequencer, &Sequencer::stateChanged, &app, [&] {
        const Sequencer::State now = sequencer.state();
        if (now == last)
            return;
        last = now;
        if (now == Sequencer::State::Playing)
            ++starts;
        // Reported a moment later, once the program is back in its event loop: a kill then
        // falls inside the dance or the pause, not between a start and its own bookkeeping.
        const QString line =
            QStringLiteral("state ") + stateName(now) + u' ' + QString::number(starts);
        QTimer::singleShot(100, &app, [line] { report(line); });
        if (now != Sequencer::State::Playing || starts != 2 || action == QStringLiteral("none"))
            return;
        if (action == QStringLiteral("queue")) {
            const QueueEntry next = app.queue().row(0);
            app.queue().move_up_queue(0);
            app.holder().insertAtRow(0, next);
        } else if (action == QStringLiteral("programmer")) {
            app.session().ChangeProgrammer();
            app.session().programmerButton(1);
        } else if (action == QStringLiteral("devicefail")) {
            // The next start finds no file that opens: the question about the speaker comes,
            // and the Programmer gives up.
            const QDir music(QDir(args[2]).filePath(QStringLiteral("music")));
            for (const QString& name : music.entryList(QDir::Files)) {
                QFile file(music.filePath(name));
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write("not a tune");
            }
            prompter.answer(false);
        }
        // The state files are written once control is back in the event loop.
        QTimer::singleShot(50, &app, [action] { report(QStringLiteral("done ") + action); });
    });
    sequencer.Play();
    const int result = qapp.exec();
    // Only the program's own exit gets here: the device-failure question's quit.
    report(app.finished() ? QStringLiteral("terminated") : QStringLiteral("left"));
    return result;
}
