#include "app/application.h"
#include "app/commandline.h"
#include "core/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DunmoPlayer"));
    QApplication::setApplicationDisplayName(QStringLiteral("DunmoPlayer"));
    QApplication::setQuitOnLastWindowClosed(false);

    const CommandLine cmd = CommandLine::parse(QApplication::arguments());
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

    const QString exeDir = QApplication::applicationDirPath();
    const QString userData =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("DunmoPlayer"));
    const ProgramFolder::Resolved folder = ProgramFolder::resolve(cmd.dataDir, exeDir, userData);
    if (!ProgramFolder::ensureExists(folder.path)) {
        std::fprintf(stderr, "dunmoplayer: cannot create the data folder %s\n",
                     qPrintable(folder.path));
        return 1;
    }

    Application app({folder.path, exeDir, nullptr, nullptr});
    QObject::connect(&app, &Application::quitRequested, &qapp, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!app.start())
        return 0;
    if (app.finished())
        return 0;
    return qapp.exec();
}
