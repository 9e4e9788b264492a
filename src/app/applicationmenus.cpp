// The main window's menu entries that belong to no subsystem of their own: the session's
// changes, help, the backup, the Selector's options and the accented characters.

#include "app/application.h"

#include "app/editorwiring.h"
#include "app/outputdevicewiring.h"
#include "app/playlistwiring.h"
#include "core/databasebackup.h"
#include "core/noticeframe.h"
#include "core/screenmagnifier.h"
#include "core/sessioncontroller.h"
#include "core/version.h"
#include "core/windowcaption.h"
#include "selector/selectormodel.h"
#include "ui/main/mainwindow.h"
#include "ui/main/quickhelpwindow.h"
#include "ui/main/zoomwindow.h"
#include "ui/selector/accentedkeyboard.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

// Creates the magnifying glass and the accented keyboard as well as the menu entries, and
// buildPlayback dereferences accents_, so this must run before the player's pieces are built. It
// also needs main_, quickHelp_, selector_ and the session to exist already.
void Application::wireMenus() {
    connect(main_->changeProgrammerAction(), &QAction::triggered, this,
            [this] { session().ChangeProgrammer(); });
    connect(main_->changeDatabaseAction(), &QAction::triggered, this, [this] {
        // closeEditorFirst gates the change: when it returns false, the database stays as it is.
        if (closeEditorFirst())
            session().ChangeDatabase();
    });
    // The menu entry shows Quick Help with true; the help button shows it with false only while it
    // is held down, because its release hides it again.
    connect(main_->quickHelpAction(), &QAction::triggered, this,
            [this] { quickHelp_->showBeside(main_.get(), true); });
    connect(main_->helpButton(), &QPushButton::pressed, this,
            [this] { quickHelp_->showBeside(main_.get(), false); });
    connect(main_->helpButton(), &QPushButton::released, this, [this] { quickHelp_->hide(); });
    connect(main_->aboutAction(), &QAction::triggered, this, &Application::showAbout);
    connect(main_->aboutAudioAction(), &QAction::triggered, this, &Application::showAboutAudio);

    auto* backup = main_->addMenuEntry(MainWindow::Menu::File,
                                       QStringLiteral("Backup Database (write to _bu)"),
                                       QKeySequence(QStringLiteral("Ctrl+B")));
    // The entry and its Ctrl+B shortcut are made here, so the File menu has them whether or not
    // the player was built.
    connect(backup, &QAction::triggered, this, [this] {
        // With no database open, the entry does nothing at all.
        if (!session().databaseOpen())
            return;
        // editor_ exists only once the player's pieces are built; then the backup goes through the
        // editor's wiring, and the direct path below is skipped.
        if (editor_) {
            editor_->backupDatabase();
            return;
        }
        // Without the editor, the backup runs straight on the database and settings file, and each
        // message it reports stays in the small box for six seconds.
        BackupDatabase(*database_, *settingsFile_, *prompter_, *notice_,
                       [this](const QString& text) {
                           notice_->smallMsgBoxOnFor(text, std::chrono::seconds(6));
                       });
    });

    // This entry is kept as a member, unlike the others, so its check mark can be set again after
    // the model answers.
    duplicateWarning_ =
        main_->addMenuEntry(MainWindow::Menu::Options, QStringLiteral("Duplicate Warning"),
                            QKeySequence(QStringLiteral("Ctrl+W")));
    duplicateWarning_->setCheckable(true);
    connect(duplicateWarning_, &QAction::triggered, this, [this](bool on) {
        selector_->setDuplicateWarning(on);
        // The check mark is copied back from the model, so if the model does not take the new
        // value, the menu still shows the real state. Then the keyboard goes back to the search
        // box.
        duplicateWarning_->setChecked(selector_->duplicateWarning());
        selector_->requestSearchFocus();
    });
    auto* clearMajor =
        main_->addMenuEntry(MainWindow::Menu::Options, QStringLiteral("Clear Major Selections"),
                            QKeySequence(QStringLiteral("Ctrl+C")));
    connect(clearMajor, &QAction::triggered, this, [this] { selector_->clearMajorSelections(); });
    auto* superClearEntry =
        main_->addMenuEntry(MainWindow::Menu::Options, QStringLiteral("Super Clear"),
                            QKeySequence(QStringLiteral("Ctrl+S")));
    connect(superClearEntry, &QAction::triggered, this, [this] { selector_->superClear(); });

    auto* playlistEntry =
        main_->addMenuEntry(MainWindow::Menu::Utilities, QStringLiteral("PlayList Editor"),
                            QKeySequence(QStringLiteral("Ctrl+L")));
    connect(playlistEntry, &QAction::triggered, this, [this] {
        // playlist_ is made only in buildPlayback, so before the player exists this shortcut does
        // nothing.
        if (playlist_)
            playlist_->toggleEditor();
    });

    auto* magnifier =
        main_->addMenuEntry(MainWindow::Menu::Utilities, QStringLiteral("Magnifying Glass"),
                            QKeySequence(QStringLiteral("Ctrl+G")));
    // The desktop's own magnifier where one is installed, else the program's glass.
    zoom_ = new ZoomWindow(main_.get());
    // A press hides the glass only when it is the program's own. When the desktop magnifier
    // started, the glass stays hidden, and the next press tries to start the desktop magnifier
    // again.
    connect(magnifier, &QAction::triggered, this, [this] {
        if (zoom_->isVisible())
            zoom_->hide();
        else if (!ScreenMagnifier::start())
            zoom_->show();
    });

    accents_ = std::make_unique<accentedKeyboard>();
    auto* accentEntry = main_->addMenuEntry(MainWindow::Menu::Utilities,
                                            QStringLiteral("Available Accented Character Entry"),
                                            QKeySequence(QStringLiteral("Ctrl+A")));
    accentEntry->setCheckable(true);
    // The entry's checked state decides the action: on shows the keyboard, off hides it.
    connect(accentEntry, &QAction::triggered, this, [this, accentEntry](bool on) {
        if (on)
            accents_->showFromMenu();
        else
            accents_->hide();
    });
    // When the keyboard closes itself, its signal clears the check mark so the entry stays in
    // step. Using the action as the context ends the connection when the action ends.
    connect(accents_.get(), &accentedKeyboard::menuUnchecked, accentEntry,
            [accentEntry] { accentEntry->setChecked(false); });
}

// exec blocks until the box is closed. The version reads as major.minor followed by the revision
// in brackets, e.g. "2.5 (17)".
void Application::showAbout() {
    QMessageBox box(main_.get());
    box.setWindowTitle(WindowCaption::aboutCaption());
    box.setText(
        QStringLiteral("DunmoPlayer %1.%2 (%3)\n\nA music player for running folk-dance sessions.")
            .arg(Version::major)
            .arg(Version::minor)
            .arg(Version::revision));
    box.exec();
}

void Application::showAboutAudio() {
    QMessageBox box(main_.get());
    box.setWindowTitle(QStringLiteral("About BASS"));
    // The fixed text is followed by the output wiring's status, so outputs_ must already be built
    // when this runs.
    box.setText(QStringLiteral(
                    "Audio library interface version 2.4.\n\nDecoding by FFmpeg, tempo change by "
                    "Rubber Band, output through PortAudio.\n\n") +
                outputs_->statusText());
    box.exec();
}
