#include "ui/main/mainwindow.h"

#include "ui/common/noticeframewidget.h"

#include "core/noticeframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

MainWindow::MainWindow(NoticeFrame& notice, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("DunmoPlayer"));
    setObjectName(QStringLiteral("mainWindow"));
    buildMenus();

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);

    // Four columns, so that the window fits a small laptop screen: the criteria (scrolling when
    // the screen is short or narrow), the Selector's rows over the player, the Program and the
    // Holder, and the played list with the histograms.
    auto* criteriaScroll = new QScrollArea(central);
    criteriaScroll->setWidgetResizable(true);
    criteriaScroll->setFrameShape(QFrame::NoFrame);
    criteriaScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    criteriaScroll->setWidget(makeArea(Area::Criteria, QString()));
    criteriaScroll_ = criteriaScroll;

    auto* selector = new QWidget(central);
    auto* selectorLayout = new QVBoxLayout(selector);
    selectorLayout->setContentsMargins(0, 0, 0, 0);
    selectorLayout->addWidget(makeArea(Area::Selector, QString()), 1);
    selectorLayout->addWidget(makeArea(Area::Player, QString()));

    auto* middle = new QWidget(central);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->addWidget(makeArea(Area::Queue, QString()), 1);
    middleLayout->addWidget(makeArea(Area::Holder, QString()));

    auto* right = new QWidget(central);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(makeArea(Area::Played, QString()));
    rightLayout->addWidget(makeArea(Area::Side, QString()));
    rightLayout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    date_ = new QLabel(central);
    date_->setAccessibleDescription(QStringLiteral("Date"));
    help_ = new QPushButton(QStringLiteral("?"), central);
    help_->setAccessibleName(QStringLiteral("Quick Help"));
    help_->setFixedWidth(36);
    exit_ = new QPushButton(QStringLiteral("&Exit"), central);
    buttons->addWidget(date_);
    buttons->addStretch(1);
    buttons->addWidget(help_);
    buttons->addWidget(exit_);
    rightLayout->addLayout(buttons);

    grid->addWidget(criteriaScroll, 0, 0);
    grid->addWidget(selector, 0, 1);
    grid->addWidget(middle, 0, 2);
    grid->addWidget(right, 0, 3);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);
    grid->setColumnStretch(3, 2);
    setCentralWidget(central);

    notice_ = new NoticeFrameWidget(notice, central);
    notice_->hide();
    connect(&notice, &NoticeFrame::changed, this, &MainWindow::placeNotice);

    connect(exit_, &QPushButton::clicked, this, &MainWindow::exitClicked);
    resize(1360, 740);
}

QWidget* MainWindow::makeArea(Area area, const QString& accessibleName) {
    auto* w = new QWidget(this);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (!accessibleName.isEmpty())
        w->setAccessibleName(accessibleName);
    areas_[std::size_t(area)] = layout;
    return w;
}

void MainWindow::place(Area area, QWidget* widget, int stretch) {
    areas_[std::size_t(area)]->addWidget(widget, stretch);
    if (area == Area::Criteria) {
        criteriaScroll_->widget()->installEventFilter(this);
        fitCriteriaWidth();
    }
}

void MainWindow::fitCriteriaWidth() {
    const int wanted = criteriaScroll_->widget()->sizeHint().width() +
                       criteriaScroll_->verticalScrollBar()->sizeHint().width() + 2;
    criteriaScroll_->setMinimumWidth(std::min(wanted, 300));
    criteriaScroll_->setMaximumWidth(wanted);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (criteriaScroll_ && watched == criteriaScroll_->widget() &&
        event->type() == QEvent::LayoutRequest)
        fitCriteriaWidth();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::buildMenus() {
    const char* titles[] = {"File",    "Player Control", "Add Dances", "Utilities",
                            "Options", "Favorites",      "Help"};
    for (std::size_t i = 0; i < menus_.size(); ++i) {
        menus_[i] = menuBar()->addMenu(QString::fromLatin1(titles[i]));
    }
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

QAction* MainWindow::addMenuEntry(Menu which, const QString& caption,
                                  const QKeySequence& shortcut) {
    QMenu* m = menu(which);
    QAction* a = m->addAction(caption);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    m->menuAction()->setVisible(true);
    return a;
}

void MainWindow::closeQuietly() {
    closingQuietly_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closingQuietly_) {
        event->accept();
        return;
    }
    bool accept = true;
    Q_EMIT closeRequested(&accept);
    if (accept)
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeNotice();
}

void MainWindow::placeNotice() {
    if (!notice_ || !centralWidget())
        return;
    notice_->adjustSize();
    const QSize s = notice_->sizeHint().expandedTo(notice_->minimumSize());
    const QRect area = centralWidget()->rect();
    notice_->setGeometry(area.center().x() - s.width() / 2, area.bottom() - s.height() - 40,
                         s.width(), s.height());
}
