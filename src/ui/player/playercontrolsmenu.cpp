#include "ui/player/playercontrolsmenu.h"

#include "queue/sequencer.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

PlayerControlsMenu::PlayerControlsMenu(MainWindow& window, Sequencer& sequencer)
    : QObject(&window) {
    using M = MainWindow::Menu;
    auto entry = [&](const QString& caption, const QString& keys, auto slot) {
        QAction* a = window.addMenuEntry(M::PlayerControl, caption, QKeySequence(keys));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    Sequencer* s = &sequencer;
    TempoVolumeControls* tv = &sequencer.tempoVolume();
    // The keys work in every window of the program. Play and Stop give the focus back to the
    // search box only when pressed in the main window: on the display for the dancers they leave
    // it where it is, and the main window stays behind.
    MainWindow* w = &window;
    play_ = entry(QStringLiteral("Play"), QStringLiteral("F1"),
                  [s, w] { s->Play(w->isActiveWindow()); });
    delay_ = entry(QStringLiteral("Play after delay"), QStringLiteral("Shift+F1"),
                   [s] { s->PlayAfterDelay(); });
    delay_->setShortcuts(
        {QKeySequence(QStringLiteral("Shift+F1")), QKeySequence(QStringLiteral("Ctrl+F1"))});
    pause_ = entry(QStringLiteral("Pause"), QStringLiteral("F8"), [s] { s->Pause(); });
    stop_ = entry(QStringLiteral("Stop"), QStringLiteral("F2"),
                  [s, w] { s->Stop(w->isActiveWindow()); });
    prev_ = entry(QStringLiteral("Previous Dance"), QStringLiteral("F3"), [s] { s->Prev(); });
    next_ = entry(QStringLiteral("Next Dance"), QStringLiteral("F4"), [s] { s->Next(); });
    // Tempo and volume sit in submenus of their own; their keys work everywhere all the same.
    QMenu* playerMenu = window.menu(M::PlayerControl);
    QMenu* tempo = playerMenu->addMenu(QStringLiteral("Tempo"));
    QMenu* volume = playerMenu->addMenu(QStringLiteral("Volume"));
    auto subEntry = [&](QMenu* menu, const QString& caption, const QString& keys, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setShortcut(QKeySequence(keys));
        a->setShortcutContext(Qt::ApplicationShortcut);
        connect(a, &QAction::triggered, this, slot);
    };
    subEntry(tempo, QStringLiteral("Reset Tempo"), QStringLiteral("F5"),
             [tv] { tv->ResetTempo(); });
    subEntry(tempo, QStringLiteral("Slow Down"), QStringLiteral("F6"), [tv] { tv->SlowDown(); });
    subEntry(tempo, QStringLiteral("Speed Up"), QStringLiteral("F7"), [tv] { tv->SpeedUp(); });
    subEntry(volume, QStringLiteral("Lower Volume"), QStringLiteral("Shift+F6"),
             [tv] { tv->LowerVolume(); });
    subEntry(volume, QStringLiteral("Raise Volume"), QStringLiteral("Shift+F7"),
             [tv] { tv->RaiseVolume(); });

    left_ = new QShortcut(QKeySequence(Qt::Key_Left), &window);
    right_ = new QShortcut(QKeySequence(Qt::Key_Right), &window);
    connect(left_, &QShortcut::activated, this, [s] { s->progress().step(-1); });
    connect(right_, &QShortcut::activated, this, [s] { s->progress().step(+1); });
}
