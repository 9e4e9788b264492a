/*
 * Starts the player. The command line is read first under a QCoreApplication with no window, so
 * help, version, errors and the demo-folder request are answered and the program exits before any
 * display is needed. Otherwise a QApplication is made, and the data folder is resolved from the
 * command line, the program's folder and the user's data location. A first-run demo may be made
 * there, and the folder is made to exist. The Application is then built on that folder and
 * started, and its quit request reaches the event loop through a queued connection.
 */
#include "app/application.h"
#include "app/commandline.h"
#include "app/programname.h"
#include "core/atomicfile.h"
#include "core/programfolder.h"
#include "demo/demofolder.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <optional>

namespace {

// What the command line asks that needs no window: answered without a display.
std::optional<int> commandLineOnly(const CommandLine& cmd) {
    // A parse error prints the message and then the help text to stderr and exits with 2. Help and
    // version below exit with 0.
    if (!cmd.error.isEmpty()) {
        std::fprintf(stderr, "dunmoplayer: %s\n%s", qPrintable(cmd.error),
                     qPrintable(CommandLine::helpText()));
        return 2;
    }
    if (cmd.helpShown) {
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
        return 0;
    }
    if (cmd.versionShown) {
        std::fputs(qPrintable(CommandLine::versionText()), stdout);
        return 0;
    }

    // A request to make a demo folder is carried out and the program ends without opening a
    // window: 1 if making it failed, 0 if it worked.
    if (!cmd.makeDemo.isEmpty()) {
        QString error;
        if (!DemoFolder::make(cmd.makeDemo, QDate::currentDate(), &error)) {
            std::fprintf(stderr, "dunmoplayer: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("Demo data folder made in %s\n", qPrintable(cmd.makeDemo));
        return 0;
    }
    // Nothing here to answer, so main goes on to build the windowed application.
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine cmd;
    {
        // The core application lives only in this block, so it is gone before the QApplication is
        // made, since Qt allows one application object at a time. arguments() needs it to exist.
        QCoreApplication core(argc, argv);
        cmd = CommandLine::parse(QCoreApplication::arguments());
        if (const std::optional<int> code = commandLineOnly(cmd))
            return *code;
    }

    QApplication qapp(argc, argv);
    nameTheProgram();
    // The program ends through the Application's quitRequested signal, not when its last window
    // closes.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString exeDir = QApplication::applicationDirPath();
    const QString userData =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("DunmoPlayer"));
    const ProgramFolder::Resolved folder = ProgramFolder::resolve(cmd.dataDir, exeDir, userData);
    // A user without a data folder starts on a demo, once: a user who has deleted the demo
    // starts on an empty folder (the first-run path of the chooser and the Setup screen). An
    // existing folder is never touched.
    const QString demoMade =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("DunmoPlayer/demo-made"));
    // Only a folder taken from the user's data location gets a demo; a folder from any other
    // source does not.
    if (folder.source == ProgramFolder::Source::UserData && !QFileInfo::exists(folder.path) &&
        !QFileInfo::exists(demoMade)) {
        QString error;
        if (DemoFolder::make(folder.path, QDate::currentDate(), &error)) {
            std::printf("dunmoplayer: first start, a demo data folder was made in %s\n",
                        qPrintable(folder.path));
            // The marker file records that the demo was made, so a later start with the folder
            // deleted does not make it again. It holds the folder's path.
            QDir().mkpath(QFileInfo(demoMade).path());
            AtomicFile::write(demoMade, folder.path.toUtf8() + '\n');
        } else {
            std::fprintf(stderr, "dunmoplayer: could not make the demo folder: %s\n",
                         qPrintable(error));
        }
    }
    // Whatever its source, the folder must exist before the Application opens it. Failing that,
    // the program exits with 1.
    if (!ProgramFolder::ensureExists(folder.path)) {
        std::fprintf(stderr, "dunmoplayer: cannot create the data folder %s\n",
                     qPrintable(folder.path));
        return 1;
    }

    Application::Options options{folder.path, exeDir, nullptr, nullptr, QString()};
    options.hallPagePort = cmd.hallPagePort;
    Application app(options);
    // Queued, so quit runs from the event loop after the emitting code has returned, not inside
    // it.
    QObject::connect(&app, &Application::quitRequested, &qapp, &QApplication::quit,
                     Qt::QueuedConnection);
    // A failed start ends the program with 0, as does an Application that is already finished once
    // started. Only otherwise does the event loop run.
    if (!app.start())
        return 0;
    if (app.finished())
        return 0;
    return qapp.exec();
}
