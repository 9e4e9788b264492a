// Pictures of the Setup screen on a fresh demo folder: setup_screenshot OUTDIR PREFIX
#include "core/settingsfile.h"
#include "core/setupscreenmodel.h"
#include "demo/demofolder.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "setuphostfake.h"
#include "ui/common/fontmetricsmeasurer.h"
#include "ui/queue/dragicons.h"
#include "ui/setup/setupdatabasearea.h"
#include "ui/setup/setupscreen.h"
#include "virtualclock.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
// Writes the picture and prints its path to standard output on success, or reports to standard
// error and returns false so that main can turn any failed file into exit code 1.
bool save(const QPixmap& picture, const QString& path) {
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // A missing argument exits with 2 before any work is done; a failed demo folder exits with 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: setup_screenshot OUTDIR PREFIX\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out.path());

    // The demo data lives in a temporary folder that is deleted when main returns.
    QTemporaryDir data;
    QString error;
    if (!DemoFolder::make(data.path(), QDate::currentDate(), &error)) {
        std::fprintf(stderr, "demo: %s\n", qPrintable(error));
        return 1;
    }
    ScriptedPrompter prompter;
    RecordingNoticeBoard notices;
    VirtualClock clock;
    FontMetricsMeasurer measurer;
    SetupHostFake host;
    SettingsFile file(data.path(), prompter, clock);
    // Settings are loaded into the fake host's program settings before the model is built from the
    // same file.
    file.LoadSettings(host.program);
    SetupScreenModel model(file, host, prompter, notices, clock, measurer);
    model.prepare(SetupScreenModel::Prepare::StartUp);
    SetupScreen window(model);
    model.open();
    QTest::qWait(1500); // the folder lists load in the background

    // Sizes are printed so the screen, the window and its smallest size can be compared against
    // the pictures.
    const QRect screen = window.screen()->availableGeometry();
    std::printf("screen %dx%d, window %dx%d, smallest %dx%d\n", screen.width(), screen.height(),
                window.width(), window.height(), window.minimumSizeHint().width(),
                window.minimumSizeHint().height());
    bool ok = save(window.grab(), out.filePath(prefix + "-setup.png"));
    // grabWindow(0) captures the whole screen, showing the window in place rather than on its own.
    ok &= save(window.screen()->grabWindow(0), out.filePath(prefix + "-setup-screen.png"));

    // The second database with its played-today list widened and a type caption selected.
    window.databaseTabs()->setCurrentIndex(Database2);
    model.setShowWide(Database2, SetupScreenModel::FolderList::PlayedLog, true);
    QTest::mouseClick(window.databaseArea(Database2)->nicknameBox(), Qt::LeftButton);
    model.selectTypeCaption(Database2, 2);
    QTest::qWait(1500); // the folder lists load in the background
    ok &= save(window.grab(), out.filePath(prefix + "-setup-db2-wide.png"));

    // The drag icons side by side, large and at their real size, on a light and a dark ground.
    QPixmap icons(14 * 72, 4 * 72);
    // Each icon gets a 72 pixel cell and the lower two rows are filled dark. A 64 pixel icon sits
    // 4 pixels in, (72 - 64) / 2, and a 32 pixel one 20 pixels in, (72 - 32) / 2, so both are
    // centred in their cells.
    icons.fill(Qt::white);
    QPainter painter(&icons);
    painter.fillRect(0, 2 * 72, icons.width(), 2 * 72, QColor(40, 40, 60));
    for (int i = 0; i < DragIcons::kCount; ++i) {
        painter.drawPixmap(i * 72 + 4, 4, DragIcons::pixmap(i, 64));
        painter.drawPixmap(i * 72 + 20, 72 + 20, DragIcons::pixmap(i, 32));
        painter.drawPixmap(i * 72 + 4, 2 * 72 + 4, DragIcons::pixmap(i, 64));
        painter.drawPixmap(i * 72 + 20, 3 * 72 + 20, DragIcons::pixmap(i, 32));
    }
    // The painter is ended before saving so that the pixmap is no longer being painted on.
    painter.end();
    ok &= save(icons, out.filePath(prefix + "-dragicons.png"));

    // These last checks only print; they do not change the exit code.
    if (window.width() > screen.width() || window.height() > screen.height())
        std::printf("window does not fit the screen\n");
    if (!prompter.shown.isEmpty())
        std::printf("messages: %s\n", qPrintable(prompter.shown.join(" | ")));
    return ok ? 0 : 1;
}
