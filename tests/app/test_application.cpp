#include "app/application.h"
#include "app/cdwiring.h"
#include "app/commandline.h"
#include "app/programname.h"
#include "audio/audiomodulenames.h"
#include "audio/engineplayer.h"
#include "core/dancedatabase.h"
#include "core/menuorder.h"
#include "core/noticeframe.h"
#include "core/sessioncontroller.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "display/dancehalldisplay.h"
#include "maintenance/danceeditormodel.h"
#include "miassettings.h"
#include "queue/holder.h"
#include "queue/nowplayingmodel.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"
#include "scriptedprompter.h"
#include "selector/hoverstrip.h"
#include "selector/selectormodel.h"
#include "selector/selectorpanelmodel.h"
#include "tempfolder.h"
#include "ui/cd/playcdwindow.h"
#include "ui/main/chooserwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/main/zoomwindow.h"
#include "ui/queue/holderpanel.h"
#include "ui/queue/queueprogrampanel.h"
#include "ui/queue/queuewidgets.h"
#include "virtualclock.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QPushButton* buttonNamed(QWidget* root, const QString& text) {
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

void writeDemoSettings(const TempFolder& dir, const QString& wheelAmount = QStringLiteral("2")) {
    Settings s = miasSettings();
    s.wheelScrollAmount = wheelAmount;
    dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
    dir.write(
        "dance_data_int.txt",
        "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,"
        "\"\",\"Hasapiko\"\r\n");
}

QAction* menuEntry(QWidget* window, const QString& caption) {
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text() == caption)
            return a;
    }
    return nullptr;
}

// The whole program on the null output, with Mia's International database open.
class OpenApplication : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.start());
        app.session().programmerButton(0);
        app.session().databaseButton(Database1);
    }

    TempFolder dir;
    bool written = (writeDemoSettings(dir), true);
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app{
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true}};
};

} // namespace

// The main window's menus reach the player, the display for the dancers and the dance editor.
TEST_F(OpenApplication, TheMenusPlayTheQueueShowTheDisplayAndOpenTheEditor) {
    ASSERT_TRUE(app.mainWindow().isVisible());
    ASSERT_NE(app.sequencer(), nullptr);

    QueueEntry entry;
    entry.text = QStringLiteral("Hasapiko");
    app.queue().InsertQueueEntry(0, entry);
    QAction* play = menuEntry(&app.mainWindow(), QStringLiteral("Play"));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->shortcut(), QKeySequence(QStringLiteral("F1")));
    play->trigger();
    // The file is missing: the sequencer says so and goes on, and the queue has moved on.
    EXPECT_TRUE(app.queue().isEmpty());
    EXPECT_EQ(app.sequencer()->nowPlaying().text(), QStringLiteral("Hasapiko"));

    QAction* display = menuEntry(&app.mainWindow(), QStringLiteral("Dance Program on 2nd Monitor"));
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->isChecked());
    display->trigger();
    EXPECT_TRUE(app.display().menuChecked());
    EXPECT_TRUE(display->isChecked());
    display->trigger();
    EXPECT_FALSE(display->isChecked());

    QAction* duplicate = menuEntry(&app.mainWindow(), QStringLiteral("Duplicate Warning"));
    ASSERT_NE(duplicate, nullptr);
    const bool warned = app.selector().duplicateWarning();
    duplicate->trigger();
    EXPECT_NE(app.selector().duplicateWarning(), warned);
    EXPECT_EQ(duplicate->isChecked(), app.selector().duplicateWarning());

    // Ctrl+B: the database and the settings file get their backup copies.
    QAction* backup =
        menuEntry(&app.mainWindow(), QStringLiteral("Backup Database (write to _bu)"));
    ASSERT_NE(backup, nullptr);
    backup->trigger();
    EXPECT_EQ(dir.read("dance_data_int_bu.txt"), dir.read("dance_data_int.txt"));
    EXPECT_EQ(dir.read("dunmo_player_bu.ini"), dir.read("dunmo_player.ini"));

    QAction* add = menuEntry(&app.mainWindow(), QStringLiteral("Add individual dances"));
    ASSERT_NE(add, nullptr);
    add->trigger();
    ASSERT_NE(app.danceEditor(), nullptr);
    EXPECT_TRUE(app.danceEditor()->isOpen());
    // Ctrl+B while the editor is open confirms in the editor's own notice.
    backup->trigger();
    EXPECT_TRUE(app.danceEditor()->state().notice.visible);
    EXPECT_EQ(app.danceEditor()->state().notice.text,
              QStringLiteral("  Backup file created (dance_data_int_bu.txt)"));
    prompter.answer(false); // no dance added: do not keep the window open
    EXPECT_TRUE(app.danceEditor()->closeButton());
    EXPECT_FALSE(app.danceEditor()->isOpen());
}

// The controls of a window that have no accessible name.
QStringList unnamedControls(QWidget* window) {
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w);
        if (!control || !w->isVisibleTo(window) || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()))
            continue; // an editable combo box's own line edit speaks through the box
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2 %3")
                           .arg(QString::fromLatin1(window->metaObject()->className()),
                                QString::fromLatin1(w->metaObject()->className()), w->objectName());
    }
    return unnamed;
}

// Every menu reads in its fixed order, whichever part of the program built its entries first,
// and the Utilities, Options and Player Control menus hold all of theirs.
TEST_F(OpenApplication, TheMenusHoldTheirEntriesInTheirOrder) {
    const QStringList complete[] = {
        {},
        {"Play", "Play after delay", "Pause", "Stop", "Previous Dance", "Next Dance", "Next Tab",
         "First Tab", "Tempo", "Volume"},
        {},
        {"PlayList Editor", "Observe/Play Past Programs", "Recheck Dance Database",
         "Frequency Count", "Export Selected Dance List", "Search for Lost Music",
         "Magic Programmer", "Magnifying Glass", "Tab Editor", "Tone Control",
         "Available Accented Character Entry"},
        {"Change Programmer", "Change Database", "Setup Screen", "Dance Program on 2nd Monitor",
         "Reset 2nd Monitor Position+Params", "Duplicate Warning", "Insert Tab ",
         "Country Hierarchy", "Clear Major Selections", "Super Clear"},
    };
    for (int m = 0; m < int(MainWindow::Menu::Count); ++m) {
        QStringList captions;
        for (QAction* a : app.mainWindow().menu(MainWindow::Menu(m))->actions())
            if (!a->isSeparator())
                captions << a->text();
        int last = -1;
        bool unknownSeen = false;
        for (const QString& caption : captions) {
            const int rank = MenuOrder::rank(m, caption);
            if (rank < 0) {
                unknownSeen = true;
                continue;
            }
            EXPECT_FALSE(unknownSeen) << caption.toStdString() << " after an unlisted entry";
            EXPECT_GT(rank, last) << caption.toStdString() << " out of order in menu " << m;
            last = rank;
        }
        if (m < int(std::size(complete)) && !complete[m].isEmpty()) {
            EXPECT_EQ(captions, complete[m]) << "menu " << m;
        }
    }
}

// Without a magnifier on the desktop, Magnifying Glass shows the program's own glass; pressed
// again, it puts it away.
TEST_F(OpenApplication, TheMagnifyingGlassShowsTheProgramsOwnWhereTheDesktopHasNone) {
    TempFolder emptyPath;
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    qputenv("XDG_CURRENT_DESKTOP", "none");
    QAction* entry = menuEntry(&app.mainWindow(), QStringLiteral("Magnifying Glass"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    entry->trigger();
    auto* glass = app.mainWindow().findChild<ZoomWindow*>();
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->isVisible());
    EXPECT_EQ(glass->accessibleName(), "Magnifying Glass");
    EXPECT_EQ(glass->view().size(), glass->size());
    entry->trigger();
    EXPECT_FALSE(glass->isVisible());
    qputenv("PATH", oldPath);
    qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
}

// Resting on a row of the Program queue shows its dance in the information strip.
TEST_F(OpenApplication, AQueueRowShowsItsDanceInTheInformationStrip) {
    Q_EMIT app.queueWidgets().programPanel()->rowHovered(QStringLiteral("Hasapiko"));
    EXPECT_EQ(app.hoverStrip().info().duration, QStringLiteral("2:00"));
}

// Every control a user can reach in the main window, the dance editor and Tone Control is named
// for assistive technology.
TEST_F(OpenApplication, EveryControlOfTheProgramsWindowsHasAName) {
    menuEntry(&app.mainWindow(), QStringLiteral("Add individual dances"))->trigger();
    menuEntry(&app.mainWindow(), QStringLiteral("Tone Control"))->trigger();
    QStringList unnamed = unnamedControls(&app.mainWindow());
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() &&
            (top->inherits("DanceEditorWindow") || top->inherits("ToneControl"))) {
            ++windows;
            unnamed << unnamedControls(top);
        }
    }
    EXPECT_EQ(windows, 2);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
}

// An evening of two dances whose files are gone, so that the sequencer's pause between them
// runs on the virtual clock, and a third dance in the Selector.
class EveningApplication : public OpenApplication {
protected:
    void SetUp() override {
        dir.write("dance_data_int.txt",
                  "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                  "#1900-01-01#,0,0,\"\",\"Hasapiko\"\r\n"
                  "\"z.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                  "#1900-01-01#,0,0,\"\",\"Zorba\"\r\n");
        OpenApplication::SetUp();
        ASSERT_EQ(app.database().count(), 2);
        for (int row = 0; row < 2; ++row) {
            QueueEntry entry;
            entry.text = QStringLiteral("Hasapiko");
            app.queue().InsertQueueEntry(row, entry);
        }
    }
    int selectorRowOf(const QString& name) {
        for (int row = 0; row < 23; ++row) {
            if (app.selector().row(row).caption == name)
                return row;
        }
        return -1;
    }
};

// A snippet released during the pause between dances would stop the dance the sequencer starts
// meanwhile: none plays then.
TEST_F(EveningApplication, NoSnippetDuringThePauseBetweenDances) {
    const int zorba = selectorRowOf(QStringLiteral("Zorba"));
    ASSERT_GE(zorba, 0);
    app.sequencer()->Play();
    clock.advance(std::chrono::seconds(1));
    ASSERT_EQ(app.sequencer()->state(), Sequencer::State::QueuingUp);
    const QString loaded = app.player()->get_file_name();

    app.selectorPanel().boxPressed(zorba, SelectorPanelModel::Button::Right);
    EXPECT_EQ(app.player()->get_file_name(), loaded) << "the snippet was loaded";
    app.selectorPanel().boxReleased(SelectorPanelModel::Button::Right);

    app.sequencer()->Stop(); // nothing starts by itself now: a snippet may play
    app.selectorPanel().boxPressed(zorba, SelectorPanelModel::Button::Right);
    EXPECT_TRUE(app.player()->get_file_name().endsWith(QStringLiteral("z.mp3")));
    app.selectorPanel().boxReleased(SelectorPanelModel::Button::Right);
}

// Play and Stop pressed on the display leave the display in front with the keyboard.
TEST_F(EveningApplication, PlayAndStopOnTheDisplayLeaveTheFocusThere) {
    menuEntry(&app.mainWindow(), QStringLiteral("Dance Program on 2nd Monitor"))->trigger();
    QWidget* display = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("HallDisplayWindow") && top->isVisible())
            display = top;
    }
    ASSERT_NE(display, nullptr);
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2}) {
        display->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), display);
        QTest::keyClick(display, key);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), display)
            << "F" << key - Qt::Key_F1 + 1 << " "
            << (QApplication::activeWindow()
                    ? QApplication::activeWindow()->metaObject()->className()
                    : "none");
    }
    EXPECT_EQ(app.sequencer()->state(), Sequencer::State::Stopped) << "both keys were carried out";
}

// The wheel amount of the settings decides at start-up whether the wheel moves the lists. A
// stored 0 is read as 2 rows and hooked; a negative amount leaves the hook out: start-up says
// so, and neither the Selector nor the Holder moves.
TEST(Application, TheStoredWheelAmountDecidesWhetherTheWheelScrolls) {
    struct Case {
        const char* amount;
        bool hooked;
        int selectorPosition;
        int holderOffset;
    } cases[] = {{"0", true, 1, 5}, {"-3", false, -1, 0}};
    for (const Case& c : cases) {
        TempFolder dir;
        writeDemoSettings(dir, QString::fromLatin1(c.amount));
        QString data;
        for (int i = 0; i < 40; ++i)
            data += QStringLiteral("\"d%1.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,"
                                   "\"\",0,0,#1900-01-01#,0,0,\"\",\"Dance %1\"\r\n")
                        .arg(i, 2, 10, QLatin1Char('0'));
        dir.write("dance_data_int.txt", data.toLatin1());
        ScriptedPrompter prompter;
        VirtualClock clock;
        Application app(
            {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true});
        ASSERT_TRUE(app.start());
        app.session().programmerButton(0);
        app.session().databaseButton(Database1);
        ASSERT_EQ(app.selector().foundCount(), 40);
        EXPECT_EQ(prompter.saw(QStringLiteral("Easter egg for developers")), !c.hooked) << c.amount;

        QStringList holderTexts;
        for (int i = 0; i < 60; ++i)
            holderTexts << QStringLiteral("Dance %1").arg(i % 40, 2, 10, QLatin1Char('0'));
        app.holder().restore(holderTexts);
        auto notchDown = [](QWidget* w) {
            QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(w, &wheel);
        };
        notchDown(app.mainWindow().findChild<QWidget*>(QStringLiteral("selectorPanel")));
        notchDown(app.queueWidgets().holderPanel());
        EXPECT_EQ(app.selector().scrollPosition(), c.selectorPosition) << c.amount;
        EXPECT_EQ(app.holder().offset(), c.holderOffset) << c.amount;
    }
}

// A core module of the wrong version stops the start-up with a box titled "Error".
TEST(Application, APlayerThatCannotBeCreatedIsReportedInATitledBox) {
    TempFolder dir;
    writeDemoSettings(dir);
    TempFolder modules;
    const QDir built(QStringLiteral(DUNMO_MODULE_DIR));
    for (const QString& name : built.entryList({QStringLiteral("dunmoaudio*.so")}, QDir::Files)) {
        const QString source = name == AudioModuleNames::core() ? AudioModuleNames::fx() : name;
        ASSERT_TRUE(QFile::copy(built.filePath(source), modules.file(name)));
    }
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app({dir.path(), dir.path(), &prompter, &clock, modules.path(), true});
    EXPECT_FALSE(app.start());
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_TRUE(prompter.shown.last().startsWith(QStringLiteral("BASS 2.4 was not found.")));
    EXPECT_EQ(prompter.titles.last(), QStringLiteral("Error"));
}

TEST(Application, ThroughTheChooserToAnOpenDatabaseAndOut) {
    TempFolder dir;
    writeDemoSettings(dir);
    dir.write("queue.txt", "x\r\n");
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app({dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR)});
    ASSERT_TRUE(app.start());

    ChooserWindow& chooser = app.chooser();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_FALSE(app.mainWindow().isVisible());
    QPushButton* mia = buttonNamed(&chooser, QStringLiteral("Mia"));
    ASSERT_NE(mia, nullptr);
    QTest::mouseClick(mia, Qt::LeftButton);

    // Where no sound device opens, the Programmer is told that the dances play silently.
    auto* engine = dynamic_cast<EnginePlayer*>(app.player());
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(app.notice().visible() && app.notice().text() == Application::noSoundDeviceNotice,
              engine->engine().usingNullOutput());

    QPushButton* intl = buttonNamed(&chooser, QStringLiteral("International"));
    ASSERT_NE(intl, nullptr);
    EXPECT_NE(buttonNamed(&chooser, QStringLiteral("Israeli")), nullptr);
    QTest::mouseClick(intl, Qt::LeftButton);

    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(app.mainWindow().isVisible());
    EXPECT_EQ(app.database().count(), 1);
    EXPECT_TRUE(app.mainWindow().windowTitle().contains(QStringLiteral("The programmer is: Mia")));
    EXPECT_TRUE(
        app.mainWindow().windowTitle().endsWith(QStringLiteral("Database is: International")));

    // The exit button is reachable by its caption, and leaving removes the recovery files.
    QPushButton* exit = app.mainWindow().exitButton();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(exit)->text(QAccessible::Name),
              QStringLiteral("Exit"));
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_TRUE(app.finished());
    EXPECT_FALSE(app.mainWindow().isVisible());
    EXPECT_FALSE(dir.exists("queue.txt"));
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join("|").toStdString();
}

// A first start on an empty folder leads through the chooser's "Guest" to the Setup screen,
// which asks for a database nickname.
TEST(Application, AFirstRunLeadsThroughTheChooserToTheSetupScreen) {
    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application app(
        {dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.chooser().isVisible());
    QPushButton* guest = buttonNamed(&app.chooser(), QStringLiteral("Guest"));
    ASSERT_NE(guest, nullptr);
    QTest::mouseClick(guest, Qt::LeftButton);
    QWidget* setup = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Setup Program Defaults"))
            setup = w;
    }
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(app.mainWindow().isVisible());
    EXPECT_FALSE(app.mainWindow().changeDatabaseAction()->isEnabled());
    // The hint about the empty database, then the Setup screen's request for a nickname.
    ASSERT_EQ(prompter.shown.size(), 2) << prompter.shown.join("|").toStdString();
    EXPECT_TRUE(prompter.shown[0].startsWith(
        QStringLiteral("It appears you have no dances in the database.")));
    EXPECT_EQ(prompter.shown[1],
              QStringLiteral("Please enter a Nickname for at least one of the databases"));
}

// The windows' titles are the program's captions as they stand. A display name set on the
// application would be added to every title by the window system; without one, the display
// name simply follows the application's name.
TEST(ProgramName, NoDisplayNameIsAddedToTheWindowTitles) {
    nameTheProgram();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("DunmoPlayer"));
    QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Renamed"));
    nameTheProgram();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("DunmoPlayer"));
}

TEST(CommandLine, Options) {
    auto c = CommandLine::parse({"dunmoplayer", "--data-dir", "/tmp/d"});
    EXPECT_EQ(c.dataDir, QStringLiteral("/tmp/d"));
    c = CommandLine::parse({"dunmoplayer", "--make-demo=/tmp/demo"});
    EXPECT_EQ(c.makeDemo, QStringLiteral("/tmp/demo"));
    EXPECT_TRUE(CommandLine::parse({"dunmoplayer", "--help"}).helpShown);
    EXPECT_TRUE(CommandLine::parse({"dunmoplayer", "--version"}).versionShown);
    EXPECT_FALSE(CommandLine::parse({"dunmoplayer", "--data-dir"}).error.isEmpty());
    EXPECT_FALSE(CommandLine::parse({"dunmoplayer", "--bogus"}).error.isEmpty());
}

// The answers of the command line need no screen: they work over a plain terminal session.
TEST(CommandLine, VersionHelpAndDemoWorkWithoutADisplay) {
    TempFolder dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(DUNMO_MODULE_DIR "/dunmoplayer"), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()));
    };
    auto [code, out] = run({QStringLiteral("--version")});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, CommandLine::versionText());
    std::tie(code, out) = run({QStringLiteral("--help")});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(out.contains(QStringLiteral("--make-demo")));
    std::tie(code, out) = run({QStringLiteral("--make-demo"), dir.file("demo")});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(dir.exists("demo/dunmo_player.ini"));
    EXPECT_TRUE(dir.exists("demo/dance_data_int.txt"));
    std::tie(code, out) = run({QStringLiteral("--bogus")});
    EXPECT_EQ(code, 2);
}

namespace {

// A disc image of tones, one a track, each 75 sectors (a second) long: CUE sheet and BIN.
QString writeToneDisc(const TempFolder& dir, const QList<double>& hertz) {
    QByteArray bin;
    QByteArray cue = "FILE \"tones.bin\" BINARY\r\n";
    for (int t = 0; t < hertz.size(); ++t) {
        const int sector = int(bin.size() / 2352);
        cue += QStringLiteral("  TRACK %1 AUDIO\r\n    INDEX 01 00:%2:%3\r\n")
                   .arg(t + 1, 2, 10, QLatin1Char('0'))
                   .arg(sector / 75, 2, 10, QLatin1Char('0'))
                   .arg(sector % 75, 2, 10, QLatin1Char('0'))
                   .toLatin1();
        for (int i = 0; i < 44100; ++i) {
            const auto v = qint16(std::lround(8000 * std::sin(2 * M_PI * hertz[t] * i / 44100)));
            for (int channel = 0; channel < 2; ++channel) {
                bin.append(char(v & 0xFF));
                bin.append(char((v >> 8) & 0xFF));
            }
        }
    }
    dir.write("tones.bin", bin);
    dir.write("tones.cue", cue);
    return dir.file("tones.cue");
}

} // namespace

// "Play CD" on a disc image: the tracks are listed, a click queues track 2, and the evening
// plays it from that image through the player's CD module.
TEST_F(OpenApplication, PlayCdQueuesATrackOfTheImageAndPlaysIt) {
    QPushButton* playCd = buttonNamed(&app.mainWindow(), QStringLiteral("Play CD"));
    ASSERT_NE(playCd, nullptr);

    // No disc where the settings point: said plainly, no window, the evening goes on.
    app.settings().cdDrive = dir.file("nothing.cue");
    playCd->click();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].startsWith("No Disk or Disk does not contain audio files"));
    EXPECT_FALSE(app.cd().window().isVisible());

    app.settings().cdDrive = writeToneDisc(dir, {440, 660, 880});
    playCd->click();
    ASSERT_TRUE(app.cd().window().isVisible());
    QListWidget* tracks = app.cd().window().trackList();
    ASSERT_EQ(tracks->count(), 3);
    QTest::mouseClick(tracks->viewport(), Qt::LeftButton, {},
                      tracks->visualItemRect(tracks->item(1)).center());
    EXPECT_EQ(app.queue().row(0).text, QStringLiteral("cd track 2"));

    menuEntry(&app.mainWindow(), QStringLiteral("Play"))->trigger();
    EXPECT_EQ(app.sequencer()->nowPlaying().text(), QStringLiteral("cd track 2"));
    EXPECT_EQ(app.sequencer()->nowPlaying().infoLine(), QStringLiteral("Compact Disk"));
    EXPECT_NEAR(app.player()->dance_duration(), 1.0, 1e-9);
    EXPECT_EQ(app.player()->is_playing(), bassplayer::Playing);
    EXPECT_EQ(prompter.shown.size(), 1);
}
