// Takes screenshots of the chooser, the main window and the Setup screen on a fresh demo
// folder: dunmo_screenshots OUTDIR PREFIX
#include "app/application.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "demo/demofolder.h"
#include "display/dancehalldisplay.h"
#include "maintenance/danceeditormodel.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "ui/main/chooserwindow.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// Builds a demo data folder in a temporary directory and starts the application on it, with a
// scripted prompter answering its questions. It then drives the UI in a fixed order and saves a
// PNG of each window as it is reached: the chooser twice, the main window idle and playing, the
// hall display, the dance editor, Tone Control and Setup. save waits so pending events and paints
// are processed before grabbing, and it prints each written path. Later windows are found among
// top-level widgets by class name or title, so a window that never appears only loses its picture.
void save(QWidget* w, const QString& path) {
    QTest::qWait(150);
    if (!w->grab().save(path))
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: dunmo_screenshots OUTDIR PREFIX\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    // QTemporaryDir deletes the demo folder when main returns.
    QTemporaryDir data;
    QString error;
    if (!DemoFolder::make(data.path(), QDate::currentDate(), &error)) {
        std::fprintf(stderr, "demo: %s\n", qPrintable(error));
        return 1;
    }
    ScriptedPrompter prompter;
    Application app({data.path(), QCoreApplication::applicationDirPath(), &prompter, nullptr,
                     QStringLiteral(DUNMO_MODULE_DIR)});
    if (!app.start())
        return 1;
    ChooserWindow& chooser = app.chooser();
    save(&chooser, QDir(out).filePath(prefix + QStringLiteral("-chooser.png")));
    // value(0) gives null when the chooser has no buttons, so the click is skipped instead of
    // crashing.
    if (auto* first = chooser.findChildren<QPushButton*>().value(0))
        QTest::mouseClick(first, Qt::LeftButton);
    save(&chooser, QDir(out).filePath(prefix + QStringLiteral("-chooser-databases.png")));
    // findChildren also returns hidden buttons, so only the first visible one is clicked.
    for (QPushButton* b : chooser.findChildren<QPushButton*>()) {
        if (b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
    }
    MainWindow& main = app.mainWindow();
    // The window as it opens on this screen the first time: no size remembered.
    save(&main, QDir(out).filePath(prefix + QStringLiteral("-main.png")));

    // An evening under way: the first dances of the database queued, one playing, the display on.
    app.notice().ok(); // Xvfb has no sound device: its notice was in the first picture
    // Queues at most six dances, fewer if the database is smaller; dance i goes in at queue
    // position i, so the queue follows database order.
    for (int i = 0; i < 6 && i < app.database().count(); ++i) {
        QueueEntry entry;
        entry.text = app.database()[i].displayName;
        app.queue().InsertQueueEntry(i, entry);
    }
    // If sequencer() returns null, the playing picture shows the queue without playback.
    if (Sequencer* sequencer = app.sequencer())
        sequencer->Play();
    // The wait lets playback start and the window repaint before the grab.
    QTest::qWait(1500);
    save(&main, QDir(out).filePath(prefix + QStringLiteral("-main-playing.png")));
    app.display().ToggleDisplay();
    QTest::qWait(500);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("HallDisplayWindow"))
            save(w, QDir(out).filePath(prefix + QStringLiteral("-display.png")));
    }
    // The dance editor on the first dance of the Selector, and Tone Control.
    app.display().ToggleDisplay();
    if (DanceEditorModel* editor = app.danceEditor()) {
        DanceEditorRequest request;
        request.databaseIndex = 0;
        request.selectorPosition = 1;
        request.foundCount = app.selector().foundCount();
        request.selectorNames = app.selector().selectorNames();
        editor->openUpdate(request);
        QTest::qWait(300);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->inherits("DanceEditorWindow"))
                save(w, QDir(out).filePath(prefix + QStringLiteral("-editor.png")));
        }
        // Gives the scripted prompter a false answer for any question that closing the editor
        // raises.
        prompter.answers.push_back(false);
        editor->closeButton();
    }
    // Matched by the visible action text, so renaming the menu entry silently drops the Tone
    // Control picture.
    for (QAction* a : main.findChildren<QAction*>()) {
        if (a->text() == QStringLiteral("Tone Control"))
            a->trigger();
    }
    QTest::qWait(300);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("ToneControl"))
            save(w, QDir(out).filePath(prefix + QStringLiteral("-tonecontrol.png")));
    }
    main.setupScreenAction()->trigger();
    QTest::qWait(200);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Setup Program Defaults"))
            save(w, QDir(out).filePath(prefix + QStringLiteral("-setup.png")));
    }
    // Lists every message the prompter recorded, so unexpected dialogs show up in the output.
    if (!prompter.shown.isEmpty())
        std::printf("messages shown: %s\n", qPrintable(prompter.shown.join(QStringLiteral(" | "))));
    return 0;
}
