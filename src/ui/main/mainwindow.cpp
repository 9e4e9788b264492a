/*
 * Lays out the main window as a grid of four columns whose slots are empty vertical layouts, one
 * per Area, that other code fills through place(). makeArea records each slot's layout in areas_,
 * and areaWidget returns that layout's parent widget. The same class owns the menu bar and its
 * fixed actions, and the Notice frame widget floated above the player area. It also handles window
 * placement and text scaling. closeEvent turns the close box into the closeRequested signal unless
 * closeQuietly() was called first.
 */
#include "ui/main/mainwindow.h"

#include "ui/common/growingtext.h"
#include "ui/common/noticeframewidget.h"

#include "core/menuorder.h"
#include "core/noticeframe.h"
#include "core/windowplacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// The window is laid out for kBaseSize (1360x740), and resizeEvent scales the list text relative
// to it.
MainWindow::MainWindow(NoticeFrame& notice, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("DunmoPlayer"));
    setObjectName(QStringLiteral("mainWindow"));
    buildMenus();

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    // Four columns, so that the window fits a small laptop screen: the criteria (scrolling when
    // the screen is short), the Selector's rows over the player, the Program and the
    // Holder, and the played list with the histograms.
    auto* criteriaScroll = new QScrollArea(central);
    criteriaScroll->setWidgetResizable(true);
    criteriaScroll->setFrameShape(QFrame::NoFrame);
    criteriaScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each makeArea call passes an empty accessible name, so none of these area widgets gets one.
    criteriaScroll->setWidget(makeArea(Area::Criteria, QString()));
    criteriaScroll_ = criteriaScroll;

    auto* selector = new QWidget(central);
    auto* selectorLayout = new QVBoxLayout(selector);
    selectorLayout->setContentsMargins(0, 0, 0, 0);
    selectorLayout->setSpacing(2);
    selectorLayout->addWidget(makeArea(Area::Selector, QString()), 1);
    selectorLayout->addWidget(makeArea(Area::Player, QString()));

    auto* middle = new QWidget(central);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->addWidget(makeArea(Area::Queue, QString()), 1);
    middleLayout->addWidget(makeArea(Area::Holder, QString()));
    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addWidget(makeArea(Area::Favorites, QString()));
    tools->addWidget(makeArea(Area::Buttons, QString()), 0, Qt::AlignTop);
    tools->addStretch(1);
    middleLayout->addLayout(tools);

    auto* right = new QWidget(central);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(2);
    rightLayout->addWidget(makeArea(Area::Played, QString()));
    rightLayout->addWidget(makeArea(Area::Side, QString()));
    rightLayout->addStretch(1);

    // The date stands over the buttons, so that the column is no wider than the histograms.
    auto* buttons = new QHBoxLayout;
    date_ = new QLabel(central);
    date_->setAccessibleDescription(QStringLiteral("Date"));
    help_ = new QPushButton(QStringLiteral("?"), central);
    help_->setAccessibleName(QStringLiteral("Quick Help"));
    help_->setFixedWidth(36);
    exit_ = new QPushButton(QStringLiteral("&Exit"), central);
    rightLayout->addWidget(date_);
    buttons->addStretch(1);
    buttons->addWidget(help_);
    buttons->addWidget(exit_);
    rightLayout->addLayout(buttons);

    grid->addWidget(criteriaScroll, 0, 0);
    grid->addWidget(selector, 0, 1);
    grid->addWidget(middle, 0, 2);
    grid->addWidget(right, 0, 3);
    // Extra width is shared 5:3:3:2. Of 13 parts the criteria column would get 5, but
    // fitCriteriaWidth caps it at its content's preferred width plus the scroll bar.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);
    grid->setColumnStretch(3, 2);
    setCentralWidget(central);

    // The notice widget is a child of the central widget but not in the grid, so it floats over
    // the columns. placeNotice sets its geometry whenever the NoticeFrame changes and on every
    // resize.
    notice_ = new NoticeFrameWidget(notice, central);
    notice_->hide();
    connect(&notice, &NoticeFrame::changed, this, &MainWindow::placeNotice);

    connect(exit_, &QPushButton::clicked, this, &MainWindow::exitClicked);
    resize(kBaseSize);
}

QWidget* MainWindow::areaWidget(Area area) const {
    // The constructor calls makeArea for every Area except Count, so each entry of areas_ is set
    // once the constructor has run.
    return areas_[std::size_t(area)]->parentWidget();
}

// The primary screen's available area goes first in the list, then the others in Qt's order. A
// remembered rect that choose returns unchanged is the inside geometry that geometryText saved, so
// it goes to setGeometry. Any other chosen rect is treated as the outer frame.
void MainWindow::placeOnScreen(const QString& rememberedGeometry) {
    if (placed_)
        return;
    placed_ = true;
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    const auto remembered = WindowPlacement::parse(rememberedGeometry);
    const QRect chosen = WindowPlacement::choose(remembered, screens, kBaseSize);
    if (remembered && chosen == *remembered)
        setGeometry(chosen);
    else
        setFrameRect(chosen);
}

// The margins are the frame's thickness on each side, measured from the current geometry and
// frameGeometry. Example: inside (108,131)-(1467,870) and outside (100,100)-(1475,878) give
// margins 8, 31, 8, 8. A frame of (0,0) size 1376x779 then yields the inside at (8,31) size
// 1360x740.
void MainWindow::setFrameRect(const QRect& frame) {
    const QRect inside = geometry();
    const QRect outside = frameGeometry();
    const QMargins margins(inside.left() - outside.left(), inside.top() - outside.top(),
                           outside.right() - inside.right(), outside.bottom() - inside.bottom());
    setGeometry(frame.marginsRemoved(margins));
}

QString MainWindow::geometryText() const {
    return WindowPlacement::text(geometry());
}

QWidget* MainWindow::makeArea(Area area, const QString& accessibleName) {
    auto* w = new QWidget(this);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (!accessibleName.isEmpty())
        w->setAccessibleName(accessibleName);
    // The area's layout, not its widget, is stored; place() adds to it and areaWidget reaches the
    // widget through parentWidget().
    areas_[std::size_t(area)] = layout;
    return w;
}

void MainWindow::place(Area area, QWidget* widget, int stretch) {
    areas_[std::size_t(area)]->addWidget(widget, stretch);
    // A widget placed in Criteria lands in the scroll area's column, so the column's layout
    // requests are watched from then on and the width is fitted at once.
    if (area == Area::Criteria) {
        criteriaScroll_->widget()->installEventFilter(this);
        fitCriteriaWidth();
    }
}

void MainWindow::fitCriteriaWidth() {
    // At its minimum every caption is still whole (buttons and labels do not shrink below
    // their text); the boxes widen up to the preferred width when there is room.
    QWidget* column = criteriaScroll_->widget();
    // The scroll bar's width plus 2 pixels is reserved, so that a vertical bar appearing on a
    // short screen does not cover the controls.
    const int bar = criteriaScroll_->verticalScrollBar()->sizeHint().width() + 2;
    criteriaScroll_->setMinimumWidth(column->minimumSizeHint().width() + bar);
    criteriaScroll_->setMaximumWidth(column->sizeHint().width() + bar);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The column posts a layout request when its children's size hints change, for example when
    // new captions arrive; each such request refits the minimum and maximum width.
    if (criteriaScroll_ && watched == criteriaScroll_->widget() &&
        event->type() == QEvent::LayoutRequest)
        fitCriteriaWidth();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::buildMenus() {
    const char* titles[] = {"File",    "Player Control", "Add Dances", "Utilities",
                            "Options", "Favorites",      "Help"};
    // The titles follow Menu's order one to one, and one menu is created for each of the seven
    // entries of menus_.
    for (std::size_t i = 0; i < menus_.size(); ++i) {
        menus_[i] = menuBar()->addMenu(QString::fromLatin1(titles[i]));
    }
    // Application-wide shortcuts stay active while any window of the program is active, not only
    // this one.
    changeProgrammer_ = addMenuEntry(Menu::Options, QStringLiteral("Change Programmer"),
                                     QKeySequence(QStringLiteral("Ctrl+P")));
    changeDatabase_ = addMenuEntry(Menu::Options, QStringLiteral("Change Database"),
                                   QKeySequence(QStringLiteral("Ctrl+D")));
    setupScreen_ = addMenuEntry(Menu::Options, QStringLiteral("Setup Screen"),
                                QKeySequence(QStringLiteral("Ctrl+I")));
    quickHelp_ = addMenuEntry(Menu::Help, QStringLiteral("Quick Help"));
    about_ = addMenuEntry(Menu::Help, QStringLiteral("About this program"));
    aboutAudio_ = addMenuEntry(Menu::Help, QStringLiteral("About BASS"));
    // A menu stays out of the bar until something is built into it.
    for (QMenu* m : menus_)
        m->menuAction()->setVisible(!m->actions().isEmpty());
}

// Example: with existing entries ranked 1, 3 and -1 and a new entry ranked 2, the search stops at
// the rank-3 entry and the new one goes before it. A new entry with rank -1 leaves before null,
// and insertAction then appends it. An unranked existing entry also stops the search, so a ranked
// entry never goes after one.
QAction* MainWindow::addMenuEntry(Menu which, const QString& caption,
                                  const QKeySequence& shortcut) {
    QMenu* m = menu(which);
    auto* a = new QAction(caption, m);
    // Before the first entry that comes later in the menu's order; unknown entries go last.
    const int rank = MenuOrder::rank(int(which), caption);
    QAction* before = nullptr;
    if (rank >= 0) {
        for (QAction* existing : m->actions()) {
            const int other = MenuOrder::rank(int(which), existing->text());
            if (other > rank || other < 0) {
                before = existing;
                break;
            }
        }
    }
    m->insertAction(before, a);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    // This shows the menu again in the bar, where buildMenus hides menus that are empty.
    m->menuAction()->setVisible(true);
    return a;
}

void MainWindow::closeQuietly() {
    // The flag is never cleared, so once this is called every later close is accepted without
    // emitting closeRequested.
    closingQuietly_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closingQuietly_) {
        event->accept();
        return;
    }
    // accept starts true, so with no receiver connected the close goes ahead. With direct
    // connections every receiver runs inside the emit, so *accept is read after all of them.
    bool accept = true;
    Q_EMIT closeRequested(&accept);
    if (accept)
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const double scale = GrowingText::scaleFor(size(), kBaseSize);
    // Fonts are re-applied only when the scale moves by more than 0.01, so small resizes do not
    // walk every widget.
    if (std::abs(scale - textScale_) > 0.01) {
        textScale_ = scale;
        GrowingText::applyTo(centralWidget(), scale);
    }
    placeNotice();
}

// Example: a notice hint of 400x120 with the player's top at 600 gives top max(0, 474) = 474 and
// height min(120, 120) = 120, centred horizontally. With the player's top at 100, top clamps to 0
// and height shrinks to 94.
void MainWindow::placeNotice() {
    if (!notice_ || !centralWidget())
        return;
    notice_->adjustSize();
    const QSize s = notice_->sizeHint().expandedTo(notice_->minimumSize());
    // Above the player, so that the times and the player's buttons stay in sight.
    const QRect area = centralWidget()->rect();
    QWidget* player = areaWidget(Area::Player);
    const int playerTop = player->mapTo(centralWidget(), QPoint(0, 0)).y();
    const int width = std::min(s.width(), area.width());
    const int top = std::max(area.top(), playerTop - 6 - s.height());
    const int height = std::min(s.height(), std::max(0, playerTop - 6 - top));
    notice_->setGeometry(area.center().x() - width / 2, top, width, height);
}
